#include "postprocessor/editor/ItemSelection.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/dialogs/TimeSelection.h"
#include "postprocessor/editor/EditorState.h"
#include "postprocessor/editor/EditorView.h"
#include "postprocessor/editor/WindowTypes.h"
#include "postprocessor/state.h"
#include "postprocessor/state/run_slots.h"
#include "postprocessor/state/settings.h"

namespace vesk {
namespace {

constexpr int kEnterKey = 13;
constexpr int16_t kCellVolume = 135;
constexpr double kMilesToKilometres = 5280 * 0.3048 / 1000;

// Sets a list's selection only to an entry it has; anything else leaves it without one.
int EntryOrNone(int index, int count) { return index >= 0 && index < count ? index : -1; }

void FirstItemRoad(EditorView& view) {
  programFlags.reloadData = 1;
  std::string folder;
  {
    // Choosing the folder lists its runs through the folder box's own handler.
    forms::ScopedFlag unmuted(programFlags.ignoreEvents, 0);
    folder = view.CurrentRunDirectory();
    if (folder.empty()) folder = view.DataFolder();
    view.SetRunFolder(folder, true);
  }
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  PortfolioItem& first = portfolio.item[1];
  first.itemFolder = base::WithTrailingSeparator(folder);
  editorState.editorNewItem = 1;
  for (int w = 1; w <= kPlotWindows; ++w) portfolio.window[w].windowType = 0;
  first.itemPlotType = kAnimation;
  first.itemConstituent = 1;
  first.itemModelType = kCommandFileRun;
  view.SetAutoprofileEnabled(false);
  editorState.editorPlotType = kAnimation;
  view.FillBuiltInConstituentList(1);
  view.SelectPlotTypeOption(kAnimation);
  for (int w = 1; w <= kPlotWindows; ++w) view.SetWindowOptionEnabled(w, true);
  view.SetWindowOption(1, true);
  portfolio.window[1].windowType = 1;
  if (view.ConstituentCount() > 0) view.SetConstituentIndex(0);
  view.ShowGroup(EditorGroup::Location, false);
  view.ShowGroup(EditorGroup::Depth, false);
  view.ShowGroup(EditorGroup::Elevation, false);
  view.ShowGroup(EditorGroup::Day, false);
  muted.Restore();
  CopyPortfolioItem(1, kEditSlot);
  view.ReselectRun();
}

// The template of a new item: a copy of the last item, in the first window without a type.
void MakeNewItemTemplate(int k) {
  CopyPortfolioItem(k - 1, k);
  int window = portfolio.item[k - 1].itemWindow;
  for (int w = kPlotWindows; w >= 1; --w) {
    if (portfolio.window[w].windowType == 0) window = w;
  }
  portfolio.item[k].itemWindow = static_cast<int16_t>(window);
}

void FillConstituents(EditorView& view, int k) {
  const PortfolioItem& item = portfolio.item[k];
  const int16_t type = item.itemPlotType;
  if (item.itemModelType == kCommandFileRun) {
    view.FillBuiltInConstituentList(type == kDamReleases ? 2 : 1);
    if ((type == kAnimation || type == kTimeDepth) && view.SelectedRunIsCommandRun()) {
      view.AddConstituentEntry("Algae limiting factor");
    }
  } else if (item.itemModelType == kPlotFileRun) {
    view.FillRunConstituentList(k, type == kDamReleases ? 2 : type == kTimeSeries ? 3 : 1);
    const double nc = runs.runHeader[k].runTimes[kConstituentCountColumn];
    const bool zones = nc >= 1 && nc <= kMaxConstituents &&
                       view.ConstituentListCode(static_cast<int>(nc)) == kCellVolume;
    view.SetPlotTypeEnabled(kZoneVolume, zones);
    view.SetPlotTypeEnabled(kAvgConst, zones);
  }
}

void SetWindowOptions(EditorView& view, int k) {
  const PortfolioItem& item = portfolio.item[k];
  for (int w = 1; w <= kPlotWindows; ++w) {
    const int16_t type = portfolio.window[w].windowType;
    if (item.itemPlotType == kAnimation) {
      if (type != 0) view.SetWindowOptionEnabled(w, false);
    } else {
      view.SetWindowOptionEnabled(w, type != kAnimation);
    }
  }
  if (item.itemWindow >= 1 && item.itemWindow <= kPlotWindows) {
    view.SetWindowOptionEnabled(item.itemWindow, true);
    view.SetWindowOption(item.itemWindow, true);
  }
}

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

void ShowItemControls(EditorView& view, int k) {
  const PortfolioItem& item = portfolio.item[k];
  const int16_t type = item.itemPlotType;
  const bool location = type == kProfile || type == kTimeSeries || type == kTimeDepth;
  view.ShowGroup(EditorGroup::Constituent, type != kZoneVolume);
  view.ShowGroup(EditorGroup::ZoneCriteria, type == kZoneVolume || type == kAvgConst);
  view.ShowGroup(EditorGroup::Location, location);
  view.ShowGroup(EditorGroup::Day, type == kProfile);
  view.ShowGroup(EditorGroup::Depth, type == kTimeSeries);
  view.ShowGroup(EditorGroup::Elevation, type == kTimeSeries);
  const double option2 = item.itemPlotOptions[2].Number();
  if (type == kTimeSeries) {
    view.SetDepthText("");
    view.SetElevationText("");
    if (option2 <= 0) {
      view.SetDepthText(base::NumberText(0.0 - option2));
    } else {
      view.SetElevationText(base::NumberText(item.itemModelType == kPlotFileRun ? option2 - 5000 : option2));
    }
  } else {
    view.SetDepthText("0");
    view.SetElevationText("");
  }
  if (type == kProfile || type == kTimeDepth) view.SetDayText(base::NumberText(option2));
}

void FillBranches(EditorView& view, int k) {
  const PortfolioItem& item = portfolio.item[k];
  const RunHeader& run = runs.runHeader[k];
  if (item.itemPlotType == kDamReleases) view.ShowGroup(EditorGroup::Branch, false);
  if (run.branchCount == 1) {
    view.ShowGroup(EditorGroup::Branch, false);
    return;
  }
  view.ClearBranches();
  if (item.itemPlotType != kDamReleases) view.ShowGroup(EditorGroup::Branch, true);
  const int count = std::clamp<int>(run.branchCount, 0, static_cast<int>(run.branchName.Upper()));
  for (int b = 1; b <= count; ++b) {
    std::string text = "Branch " + base::NumberText(b) + ":";
    if (item.itemModelType == kCommandFileRun) text += run.branchName[b];
    view.AddBranch(text);
  }
  view.SetBranchIndex(EntryOrNone(static_cast<int>(item.itemBranch) - 1, view.BranchCount()));
}

}  // namespace

void FillLocationList(EditorView& view, int slot, double branch) {
  const RunHeader& run = runs.runHeader[slot];
  const PortfolioItem& item = portfolio.item[slot];
  const int b = static_cast<int>(branch);
  if (b < 1 || b > run.branchCount || b > static_cast<int>(run.branchDownstreamSegment.Upper())) return;
  int first = run.branchUpstreamSegment[b];
  int last = run.branchDownstreamSegment[b];
  const bool commandRun = item.itemModelType == kCommandFileRun;
  if (commandRun) {
    first = b == 1 ? 1 : run.branchDownstreamSegment[b - 1] + 1;
    last = last - 1;
  }
  first = std::max(first, 1);
  last = std::min(last, static_cast<int>(run.segmentBoundaryDistance.Upper()));
  for (int s = first; s <= last; ++s) {
    double distance = run.segmentBoundaryDistance[s];
    if (commandRun && programSettings.kmDistances == 1) distance *= kMilesToKilometres;
    view.AddLocation(base::FormatPattern(distance, "##0.###"));
  }
}

void ItemListClick(EditorView& view, int position) {
  if (position < 0 || position > portfolio.itemCount) return;  // no such line
  editorState.currentItemIndex = position + 1;
  view.SetPlotEnabled(true);
  editorState.selectedItem = editorState.currentItemIndex;
  programFlags.reloadData = 1;
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  const int k = editorState.currentItemIndex;
  if (k <= portfolio.itemCount) {
    view.SetAddCaption("Replace Item");
    editorState.editorNewItem = 0;
  } else if (k > 1) {
    view.SetAddCaption("Add Item");
    MakeNewItemTemplate(k);
    editorState.editorNewItem = 1;
  } else {
    view.SetAddCaption("Add Item");
    muted.Restore();
    FirstItemRoad(view);
    return;
  }
  PortfolioItem& item = portfolio.item[k];
  view.SetRunFolder(item.itemFolder, false);
  RebuildWindowTypes();

  if (view.SelectListedRun(item.itemRunName) && item.itemModelType == kPlotFileRun) {
    view.SetPlotTypeEnabled(kDamReleases, true);
    const std::string path = base::ResolvePath(base::ToNativePath(item.itemFolder + item.itemRunName + ".w2p"));
    if (base::FileExists(path)) ReadPlotFileHeader(path, k);  // a failed read keeps the stored header
  }
  editorState.editorPlotType = item.itemPlotType;
  if (item.itemPlotType >= kAnimation && item.itemPlotType <= kAvgConst) {
    view.SelectPlotTypeOption(item.itemPlotType);
  }
  FillConstituents(view, k);
  SetWindowOptions(view, k);
  view.SetConstituentIndex(EntryOrNone(ConstituentEntry(item), view.ConstituentCount()));
  ShowItemControls(view, k);
  FillBranches(view, k);

  view.ClearLocations();
  FillLocationList(view, k, item.itemBranch);
  int location = 0;
  if (item.itemPlotType == kProfile || item.itemPlotType == kTimeSeries || item.itemPlotType == kTimeDepth) {
    location = static_cast<int>(item.itemPlotOptions[3].Number()) - 1;
  }
  // A stored location beyond the rebuilt list falls back to the first one.
  if (location < 0 || location >= view.LocationCount()) location = 0;
  if (view.LocationCount() > 0) view.SetLocationIndex(location);

  muted.Restore();
  CopyPortfolioItem(k, kEditSlot);
  view.SetPlotEnabled(true);
}

void DayBoxKeyDown(EditorView& view, int& keyCode) {
  if (view.SelectedPlotType() == kProfile) keyCode = 0;
}

void DayBoxKeyPress(EditorView& view, int& keyAscii) {
  if (view.SelectedPlotType() == kProfile || keyAscii == kEnterKey) keyAscii = 0;
}

void DayBoxChange(EditorView& view) {
  if (programFlags.ignoreEvents == 1) return;
  view.SetPlotEnabled(false);
  programFlags.reloadData = 1;
}

void DayBoxClick(EditorView& view) {
  if (view.SelectedPlotType() != kProfile) return;
  TimeDialogState& t = timeSelection.times;
  t.timeDialogValue = kNoDateBase;
  const PortfolioItem& item = portfolio.item[kEditSlot];
  const auto& times = runs.runHeader[kEditSlot].runTimes;
  const double first = times[kFirstDayColumn];
  const double last = times[kEndDayColumn];
  const bool plotFile = item.itemModelType == kPlotFileRun;
  const double step = plotFile ? times[kIntervalDaysColumn] + times[kIntervalHoursColumn] / 24
                               : times[kCommandRunIntervalColumn];
  const double tolerance = plotFile ? step / 4 : step / 100;
  BuildOutputTimes(t, first, last, step, plotFile ? step / 4 : 0);
  const double dayValue = base::ReadNumber(view.DayText());
  const int32_t preselected = PreselectTimeIndex(t, dayValue, tolerance);
  if (plotFile) {
    t.timeDialogStartDate = item.itemStartDate;
    t.timeDialogValue = first;
  }
  ShowTimeDialog(view.TimeDialog(), last, dayValue, preselected);
  view.SetDayText(base::Trim(TimeText(t.outputTimes[t.selectedTimeIndex])));
  view.SetPlotEnabled(false);
  programFlags.reloadData = 1;
}

}  // namespace vesk
