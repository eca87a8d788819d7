// The starting day of an Animation window, for its own item and with "Make Change on All Pages"
// for the other Animation windows, whose runs have output times of their own.
#include <filesystem>
#include <string>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/windows/StartingDay.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"
#include "tests/support/AnimationWindow.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/SectionRun.h"

namespace vesktest {
namespace {

using vesk::portfolio;

// Window 1 shows the daily run "daily", window 3 the run "second" with output every two days
// (days 1, 3, 5, ...).
class StartingDay : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    ASSERT_TRUE(Start());
    const std::string folder = scratch->Path() + "/runs";
    std::filesystem::create_directories(folder);
    testsupport::WritePlotFile(folder + "/daily.w2p", testsupport::SectionRun());
    testsupport::PlotFileLayout second = testsupport::SectionRun();
    second.intervalDays = 2;
    for (size_t k = 0; k < second.outputs.size(); ++k) second.outputs[k].time.day = static_cast<float>(1 + 2 * k);
    second.endDay = static_cast<float>(1 + 2 * (second.outputs.size() - 1));
    testsupport::WritePlotFile(folder + "/second.w2p", second);
    for (const auto& [w, run] : {std::pair{1, "daily"}, std::pair{3, "second"}}) {
      const int item = testsupport::AddAnimationItem(w, vesk::DrawCacheOf(w), folder, run);
      ASSERT_TRUE(vesk::ReadPlotFileHeader(folder + "/" + run + ".w2p", item));
      vesk::DrawCacheOf(w).mainItem = item;
    }
  }
  // Types a day into the dialog, sets "Make Change on All Pages" and presses OK.
  void Choose(const std::string& day, int allPages) {
    modal->Then([day, allPages](forms::Form& form) {
      auto& dialog = dynamic_cast<vesk::dialogs::frmtime&>(form);
      EXPECT_TRUE(dialog.chktime.Visible());
      EXPECT_EQ(dialog.chktime.Value(), 0);
      dialog.txttime.SetText(day);
      dialog.chktime.SetValue(allPages);
      dialog.cmdok.Press();
    });
  }
  static double StartDay(int item) { return portfolio.item[item].itemPlotOptions[1].Number(); }
};

TEST_F(StartingDay, OnlyTheClickedWindowMovesUnlessAllPagesAreAsked) {
  Choose("10.4", 0);
  vesk::SetStartingDay(1);
  EXPECT_EQ(StartDay(1), 10);
  EXPECT_EQ(StartDay(2), 1);
  EXPECT_EQ(vesk::driverState.windowPlotted[1], 1);
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 0);
  EXPECT_EQ(portfolio.portfolioChanged, 1);
  EXPECT_EQ(vesk::sharedDrawData.sections.windows.windowRecordDay[1], 10);
}

TEST_F(StartingDay, AllPagesMoveToTheNearestOutputDayOfTheirOwnRunAndTheClickedWindowComesLast) {
  struct Case {
    const char* day;
    double own, other;
  };
  // Day 10 lies between the second run's days 9 and 11: the later of equally near days.
  for (const Case c : {Case{"10", 10, 11}, Case{"6.9", 7, 7}, Case{"50", 50, 51}}) {
    SCOPED_TRACE(c.day);
    vesk::driverState.windowPlotted[3] = 0;
    Choose(c.day, 1);
    vesk::SetStartingDay(1);
    EXPECT_EQ(StartDay(1), c.own);
    EXPECT_EQ(StartDay(2), c.other);
    EXPECT_EQ(vesk::driverState.windowPlotted[3], 1);
    EXPECT_EQ(vesk::programFlags.currentWindow, 1);
    EXPECT_EQ(vesk::sharedDrawData.sections.windows.windowRecordDay[3], c.other);
  }
}

TEST_F(StartingDay, NothingWhileTheAnimationRuns) {
  vesk::startup.animationRunning = 1;
  vesk::SetStartingDay(1);
  EXPECT_TRUE(modal->shownNames.empty());
  EXPECT_EQ(portfolio.portfolioChanged, 0);
}

TEST_F(StartingDay, AClickOnTheDayLabelOpensTheTimeDialog) {
  Plot(1).DrawOnScreen();
  const vesk::HitBox& label = vesk::DrawCacheOf(1).hitBoxes.dayLabelBox;
  ASSERT_LT(label.MinX, label.MaxX);
  vesk::pointer.mouseX = static_cast<float>((label.MinX + label.MaxX) / 2);
  vesk::pointer.mouseY = static_cast<float>((label.MinY + label.MaxY) / 2);
  Choose("20", 0);
  vesk::PlotWindowForms().Editors().EditClickedPlotElement(1);
  EXPECT_EQ(modal->shownNames, std::vector<std::string>{"frmtime"});
  EXPECT_EQ(StartDay(1), 20);
}

}  // namespace
}  // namespace vesktest
