/*
 * Checks the automatic plot title, its position above the legend, and the choice of colour legend
 * for a window. Titles are built from the run headers and the window's main item and stored back
 * into the window settings, where the tests read them. Some checks go through a full Draw; others
 * call DrawPlotTitle or ChooseColorLegend alone after setting the main item themselves.
 */
#include "postprocessor/driver/PlotTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

class PlotTitleTest : public DriverTest {
 protected:
  PlotWindowSettings& Settings() { return portfolio.window[1]; }
};

// The run name is trimmed, and the branch number is added when the run has several branches: "
// Run A " with 3 branches and item branch 2 gives "Run A-2".
TEST_F(PlotTitleTest, AutomaticTitleFromTheRunBranchTraceOrDifference) {
  UseWindow(kTimeSeries, 1);
  runs.runHeader[1].runDisplayName = "  Run A ";
  runs.runHeader[1].branchCount = 3;
  portfolio.item[1].itemBranch = 2;
  Draw(0);
  EXPECT_EQ(Settings().plotTitle, "Run A-2");

  runs.runHeader[1].branchCount = 1;
  portfolio.item[1].itemPlotType = kTraces;
  portfolio.item[1].itemTraceName = "Drogue 4";
  driverState.values.mainItem = 1;
  DrawPlotTitle(1, 0);
  EXPECT_EQ(Settings().plotTitle, "Drogue 4");

  // A difference display names both runs, without a branch.
  runs.runHeader[1].branchCount = 3;
  portfolio.item[1].itemPlotType = kAnimation;
  Settings().differenceFlag = 1;
  runs.runHeader[kEditSlot].runDisplayName = " Run B";
  DrawPlotTitle(1, 0);
  EXPECT_EQ(Settings().plotTitle, "Run A-Run B");
  // The user's title stands.
  Settings().plotTitleDefault = 0;
  // With plotTitleDefault at 0 the stored text belongs to the user, so drawing must not overwrite
  // it, even while a difference display is on.
  Settings().plotTitle = "Mine";
  DrawPlotTitle(1, 0);
  EXPECT_EQ(Settings().plotTitle, "Mine");
}

TEST_F(PlotTitleTest, TitleStandsAboveTheLegendRows) {
  UseWindow(kTimeSeries, 5);  // five items: three legend rows
  Settings().showLegend = 1;
  Draw(0);
  ASSERT_EQ(driverState.values.legendRows, 3);
  // Text height depends on the scale in force, so h is measured after each Draw. Three rows put
  // the top of the title at 10 + 5.5h; without a legend it drops to 10 + 1.25h.
  const double h = std::fabs(window->Canvas().TextHeight("X"));
  EXPECT_NEAR(CurrentDrawCache().hitBoxes.plotTitleBox.MaxY, 10 + 5.5 * h, 1e-9);
  Settings().showLegend = 0;
  Draw(0);
  EXPECT_NEAR(CurrentDrawCache().hitBoxes.plotTitleBox.MaxY, 10 + 1.25 * std::fabs(window->Canvas().TextHeight("X")), 1e-9);
}

TEST_F(PlotTitleTest, ColourLegendByRunKindAndConstituent) {
  UseWindow(kAnimation, 1);
  Settings().showLegend = 1;
  driverState.values.mainItem = 1;
  // The expected pointers below refer to entries of this local table, so the same object has to be
  // passed to ChooseColorLegend for the addresses to match.
  const Renderers table = renderers->Table();
  PortfolioItem& item = portfolio.item[1];
  struct Case {
    int16_t type, model, constituent, hydrograph;
    const Renderer* expected;
  };
  // For command-file runs the constituent decides: 17 takes the ordinary legend, 18 the limiting
  // factor legend and 20 none. Constituent 40 of a plot-file run still gets a legend, while a
  // panel-only window or a profile gets none.
  for (const Case& c : {Case{kAnimation, kPlotFileRun, 40, 0, &table.colorVectorLegend},
                        Case{kTimeDepth, kCommandFileRun, 17, 0, &table.colorLegend},
                        Case{kAnimation, kCommandFileRun, 18, 0, &table.limitingFactorLegend},
                        Case{kAnimation, kCommandFileRun, 20, 0, nullptr},
                        Case{kAnimation, kPlotFileRun, 1, 2, nullptr}, Case{kProfile, kPlotFileRun, 1, 0, nullptr}}) {
    item.itemPlotType = c.type, item.itemModelType = c.model, item.itemConstituent = c.constituent;
    Settings().hydrographFlag = c.hydrograph;
    EXPECT_EQ(ChooseColorLegend(1, table), c.expected) << c.type << "/" << c.model << "/" << c.constituent;
  }
  // A draw calls the legend with the device.
  item.itemPlotType = kAnimation, item.itemModelType = kPlotFileRun;
  Settings().hydrographFlag = 0;
  Draw(0);
  EXPECT_EQ(Count(log, "DrawColorVectorLegend(0)"), 1);
}

}  // namespace
}  // namespace vesk
