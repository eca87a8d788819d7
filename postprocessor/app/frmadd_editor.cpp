// The item editor's handlers of the portfolio window and the editor's controls by number; the
// handlers call the editor's procedures in postprocessor/editor.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/base/Prompt.h"
#include "postprocessor/app/frmadd.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/editor/ItemEditing.h"
#include "postprocessor/editor/ItemSelection.h"
#include "postprocessor/editor/PlotCommand.h"
#include "postprocessor/editor/PlotTypeSelection.h"
#include "postprocessor/editor/ZoneCriteriaCommand.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

// The portfolio window's controls and procedures as the editor reaches them, and the program's
// dialogs and plot windows the editor opens.
class EditorWindowOf final : public PortfolioWindow {
 public:
  // The form owns this object through m_editorWindow and passes itself in, so the reference stays
  // valid for the object's whole life. The accessors below return the form's own controls by
  // reference, so what the editor sets through them changes the window directly.
  explicit EditorWindowOf(frmadd& f) : m_f(f) {}
  forms::ListBox& tlstitems() override { return m_f.tlstitems; }
  forms::CommandButton& cmdexitadd() override { return m_f.cmdexitadd; }
  forms::CommandButton& cmdgoplot() override { return m_f.cmdgoplot; }
  forms::DirListBox& dirbox1() override { return m_f.dirbox1; }
  forms::ListBox& lstadd() override { return m_f.lstadd; }
  forms::DriveListBox& Drive1() override { return m_f.Drive1; }
  forms::Label& lblold() override { return m_f.lblold; }
  forms::ComboBox& oldrunlist() override { return m_f.oldrunlist; }
  forms::OptionButton& Optanimation() override { return m_f.Optanimation; }
  forms::OptionButton& Optdam() override { return m_f.Optdam; }
  forms::OptionButton& optvol() override { return m_f.optvol; }
  forms::OptionButton& optavg() override { return m_f.optavg; }
  forms::ListBox& lstconst() override { return m_f.lstconst; }
  forms::ComboBox& combranch() override { return m_f.combranch; }
  forms::ComboBox& lstrivermile() override { return m_f.lstrivermile; }
  forms::TextBox& TTEXT() override { return m_f.TTEXT; }
  forms::TextBox& ETEXT() override { return m_f.ETEXT; }
  forms::TextBox& DTEXT() override { return m_f.DTEXT; }
  forms::MenuItem& cmdauto1() override { return m_f.cmdauto1; }
  forms::OptionButton& PlotTypeOption(int16_t type) override { return m_f.PlotTypeOption(type); }
  int16_t SelectedPlotType() const override { return m_f.SelectedPlotType(); }
  forms::OptionButton& WindowOption(int window) override { return m_f.WindowOption(window); }
  int SelectedWindow() const override { return m_f.SelectedWindow(); }
  void ShowEditorGroup(EditorGroup group, bool visible) override { m_f.ShowEditorGroup(group, visible); }
  bool SelectedRunIsCommandRun() const override { return m_f.SelectedRunIsCommandRun(); }
  // True for whichever text box has the focus, not just the day box. A dynamic_cast of a null
  // pointer gives null, so a form without an active control answers false.
  bool TextBoxHasFocus() const override { return dynamic_cast<const forms::TextBox*>(m_f.ActiveControl()) != nullptr; }
  void RefreshItemList() override { m_f.RefreshItemList(); }
  void FillBuiltInConstituentList(int mode) override { m_f.FillBuiltInConstituentList(mode); }
  void FillRunConstituentList(int slot, int mode) override { m_f.FillRunConstituentList(slot, mode); }
  void ListRunsInDirectory() override { m_f.ListRunsInDirectory(); }
  void Hide() override { m_f.Hide(); }
  // The two dialogs, the plot windows and the splash timer belong to the program's form collection
  // rather than to this form, so they are looked up through Forms() at each call.
  dialogs::frmtime& TimeDialog() override { return Forms().frmtime; }
  dialogs::frmcriteria& CriteriaDialog() override { return Forms().frmcriteria; }
  void SetPlotWindowCaption(int window, const std::string& caption) override {
    Forms().PlotWindow(window).SetCaption(caption);
  }
  void StopSplashTimer() override { Forms().frmabt.Timer1.SetEnabled(false); }

 private:
  frmadd& m_f;
};

}  // namespace

