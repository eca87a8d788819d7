// The item list's lines, tab stops and header, built from the portfolio in memory.
#include "postprocessor/state.h"
#include "postprocessor/app/ItemListText.h"
#include "postprocessor/portfolio/BuiltInTables.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

using ItemList = AppTest;

// Letters are added until half the width, less their measured width, falls below 388. For 2000,
// 102 letters leave 1000 - 612 = 388, which is not yet below, so it takes 103. The last case would
// need far more and stops at the cap of 500.
TEST(ItemListColumns, FirstColumnWidensWithTheListBetween25And500Letters) {
  auto sixEach = [](const std::string& text) { return 6.0 * static_cast<double>(text.size()); };
  EXPECT_EQ(vesk::FirstColumnLetters(1000, 2, sixEach), 25);   // 500 - 6 x 25 < 388 at once
  EXPECT_EQ(vesk::FirstColumnLetters(2000, 2, sixEach), 103);  // 1000 - 6 x 103 = 382
  EXPECT_EQ(vesk::FirstColumnLetters(1e6, 2, sixEach), 500);
}

// One plot-file run of one branch with segment boundaries at 0, 2.5, 5, ... from segment 2 on,
// and one command-file run of three branches.
void SetUpRuns() {
  using namespace vesk;
  BuildBuiltInTables(builtInTables, "");
  // Slots 1 to 7 get the same header, so a line reads the same whichever of them its run is looked
  // up in.
  for (int slot = 1; slot <= 7; ++slot) {
    RunHeader& h = runs.runHeader[slot];
    h.branchCount = 1;
    h.branchUpstreamSegment[1] = 2;
    h.branchDownstreamSegment[1] = 7;
    // Segment 1 gets -2.5, segment 2 gets 0 and segment 7 gets 12.5.
    for (int s = 1; s <= 8; ++s) h.segmentBoundaryDistance[s] = 2.5f * static_cast<float>(s - 2);
  }
}

vesk::PortfolioItem& AddItem(int16_t type, int16_t window, int16_t constituent, int16_t model = vesk::kPlotFileRun) {
  using namespace vesk;
  // Items count from 1, so the raised count is also the new item's index. The reference lets the
  // caller fill in the plot options.
  PortfolioItem& item = portfolio.item[++portfolio.itemCount];
  item.itemRunName = "res1";
  item.itemModelType = model;
  item.itemPlotType = type;
  item.itemWindow = window;
  item.itemConstituent = constituent;
  item.itemBranch = 1;
  return item;
}

