// Automatic axis scales: taken anew from the first item on each draw while a window's default
// flags are 1, with the Animation headroom measured on the plot window.
#include <gtest/gtest.h>

#include <cmath>

#include "postprocessor/driver/AutomaticScales.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/state.h"

namespace vesktest {
namespace {

using namespace vesk;

class AutomaticScales : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    window = graphics::Surface::ForScreen(400, 300);
    window->SetFontName("Arial");
    window->SetFontSize(8);
    driverState.values.mainItem = 1;
    DriverValues& v = driverState.values;
    v.dataBottom = 100, v.dataTop = 150, v.dataFirstDay = 32.5, v.dataLastDay = 97.2, v.dataNear = 0, v.dataFar = 23.4;
    v.marginLeft = v.marginRight = v.marginTop = v.marginBottom = 0.1;
    builtInTables.constituents.w2ConstAxisMin[7] = 2;
    builtInTables.constituents.w2ConstAxisMax[7] = 38;
  }
  void TearDown() override { ResetProgramState(); }

  PlotWindowSettings& Use(int16_t type, int16_t constituent = 7) {
    PortfolioItem& item = portfolio.item[1];
    item.itemPlotType = type;
    item.itemModelType = kPlotFileRun;
    item.itemConstituent = constituent;
    portfolio.window[1].windowType = type;
    return portfolio.window[1];
  }

  std::unique_ptr<graphics::Surface> window;
};

TEST_F(AutomaticScales, EachTypeTakesItsRangesRoundedToWholeSteps) {
  struct Case {
    int16_t type, constituent;
    double xFrom, xTo, yFrom, yTo;  // the ranges the axes must cover
  } cases[] = {
      {kProfile, 7, 2, 38, 100, 150},       // constituent limits across, layer extent up
      {kTimeSeries, 7, 32.5, 97.2, 2, 38},  // days across, constituent limits up
      {kTimeSeries, 25, 32.5, 97.2, 100, 150},  // code 25 is scaled on the layer extent
      {kDamReleases, 7, 32.5, 97.2, 2, 38},
      {kTimeDepth, 7, 32.5, 97.2, 100, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " constituent " + std::to_string(c.constituent));
    PlotWindowSettings& s = Use(c.type, c.constituent);
    SetAutomaticScales(1, *window);
    EXPECT_LE(s.xMin, c.xFrom);
    EXPECT_GE(s.xMax, c.xTo);
    EXPECT_LE(s.yMin, c.yFrom);
    EXPECT_GE(s.yMax, c.yTo);
    ASSERT_GT(s.xStep, 0);
    ASSERT_GT(s.yStep, 0);
    EXPECT_DOUBLE_EQ(std::remainder(s.xMin, s.xStep), 0);
    EXPECT_DOUBLE_EQ(std::remainder(s.yMax, s.yStep), 0);
    EXPECT_LE((s.yMax - s.yMin) / s.yStep, 10.5) << "about ten steps";
  }
}

TEST_F(AutomaticScales, AUserScaleIsLeftAlone) {
  PlotWindowSettings& s = Use(kTimeSeries);
  s.xScaleDefault = 0;
  s.xMin = 40, s.xMax = 50, s.xStep = 5;
  SetAutomaticScales(1, *window);
  EXPECT_EQ(s.xMin, 40);
  EXPECT_EQ(s.xMax, 50);
  EXPECT_EQ(s.xStep, 5);
  EXPECT_LE(s.yMin, 2) << "the other axis is still automatic";
}

TEST_F(AutomaticScales, ZoneVolumeRisesFromZeroToTheBranchVolume) {
  PlotWindowSettings& s = Use(kZoneVolume);
  portfolio.item[1].itemBranch = 2;
  portfolio.item[1].itemBranchVolume[2] = 8.6e6f;
  SetAutomaticScales(1, *window);
  EXPECT_EQ(s.yMin, 0);
  EXPECT_GE(s.yMax, 8.6e6f);
  EXPECT_LT(s.yMax, 8.6e6f + s.yStep);
}

TEST_F(AutomaticScales, AnRiverineAnimationStartsOneStepLeftOfItsDistances) {
  PlotWindowSettings& s = Use(kAnimation);
  SetAutomaticScales(1, *window);
  const float lakeMin = s.xMin;
  portfolio.item[1].itemFileVariant = kVariantRiverine;
  SetAutomaticScales(1, *window);
  EXPECT_FLOAT_EQ(s.xMin, lakeMin - s.xStep);
}

TEST_F(AutomaticScales, AnAnimationKeepsATextLineAboveItsTopLayer) {
  PlotWindowSettings& s = Use(kAnimation);
  SetAutomaticScales(1, *window);
  // 150 is a whole step, so the rounded axis would end at the top layer itself.
  EXPECT_GT(s.yMax, 150);
  EXPECT_GE(s.yMax - 150, std::fabs(window->TextHeight("X")));
  EXPECT_DOUBLE_EQ(std::remainder(s.yMax, s.yStep), 0) << "raised by whole steps";
  EXPECT_DOUBLE_EQ(window->ScaleTop(), s.yMax + (s.yMax - s.yMin) * 0.1) << "headroom Scale set on the window";

  // A window lower than a text line: no number of steps makes room, and the loop still ends.
  std::unique_ptr<graphics::Surface> tiny = graphics::Surface::ForScreen(40, 4);
  tiny->SetFontSize(12);
  s.yScaleDefault = 1;
  SetAutomaticScales(1, *tiny);
  EXPECT_TRUE(std::isfinite(s.yMax));
}

}  // namespace
}  // namespace vesktest
