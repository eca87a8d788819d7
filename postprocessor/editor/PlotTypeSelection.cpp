/*
 * Reacts to the editor's plot-type and window options and keeps the edited item, the plot windows'
 * settings and the visible controls in step. PlotTypeClick stores the type, shows the controls it
 * needs, finds a target window, resets that window and refills the constituent list.
 * WindowOptionClick moves the edited item to a window; it can also run in the middle of
 * PlotTypeClick, when the search for a window turns an option on. Both work on the shared
 * portfolio and do nothing to it while ignoreEvents is 1.
 */
#include "postprocessor/editor/PlotTypeSelection.h"

#include "platform/base/Numbers.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/editor/ItemSelection.h"
#include "postprocessor/editor/PortfolioWindow.h"
#include "postprocessor/editor/WindowTypes.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

PortfolioItem& Edited() { return portfolio.item[kEditSlot]; }

// lblold/oldrunlist by the recent run files, and Drive1, lstadd and dirbox1 shown.
void RestoreRunChoiceControls(PortfolioWindow& f) {
  const bool recent = recentLists.recentRunFileCount != 0;
  f.lblold().SetVisible(recent);
  f.oldrunlist().SetVisible(recent);
  f.Drive1().SetVisible(true);
  f.lstadd().SetVisible(true);
  f.dirbox1().SetVisible(true);
}

// Types without a location hide the location controls whether or not a run is chosen. The location
// types need a run first, because the branch count is read from the header of the run in the edit
// slot.
void ShowRunControls(PortfolioWindow& f, int16_t type) {
  const bool runChosen = !runList.currentRunName.empty();
  const bool location = type == kProfile || type == kTimeSeries || type == kTimeDepth;
  f.ShowEditorGroup(EditorGroup::Constituent, type != kZoneVolume);
  f.ShowEditorGroup(EditorGroup::ZoneCriteria, type == kZoneVolume || type == kAvgConst);
  if (!location) {
    f.ShowEditorGroup(EditorGroup::Day, false);
    f.ShowEditorGroup(EditorGroup::Location, false);
    f.ShowEditorGroup(EditorGroup::Depth, false);
    f.ShowEditorGroup(EditorGroup::Elevation, false);
    if (type == kDamReleases) f.ShowEditorGroup(EditorGroup::Branch, false);
    return;
  }
  if (!runChosen) return;  // the day, location and depth controls keep their state
  f.ShowEditorGroup(EditorGroup::Day, type == kProfile);
  f.ShowEditorGroup(EditorGroup::Location, true);
  f.ShowEditorGroup(EditorGroup::Depth, type == kTimeSeries);
  f.ShowEditorGroup(EditorGroup::Elevation, type == kTimeSeries);
  // A run with a single branch leaves nothing to choose, so the branch list is hidden.
  f.ShowEditorGroup(EditorGroup::Branch, runs.runHeader[kEditSlot].branchCount != 1);
  f.lstrivermile().Clear();
  FillLocationList(f, kEditSlot, Edited().itemBranch);
  if (f.lstrivermile().ListCount() > 0) f.lstrivermile().SetListIndex(0);
  if (type == kTimeSeries) {
    f.DTEXT().SetText("0");
    f.ETEXT().SetText("");
  }
}

// Profile and Time Series touch the options only when a run is chosen; without one there is no
// first day to take and the item keeps its old values.
void SetEditedItemOptions(PortfolioWindow& f, int16_t type) {
  PortfolioItem& item = Edited();
  switch (type) {
    case kAnimation:
    case kZoneVolume:
    case kAvgConst:
      item.itemPlotOptions[1] = 0;
      item.itemPlotOptions[2] = 0;
      break;
    case kProfile:
      if (!runList.currentRunName.empty()) {
        const double first = runs.runHeader[kEditSlot].runTimes[kFirstDayColumn];
        item.itemPlotOptions[2] = first;
        f.TTEXT().SetText(base::NumberText(first));
      }
      break;
    case kTimeSeries:
      if (!runList.currentRunName.empty()) item.itemPlotOptions[2] = 0;
      break;
    case kDamReleases:
      item.itemBranch = 1;
      break;
    default:
      break;
  }
}

// An Animation accepts window types 0 and 1. Other types accept only their own, so even a window
// of type 0 counts as a conflict for them.
bool Conflicts(int16_t windowType, int16_t type) {
  return type == kAnimation ? windowType > 1 : windowType != type;
}

