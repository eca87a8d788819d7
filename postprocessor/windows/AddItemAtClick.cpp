/*
 * Turns a click in an Animation window into a new portfolio item. AddItemAtClick takes the
 * window's first item as template, reads the record on display from that item's run file and has
 * FindClickedCell turn distance and elevation into a grid cell. FindFreeWindowForItem then picks
 * the receiving windows, and the chooser's answer decides between them. Items are added only after
 * that answer, so an earlier return leaves the portfolio as it was.
 */
#include "postprocessor/windows/AddItemAtClick.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/dialogs/picktype.h"
#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/RecordColumns.h"
#include "postprocessor/portfolio/NewItemDefaults.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

constexpr double kFeetPerMetre = 0.3048;
constexpr int kItemsPerWindow = 10;

int ItemsInWindow(int w) {
  int n = 0;
  for (int i = 1; i <= portfolio.itemCount; ++i) n += portfolio.item[i].itemWindow == w ? 1 : 0;
  return n;
}

// A window holding an item of the same type and constituent is preferred to an empty one; a full
// one is passed over for a later match. When nothing fits, the outputs stay as they came, so the
// caller must set them to 0 first.
void FindWindowOfType(int templateItem, int16_t plotType, int& window, int& isNew) {
  const int16_t constituent = portfolio.item[templateItem].itemConstituent;
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    const PortfolioItem& it = portfolio.item[i];
    if (it.itemPlotType != plotType || it.itemConstituent != constituent) continue;
    if (ItemsInWindow(it.itemWindow) < kItemsPerWindow) {
      window = it.itemWindow;
      isNew = 0;
      return;
    }
  }
  for (int w = 1; w <= kPlotWindows; ++w) {
    if (ItemsInWindow(w) == 0) {
      window = w;
      isNew = 1;
      return;
    }
  }
}

std::string LocationText(double distance) { return base::FormatPattern(distance, "#####0.###"); }

// The first item of window w when it is a plot-file Animation item that can be read here; 0 else.
int TemplateItem(int w) {
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    const PortfolioItem& it = portfolio.item[i];
    if (it.itemWindow != w) continue;
    if (it.itemPlotType != kAnimation) return 0;
    // Set before the last test, so these two change even when the item is then turned down and 0
    // returned.
    runList.currentRunDirectory = it.itemFolder;
    runList.currentRunName = it.itemRunName;
    if (it.itemModelType != kPlotFileRun || it.itemFileVariant == 3) return 0;
    return i;
  }
  return 0;
}

}  // namespace

std::optional<ClickedCell> FindClickedCell(const RunHeader& run, const OutputRecord& record, int32_t branch,
                                           const ClickedWindowRange& range, double x, double y) {
  const RecordColumns columns = ColumnsOf(run);
  const int32_t segments = std::min(run.segmentCount, kMaxSegments);
  // One layer below kMaxLayers, because the search reads layerDepth at L + 1 for the bottom of
  // layer L.
  const int32_t layers = std::min(run.layerCount, kMaxLayers - 1);
  if (branch < 1 || branch > run.branchCount || branch > kMaxBranches) return std::nullopt;
  const int32_t first = run.branchUpstreamSegment[static_cast<size_t>(branch)];
  const int32_t last = columns.LastSegment(record, branch);
  const int32_t KT = record.topLayer;
  if (first < 1 || last > segments || KT < 1 || KT > layers) return std::nullopt;
  // The last slot read, the top layer of the last segment, must lie inside the record.
  if (last >= first && 2 + columns.leading + 2 * columns.segments + columns.branches + last > kRecordValues) {
    return std::nullopt;
  }
  const base::Array1<float>& D = run.segmentBoundaryDistance;
  for (int32_t j = first; j <= last; ++j) {
    const size_t sj = static_cast<size_t>(j);
    if (!(range.xMin <= D[sj] && D[sj + 1] <= range.xMax)) continue;
    const int32_t KB = columns.BottomLayer(record, j);
    const int32_t top = std::max(columns.TopLayer(record, j), KT);
    // KB needs no lower bound: top is at least KT, hence at least 1, so a smaller KB just gives
    // the loop no pass. A layer beyond the grid ends the whole search, even in a column the click
    // misses.
    if (KB > layers || top > layers) return std::nullopt;
    const bool across = D[sj] <= x && x <= D[sj + 1];
    float upper = columns.SurfaceElevation(record, j);
    // Only the surface from the record is converted here, 100 m becoming 328.08 ft; the header's
    // layer depths are compared as they stand, so they must already be in feet when autoConvert is
    // set.
    if (range.autoConvert) upper = static_cast<float>(upper / kFeetPerMetre);
    for (int32_t L = top; L <= KB; ++L) {
      // The bottom of one layer is the top of the next. With top 2, surface 12.4, layerDepth[3] =
      // 12 and layerDepth[4] = 11, a y of 11.5 fails in layer 2 and is found in layer 3 with upper
      // 12 and lower 11.
      const float lower = run.layerDepth[static_cast<size_t>(L) + 1];
      if (across && lower <= y && y <= upper) return ClickedCell{j, upper, lower};
      upper = lower;
    }
  }
  return std::nullopt;
}