TEST_F(ItemList, LinesMatchTheirColumnsTabsIncluded) {
  ASSERT_TRUE(Start());
  using namespace vesk;
  SetUpRuns();
  PortfolioItem& profile = AddItem(kProfile, 2, 12);
  profile.itemPlotOptions[2] = 120;
  profile.itemPlotOptions[3] = 6;  // segment 7: 12.5
  PortfolioItem& elevation = AddItem(kTimeSeries, 3, 1);
  // A value of 5096 reads as elevation 96, that is, 5000 more than the elevation. Zero and
  // negative values read as depths with the sign dropped, as the next item and the -2.5 of the
  // following test show.
  elevation.itemPlotOptions[2] = 5096;
  elevation.itemPlotOptions[3] = 2;
  PortfolioItem& depth = AddItem(kTimeSeries, 4, 22);
  depth.itemPlotOptions[2] = 0;
  depth.itemPlotOptions[3] = 1;
  PortfolioItem& surface = AddItem(kTimeSeries, 4, 25);  // the water surface has no depth
  surface.itemPlotOptions[2] = -3;
  surface.itemPlotOptions[3] = 1;
  AddItem(kAnimation, 1, 22);
  // The flag belongs to the window, not the item. The animation's line reads Anim./Diff. with it
  // set on window 1.
  portfolio.window[1].differenceFlag = 1;
  // Constituent 0 leaves its column empty but keeps the tab, so later columns do not shift.
  AddItem(kZoneVolume, 5, 0);
  // The third option is the segment's place in the branch: place 3 is segment 4, whose boundary
  // lies at 5.
  AddItem(kTimeDepth, 6, 12).itemPlotOptions[3] = 3;

  Window().RefreshItemList();
  const std::vector<std::string> expected{
      "res1\tProfile\t 2\tDO\tLOC: 12.5\tDAY:120.",
      "res1\tTime Series\t 3\tTracer\tLOC: 2.5\tELEV: 96",
      "res1\tTime Series\t 4\tTemperature\tLOC: 0\tDEPTH: 0",
      "res1\tTime Series\t 4\tElevation\tLOC: 0\t",
      "res1\tAnim./Diff.\t 1\tTemperature\t",
      "res1\tZone Volume\t 5\t\t",
      "res1\tTime-Depth\t 6\tDO\tLOC: 5\t",
      "New Item",
  };
  // Fatal on a mismatch, because the loop below indexes the list by the expected size.
  ASSERT_EQ(Window().tlstitems.ListCount(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Window().tlstitems.List(static_cast<int>(i)), expected[i]);
  // The list counts from 0, so index 7 is the eighth line, New Item, after the seven items.
  EXPECT_EQ(Window().tlstitems.ListIndex(), portfolio.itemCount);
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[1].Text(), "12.5") << "the recomputed location is stored";
}

TEST_F(ItemList, SeveralBranchesNameTheBranchAndCommandRunsConvertToKilometres) {
  ASSERT_TRUE(Start());
  using namespace vesk;
  SetUpRuns();
  RunHeader& h = runs.runHeader[1];
  h.branchCount = 3;
  // Branch 2's segments are counted on from the end of branch 1, so this value decides which
  // boundary the item's place refers to.
  h.branchDownstreamSegment[1] = 4;
  programSettings.kmDistances = 1;
  PortfolioItem& item = AddItem(kTimeSeries, 2, 3, kCommandFileRun);
  // The blanks around the name must be gone before the branch number is joined on, giving res1-2.
  item.itemRunName = " res1 ";
  item.itemBranch = 2;
  item.itemPlotOptions[2] = -2.5;
  item.itemPlotOptions[3] = 2;  // segment 2 + 4 = 6: 10 miles
  // Dam Releases shows no branch number although the run has three branches. The same constituent
  // code 3 reads DO here but Night DO in the time series.
  AddItem(kDamReleases, 3, 3, kCommandFileRun);

  Window().RefreshItemList();
  EXPECT_EQ(Window().tlstitems.List(0), "res1-2\tTime Series\t 2\tNight DO\tLOC: 16.093\tDEPTH: 2.5");
  EXPECT_EQ(Window().tlstitems.List(1), "res1\tDam Releases\t 3\tDO\t");
}

TEST_F(ItemList, HeaderCaptionsStandAtTheListsTabStops) {
  ASSERT_TRUE(Start());
  Window().RefreshItemList();
  const auto& stops = Window().tlstitems.TabStops();
  const auto& texts = Window().tlstheader.Texts();
  // There is one stop more than captions after Source. The fifth has no title of its own: it holds
  // the second parameter, such as the day or depth, to the right of the location.
  ASSERT_EQ(stops.size(), 5u);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "Source");
  EXPECT_DOUBLE_EQ(texts[0].x, 0);
  const char* captions[] = {"Plot Type", "Window", "Constituent", "Parameters"};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(texts[k + 1].text, captions[k]);
    EXPECT_DOUBLE_EQ(texts[k + 1].x, stops[k]) << captions[k];
  }
  for (size_t k = 1; k < 5; ++k) EXPECT_GT(stops[k], stops[k - 1]);
  // With no items in the portfolio, New Item is the first line.
  EXPECT_EQ(Window().tlstitems.List(0), "New Item");
}

}  // namespace
}  // namespace vesktest