// One item per window: the chosen window is kept when it can take the type, else the first
// window that can is chosen, which moves the edited item there through its Click.
int ExclusiveTarget(PortfolioWindow& f, int16_t type) {
  bool conflict = false;
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    const bool on = f.WindowOption(w).Value();
    // An unshared window takes the new type before the tests below, so a conflict can only come
    // from a window with windowShared set.
    if (s.windowShared == 0 && on) s.windowType = type;
    f.WindowOption(w).SetEnabled(s.windowType == 0 || (s.windowType == type && on));
    // For example, if window 3 is on, shared and of type 2, a click on Zone Volume turns it off,
    // and the first window left enabled takes its place.
    if (on && Conflicts(s.windowType, type)) {
      f.WindowOption(w).SetValue(false);
      conflict = true;
    }
  }
  if (conflict) {
    // Events must not be muted here: without the option's Click the item would stay in the refused
    // window. If no window is enabled, none is turned on and the result is 0.
    for (int w = 1; w <= kPlotWindows; ++w) {
      if (f.WindowOption(w).Enabled()) {
        f.WindowOption(w).SetValue(true);
        break;
      }
    }
  }
  const int target = f.SelectedWindow();
  // WindowOptionClick ends by setting windowType to 1, so the type has to be written after the
  // search, not before it.
  if (target != 0) portfolio.window[target].windowType = type;
  return target;
}

// Several items per window: any window but another's Animation window.
int SharedTarget(PortfolioWindow& f) {
  int target = 0;
  for (int w = 1; w <= kPlotWindows; ++w) {
    const bool on = f.WindowOption(w).Value();
    f.WindowOption(w).SetEnabled(true);
    if (!on && portfolio.window[w].windowType == kAnimation) f.WindowOption(w).SetEnabled(false);
    if (on) target = w;
  }
  if (target != 0) portfolio.window[target].windowType = 1;
  return target;
}

// Runs on each accepted type click with a target window, so scales and titles the user set there
// return to their defaults. Legend date, marking, axis and hydrograph settings are reset only for
// the types tested below; for the others they survive the switch.
void ResetWindowForType(PlotWindowSettings& s, int16_t type) {
  s.xScaleDefault = s.yScaleDefault = s.savedXScaleDefault = s.savedYScaleDefault = 1;
  s.xTitleDefault = s.yTitleDefault = s.plotTitleDefault = s.colorLegendDefault = 1;
  s.useDefaultBands = 1;
  s.showLegend = 1;
  s.defaultProfileTitle.Fill(1);
  s.statisticsFlag = s.withdrawalZone = s.pumpNumber = s.colorOption = 0;
  s.multiplotFlag = s.multidayFlag = 0;
  s.withdrawalDataFile.clear();
  if (type != kProfile) s.legendDateFlag = 0;
  // The range test relies on the numeric order of the type codes from kProfile to kTimeDepth.
  if (type >= kProfile && type <= kTimeDepth) {
    s.cellMarkingFlag = 0;
    s.differenceFlag = 0;
  }
  if (type == kProfile) {
    s.vAxisMin = 0;
    s.vAxisMax = 0.1f;
    s.vAxisStep = 0.02f;
  }
  if (IsExclusiveType(type)) {
    s.arrowOption = s.gridFlag = 0;
    s.hydrographFlag = s.outletOption = s.tribOption = s.colorType = 0;
    s.dateOption = 1;
    s.hydrographType = s.hgXScaleDefault = s.hgYScaleDefault = 1;
    s.hgXTitleDefault = s.hgYTitleDefault = s.hgTitleDefault = 1;
    s.xScalingFactor = 0.05f;
    s.yScalingFactor = 0.001f;
    s.hydrographFile.clear();
  }
  if (type == kAnimation) s.orientation = 0;
}

int BuiltInListMode(int16_t type) { return type == kDamReleases ? 2 : 1; }

// Time Series has a list mode of its own for plot-file runs, while command-file runs use the
// general mode for it.
int RunListMode(int16_t type) {
  if (type == kDamReleases) return 2;
  if (type == kTimeSeries) return 3;
  return 1;
}