// Type numbers count from 1, so type 3 takes options[2], Opttimeseries. The table must keep the
// order of the plot-type constants and match the one in SelectedPlotType, or setting an option and
// reading it back would give different types.
forms::OptionButton& frmadd::PlotTypeOption(int16_t type) {
  forms::OptionButton* options[] = {&Optanimation, &optprofile, &Opttimeseries, &Optdam, &Opttd, &optvol, &optavg};
  // A number outside the range falls back to Optanimation, so the reference is valid even for the
  // 0 that SelectedPlotType returns when no option is on. A caller that must tell "none" apart has
  // to test for 0 first.
  return *options[type >= kAnimation && type <= kAvgConst ? type - 1 : 0];
}

// Reads the type back from the buttons themselves; no separate copy is kept. The scan goes upward,
// so the lowest type wins if more than one button is on.
int16_t frmadd::SelectedPlotType() const {
  const forms::OptionButton* options[] = {&Optanimation, &optprofile, &Opttimeseries, &Optdam, &Opttd, &optvol, &optavg};
  for (int16_t type = kAnimation; type <= kAvgConst; ++type) {
    if (options[type - 1]->Value()) return type;
  }
  return 0;
}

forms::OptionButton& frmadd::WindowOption(int w) {
  // Windows count from 1 and the array from 0: window 6 is element 5, while 0 or 7 gives element
  // 0, the first window's button. The elements are pointers and must have been created before this
  // is called.
  return *Optwindow[static_cast<size_t>(w >= 1 && w <= kPlotWindows ? w - 1 : 0)];
}

int frmadd::SelectedWindow() const {
  for (int w = 1; w <= kPlotWindows; ++w)
    if (Optwindow[static_cast<size_t>(w - 1)]->Value()) return w;
  return 0;
}

// Shows or hides a group's input control together with its label, so that neither is left alone on
// the form. Only visibility is set here, not the contents. The zone criteria group is a single
// button without a label.
void frmadd::ShowEditorGroup(EditorGroup group, bool visible) {
  auto show = [visible](forms::Control& a, forms::Control& b) {
    a.SetVisible(visible);
    b.SetVisible(visible);
  };
  // There is no default case: a new EditorGroup value needs its own line here, otherwise the call
  // does nothing.
  switch (group) {
    case EditorGroup::Constituent: show(lsladd7, lstconst); break;
    case EditorGroup::ZoneCriteria: cmdcrit.SetVisible(visible); break;
    case EditorGroup::Day: show(lbltime, TTEXT); break;
    case EditorGroup::Location: show(lbladd8, lstrivermile); break;
    case EditorGroup::Depth: show(lbldepth, DTEXT); break;
    case EditorGroup::Elevation: show(lblelev, ETEXT); break;
    case EditorGroup::Branch: show(lblbranch, combranch); break;
  }
}

bool frmadd::SelectedRunIsCommandRun() const {
  // The run arrays are read from entry 1 while the list box counts from 0, so the first row gives
  // k = 1. With no selection, ListIndex is -1 and k = 0, which the next line rejects.
  const int k = lstadd.ListIndex() + 1;
  // The order of the tests matters: InRange must pass before the element is read, since the list
  // box could hold more rows than the array covers.
  return k >= 1 && runList.runListIsCommandRun.InRange(k) && runList.runListIsCommandRun[static_cast<size_t>(k)] == 1;
}

