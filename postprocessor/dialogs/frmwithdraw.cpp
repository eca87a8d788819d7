/*
 * Shows the pump options and the withdrawal file of one plot window and writes each choice
 * straight into that window's settings. Open must run first, because the option and CHANGE
 * handlers find their target through m_window. The ten option buttons are built once and hidden;
 * Open then captions and shows as many as the run calls for.
 */
#include "postprocessor/dialogs/frmwithdraw.h"

#include "platform/base/Path.h"
#include "postprocessor/state.h"
#include "postprocessor/state/driver.h"

namespace vesk::dialogs {

namespace {
// Two columns of five options.
constexpr double kOptionLeft = 240, kOptionTop = 240, kOptionWidth = 3240, kOptionHeight = 300;
// The steps exceed the option's size, leaving 240 twips between columns and 60 between rows.
constexpr double kColumnStep = 3480, kRowStep = 360;

// The lowest-numbered item standing in window w, or 0 if there is none; items count from 1. The
// kMaxItems bound holds even if itemCount is larger.
int FirstItemOf(int w) {
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i)
    if (portfolio.item[static_cast<size_t>(i)].itemWindow == w) return i;
  return 0;
}
}  // namespace

frmwithdraw::frmwithdraw()
    : Form("frmwithdraw"), Label1(*this, "Withdrawal zone parameter file:"), LBLFNAME(*this, ""),
      CMDCHANGE(*this, "CHANGE"), cmdok(*this, "OK") {
  SetCaption("Withdrawal Zone Parameters");
  SetFixedDialog(true);
  Move(0, 0, 7365, 4590);
  for (size_t k = 0; k < optpump.size(); ++k) {
    optpump[k] = std::make_unique<forms::OptionButton>(*this, "");
    // Options fill the first column downwards, then the second: k = 7 gives column 1, row 2, at
    // left 3720 and top 960.
    const size_t column = k / 5, row = k % 5;
    optpump[k]->Move(kOptionLeft + static_cast<double>(column) * kColumnStep,
                     kOptionTop + static_cast<double>(row) * kRowStep, kOptionWidth, kOptionHeight);
    optpump[k]->SetVisible(false);
    optpump[k]->Click = [this, k] { optpump_Click(static_cast<int>(k)); };
  }
  Label1.Move(240, 2280, 3600, 255);
  LBLFNAME.Move(240, 2580, 6765, 375);
  LBLFNAME.SetBackColor(0xFFFFFF);
  CMDCHANGE.Move(240, 3360, 1335, 375);
  cmdok.Move(5670, 3360, 1335, 375);
  CMDCHANGE.Click = [this] { CMDCHANGE_Click(); };
  cmdok.Click = [this] { cmdok_Click(); };
}

void frmwithdraw::Open(int w) {
  m_window = w;
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
  // Hides the options left showing by the window opened before.
  for (const auto& option : optpump) option->SetVisible(false);
  const int first = FirstItemOf(w);
  const RunHeader& run = runs.runHeader[static_cast<size_t>(first)];
  // Pump labels count from 1 and buttons from 0, hence k - 1. A window without items has first =
  // 0, and the loop then shows no option. Otherwise it stops at the run's pump count or at the
  // tenth button.
  for (int k = 1; first != 0 && k <= run.pumpCount && k <= static_cast<int>(optpump.size()); ++k) {
    forms::OptionButton& option = *optpump[static_cast<size_t>(k - 1)];
    option.SetCaption(run.pumpLabel[k] + " " + run.pumpLabelDetail[k]);
    option.SetVisible(true);
    if (k == s.pumpNumber) option.SetValue(true);
  }
  LBLFNAME.SetCaption(s.withdrawalDataFile);
  ShowModal();
}

void frmwithdraw::CMDCHANGE_Click() {
  std::string& file = portfolio.window[static_cast<size_t>(m_window)].withdrawalDataFile;
  // The chooser starts in the folder of the current file, or in the data folder if no file is set.
  const std::string folder = file.empty() ? programSettings.dataFolder : base::FolderOf(file);
  // Cleared first, so that an answer from an earlier use is not taken for this one when the
  // chooser is cancelled.
  fileDialog.fileDialogResult.clear();
  if (chooseFile) chooseFile("Get Withdrawal Zone Parameter File", "bof", folder, "Files");
  if (fileDialog.fileDialogResult.empty()) return;
  file = fileDialog.fileDialogResult;
  LBLFNAME.SetCaption(file);
}

void frmwithdraw::optpump_Click(int index) {
  // Pump numbers count from 1: the button at index 3 stores 4.
  portfolio.window[static_cast<size_t>(m_window)].pumpNumber = static_cast<int16_t>(index + 1);
}

}  // namespace vesk::dialogs