// Refills lstconst for the edited run, keeping the selection where it still fits.
void RefillConstituentList(PortfolioWindow& f, int16_t type) {
  PortfolioItem& item = Edited();
  int s = f.lstconst().ListIndex();
  if (item.itemModelType == kCommandFileRun) {
    f.FillBuiltInConstituentList(BuiltInListMode(type));
    if ((type == kAnimation || type == kTimeDepth) && f.SelectedRunIsCommandRun()) {
      // Row 18 of the command-file table has this name but no list text, so the entry is added by
      // hand, after the filled ones.
      f.lstconst().AddItem("Algae limiting factor");
    }
  } else if (item.itemModelType == kPlotFileRun) {
    f.FillRunConstituentList(kEditSlot, RunListMode(type));
  }
  // The old index is kept only if the new list reaches that far: index 17 in a list of 16 entries
  // becomes 0, so the item gets position 1. An empty list also gives position 1, with nothing
  // selected.
  if (s < 0 || s >= f.lstconst().ListCount()) s = 0;
  if (f.lstconst().ListCount() > 0) f.lstconst().SetListIndex(s);
  if (item.itemModelType == kCommandFileRun) {
    item.itemConstituent = static_cast<int16_t>(s + 1);
  } else if (item.itemModelType == kPlotFileRun) {
    // A list position need not equal the constituent code here, so the item stores both.
    item.itemConstituent = ConstituentListCode(s + 1);
    item.itemConstituentPosition = static_cast<int16_t>(s + 1);
  }
}

}  // namespace

std::optional<base::MessageRequest> PlotTypeClick(PortfolioWindow& f, int16_t type) {
  RestoreRunChoiceControls(f);
  if (programFlags.ignoreEvents == 1) return std::nullopt;
  if (type == kDamReleases) {
    f.cmdauto1().SetEnabled(false);
  } else if (portfolio.itemCount == 0) {
    // With items already in the portfolio, the other types leave this menu entry as it was.
    f.cmdauto1().SetEnabled(true);
  }
  f.cmdgoplot().SetEnabled(false);
  // Must be set before the window search, since WindowOptionClick copies it into the edited item.
  editorState.editorPlotType = type;
  ShowRunControls(f, type);
  SetEditedItemOptions(f, type);
  const int target = IsExclusiveType(type) ? ExclusiveTarget(f, type) : SharedTarget(f);
  if (target != 0) ResetWindowForType(portfolio.window[target], type);
  std::optional<base::MessageRequest> warning;
  if (type != kZoneVolume && type != kAvgConst) {
    // Muted only from here on: selecting a list entry must not set off the handlers, whereas the
    // window search above depends on them.
    forms::ScopedFlag muted(programFlags.ignoreEvents);
    RefillConstituentList(f, type);
    // Only these types show the colour-depth warning.
    if (type == kAnimation || type == kTimeDepth) warning = ColorDepthWarning();
  }
  f.cmdexitadd().SetFocus();
  return warning;
}

void WindowOptionClick(PortfolioWindow& f, int n) {
  if (programFlags.ignoreEvents == 1) return;
  PortfolioItem& item = Edited();
  // An item without a valid window takes its criteria from slot 0. The reference is bound before
  // itemWindow changes below, so the copy reads the window the item is leaving.
  const PlotWindowSettings& from = portfolio.window[item.itemWindow >= 1 && item.itemWindow <= kPlotWindows
                                                        ? item.itemWindow
                                                        : 0];
  PlotWindowSettings& to = portfolio.window[n];
  to.criteriaConstituent1 = from.criteriaConstituent1;
  to.criteriaConstituent2 = from.criteriaConstituent2;
  to.criteriaConstituent3 = from.criteriaConstituent3;
  to.criteriaLowerBound1 = from.criteriaLowerBound1;
  to.criteriaLowerBound2 = from.criteriaLowerBound2;
  to.criteriaLowerBound3 = from.criteriaLowerBound3;
  to.criteriaUpperBound1 = from.criteriaUpperBound1;
  to.criteriaUpperBound2 = from.criteriaUpperBound2;
  to.criteriaUpperBound3 = from.criteriaUpperBound3;
  to.criteriaDefaultLegend = from.criteriaDefaultLegend;
  to.criteriaLegend = from.criteriaLegend;

  f.cmdgoplot().SetEnabled(false);
  item.itemPlotType = editorState.editorPlotType;
  item.itemWindow = static_cast<int16_t>(n);
  RebuildWindowTypes(n, editorState.editorPlotType);
  portfolio.window[n].windowType = 1;
  // Only a window that holds no listed item gets fresh scales; otherwise the settings its items
  // already use are kept.
  if (ItemsInWindow(n) == 0) ResetWindowScaleDefaults(portfolio.window[n]);
  f.cmdexitadd().SetFocus();
}

}  // namespace vesk
