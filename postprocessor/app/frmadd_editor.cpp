// The item editor's handlers of the portfolio window: the editor's procedures work on the form
// through EditorView, which this file implements over the form's controls.
#include <cstddef>

#include "platform/base/Path.h"
#include "postprocessor/state.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/app/frmadd.h"
#include "postprocessor/windows/ReplotAllWindows.h"
#include "postprocessor/dialogs/frmcriteria.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/editor/EditorView.h"
#include "postprocessor/editor/ItemEditing.h"
#include "postprocessor/editor/ItemSelection.h"
#include "postprocessor/editor/PlotCommand.h"
#include "postprocessor/editor/PlotTypeSelection.h"
#include "postprocessor/editor/ZoneCriteriaCommand.h"
#include "postprocessor/state/runlist.h"
#include "postprocessor/state/settings.h"

namespace vesk {
namespace {

class FormEditorView : public EditorView {
 public:
  FormEditorView(frmadd& form, dialogs::frmcriteria& criteria, TimeView& time)
      : f(form), m_criteria(criteria), m_time(time) {}

  int16_t SelectedPlotType() const override {
    for (int16_t type = kAnimation; type <= kAvgConst; ++type) {
      if (Option(type).Value()) return type;
    }
    return 0;
  }
  void SelectPlotTypeOption(int16_t type) override { Option(type).SetValue(true); }
  void SetPlotTypeEnabled(int16_t type, bool enabled) override { Option(type).SetEnabled(enabled); }

  bool WindowOption(int w) const override { return Window(w).Value(); }
  void SetWindowOption(int w, bool on) override { Window(w).SetValue(on); }
  bool WindowOptionEnabled(int w) const override { return Window(w).Enabled(); }
  void SetWindowOptionEnabled(int w, bool enabled) override { Window(w).SetEnabled(enabled); }

  void ShowGroup(EditorGroup group, bool visible) override {
    auto show = [visible](forms::Control& a, forms::Control& b) {
      a.SetVisible(visible);
      b.SetVisible(visible);
    };
    switch (group) {
      case EditorGroup::Constituent: show(f.lsladd7, f.lstconst); break;
      case EditorGroup::ZoneCriteria: f.cmdcrit.SetVisible(visible); break;
      case EditorGroup::Day: show(f.lbltime, f.TTEXT); break;
      case EditorGroup::Location: show(f.lbladd8, f.lstrivermile); break;
      case EditorGroup::Depth: show(f.lbldepth, f.DTEXT); break;
      case EditorGroup::Elevation: show(f.lblelev, f.ETEXT); break;
      case EditorGroup::Branch: show(f.lblbranch, f.combranch); break;
    }
  }

  std::string DayText() const override { return f.TTEXT.Text(); }
  void SetDayText(const std::string& text) override { f.TTEXT.SetText(text); }
  std::string DepthText() const override { return f.DTEXT.Text(); }
  void SetDepthText(const std::string& text) override { f.DTEXT.SetText(text); }
  std::string ElevationText() const override { return f.ETEXT.Text(); }
  void SetElevationText(const std::string& text) override { f.ETEXT.SetText(text); }

  void FillBuiltInConstituentList(int mode) override { f.FillBuiltInConstituentList(mode); }
  void FillRunConstituentList(int slot, int mode) override { f.FillRunConstituentList(slot, mode); }
  void AddConstituentEntry(const std::string& text) override { f.lstconst.AddItem(text); }
  int ConstituentCount() const override { return f.lstconst.ListCount(); }
  int ConstituentIndex() const override { return f.lstconst.ListIndex(); }
  void SetConstituentIndex(int index) override { f.lstconst.SetListIndex(index); }
  int16_t ConstituentListCode(int position) const override {
    const auto& codes = constituentList.constituentListCodes;
    return codes.InRange(position) ? codes[static_cast<size_t>(position)] : int16_t{0};
  }

  void ClearLocations() override { f.lstrivermile.Clear(); }
  void AddLocation(const std::string& text) override { f.lstrivermile.AddItem(text); }
  int LocationCount() const override { return f.lstrivermile.ListCount(); }
  int LocationIndex() const override { return f.lstrivermile.ListIndex(); }
  void SetLocationIndex(int index) override { f.lstrivermile.SetListIndex(index); }
  std::string LocationText() const override { return f.lstrivermile.Text(); }

  void ClearBranches() override { f.combranch.Clear(); }
  void AddBranch(const std::string& text) override { f.combranch.AddItem(text); }
  int BranchCount() const override { return f.combranch.ListCount(); }
  int BranchIndex() const override { return f.combranch.ListIndex(); }
  void SetBranchIndex(int index) override { f.combranch.SetListIndex(index); }

