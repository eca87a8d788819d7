#include "postprocessor/editor/ItemEditing.h"

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/editor/EditorState.h"
#include "postprocessor/editor/EditorView.h"
#include "postprocessor/editor/ItemSelection.h"
#include "postprocessor/editor/PlotTypeSelection.h"
#include "postprocessor/editor/WindowTypes.h"
#include "postprocessor/state.h"
#include "postprocessor/state/run_slots.h"

namespace vesk {
namespace {

constexpr int kEnterKey = 13;
constexpr double kElevationOffset = 5000;
constexpr int16_t kZoneVolumeCode = 135;
// The two lines of an Add Item message are parted by LF CR LF CR.
constexpr const char* kMessageBreak = "\n\r\n\r";

void Warn(const std::string& first, const std::string& second) {
  base::MsgBox(first + kMessageBreak + second, base::MsgButtons::OK, base::MsgIcon::Exclamation,
               "");  // an empty title is the program's
}

// The fields of the edited item that come from the editor's controls rather than its slot.
void CompleteEditedItem(EditorView& view) {
  PortfolioItem& item = portfolio.item[kEditSlot];
  const RunHeader& run = runs.runHeader[kEditSlot];
  const double first = run.runTimes[kFirstDayColumn];
  const double last = run.runTimes[kEndDayColumn];
  const PlotOption locationText = PlotOption::FromText(view.LocationText());
  const double locationPosition = view.LocationIndex() + 1;
  switch (item.itemPlotType) {
    case kAnimation: {
      item.itemPlotOptions[1] = first;
      item.itemPlotOptions[2] = 0;
      item.itemPlotOptions[3] = 0;
      PlotWindowSettings& s = portfolio.window[item.itemWindow];
      if (s.xScalingFactor == 0) {
        s.xScalingFactor = 0.1f;
        s.yScalingFactor = 0.001f;
      }
      break;
    }
    case kProfile: {
      double day = base::ReadNumber(view.DayText());
      if (day < first || day > last) day = first;
      item.itemPlotOptions[1] = locationText;
      item.itemPlotOptions[2] = day;
      item.itemPlotOptions[3] = locationPosition;
      break;
    }
    case kTimeSeries: {
      double vertical = 0;
      if (!view.DepthText().empty()) {
        vertical = -base::ReadNumber(view.DepthText());
      } else {
        vertical = base::ReadNumber(view.ElevationText());
        if (item.itemModelType == kPlotFileRun) vertical += kElevationOffset;
      }
      item.itemPlotOptions[1] = locationText;
      item.itemPlotOptions[2] = vertical;
      item.itemPlotOptions[3] = locationPosition;
      break;
    }
    case kTimeDepth:
      item.itemPlotOptions[1] = locationText;
      item.itemPlotOptions[2] = 0;
      item.itemPlotOptions[3] = locationPosition;
      break;
    case kZoneVolume:
      item.itemConstituent = kZoneVolumeCode;
      item.itemConstituentPosition = static_cast<int16_t>(run.runTimes[kConstituentCountColumn]);
      break;
    case kAvgConst: {
      const int position = view.ConstituentIndex() + 1;
      item.itemConstituent = view.ConstituentListCode(position);
      item.itemConstituentPosition = static_cast<int16_t>(position);
      break;
    }
    default:
      break;
  }
}

void SetNewItemDefaults(int slot) {
  PortfolioItem& item = portfolio.item[slot];
  item.itemUseDefaultColor = 1;
  item.itemUseDefaultLocationText = 1;
  item.itemUseDefaultDepthText = 1;
  item.itemShowTimeInLegend = 1;
  item.itemPlotFieldData = 0;
  item.itemFieldSymbolSize = 3;
  PlotWindowSettings& s = portfolio.window[item.itemWindow];
  s.dateOption = 1;
  s.outletOption = s.tribOption = s.hydrographFlag = s.colorType = s.orientation = 0;
}

void SetOnlyItemWindowDefaults(PlotWindowSettings& s) {
  s.xScaleDefault = s.yScaleDefault = s.savedXScaleDefault = s.savedYScaleDefault = 1;
  s.xTitleDefault = s.yTitleDefault = s.plotTitleDefault = s.colorLegendDefault = 1;
  s.hgXScaleDefault = s.hgYScaleDefault = 1;
  s.showLegend = 1;
  s.horizontalSmoothing = s.verticalSmoothing = 1;
  s.useDefaultBands = 1;
  s.dateOption = 1;
  s.hydrographFlag = s.outletOption = s.tribOption = s.colorType = s.colorOption = 0;
}

void SwapItems(EditorView& view, int k, int m) {
  portfolio.portfolioChanged = 1;
  CopyPortfolioItem(m, kEditSlot);
  CopyPortfolioItem(k, m);
  CopyPortfolioItem(kEditSlot, k);
  editorState.currentItemIndex = m;
  view.RefreshItemList();
  editorState.currentItemIndex = m;
  view.SelectItemLine(m);
}

}  // namespace

void AddItemClick(EditorView& view) {
  const std::string runName = view.CurrentRunName();
  if (runName.empty()) {
    Warn("You must select a data source.", "You must either provide a data source, or cancel this operation");
    return;
  }
  // The 61st item would overwrite the editor's own slot.
  if (editorState.editorNewItem == 1 && portfolio.itemCount >= kMaxItems) {
    Warn("The portfolio already holds 60 items.", "Delete an item before adding another one.");
    return;
  }
  view.SetPlotEnabled(true);
  portfolio.portfolioChanged = 1;
  PortfolioItem& item = portfolio.item[kEditSlot];
  item.itemRunName = runName;
  int window = 0;
  for (int w = 1; w <= kPlotWindows; ++w) {
    if (view.WindowOption(w)) window = w;
  }
  if (window == 0) {
    Warn("You cannot exit without selecting a plot window.",
         "You must either provide complete specifications for the portfolio item or hit the CANCEL button.");
    return;
  }
  item.itemWindow = static_cast<int16_t>(window);
  item.itemPlotType = view.SelectedPlotType();
  CompleteEditedItem(view);

  const int slot = editorState.currentItemIndex;
  if (slot < 1 || slot > kMaxItems) return;
  CopyPortfolioItem(kEditSlot, slot);
  if (editorState.editorNewItem == 1) {
    SetNewItemDefaults(slot);
    editorState.editorNewItem = 0;
    ++portfolio.itemCount;
  }
  RebuildWindowTypes();
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    s.windowShared = (s.windowType >= 2 && ItemsInWindow(w) > 1) ? int16_t{-1} : int16_t{0};
  }
  if (ItemsInWindow(window) == 1) SetOnlyItemWindowDefaults(portfolio.window[window]);
  view.RefreshItemList();
}

