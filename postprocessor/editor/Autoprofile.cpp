/*
 * Turns field-data files into a portfolio of Profile items, one call of AddProfileItemForSet for
 * each set. ReadFieldDataSets must come first, as it fills the shared autoprofile table that the
 * other steps read. ResetPortfolioForSets then sets the item count to 0, and each added item
 * raises it by one. Slot 1 serves both as the template and as the first new item, so the template
 * must be in place before the first item is added.
 */
#include "postprocessor/editor/Autoprofile.h"

#include <algorithm>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/editor/ItemEditing.h"
#include "postprocessor/editor/PortfolioWindow.h"
#include "postprocessor/portfolio/NewItemDefaults.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

constexpr int kTemplateSlot = 1;

}  // namespace

int WindowWithoutConstituent(const SetItemChoices& choices) {
  for (int i = 1; i <= autoprofile.fieldDataSetCount; ++i) {
    const int w = autoprofile.fieldDataSets[static_cast<size_t>(i)].window;
    // Sets with a window outside the valid range are passed over. Position 0 is a real choice, the
    // first list entry; only a negative one counts as missing.
    if (w >= 1 && w <= kPlotWindows && choices.constituentPosition[static_cast<size_t>(w)] < 0) return w;
  }
  return 0;
}

std::optional<base::MessageRequest> ReadFieldDataSets(const std::vector<std::string>& files, const SetOrder& order) {
  // Cleared before the run is checked, so the early return below leaves an empty table and not the
  // sets of an earlier read.
  autoprofile.fieldDataSetCount = 0;
  PortfolioItem& reader = portfolio.item[kEditSlot];
  const auto matching = MatchingFor(runs.runHeader[kTemplateSlot], static_cast<int>(reader.itemBranch));
  if (!matching) return base::Warning(matching.error().message);
  std::optional<base::MessageRequest> full;
  FieldDataSetBuilder builder(autoprofile, matching.value());
  for (size_t f = 0; f < files.size(); ++f) {
    reader.itemFieldDataFile = files[f];
    // Set again for each file, because a 0 found after the read makes the loop skip that file.
    reader.itemPlotFieldData = 1;
    reader.itemFieldSymbolSize = 3;
    ReadFieldDataFile(kEditSlot);
    if (reader.itemPlotFieldData == 0) continue;
    // The number is the place in the list, and skipped files keep theirs: files[2] is number 3
    // even if files[1] gave nothing. AddProfileItemForSet relies on this to find the name again.
    if (const auto added = builder.AddFile(static_cast<int16_t>(f + 1), sharedDrawData.fieldObservations); !added) {
      full = base::Warning(added.error().message);
      break;
    }
  }
  SortFieldDataSets(autoprofile, order);
  return full;
}

void ResetPortfolioForSets() {
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
    s.dateOption = 1;
    s.outletOption = 0;
    s.tribOption = 0;
    s.colorType = 0;
    s.hydrographFlag = 0;
    s.arrowOption = 0;
    s.gridFlag = 0;
    s.windowType = 0;
  }
  // Only the count is cleared. The contents of slot 1 stay, because the new items are copied from
  // it.
  portfolio.itemCount = 0;
  portfolio.portfolioPath.clear();
  portfolio.portfolioChanged = 0;
  programFlags.reloadData = 1;
}

void ResetSeparatedWindows() {
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
    s.legendDateFlag = 0;
    s.secondProfileFlag = 0;
    s.secondModelFile.clear();
  }
}

void AddProfileItemForSet(int i, const SetItemChoices& choices, const ExpressCommand* express) {
  const FieldDataSet& set = autoprofile.fieldDataSets[static_cast<size_t>(i)];
  const int w = set.window;
  const size_t sw = static_cast<size_t>(w);
  portfolio.portfolioChanged = 1;
  const int n = ++portfolio.itemCount;
  const size_t sn = static_cast<size_t>(n);
  // The first item after a reset has n = 1 and is copied onto itself, so later items start from a
  // slot 1 already changed for its set. The fields that differ between sets must therefore be
  // assigned again below for each item.
  CopyPortfolioItem(kTemplateSlot, n);
  PortfolioItem& item = portfolio.item[sn];
  const PortfolioItem& model = portfolio.item[kTemplateSlot];
  const int p = choices.constituentPosition[sw];
  item.itemConstituent = ConstituentListCode(p + 1);
  item.itemConstituentPosition = static_cast<int16_t>(p + 1);
  PlotWindowSettings& s = portfolio.window[sw];
  s.windowType = kProfile;
  if (express != nullptr) {
    s.multiplotFlag = *express == ExpressCommand::Overlaid ? 0 : 1;
    s.multidayFlag = 0;
    s.defaultProfileTitle.Fill(1);
  }
  item.itemRunName = model.itemRunName;
  item.itemWindow = static_cast<int16_t>(w);
  item.itemPlotType = kProfile;
  item.itemFolder = model.itemFolder;
  const RunHeader& run = runs.runHeader[kTemplateSlot];
  item.itemPlotOptions[1] = run.segmentBoundaryDistance[static_cast<size_t>(set.segment)];
  item.itemPlotOptions[2] = set.time;
  const size_t b = static_cast<size_t>(std::clamp(static_cast<int>(model.itemBranch), 1, kMaxBranches));
  // The segment is counted from the upstream end of the template's branch: segment 12 in a branch
  // that starts at 10 gives 3.
  item.itemPlotOptions[3] = set.segment - run.branchUpstreamSegment[b] + 1;
  editorState.currentItemIndex = n;
  SetNewItemDefaults(portfolio.Edited(), n);
  item.itemPlotFieldData = 1;
  item.itemFieldDataFile = set.file >= 1 && static_cast<size_t>(set.file) <= choices.files.size()
                               ? choices.files[static_cast<size_t>(set.file - 1)]
                               : std::string();
  item.itemFieldDataSymbol = 1;
  CopyPortfolioItem(n, kEditSlot);
}

}  // namespace vesk