void frmadd::WireEditorEvents() {
  // Created before any handler is attached, because EditorWindow() dereferences this pointer and
  // nearly every handler goes through it. The handlers capture the form's address, so the form
  // must stay where it is while its controls can raise events.
  m_editorWindow = std::make_unique<EditorWindowOf>(*this);
  Optanimation.Click = [this] { Optanimation_Click(); };
  optprofile.Click = [this] { optprofile_Click(); };
  Opttimeseries.Click = [this] { Opttimeseries_Click(); };
  Optdam.Click = [this] { Optdam_Click(); };
  Opttd.Click = [this] { Opttd_Click(); };
  optvol.Click = [this] { optvol_Click(); };
  optavg.Click = [this] { optavg_Click(); };
  // The index is captured by value, so each button keeps its own number from 0 to 5. The buttons
  // must already exist, as their pointers are followed here.
  for (int i = 0; i < kPlotWindows; ++i) Optwindow[static_cast<size_t>(i)]->Click = [this, i] { Optwindow_Click(i); };
  tlstitems.Click = [this] { tlstitems_Click(); };
  cmdexitadd.Click = [this] { cmdexitadd_Click(); };
  cmdup.Click = [this] { cmdup_Click(); };
  cmddown.Click = [this] { cmddown_Click(); };
  cmdgoplot.Click = [this] { cmdgoplot_Click(); };
  cmdcrit.Click = [this] { cmdcrit_Click(); };
  // Keys at form level go straight to the editor without a member handler. The key code is passed
  // by reference, so the editor can change it for the caller; the shift state is dropped.
  KeyDown = [this](int& keyCode, int) { PortfolioKeyDown(EditorWindow(), keyCode); };
  TTEXT.Click = [this] { TTEXT_Click(); };
  TTEXT.Change = [this] { TTEXT_Change(); };
  TTEXT.KeyDown = [this](int& key, int shift) { TTEXT_KeyDown(key, shift); };
  TTEXT.KeyPress = [this](int& key) { TTEXT_KeyPress(key); };
  DTEXT.Change = [this] { DTEXT_Change(); };
  ETEXT.Change = [this] { ETEXT_Change(); };
  DTEXT.KeyPress = [this](int& key) { DTEXT_KeyPress(key); };
  ETEXT.KeyPress = [this](int& key) { ETEXT_KeyPress(key); };
  combranch.Click = [this] { combranch_Click(); };
}

// The editor's procedure runs to its end first, and the text it returns is then handed to
// ShowMessage. The other handlers written this way work alike; those without ShowMessage have no
// text to show.
void frmadd::Optanimation_Click() { base::ShowMessage(PlotTypeClick(EditorWindow(), kAnimation)); }
void frmadd::optprofile_Click() { base::ShowMessage(PlotTypeClick(EditorWindow(), kProfile)); }
void frmadd::Opttimeseries_Click() { base::ShowMessage(PlotTypeClick(EditorWindow(), kTimeSeries)); }
void frmadd::Optdam_Click() { base::ShowMessage(PlotTypeClick(EditorWindow(), kDamReleases)); }
void frmadd::Opttd_Click() { base::ShowMessage(PlotTypeClick(EditorWindow(), kTimeDepth)); }
void frmadd::optvol_Click() { base::ShowMessage(PlotTypeClick(EditorWindow(), kZoneVolume)); }
void frmadd::optavg_Click() { base::ShowMessage(PlotTypeClick(EditorWindow(), kAvgConst)); }
// Turns the button's index into the editor's window number: index 2 selects window 3.
void frmadd::Optwindow_Click(int index) { WindowOptionClick(EditorWindow(), index + 1); }
// The row is passed as the list box counts it, from 0, without the shift used for window numbers.
// The two move commands pass it the same way.
void frmadd::tlstitems_Click() { base::ShowMessage(ItemListClick(EditorWindow(), tlstitems.ListIndex())); }
void frmadd::cmdexitadd_Click() { base::ShowMessage(AddItemClick(EditorWindow())); }
void frmadd::cmdup_Click() { MoveUpClick(EditorWindow(), tlstitems.ListIndex()); }
void frmadd::cmddown_Click() { MoveDownClick(EditorWindow(), tlstitems.ListIndex()); }
void frmadd::cmdgoplot_Click() { base::ShowMessage(PlotClick(EditorWindow())); }
void frmadd::cmdcrit_Click() { ZoneCriteriaClick(EditorWindow()); }
void frmadd::TTEXT_Click() { DayBoxClick(EditorWindow()); }
void frmadd::TTEXT_Change() { DayBoxChange(EditorWindow()); }
void frmadd::TTEXT_KeyDown(int& keyCode, int) { DayBoxKeyDown(EditorWindow(), keyCode); }
void frmadd::TTEXT_KeyPress(int& keyAscii) { DayBoxKeyPress(EditorWindow(), keyAscii); }
void frmadd::DTEXT_Change() { DepthTextChange(EditorWindow()); }
void frmadd::ETEXT_Change() { ElevationTextChange(EditorWindow()); }
// Depth and elevation share one key handler, which gets only the key and so cannot depend on the
// window's state. The day box has its own, which also receives the window.
void frmadd::DTEXT_KeyPress(int& keyAscii) { DepthElevationKeyPress(keyAscii); }
void frmadd::ETEXT_KeyPress(int& keyAscii) { DepthElevationKeyPress(keyAscii); }
void frmadd::combranch_Click() { BranchClick(EditorWindow()); }

}  // namespace vesk