void MoveUpClick(EditorView& view, int position) {
  const int k = position + 1;
  editorState.currentItemIndex = k;
  if (k <= 1 || k > portfolio.itemCount) return;
  SwapItems(view, k, k - 1);
}

void MoveDownClick(EditorView& view, int position) {
  const int k = position + 1;
  editorState.currentItemIndex = k;
  if (k < 1 || k >= portfolio.itemCount) return;
  SwapItems(view, k, k + 1);
}

void PortfolioKeyDown(EditorView& view, int& keyCode) {
  if (keyCode != kDeleteKey || view.ActiveControlIsTextBox()) return;
  programFlags.reloadData = 1;
  const int n = editorState.selectedItem;
  if (n < 1 || n > portfolio.itemCount) return;
  portfolio.portfolioChanged = 1;
  for (int i = n + 1; i <= portfolio.itemCount; ++i) CopyPortfolioItem(i, i - 1);
  --portfolio.itemCount;
  view.RefreshItemList();
  view.SelectItemLine(n);
}

void DepthTextChange(EditorView& view) {
  if (programFlags.ignoreEvents == 1) return;
  {
    forms::ScopedFlag muted(programFlags.ignoreEvents);
    if (base::ReadNumber(view.DepthText()) < 0) view.SetDepthText("0");
    view.SetElevationText("");
  }
  view.SetPlotEnabled(false);
  programFlags.reloadData = 1;
}

void ElevationTextChange(EditorView& view) {
  if (programFlags.ignoreEvents == 1) return;
  view.SetPlotEnabled(false);
  {
    forms::ScopedFlag muted(programFlags.ignoreEvents);
    view.SetDepthText("");
  }
  programFlags.reloadData = 1;
}

void DepthElevationKeyPress(int& keyAscii) {
  if (keyAscii == kEnterKey) keyAscii = 0;
}

void BranchClick(EditorView& view) {
  if (programFlags.ignoreEvents == 1) return;
  const int b = view.BranchIndex() + 1;
  view.ClearLocations();
  FillLocationList(view, kEditSlot, b);
  if (view.LocationCount() > 0) view.SetLocationIndex(0);
  portfolio.item[kEditSlot].itemBranch = b;
}

}  // namespace vesk
