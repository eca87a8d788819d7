#include "postprocessor/app/ProgramForms.h"

#include <cassert>

#include "postprocessor/state.h"
#include "postprocessor/windows/AddItemAtClick.h"
#include "postprocessor/windows/AviRecording.h"
#include "postprocessor/windows/StartingDay.h"

namespace vesk {

namespace {
ProgramForms* g_forms = nullptr;
}

ProgramForms::ProgramForms() : m_previous(g_forms) {
  g_forms = this;
  for (int w = 1; w <= 6; ++w)
    m_plotWindows[static_cast<size_t>(w - 1)] =
        std::make_unique<window1>(w == 1 ? "window1" : "plotWindow" + std::to_string(w), w);
  setupavi.chooseFile = [] { ChooseAviFile(); };
  plotEditors.AddItemAtClick = [](double x, double y) { AddItemAtClick(x, y); };
  plotEditors.SetStartingDay = [](int w) { SetStartingDay(w); };
  frmchange.chooseFieldDataFile = [this](const std::string& folder) {
    getfile.Prepare("Get Field Data File", "*", folder);
    getfile.lblfiles.SetCaption("Files");
    getfile.FillFileList();
    getfile.ShowModal();
    getfile.lblfiles.SetCaption("");
    return fileDialog.fileDialogResult;
  };
}

ProgramForms::~ProgramForms() {
  g_forms = m_previous;
}

void ProgramForms::ShowPortfolioWindow() {
  CenterPortfolioForm();
  frmadd.RefreshItemList();
  frmadd.Show();
}

std::vector<forms::Form*> ProgramForms::AllForms() {
  std::vector<forms::Form*> all{&frmadd, &getfile, &getfile2, &frmabt, &frmsaveas, &frmauto1,
                                &setupavi, &frmrate, &frmcheck, &frmcriteria, &frmtime, &picktype, &frmchange, &frmchng2, &bigform};
  for (int w = 1; w <= 6; ++w) all.push_back(&PlotWindow(w));
  return all;
}

ProgramForms& Forms() {
  assert(g_forms != nullptr);
  return *g_forms;
}

bool FormsInstalled() { return g_forms != nullptr; }

}  // namespace vesk