  void SetPlotEnabled(bool enabled) override { f.cmdgoplot.SetEnabled(enabled); }
  void SetAddCaption(const std::string& caption) override { f.cmdexitadd.SetCaption(caption); }
  void FocusAddButton() override { f.cmdexitadd.SetFocus(); }
  void SetAutoprofileEnabled(bool enabled) override { f.cmdauto1.SetEnabled(enabled); }
  // The Delete key still edits the Day, Depth and Elevation boxes; see PortfolioKeyDown.
  bool ActiveControlIsTextBox() const override {
    return dynamic_cast<const forms::TextBox*>(f.ActiveControl()) != nullptr;
  }

  std::string CurrentRunName() const override { return runList.currentRunName; }
  std::string CurrentRunDirectory() const override { return runList.currentRunDirectory; }
  std::string DataFolder() const override { return programSettings.dataFolder; }
  void RestoreRunChoiceControls() override {
    const bool recent = recentLists.recentRunFileCount != 0;
    f.lblold.SetVisible(recent);
    f.oldrunlist.SetVisible(recent);
    f.Drive1.SetVisible(true);
    f.lstadd.SetVisible(true);
    f.dirbox1.SetVisible(true);
  }
  void SetRunFolder(const std::string& folder, bool) override {
    runList.currentRunDirectory = folder;
    // A run folder that no longer exists leaves the boxes as they are.
    const std::string native = base::ToNativePath(folder);
    if (!base::FolderExists(native)) return;
    // The boxes' change handlers list the runs when events are on.
    f.Drive1.SetDrive(native);
    f.dirbox1.SetPath(native);
    runList.currentRunDirectory = folder;  // the boxes' handlers set it to the box's own path
  }
  bool SelectListedRun(const std::string& runName) override {
    runList.currentRunName = runName;
    f.ListRunsInDirectory();
    runList.currentRunName = runName;
    f.lstadd.SetListIndex(-1);
    bool found = false;
    for (int i = 0; i < f.lstadd.ListCount(); ++i) {
      if (f.lstadd.List(i) == runName) {
        f.lstadd.SetListIndex(i);
        found = true;
      }
    }
    return found;
  }
  void ReselectRun() override {
    const int selected = f.lstadd.ListIndex();
    f.lstadd.SetListIndex(-1);
    if (selected >= 0) f.lstadd.SetListIndex(selected);
  }
  bool SelectedRunIsCommandRun() const override {
    const int k = f.lstadd.ListIndex() + 1;
    return k >= 1 && runList.runListIsCommandRun.InRange(k) && runList.runListIsCommandRun[static_cast<size_t>(k)] == 1;
  }

  void RefreshItemList() override { f.RefreshItemList(); }
  void SelectItemLine(int position) override { f.tlstitems.SetListIndex(position - 1); }

  void SetPlotWindowCaption(int w, const std::string& caption) override { Forms().PlotWindow(w).SetCaption(caption); }
  void StopAboutTimer() override { Forms().frmabt.Timer1.SetEnabled(false); }
  void HidePortfolioWindow() override { f.Hide(); }
  void ReplotAllWindows() override { vesk::ReplotAllWindows(); }

  CriteriaView& CriteriaDialog() override {
    // The criteria lists take the constituent list's tab stop, which start-up sets.
    for (forms::ListBox* list : {&m_criteria.lstconst, &m_criteria.lstconst2, &m_criteria.lstconst3}) {
      list->SetTabStops(f.lstconst.TabStops());
    }
    return m_criteria;
  }
  TimeView& TimeDialog() override { return m_time; }

 private:
  forms::OptionButton& Option(int16_t type) const {
    forms::OptionButton* options[] = {&f.Optanimation, &f.optprofile, &f.Opttimeseries, &f.Optdam,
                                      &f.Opttd, &f.optvol, &f.optavg};
    return *options[type >= kAnimation && type <= kAvgConst ? type - 1 : 0];
  }
  forms::OptionButton& Window(int w) const {
    return *f.Optwindow[static_cast<size_t>(w >= 1 && w <= kPlotWindows ? w - 1 : 0)];
  }

