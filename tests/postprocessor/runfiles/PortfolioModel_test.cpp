/*
 * Checks the start values of the global program state, that a reset restores them, and how a plot
 * option converts between number and text. The fixture resets the shared objects before each of
 * its tests, so values set by one test do not reach the next. The option test builds its own
 * values and needs no reset.
 */
#include <gtest/gtest.h>

#include "postprocessor/state.h"

namespace vesk {
namespace {

class PortfolioModelTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
};

TEST_F(PortfolioModelTest, DefaultCurveColourFollowsPositionInEveryWindow) {
  for (int w = 1; w <= kPlotWindows; ++w) {
    const auto& colors = portfolio.window[w].defaultCurveColor;
    EXPECT_EQ(colors[1], 4);
    EXPECT_EQ(colors[3], 1);
    EXPECT_EQ(colors[5], 3);
    EXPECT_EQ(colors[8], 7);
    EXPECT_EQ(colors[15], 14);
  }
}

TEST_F(PortfolioModelTest, StartValuesOfSlotsAndWindows) {
  const PortfolioItem& edited = portfolio.item[kEditSlot];
  EXPECT_EQ(edited.itemUseDefaultColor, 1);
  EXPECT_EQ(edited.itemShowTimeInLegend, 1);
  EXPECT_EQ(edited.itemFieldSymbolSize, 3);
  EXPECT_EQ(edited.itemFieldDataSymbol, 1);
  EXPECT_EQ(edited.itemPlotFieldData, 0);
  EXPECT_EQ(edited.itemWindow, 0);

  const PlotWindowSettings& w = portfolio.window[6];
  EXPECT_EQ(w.windowType, 0);
  EXPECT_EQ(w.criteriaUpperBound2, 100.f);
  EXPECT_EQ(w.criteriaLowerBound2, 0.f);
  EXPECT_EQ(w.defaultProfileTitle[15], 1);
  EXPECT_EQ(w.hydrographType, 1);
  EXPECT_EQ(w.differenceFlag, 0);
  EXPECT_EQ(portfolio.itemCount, 0);
}

TEST_F(PortfolioModelTest, ResetReturnsEveryStateObjectToItsStartValues) {
  // Values other than the start values are needed here, or the checks after the reset would pass
  // even if it did nothing.
  portfolio.itemCount = 5;
  portfolio.item[3].itemRunName = "run";
  portfolio.window[2].windowTop = 70000;  // twips beyond 16 bits are held
  runs.runHeader[3].segmentCount = 40;
  runs.runHandle[3].recordHeaderLength = 16;
  programFlags.ignoreEvents = 1;

  // Read back before the reset: a 16-bit field would have kept 70000 - 65536 = 4464.
  EXPECT_EQ(portfolio.window[2].windowTop, 70000);
  ResetProgramState();

  EXPECT_EQ(portfolio.itemCount, 0);
  EXPECT_EQ(portfolio.item[3], PortfolioItem{});
  EXPECT_EQ(portfolio.window[2], PlotWindowSettings{});
  EXPECT_EQ(runs.runHeader[3], RunHeader{});
  EXPECT_EQ(runs.runHandle[3], RunHandle{});
  EXPECT_EQ(programFlags.ignoreEvents, 0);
}

// A number becomes text with a blank in the place of a minus sign, so 5100 gives " 5100". In the
// other direction blanks are skipped and reading stops at the first unusable character: "1 2.5 km"
// gives 12.5 and "x" gives 0.
TEST(PlotOptionTest, TextIsReadAsANumberWhereverItIsUsed) {
  struct Case {
    PlotOption option;
    double number;
    std::string text;
  } cases[] = {
      {PlotOption(5100.0), 5100.0, " 5100"},
      {PlotOption(-3.0), -3.0, "-3"},
      {PlotOption::FromText("1 2.5 km"), 12.5, "1 2.5 km"},
      {PlotOption::FromText("x"), 0.0, "x"},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.option.Number(), c.number) << c.text;
    EXPECT_EQ(c.option.Text(), c.text);
  }
}

}  // namespace
}  // namespace vesk
