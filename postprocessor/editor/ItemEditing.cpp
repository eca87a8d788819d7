/*
 * Carries out the editor's commands on portfolio items: storing, swapping and deleting them, and
 * keeping the input boxes consistent. The item being edited lives in slot kEditSlot; AddItemClick
 * completes it from the controls and copies it to the slot named by currentItemIndex. Swapping
 * borrows the same slot as temporary space. Edits to depth or elevation disable the PLOT button,
 * and storing the item enables it again.
 */
#include "postprocessor/editor/ItemEditing.h"

#include "platform/base/Numbers.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/editor/ItemSelection.h"
#include "postprocessor/editor/PortfolioWindow.h"
#include "postprocessor/editor/WindowTypes.h"
#include "postprocessor/portfolio/NewItemDefaults.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

constexpr int kEnterKey = 13;
// Keeps a plot-file elevation positive, since the sign of the stored value tells elevation from
// depth: -12 is stored as 4988. ItemSelection.cpp takes the 5000 off again for display.
constexpr double kElevationOffset = 5000;
constexpr int16_t kZoneVolumeCode = 135;
// The two lines of an Add Item message are parted by LF CR LF CR.
constexpr const char* kMessageBreak = "\n\r\n\r";

base::MessageRequest Warn(const std::string& first, const std::string& second) {
  return base::Warning(first + kMessageBreak + second);  // an empty title is the program's
}

