/*
 * Builds the program's forms, connects the dialogs to the code that serves them and makes the set
 * reachable through Forms(). The constructor installs the object in a file-level pointer and hands
 * out callbacks that capture it, so it must outlive their use. The destructor puts the earlier
 * pointer back.
 */
#include "postprocessor/app/ProgramForms.h"

#include <cassert>

#include "postprocessor/state.h"
#include "postprocessor/render/TimeDepthIsoLine.h"
#include "postprocessor/windows/AddItemAtClick.h"
#include "postprocessor/state/plot_devices.h"
#include "postprocessor/editor/EditClickedPlotElement.h"
#include "postprocessor/editor/SubPlotBoxEditing.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/windows/AviRecording.h"
#include "postprocessor/windows/ExportCurveBlocks.h"
#include "postprocessor/windows/StartingDay.h"

namespace vesk {

namespace {
ProgramForms* g_forms = nullptr;
}

// An earlier instance is remembered, so instances can nest; they must be destroyed in reverse
// order of creation for g_forms to stay valid.
ProgramForms::ProgramForms() : m_previous(g_forms) {
  g_forms = this;
  for (int w = 1; w <= 6; ++w)
    m_plotWindows[static_cast<size_t>(w - 1)] =
        std::make_unique<window1>(w == 1 ? "window1" : "plotWindow" + std::to_string(w), w);
  setupavi.chooseFile = [] { ChooseAviFile(); };
  plotEditors.AddItemAtClick = [](double x, double y) { AddItemAtClick(x, y); };
  plotEditors.SetStartingDay = [](int w) { SetStartingDay(w); };
  frmchange.chooseFieldDataFile = [this](const std::string& folder) {
    getfile.ChooseListed("Get Field Data File", "*", folder, "Files", "");
    // The chooser leaves its answer in the shared fileDialog state, so it is read at once, before
    // another chooser can overwrite it.
    return fileDialog.fileDialogResult;
  };
  frmwithdraw.chooseFile = [this](const std::string& caption, const std::string& extension, const std::string& folder,
                                  const std::string& filesLabel) {
    getfile.ChooseListed(caption, extension, folder, filesLabel, "");
  };
  frmlocate.plotWindows = this;
  plotEditors.EditClickedPlotElement = [this](int w) { EditClickedPlotElement(w, *this); };
  plotEditors.EditSubPlotBox = [this](int w, int box) { EditSubPlotBox(w, box, *this); };
  plotEditors.EditFrameRate = [this] { dialogs::EditFrameRate(frmrate); };
  // The iso line's workbook is opened as the exports are, and a failure to open it told the same way.
  IsoWorkbookOpener() = [](const std::string& path) { return ExportOpener()(path); };
}

ProgramForms::~ProgramForms() {
  g_forms = m_previous;
}

// The list is refreshed before the form is shown. CenterPortfolioForm goes through Forms() and so
// acts on the installed instance.
void ProgramForms::ShowPortfolioWindow() {
  CenterPortfolioForm();
  frmadd.RefreshItemList();
  frmadd.Show();
}

std::vector<forms::Form*> ProgramForms::AllForms() {
  // The portfolio window comes first here, but its exit command skips it in the scan and unloads
  // it last.
  std::vector<forms::Form*> all{&frmadd, &getfile, &getfile2, &frmabt, &frmsaveas, &frmauto1,
                                &setupavi, &frmchange, &frmchng2, &frmrate, &frmcheck, &frmcriteria, &frmtime, &frmcolors, &frmcscale,
                                &frmvscale, &picktype, &frmwithdraw,
                                &frmstat, &frmscale, &frmtitles, &frmlocate, &bigform};
  for (int w = 1; w <= 6; ++w) all.push_back(&PlotWindow(w));
  return all;
}

void ProgramForms::PlaceWindow(int w, const FormFont& font, const FormPlacement& place) {
  window1& window = PlotWindow(w);
  // A placement carries a font name and size but no weight, so the window's present bold setting
  // is carried over.
  window.SetFont({font.name, font.size, window.Font().bold});
  window.SetTop(place.top);
  window.SetLeft(place.left);
  window.SetWidth(place.width);
  window.SetHeight(place.height);
}

FormPlacement ProgramForms::PlaceOf(int w) {
  const window1& window = PlotWindow(w);
  return {window.Left(), window.Top(), window.Width(), window.Height()};
}

ProgramForms& Forms() {
  // The assert vanishes in builds with NDEBUG. Code that may run without an instance has to ask
  // FormsInstalled() first.
  assert(g_forms != nullptr);
  return *g_forms;
}

bool FormsInstalled() { return g_forms != nullptr; }

}  // namespace vesk