void FindFreeWindowForItem(int templateItem, int& profileWindow, int& timeSeriesWindow, int& profileWindowIsNew,
                           int& timeSeriesWindowIsNew) {
  profileWindow = timeSeriesWindow = 0;
  profileWindowIsNew = timeSeriesWindowIsNew = 0;
  if (portfolio.itemCount >= kMaxItems) return;
  FindWindowOfType(templateItem, kProfile, profileWindow, profileWindowIsNew);
  FindWindowOfType(templateItem, kTimeSeries, timeSeriesWindow, timeSeriesWindowIsNew);
}

void AddItemAtClick(double x, double y) {
  const int w = programFlags.currentWindow;
  if (!IsPlotWindow(w)) return;
  const int item = TemplateItem(w);
  if (item == 0) return;
  const auto si = static_cast<size_t>(item);
  const PortfolioItem& animation = portfolio.item[si];
  const RunHeader& run = runs.runHeader[si];

  // One read of the record shown: the file is opened read-only, never created, and a record that
  // does not arrive whole adds nothing.
  OpenedBigFile opened = OpenBigFile(animation.itemFolder + animation.itemRunName + ".w2p");
  if (!opened.file.IsOpen()) return;
  const int32_t t = sharedDrawData.sections.windows.windowRecord[static_cast<size_t>(w)];
  if (t < 1) return;
  OutputRecord record;
  if (!ReadOutputRecord(runs.runHandle[si], t, opened.file, record)) return;
  const PlotWindowSettings& shown = portfolio.window[static_cast<size_t>(w)];
  const int32_t branch = static_cast<int32_t>(animation.itemBranch);
  const auto cell = FindClickedCell(run, record, branch, {shown.xMin, shown.xMax, programFlags.autoConvert == 1}, x, y);
  if (!cell) return;

  int profileWindow = 0, timeSeriesWindow = 0, profileIsNew = 0, timeSeriesIsNew = 0;
  FindFreeWindowForItem(item, profileWindow, timeSeriesWindow, profileIsNew, timeSeriesIsNew);
  if (profileWindow == 0 && timeSeriesWindow == 0) return;
  dialogs::picktype& chooser = PlotWindowForms().AddItemChooser();
  chooser.Command1.SetEnabled(profileWindow != 0);
  chooser.Command2.SetEnabled(timeSeriesWindow != 0);
  forms::SetTopMost(chooser, -1);
  chooser.SetLeft(static_cast<int32_t>(pointer.mouseScreenX));
  chooser.SetTop(static_cast<int32_t>(pointer.mouseScreenY));
  // Cleared first, so that an answer left from an earlier click is not taken when the chooser
  // closes without a choice.
  plotClick.pickTypeChoice = 0;
  chooser.ShowModal();
  const int answer = plotClick.pickTypeChoice;
  if (answer != 1 && answer != 2) return;
  const int W = answer == 1 ? profileWindow : timeSeriesWindow;

  // A full portfolio has left both windows at 0 and returned above, so N is at most kMaxItems.
  const int N = portfolio.itemCount + 1;
  portfolio.itemCount = static_cast<int16_t>(N);
  portfolio.portfolioChanged = 1;
  // The copy comes before the assignments below, since it would overwrite the new window, type and
  // options with the template's.
  CopyPortfolioItem(item, N);
  PortfolioItem& added = portfolio.item[static_cast<size_t>(N)];
  added.itemWindow = static_cast<int16_t>(W);
  editorState.currentItemIndex = N;

  const int32_t first = run.branchUpstreamSegment[static_cast<size_t>(branch)];
  const double distance = run.segmentBoundaryDistance[static_cast<size_t>(cell->segment)];
  added.itemPlotType = answer == 1 ? kProfile : kTimeSeries;
  portfolio.window[static_cast<size_t>(W)].windowType = added.itemPlotType;
  added.itemPlotOptions[1] = PlotOption::FromText(LocationText(distance));
  if (answer == 1) {
    added.itemPlotOptions[2] = sharedDrawData.sections.windows.windowRecordDay[static_cast<size_t>(w)];
  } else {
    const double middle = (static_cast<double>(cell->upper) + cell->lower) / 2;
    // The cell's middle, rounded to three decimals, plus 5000: bounds 12 and 11 give 11.5, stored
    // as 5011.5.
    added.itemPlotOptions[2] = 5000 + base::ReadNumber(base::FormatPattern(middle, "#####0.###"));
  }
  // Counted from 1 at the branch's first segment: segment 23 of a branch that begins at 20 gives
  // 4.
  added.itemPlotOptions[3] = cell->segment - first + 1;
  SetNewItemDefaults(portfolio.Edited(), N);

  CloseBigFile(opened.file);
  programFlags.reloadData = 1;
  window1& targetForm = PlotWindowForms().PlotWindow(W);
  targetForm.DrawOnScreen();
  targetForm.Show();
  PlotWindowForms().PlotWindow(w).DrawSameFrame();
}

}  // namespace vesk