// The fields of the edited item that come from the editor's controls rather than its slot.
void CompleteEditedItem(PortfolioWindow& f) {
  PortfolioItem& item = portfolio.item[kEditSlot];
  const RunHeader& run = runs.runHeader[kEditSlot];
  const double first = run.runTimes[kFirstDayColumn];
  const double last = run.runTimes[kEndDayColumn];
  const PlotOption locationText = PlotOption::FromText(f.lstrivermile().Text());
  // Stored 1-based, so a list without a selection (index -1) gives 0. ItemListClick subtracts the
  // 1 again.
  const double locationPosition = f.lstrivermile().ListIndex() + 1;
  switch (item.itemPlotType) {
    case kAnimation: {
      item.itemPlotOptions[1] = first;
      item.itemPlotOptions[2] = 0;
      item.itemPlotOptions[3] = 0;
      PlotWindowSettings& s = portfolio.window[item.itemWindow];
      // A zero x factor stands for scaling not yet set; a window that already has one keeps both
      // of its factors.
      if (s.xScalingFactor == 0) {
        s.xScalingFactor = 0.1f;
        s.yScalingFactor = 0.001f;
      }
      break;
    }
    case kProfile: {
      double day = base::ReadNumber(f.TTEXT().Text());
      // A day outside the run falls back to its first day: for a run from 10 to 200, an entry of
      // 250 is stored as 10.
      if (day < first || day > last) day = first;
      item.itemPlotOptions[1] = locationText;
      item.itemPlotOptions[2] = day;
      item.itemPlotOptions[3] = locationPosition;
      break;
    }
    case kTimeSeries: {
      double vertical = 0;
      // Depth wins when both boxes hold text. It is stored negated, so a depth of 3.5 becomes
      // -3.5, while an elevation of 120 becomes 5120 for a plot-file run and stays 120 for a
      // command-file run.
      if (!f.DTEXT().Text().empty()) {
        vertical = -base::ReadNumber(f.DTEXT().Text());
      } else {
        vertical = base::ReadNumber(f.ETEXT().Text());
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
      // The constituent count doubles as the position of the last constituent, which is where
      // FillConstituents looks for the zone volume code.
      item.itemConstituentPosition = static_cast<int16_t>(run.runTimes[kConstituentCountColumn]);
      break;
    case kAvgConst: {
      const int position = f.lstconst().ListIndex() + 1;
      item.itemConstituent = ConstituentListCode(position);
      item.itemConstituentPosition = static_cast<int16_t>(position);
      break;
    }
    default:
      break;
  }
}

void SwapItems(PortfolioWindow& f, int k, int m) {
  portfolio.portfolioChanged = 1;
  // With k = 3 and m = 2, slot 61 takes item 2, item 3 moves to 2, and the saved copy goes to 3.
  // Whatever was being edited in slot 61 is overwritten.
  CopyPortfolioItem(m, kEditSlot);
  CopyPortfolioItem(k, m);
  CopyPortfolioItem(kEditSlot, k);
  editorState.currentItemIndex = m;
  f.RefreshItemList();
  // Set again so the index is m whatever the refresh leaves in it.
  editorState.currentItemIndex = m;
  f.tlstitems().SetListIndex(m - 1);
}

}  // namespace

std::optional<base::MessageRequest> AddItemClick(PortfolioWindow& f) {
  const std::string runName = runList.currentRunName;
  if (runName.empty()) {
    return Warn("You must select a data source.", "You must either provide a data source, or cancel this operation");
  }
  // The 61st item would overwrite the editor's own slot.
  if (editorState.editorNewItem == 1 && portfolio.itemCount >= kMaxItems) {
    return Warn("The portfolio already holds 60 items.", "Delete an item before adding another one.");
  }
  f.cmdgoplot().SetEnabled(true);
  portfolio.portfolioChanged = 1;
  PortfolioItem& item = portfolio.item[kEditSlot];
  item.itemRunName = runName;
  const int window = f.SelectedWindow();
  if (window == 0) {
    return Warn("You cannot exit without selecting a plot window.",
                "You must either provide complete specifications for the portfolio item or hit the CANCEL button.");
  }
  item.itemWindow = static_cast<int16_t>(window);
  item.itemPlotType = f.SelectedPlotType();
  CompleteEditedItem(f);

  const int slot = editorState.currentItemIndex;
  if (slot < 1 || slot > kMaxItems) return std::nullopt;
  CopyPortfolioItem(kEditSlot, slot);
  const bool added = editorState.editorNewItem == 1;
  if (added) {
    editorState.editorNewItem = 0;
    // A new item was stored one past the last one, so raising the count is what brings it into the
    // portfolio.
    ++portfolio.itemCount;
  }
  RebuildWindowTypes();
  if (added) SetNewItemDefaults(portfolio.Edited(), slot);
  else SetStoredItemWindowDefaults(portfolio.Edited(), slot);
  f.RefreshItemList();
  return std::nullopt;
}

void MoveUpClick(PortfolioWindow& f, int position) {
  const int k = position + 1;
  editorState.currentItemIndex = k;
  // Without a selection k is 0 and on the first line it is 1; neither has a line above to swap
  // with.
  if (k <= 1 || k > portfolio.itemCount) return;
  SwapItems(f, k, k - 1);
}

void MoveDownClick(PortfolioWindow& f, int position) {
  const int k = position + 1;
  editorState.currentItemIndex = k;
  // The last item cannot move down, as its neighbour would be the unused slot past the count.
  if (k < 1 || k >= portfolio.itemCount) return;
  SwapItems(f, k, k + 1);
}

void PortfolioKeyDown(PortfolioWindow& f, int& keyCode) {
  // The Delete key still edits the Day, Depth and Elevation boxes.
  if (keyCode != kDeleteKey || f.TextBoxHasFocus()) return;
  programFlags.reloadData = 1;
  const int n = editorState.selectedItem;
  if (n < 1 || n > portfolio.itemCount) return;
  portfolio.portfolioChanged = 1;
  // Ascending order reads each item before it is overwritten. Deleting item 2 of 4 copies 3 to 2
  // and 4 to 3; the old slot 4 then lies beyond the count.
  for (int i = n + 1; i <= portfolio.itemCount; ++i) CopyPortfolioItem(i, i - 1);
  --portfolio.itemCount;
  f.RefreshItemList();
  // Selects the item that moved into place n, or, after deleting the last item, the line following
  // the remaining ones.
  f.tlstitems().SetListIndex(n - 1);
}

void DepthTextChange(PortfolioWindow& f) {
  if (programFlags.ignoreEvents == 1) return;
  {
    // Muted because clearing the elevation box would otherwise run ElevationTextChange, which
    // clears the depth just typed.
    forms::ScopedFlag muted(programFlags.ignoreEvents);
    // A negative depth would change sign when stored and be read back as an elevation, so it is
    // replaced by 0.
    if (base::ReadNumber(f.DTEXT().Text()) < 0) f.DTEXT().SetText("0");
    f.ETEXT().SetText("");
  }
  f.cmdgoplot().SetEnabled(false);
  programFlags.reloadData = 1;
}

void ElevationTextChange(PortfolioWindow& f) {
  if (programFlags.ignoreEvents == 1) return;
  f.cmdgoplot().SetEnabled(false);
  {
    forms::ScopedFlag muted(programFlags.ignoreEvents);
    f.DTEXT().SetText("");
  }
  programFlags.reloadData = 1;
}

void DepthElevationKeyPress(int& keyAscii) {
  if (keyAscii == kEnterKey) keyAscii = 0;
}

void BranchClick(PortfolioWindow& f) {
  if (programFlags.ignoreEvents == 1) return;
  const int b = f.combranch().ListIndex() + 1;
  // FillLocationList appends, so the previous branch's distances must go first.
  f.lstrivermile().Clear();
  FillLocationList(f, kEditSlot, b);
  if (f.lstrivermile().ListCount() > 0) f.lstrivermile().SetListIndex(0);
  portfolio.item[kEditSlot].itemBranch = b;
}

}  // namespace vesk
