/*
 * Fills the editor from the chosen line of the item list and handles the Day box. ItemListClick
 * takes one of three roads: an existing item, a template copied from the last item, or defaults
 * for the first item of an empty portfolio. The first two fill the controls from the item's own
 * slot with events muted, reading the run header before the constituent, branch and location lists
 * that depend on it. All roads copy the item to kEditSlot, where later edits are made.
 */
#include "postprocessor/editor/ItemSelection.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/dialogs/TimeSelection.h"
#include "postprocessor/editor/PortfolioWindow.h"
#include "postprocessor/editor/WindowTypes.h"
#include "postprocessor/state.h"

namespace vesk {

// Positions are 1-based. Anything outside the table, including the 0 that an empty selection
// produces, gives code 0, so callers can pass a list index plus one unchecked.
int16_t ConstituentListCode(int position) {
  const auto& codes = constituentList.constituentListCodes;
  return position >= 1 && codes.InRange(position) ? codes[static_cast<size_t>(position)] : int16_t{0};
}
namespace {

constexpr int kEnterKey = 13;
constexpr int16_t kCellVolume = 135;
// Feet per mile times metres per foot, over 1000: 1.609344, so 10 miles show as 16.093.
constexpr double kMilesToKilometres = 5280 * 0.3048 / 1000;

// Sets a list's selection only to an entry it has; anything else leaves it without one.
int EntryOrNone(int index, int count) { return index >= 0 && index < count ? index : -1; }

// dirbox1, Drive1 and currentRunDirectory on folder; with events on, the boxes' change handlers
// list the folder's runs. A run folder that no longer exists leaves the boxes as they are.
void SetRunFolder(PortfolioWindow& f, const std::string& folder) {
  // Recorded before the existence test, so a missing folder still becomes the current one even
  // though the boxes stay put.
  runList.currentRunDirectory = folder;
  const std::string native = base::ToNativePath(folder);
  if (!base::FolderExists(native)) return;
  f.Drive1().SetDrive(native);
  f.dirbox1().SetPath(native);
  runList.currentRunDirectory = folder;  // the boxes' handlers set it to the box's own path
}

// Lists the runs of the current folder keeping currentRunName, and selects the entries equal to
// runName (with events muted, so the run is not read again). False when the run is not listed.
bool SelectListedRun(PortfolioWindow& f, const std::string& runName) {
  runList.currentRunName = runName;
  f.ListRunsInDirectory();
  runList.currentRunName = runName;
  f.lstadd().SetListIndex(-1);
  bool found = false;
  for (int i = 0; i < f.lstadd().ListCount(); ++i) {
    if (f.lstadd().List(i) == runName) {
      f.lstadd().SetListIndex(i);
      found = true;
    }
  }
  return found;
}

// Clears the run list's selection and restores it with events on, so the run choice reads the
// selected run into slot 61 again. Without a selected run there is nothing to read, and the run
// handler, which disables PLOT, does not run.
void ReselectRun(PortfolioWindow& f) {
  const int selected = f.lstadd().ListIndex();
  if (selected < 0) return;
  f.lstadd().SetListIndex(-1);
  f.lstadd().SetListIndex(selected);
}

// Prepares item 1 of an empty portfolio as an Animation of constituent 1 from a command-file run,
// shown in window 1. The folder comes from the current run directory or, when that is empty, from
// the data folder in the settings.
void FirstItemRoad(PortfolioWindow& f) {
  programFlags.reloadData = 1;
  std::string folder;
  {
    // Choosing the folder lists its runs through the folder box's own handler.
    forms::ScopedFlag unmuted(programFlags.ignoreEvents, 0);
    folder = runList.currentRunDirectory;
    if (folder.empty()) folder = programSettings.dataFolder;
    SetRunFolder(f, folder);
  }
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  PortfolioItem& first = portfolio.item[1];
  first.itemFolder = base::WithTrailingSeparator(folder);
  editorState.editorNewItem = 1;
  // Stored window types are dropped because no item backs them yet; window 1 gets its type back
  // below, once its option is chosen.
  for (int w = 1; w <= kPlotWindows; ++w) portfolio.window[w].windowType = 0;
  first.itemPlotType = kAnimation;
  first.itemConstituent = 1;
  first.itemModelType = kCommandFileRun;
  f.cmdauto1().SetEnabled(false);
  editorState.editorPlotType = kAnimation;
  f.FillBuiltInConstituentList(1);
  f.Optanimation().SetValue(true);
  for (int w = 1; w <= kPlotWindows; ++w) f.WindowOption(w).SetEnabled(true);
  f.WindowOption(1).SetValue(true);
  portfolio.window[1].windowType = 1;
  if (f.lstconst().ListCount() > 0) f.lstconst().SetListIndex(0);
  f.ShowEditorGroup(EditorGroup::Location, false);
  f.ShowEditorGroup(EditorGroup::Depth, false);
  f.ShowEditorGroup(EditorGroup::Elevation, false);
  f.ShowEditorGroup(EditorGroup::Day, false);
  // Events must be on before ReselectRun, which relies on the run handler. The copy to slot 61
  // comes first because that handler reads the run into the same slot, and copying later would
  // overwrite what it read.
  muted.Restore();
  CopyPortfolioItem(1, kEditSlot);
  ReselectRun(f);
}

// The template of a new item: a copy of the last item, in the first window without a type.
void MakeNewItemTemplate(int k) {
  CopyPortfolioItem(k - 1, k);
  int window = portfolio.item[k - 1].itemWindow;
  // Runs from the highest window down, so the last assignment is the lowest free one: with windows
  // 1 and 3 taken and the rest free, the result is 2. With none free, the last item's window
  // stays.
  for (int w = kPlotWindows; w >= 1; --w) {
    if (portfolio.window[w].windowType == 0) window = w;
  }
  portfolio.item[k].itemWindow = static_cast<int16_t>(window);
}

void FillConstituents(PortfolioWindow& f, int k) {
  const PortfolioItem& item = portfolio.item[k];
  const int16_t type = item.itemPlotType;
  if (item.itemModelType == kCommandFileRun) {
    f.FillBuiltInConstituentList(type == kDamReleases ? 2 : 1);
    if ((type == kAnimation || type == kTimeDepth) && f.SelectedRunIsCommandRun()) {
      f.lstconst().AddItem("Algae limiting factor");
    }
  } else if (item.itemModelType == kPlotFileRun) {
    f.FillRunConstituentList(k, type == kDamReleases ? 2 : type == kTimeSeries ? 3 : 1);
    const double nc = runs.runHeader[k].runTimes[kConstituentCountColumn];
    // Zone plots are offered when the last constituent in the run's list has the cell volume code.
    // The range test must come before the cast and lookup, as the count is a floating-point header
    // value.
    const bool zones = nc >= 1 && nc <= kMaxConstituents &&
                       ConstituentListCode(static_cast<int>(nc)) == kCellVolume;
    f.optvol().SetEnabled(zones);
    f.optavg().SetEnabled(zones);
  }
}

// An Animation needs a window of its own, so typed windows are disabled for it; other items may
// share any window that is not an Animation.
void SetWindowOptions(PortfolioWindow& f, int k) {
  const PortfolioItem& item = portfolio.item[k];
  for (int w = 1; w <= kPlotWindows; ++w) {
    const int16_t type = portfolio.window[w].windowType;
    if (item.itemPlotType == kAnimation) {
      if (type != 0) f.WindowOption(w).SetEnabled(false);
    } else {
      f.WindowOption(w).SetEnabled(type != kAnimation);
    }
  }
  // Done after the loop, which may have disabled the item's own window: an Animation item's window
  // already has a type and would otherwise be barred to it.
  if (item.itemWindow >= 1 && item.itemWindow <= kPlotWindows) {
    f.WindowOption(item.itemWindow).SetEnabled(true);
    f.WindowOption(item.itemWindow).SetValue(true);
  }
}

// Finds the item's 0-based entry in the constituent list. For command-file runs the code is itself
// the 1-based position; plot files use the stored position, except that the kVariantDrv1 variant
// maps three codes to fixed entries. A result of -1 or one past the list ends as no selection
// through EntryOrNone.
int ConstituentEntry(const PortfolioItem& item) {
  if (item.itemModelType == kCommandFileRun) return item.itemConstituent - 1;
  if (item.itemFileVariant != kVariantDrv1) return item.itemConstituentPosition - 1;
  switch (item.itemConstituent) {
    case 12: return 0;
    case 22: return 1;
    case 25: return 2;
    default: return -1;
  }
}

void ShowItemControls(PortfolioWindow& f, int k) {
  const PortfolioItem& item = portfolio.item[k];
  const int16_t type = item.itemPlotType;
  const bool location = type == kProfile || type == kTimeSeries || type == kTimeDepth;
  f.ShowEditorGroup(EditorGroup::Constituent, type != kZoneVolume);
  f.ShowEditorGroup(EditorGroup::ZoneCriteria, type == kZoneVolume || type == kAvgConst);
  f.ShowEditorGroup(EditorGroup::Location, location);
  f.ShowEditorGroup(EditorGroup::Day, type == kProfile);
  f.ShowEditorGroup(EditorGroup::Depth, type == kTimeSeries);
  f.ShowEditorGroup(EditorGroup::Elevation, type == kTimeSeries);
  const double option2 = item.itemPlotOptions[2].Number();
  if (type == kTimeSeries) {
    f.DTEXT().SetText("");
    f.ETEXT().SetText("");
    // Reverses the encoding of CompleteEditedItem: -3.5 shows as depth 3.5, and 5120 from a plot
    // file shows as elevation 120. Zero counts as depth, and subtracting from 0.0 avoids a
    // negative zero, which plain negation would produce.
    if (option2 <= 0) {
      f.DTEXT().SetText(base::NumberText(0.0 - option2));
    } else {
      f.ETEXT().SetText(base::NumberText(item.itemModelType == kPlotFileRun ? option2 - 5000 : option2));
    }
  } else {
    f.DTEXT().SetText("0");
    f.ETEXT().SetText("");
  }
  if (type == kProfile || type == kTimeDepth) f.TTEXT().SetText(base::NumberText(option2));
}

void FillBranches(PortfolioWindow& f, int k) {
  const PortfolioItem& item = portfolio.item[k];
  const RunHeader& run = runs.runHeader[k];
  if (item.itemPlotType == kDamReleases) f.ShowEditorGroup(EditorGroup::Branch, false);
  // With a single branch there is nothing to choose, so the combo is hidden and left unfilled.
  if (run.branchCount == 1) {
    f.ShowEditorGroup(EditorGroup::Branch, false);
    return;
  }
  f.combranch().Clear();
  if (item.itemPlotType != kDamReleases) f.ShowEditorGroup(EditorGroup::Branch, true);
  // The count comes from the run header, so it is held within the name array that the loop
  // indexes.
  const int count = std::clamp<int>(run.branchCount, 0, static_cast<int>(run.branchName.Upper()));
  for (int b = 1; b <= count; ++b) {
    std::string text = "Branch " + base::NumberText(b) + ":";
    if (item.itemModelType == kCommandFileRun) text += run.branchName[b];
    f.combranch().AddItem(text);
  }
  // Branches are numbered from 1 and combo entries from 0; a stored branch the run doesn't have
  // leaves the combo without a selection.
  f.combranch().SetListIndex(EntryOrNone(static_cast<int>(item.itemBranch) - 1, f.combranch().ListCount()));
}

}  // namespace

void FillLocationList(PortfolioWindow& f, int slot, double branch) {
  const RunHeader& run = runs.runHeader[slot];
  const PortfolioItem& item = portfolio.item[slot];
  const int b = static_cast<int>(branch);
  // A branch number outside the run adds nothing, which leaves the list as the caller cleared it.
  if (b < 1 || b > run.branchCount || b > static_cast<int>(run.branchDownstreamSegment.Upper())) return;
  int first = run.branchUpstreamSegment[b];
  int last = run.branchDownstreamSegment[b];
  const bool commandRun = item.itemModelType == kCommandFileRun;
  if (commandRun) {
    // Command-file branches lie one after another in the distance array, each starting just past
    // the previous branch's downstream segment. With downstream segments 20 and 35, branch 1 lists
    // entries 1 to 19 and branch 2 lists 21 to 34.
    first = b == 1 ? 1 : run.branchDownstreamSegment[b - 1] + 1;
    last = last - 1;
  }
  // Both ends are held inside the distance array; if first then exceeds last, the loop adds
  // nothing.
  first = std::max(first, 1);
  last = std::min(last, static_cast<int>(run.segmentBoundaryDistance.Upper()));
  for (int s = first; s <= last; ++s) {
    double distance = run.segmentBoundaryDistance[s];
    if (commandRun && programSettings.kmDistances == 1) distance *= kMilesToKilometres;
    f.lstrivermile().AddItem(base::FormatPattern(distance, "##0.###"));
  }
}

std::optional<base::MessageRequest> ItemListClick(PortfolioWindow& f, int position) {
  // A position equal to the item count is allowed, being the line for a new item: with 3 items,
  // position 3 gives k = 4 and a template copied from item 3.
  if (position < 0 || position > portfolio.itemCount) return std::nullopt;  // no such line
  editorState.currentItemIndex = position + 1;
  f.cmdgoplot().SetEnabled(true);
  editorState.selectedItem = editorState.currentItemIndex;
  programFlags.reloadData = 1;
  // Filling the controls would otherwise fire their change handlers, which clear each other's
  // boxes and disable the PLOT button.
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  const int k = editorState.currentItemIndex;
  if (k <= portfolio.itemCount) {
    f.cmdexitadd().SetCaption("Replace Item");
    editorState.editorNewItem = 0;
  } else if (k > 1) {
    f.cmdexitadd().SetCaption("Add Item");
    MakeNewItemTemplate(k);
    editorState.editorNewItem = 1;
  } else {
    f.cmdexitadd().SetCaption("Add Item");
    // Lifted before the call, since FirstItemRoad switches events on and off itself and has to end
    // with them on.
    muted.Restore();
    FirstItemRoad(f);
    return std::nullopt;
  }
  PortfolioItem& item = portfolio.item[k];
  SetRunFolder(f, item.itemFolder);
  RebuildWindowTypes();

  std::optional<base::MessageRequest> unread;
  // The header is read again just for a plot-file run that is still listed; otherwise the one
  // stored for slot k serves the lists below.
  if (SelectListedRun(f, item.itemRunName) && item.itemModelType == kPlotFileRun) {
    f.Optdam().SetEnabled(true);
    const std::string path = base::ResolvePath(base::ToNativePath(item.itemFolder + item.itemRunName + ".w2p"));
    if (base::FileExists(path)) {
      // A failed read keeps the stored header.
      if (auto read = ReadPlotFileHeader(path, k); !read) unread = base::Warning(read.error().message);
    }
  }
  editorState.editorPlotType = item.itemPlotType;
  if (item.itemPlotType >= kAnimation && item.itemPlotType <= kAvgConst) {
    f.PlotTypeOption(item.itemPlotType).SetValue(true);
  }
  // From here the order matters: the lists are built from the header in slot k, and an entry can
  // be selected only once its list is filled.
  FillConstituents(f, k);
  SetWindowOptions(f, k);
  f.lstconst().SetListIndex(EntryOrNone(ConstituentEntry(item), f.lstconst().ListCount()));
  ShowItemControls(f, k);
  FillBranches(f, k);

  f.lstrivermile().Clear();
  FillLocationList(f, k, item.itemBranch);
  int location = 0;
  if (item.itemPlotType == kProfile || item.itemPlotType == kTimeSeries || item.itemPlotType == kTimeDepth) {
    // Other plot types keep no location in the third option, so they start at the first entry.
    location = static_cast<int>(item.itemPlotOptions[3].Number()) - 1;
  }
  // A stored location beyond the rebuilt list falls back to the first one.
  if (location < 0 || location >= f.lstrivermile().ListCount()) location = 0;
  if (f.lstrivermile().ListCount() > 0) f.lstrivermile().SetListIndex(location);

  muted.Restore();
  // From now on edits change slot 61 and leave item k alone until AddItemClick copies the slot
  // back.
  CopyPortfolioItem(k, kEditSlot);
  f.cmdgoplot().SetEnabled(true);
  return unread;
}

void DayBoxKeyDown(PortfolioWindow& f, int& keyCode) {
  if (f.SelectedPlotType() == kProfile) keyCode = 0;
}

void DayBoxKeyPress(PortfolioWindow& f, int& keyAscii) {
  if (f.SelectedPlotType() == kProfile || keyAscii == kEnterKey) keyAscii = 0;
}

void DayBoxChange(PortfolioWindow& f) {
  if (programFlags.ignoreEvents == 1) return;
  f.cmdgoplot().SetEnabled(false);
  programFlags.reloadData = 1;
}

void DayBoxClick(PortfolioWindow& f) {
  if (f.SelectedPlotType() != kProfile) return;
  const PortfolioItem& item = portfolio.item[kEditSlot];
  const auto& times = runs.runHeader[kEditSlot].runTimes;
  const double first = times[kFirstDayColumn];
  const double last = times[kEndDayColumn];
  const bool plotFile = item.itemModelType == kPlotFileRun;
  // A plot file gives its interval as days plus hours: 1 day and 12 hours make a step of 1.5 and a
  // tolerance of 0.375. A command-file run has a single interval value and a much tighter
  // tolerance of a hundredth of it.
  const double step = plotFile ? times[kIntervalDaysColumn] + times[kIntervalHoursColumn] / 24
                               : times[kCommandRunIntervalColumn];
  const double tolerance = plotFile ? step / 4 : step / 100;
  // If no times can be listed, the Day box and the PLOT button stay as they were.
  if (!ListOutputTimes(first, last, step, plotFile ? step / 4 : 0)) return;
  TimeDialogState& t = timeSelection.times;
  // The date base is switched off while the current day is matched. Plot-file runs then get their
  // start date and first day as base; command-file runs keep none.
  t.timeDialogValue = kNoDateBase;
  const double dayValue = base::ReadNumber(f.TTEXT().Text());
  const int32_t preselected = PreselectTimeIndex(t, dayValue, tolerance);
  if (plotFile) {
    t.timeDialogStartDate = item.itemStartDate;
    t.timeDialogValue = first;
  }
  ShowTimeDialog(f.TimeDialog(), last, dayValue, preselected);
  f.TTEXT().SetText(base::Trim(TimeText(t.outputTimes[t.selectedTimeIndex])));
  f.cmdgoplot().SetEnabled(false);
  programFlags.reloadData = 1;
}

}  // namespace vesk