  frmadd& f;
  dialogs::frmcriteria& m_criteria;
  TimeView& m_time;
};

}  // namespace

struct frmadd::EditorParts {
  explicit EditorParts(frmadd& form) : view(form, criteria, time) {}
  dialogs::frmcriteria criteria;
  dialogs::frmtime time;
  FormEditorView view;
  bool windowOptionsWired = false;
};

std::unique_ptr<frmadd::EditorParts, void (*)(frmadd::EditorParts*)> frmadd::MakeEditorParts(frmadd& form) {
  std::unique_ptr<EditorParts, void (*)(EditorParts*)> parts(new EditorParts(form), &DeleteEditorParts);
  form.Optanimation.Click = [&form] { form.Optanimation_Click(); };
  form.optprofile.Click = [&form] { form.optprofile_Click(); };
  form.Opttimeseries.Click = [&form] { form.Opttimeseries_Click(); };
  form.Optdam.Click = [&form] { form.Optdam_Click(); };
  form.Opttd.Click = [&form] { form.Opttd_Click(); };
  form.optvol.Click = [&form] { form.optvol_Click(); };
  form.optavg.Click = [&form] { form.optavg_Click(); };
  form.tlstitems.Click = [&form] { form.tlstitems_Click(); };
  form.cmdexitadd.Click = [&form] { form.cmdexitadd_Click(); };
  form.cmdup.Click = [&form] { form.cmdup_Click(); };
  form.cmddown.Click = [&form] { form.cmddown_Click(); };
  form.cmdgoplot.Click = [&form] { form.cmdgoplot_Click(); };
  form.cmdcrit.Click = [&form] { form.cmdcrit_Click(); };
  form.KeyDown = [&form](int& keyCode, int) { PortfolioKeyDown(form.Editor().view, keyCode); };
  form.TTEXT.Click = [&form] { form.TTEXT_Click(); };
  form.TTEXT.Change = [&form] { form.TTEXT_Change(); };
  form.TTEXT.KeyPress = [&form](int& key) { form.TTEXT_KeyPress(key); };
  form.DTEXT.Change = [&form] { form.DTEXT_Change(); };
  form.ETEXT.Change = [&form] { form.ETEXT_Change(); };
  form.DTEXT.KeyPress = [&form](int& key) { form.DTEXT_KeyPress(key); };
  form.ETEXT.KeyPress = [&form](int& key) { form.ETEXT_KeyPress(key); };
  form.combranch.Click = [&form] { form.combranch_Click(); };
  return parts;
}

void frmadd::DeleteEditorParts(EditorParts* parts) { delete parts; }

// The window options are made in the form's body, after its members; the first editor event
// (start-up's item-list refresh) connects them.
frmadd::EditorParts& frmadd::Editor() {
  if (!m_editor->windowOptionsWired) {
    for (int i = 0; i < kPlotWindows; ++i) {
      if (Optwindow[static_cast<size_t>(i)]) Optwindow[static_cast<size_t>(i)]->Click = [this, i] { Optwindow_Click(i); };
    }
    m_editor->windowOptionsWired = true;
  }
  return *m_editor;
}

void frmadd::Optanimation_Click() { PlotTypeClick(Editor().view, kAnimation); }
void frmadd::optprofile_Click() { PlotTypeClick(Editor().view, kProfile); }
void frmadd::Opttimeseries_Click() { PlotTypeClick(Editor().view, kTimeSeries); }
void frmadd::Optdam_Click() { PlotTypeClick(Editor().view, kDamReleases); }
void frmadd::Opttd_Click() { PlotTypeClick(Editor().view, kTimeDepth); }
void frmadd::optvol_Click() { PlotTypeClick(Editor().view, kZoneVolume); }
void frmadd::optavg_Click() { PlotTypeClick(Editor().view, kAvgConst); }
void frmadd::Optwindow_Click(int index) { WindowOptionClick(Editor().view, index + 1); }
void frmadd::tlstitems_Click() { ItemListClick(Editor().view, tlstitems.ListIndex()); }
void frmadd::cmdexitadd_Click() { AddItemClick(Editor().view); }
void frmadd::cmdup_Click() { MoveUpClick(Editor().view, tlstitems.ListIndex()); }
void frmadd::cmddown_Click() { MoveDownClick(Editor().view, tlstitems.ListIndex()); }
void frmadd::cmdgoplot_Click() { PlotClick(Editor().view); }
void frmadd::cmdcrit_Click() { ZoneCriteriaClick(Editor().view); }
void frmadd::TTEXT_Click() { DayBoxClick(Editor().view); }
void frmadd::TTEXT_Change() { DayBoxChange(Editor().view); }
void frmadd::TTEXT_KeyPress(int& keyAscii) { DayBoxKeyPress(Editor().view, keyAscii); }
void frmadd::DTEXT_Change() { DepthTextChange(Editor().view); }
void frmadd::ETEXT_Change() { ElevationTextChange(Editor().view); }
void frmadd::DTEXT_KeyPress(int& keyAscii) { DepthElevationKeyPress(keyAscii); }
void frmadd::ETEXT_KeyPress(int& keyAscii) { DepthElevationKeyPress(keyAscii); }
void frmadd::combranch_Click() { BranchClick(Editor().view); }

}  // namespace vesk
