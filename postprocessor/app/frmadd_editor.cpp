// The item editor's handlers of the portfolio window and the editor's controls by number; the
// handlers call the editor's procedures in postprocessor/editor.
#include <cstddef>

#include "postprocessor/app/frmadd.h"
#include "postprocessor/editor/ItemEditing.h"
#include "postprocessor/editor/ItemSelection.h"
#include "postprocessor/editor/PlotCommand.h"
#include "postprocessor/editor/PlotTypeSelection.h"
#include "postprocessor/editor/ZoneCriteriaCommand.h"
#include "postprocessor/state.h"

namespace vesk {

forms::OptionButton& frmadd::PlotTypeOption(int16_t type) {
  forms::OptionButton* options[] = {&Optanimation, &optprofile, &Opttimeseries, &Optdam, &Opttd, &optvol, &optavg};
  return *options[type >= kAnimation && type <= kAvgConst ? type - 1 : 0];
}

int16_t frmadd::SelectedPlotType() const {
  const forms::OptionButton* options[] = {&Optanimation, &optprofile, &Opttimeseries, &Optdam, &Opttd, &optvol, &optavg};
  for (int16_t type = kAnimation; type <= kAvgConst; ++type) {
    if (options[type - 1]->Value()) return type;
  }
  return 0;
}

forms::OptionButton& frmadd::WindowOption(int w) {
  return *Optwindow[static_cast<size_t>(w >= 1 && w <= kPlotWindows ? w - 1 : 0)];
}

int frmadd::SelectedWindow() const {
  for (int w = 1; w <= kPlotWindows; ++w)
    if (Optwindow[static_cast<size_t>(w - 1)]->Value()) return w;
  return 0;
}

void frmadd::ShowEditorGroup(EditorGroup group, bool visible) {
  auto show = [visible](forms::Control& a, forms::Control& b) {
    a.SetVisible(visible);
    b.SetVisible(visible);
  };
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
  const int k = lstadd.ListIndex() + 1;
  return k >= 1 && runList.runListIsCommandRun.InRange(k) && runList.runListIsCommandRun[static_cast<size_t>(k)] == 1;
}

int16_t frmadd::ConstituentListCode(int position) {
  const auto& codes = constituentList.constituentListCodes;
  return position >= 1 && codes.InRange(position) ? codes[static_cast<size_t>(position)] : int16_t{0};
}

void frmadd::WireEditorEvents() {
  Optanimation.Click = [this] { Optanimation_Click(); };
  optprofile.Click = [this] { optprofile_Click(); };
  Opttimeseries.Click = [this] { Opttimeseries_Click(); };
  Optdam.Click = [this] { Optdam_Click(); };
  Opttd.Click = [this] { Opttd_Click(); };
  optvol.Click = [this] { optvol_Click(); };
  optavg.Click = [this] { optavg_Click(); };
  for (int i = 0; i < kPlotWindows; ++i) Optwindow[static_cast<size_t>(i)]->Click = [this, i] { Optwindow_Click(i); };
  tlstitems.Click = [this] { tlstitems_Click(); };
  cmdexitadd.Click = [this] { cmdexitadd_Click(); };
  cmdup.Click = [this] { cmdup_Click(); };
  cmddown.Click = [this] { cmddown_Click(); };
  cmdgoplot.Click = [this] { cmdgoplot_Click(); };
  cmdcrit.Click = [this] { cmdcrit_Click(); };
  KeyDown = [this](int& keyCode, int) { PortfolioKeyDown(*this, keyCode); };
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

void frmadd::Optanimation_Click() { PlotTypeClick(*this, kAnimation); }
void frmadd::optprofile_Click() { PlotTypeClick(*this, kProfile); }
void frmadd::Opttimeseries_Click() { PlotTypeClick(*this, kTimeSeries); }
void frmadd::Optdam_Click() { PlotTypeClick(*this, kDamReleases); }
void frmadd::Opttd_Click() { PlotTypeClick(*this, kTimeDepth); }
void frmadd::optvol_Click() { PlotTypeClick(*this, kZoneVolume); }
void frmadd::optavg_Click() { PlotTypeClick(*this, kAvgConst); }
void frmadd::Optwindow_Click(int index) { WindowOptionClick(*this, index + 1); }
void frmadd::tlstitems_Click() { ItemListClick(*this, tlstitems.ListIndex()); }
void frmadd::cmdexitadd_Click() { AddItemClick(*this); }
void frmadd::cmdup_Click() { MoveUpClick(*this, tlstitems.ListIndex()); }
void frmadd::cmddown_Click() { MoveDownClick(*this, tlstitems.ListIndex()); }
void frmadd::cmdgoplot_Click() { PlotClick(*this); }
void frmadd::cmdcrit_Click() { ZoneCriteriaClick(*this); }
void frmadd::TTEXT_Click() { DayBoxClick(*this); }
void frmadd::TTEXT_Change() { DayBoxChange(*this); }
void frmadd::TTEXT_KeyDown(int& keyCode, int) { DayBoxKeyDown(*this, keyCode); }
void frmadd::TTEXT_KeyPress(int& keyAscii) { DayBoxKeyPress(*this, keyAscii); }
void frmadd::DTEXT_Change() { DepthTextChange(*this); }
void frmadd::ETEXT_Change() { ElevationTextChange(*this); }
void frmadd::DTEXT_KeyPress(int& keyAscii) { DepthElevationKeyPress(keyAscii); }
void frmadd::ETEXT_KeyPress(int& keyAscii) { DepthElevationKeyPress(keyAscii); }
void frmadd::combranch_Click() { BranchClick(*this); }

}  // namespace vesk
