// The hydrograph panel of an Animation window, the reservoir view beside it, and the one-off iso
// line of a Time-Depth window.
#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/DrawingGuard.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/HydrographFolder.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

// The chooser on the npt files of the window's hydrograph folder, the present file selected.
void SetupHydrographFileDialog() {
  const int w = programFlags.currentWindow;
  PlotWindowSettings& s = portfolio.window[w];
  s.hydrographFlag = 1;
  const int main = DrawCacheOf(w).mainItem;
  const std::string runFolder =
      main >= 1 && main <= kMaxItems ? portfolio.item[static_cast<size_t>(main)].itemFolder : std::string();
  const std::string folder = HydrographStartFolder(s.hydrographFile, runFolder, programSettings.dataFolder);
  fileDialog.fileDialogResult.clear();
  PlotWindowForms().ChooseListedFile("Get Hydrograph Data File", "npt", folder, "npt files", s.hydrographFile);
}

}  // namespace

void window1::cmdhydro_Click() {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  cmdhydro.SetChecked(!cmdhydro.Checked());
  MakeCurrent();
  PlotWindowSettings& s = portfolio.window[m_number];
  s.hydrographFlag = 0;
  if (cmdhydro.Checked()) {
    SetupHydrographFileDialog();
    if (fileDialog.fileDialogResult.empty()) {
      // Cancelled: the panel stays off and the stored file stays as it was.
      programFlags.ignoreEvents = 1;
      cmdhydro.SetChecked(false);
      s.hydrographFlag = 0;
      programFlags.ignoreEvents = 0;
    } else {
      s.hydrographFile = fileDialog.fileDialogResult;
    }
  }
  DrawOnScreen();
}

void window1::cmdprofile_Click() {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  cmdprofile.SetChecked(!cmdprofile.Checked());
  MakeCurrent();
  portfolio.window[m_number].hydrographFlag = cmdprofile.Checked() ? 1 : 2;
  DrawOnScreen();
}

void window1::cmdiso_Click() {
  if (AnyWindowBusy()) return;
  const std::optional<std::string> answer = base::InputBox("Enter constituent value:");
  if (!answer || answer->empty()) return;
  sharedDrawData.sections.windows.isoLineValue = static_cast<float>(base::ReadNumber(*answer));
  MakeCurrent();
  DrawOnScreen();
  // The line belongs to this one draw.
  sharedDrawData.sections.windows.isoLineValue = -999;
}

}  // namespace vesk
