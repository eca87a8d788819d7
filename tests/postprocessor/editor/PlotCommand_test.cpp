/*
 * Checks what PlotClick does with a filled portfolio: it either returns a message about the first
 * problem it finds and shows no plot window, or hides the portfolio window and shows the plot
 * windows in use. Most tests write the items straight into the global portfolio without the
 * editor, so they must set the fields that the checks read. The result of PlotClick goes through
 * ShowMessage, and the prompter's list then tells a refusal from a plot.
 */
#include "postprocessor/editor/PlotCommand.h"

#include "platform/base/Prompt.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/app/ProgramForms.h"
#include "tests/postprocessor/editor/EditorFixture.h"

namespace vesk {
namespace {

class PlotCommandTest : public EditorTest {
 protected:
  // The portfolio window is shown so that its hiding can later be taken as the sign of a plot, and
  // the timer is started so that a test can see PlotClick stop it.
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_TRUE(Start());
    f().Show();
    forms->frmabt.Timer1.SetEnabled(true);
  }
  // Items as the portfolio loader leaves them: (window, plot type, constituent) each.
  void Items(std::initializer_list<std::array<int16_t, 3>> items) {
    portfolio.itemCount = 0;
    for (const auto& i : items) {
      PortfolioItem& item = portfolio.item[++portfolio.itemCount];
      item.itemWindow = i[0];
      item.itemPlotType = i[1];
      item.itemConstituent = i[2];
      item.itemModelType = kPlotFileRun;
    }
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The empty result
  // avoids reading the first entry of an empty list when that check fails.
  std::string Message() {
    EXPECT_EQ(prompter->messages.size(), 1u);
    return prompter->messages.empty() ? "" : prompter->messages[0].prompt;
  }
  // PLOT drew the windows: the portfolio window gave way to the used plot windows.
  bool Plotted() { return !f().Visible(); }
  // PLOT refused nothing; the items name no run, so the renderers may still say they cannot read one.
  bool NothingRefused() {
    for (const auto& m : prompter->messages)
      if (m.prompt.find("You must resolve") != std::string::npos) return false;
    return true;
  }
};

// Both kinds of separator are accepted and the ending is matched in either case. An empty path
// gives "(new)-", while a name without ".fol" leaves only the dash.
TEST(WindowCaptionPrefix, TextBeforeFolAfterTheLastSeparator) {
  EXPECT_EQ(WindowCaptionPrefix("C:\\Runs\\Lake.fol"), "Lake-");
  EXPECT_EQ(WindowCaptionPrefix("/home/me/Runs/Lake.FOL"), "Lake-");
  EXPECT_EQ(WindowCaptionPrefix(""), "(new)-");
  EXPECT_EQ(WindowCaptionPrefix("C:\\Runs\\Lake.txt"), "-");
  EXPECT_EQ(WindowCaptionPrefix("Lake.fol"), "Lake-");
}

// The captions are set, the timer is stopped and the redraw flag is cleared even when there is
// nothing to draw.
TEST_F(PlotCommandTest, EmptyPortfolioOnlyNamesTheWindows) {
  portfolio.portfolioPath = "C:\\Runs\\Lake.fol";
  plotCommand.redrawSameFrame = 1;
  base::ShowMessage(PlotClick(f().EditorWindow()));
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(forms->PlotWindow(n).Caption(), "Lake-" + std::to_string(n));
  EXPECT_FALSE(forms->frmabt.Timer1.Enabled());
  EXPECT_EQ(plotCommand.redrawSameFrame, 0);
  EXPECT_FALSE(Plotted());
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(forms->PlotWindow(n).Visible());
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(PlotCommandTest, TypeConflictComesFirst) {
  // The window takes the type of its last item, so item 2 makes window 3 a Time Series and item 1
  // is reported as the one that differs.
  Items({{3, kProfile, 5}, {3, kTimeSeries, 5}});
  for (int i = 0; i < 11; ++i) {  // window 2 over its limit, checked only after the types
    PortfolioItem& item = portfolio.item[++portfolio.itemCount];
    item.itemWindow = 2;
    item.itemPlotType = kProfile;
  }
  base::ShowMessage(PlotClick(f().EditorWindow()));
  EXPECT_EQ(Message(),
            "Window number 3 is type \"Time Series\"\rItem number   1 is type \"Profile\"\r\r"
            "You must resolve this conflict before proceeding");
  EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(portfolio.window[3].windowType, kTimeSeries);
  EXPECT_FALSE(Plotted());
  // The captions are written before the refusal, here for a portfolio without a path.
  EXPECT_EQ(forms->PlotWindow(1).Caption(), "(new)-1");
}

TEST_F(PlotCommandTest, ItemLimitsPerWindow) {
  struct Case { int16_t type; int count; int16_t multiplot; const char* limit; };
  // Each count is one above the limit in force. The multiplot flag raises that limit from 10 to
  // 15: 11 Profile items are refused without it and accepted with it, while 16 Dam Releases items
  // are refused even so. A null limit marks the accepted case.
  for (const Case c : {Case{kAnimation, 2, 0, "1 item"}, Case{kTimeDepth, 2, 0, "1 item"},
                       Case{kProfile, 11, 0, "10 items"}, Case{kProfile, 11, 1, nullptr},
                       Case{kDamReleases, 16, 1, "15 items"}}) {
    prompter->messages.clear();
    // The accepted case hides the portfolio window, so it is shown again before each case.
    f().Show();
    portfolio.itemCount = 0;
    for (int i = 0; i < c.count; ++i) {
      PortfolioItem& item = portfolio.item[++portfolio.itemCount];
      item.itemWindow = 2;
      item.itemPlotType = c.type;
      item.itemModelType = kPlotFileRun;
    }
    portfolio.window[2].multiplotFlag = c.multiplot;
    base::ShowMessage(PlotClick(f().EditorWindow()));
    if (c.limit == nullptr) {
      EXPECT_TRUE(NothingRefused());
      EXPECT_TRUE(Plotted());
      continue;
    }
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].prompt,
              "Window number 2 is type \"" + builtInTables.plotTypeName[c.type] +
                  "\"\rThere can be only " + c.limit + " plotted on this page\r\r"
                  "You must resolve this problem before proceeding");
  }
}

TEST_F(PlotCommandTest, OnlyTheFirstWindowOverItsLimitIsReported) {
  Items({});
  for (int w : {2, 4}) {
    for (int i = 0; i < 11; ++i) {
      PortfolioItem& item = portfolio.item[++portfolio.itemCount];
      item.itemWindow = static_cast<int16_t>(w);
      item.itemPlotType = kProfile;
    }
  }
  base::ShowMessage(PlotClick(f().EditorWindow()));
  // The first 16 characters are exactly "Window number 2 ", with the space ruling out a longer
  // number. Message() also fails if window 4 brought a second message.
  EXPECT_EQ(Message().substr(0, 16), "Window number 2 ");
}

TEST_F(PlotCommandTest, AcceptedPortfolioIsPlottedAndMixedConstituentsMarked) {
  Items({{1, kAnimation, 1}, {2, kProfile, 5}, {2, kProfile, 5}, {2, kProfile, 7}, {3, kProfile, 5}});
  portfolio.portfolioPath = "/runs/Lake.fol";
  // This and the two statistics below are leftovers of an earlier plot, set so that the zeros
  // checked at the end show that PlotClick clears them.
  plotCommand.windowResizePending[4] = 1;
  DrawCacheOf(2).profileStatSums[1] = 3;
  DrawCacheOf(2).profileStatCount = 4;
  base::ShowMessage(PlotClick(f().EditorWindow()));
  EXPECT_TRUE(NothingRefused());
  EXPECT_TRUE(Plotted());
  for (int w = 1; w <= 6; ++w) {
    EXPECT_EQ(forms->PlotWindow(w).Visible(), w <= 3) << w;
    EXPECT_EQ(driverState.windowPlotted[w], w <= 3 ? 1 : 0) << "drawn: " << w;
  }
  // Window 2 holds the constituents 5, 5 and 7 and is marked as mixed; window 3 has a single item
  // and is not.
  EXPECT_EQ(plotCommand.windowMixedConstituents[2], 1);
  EXPECT_EQ(plotCommand.windowMixedConstituents[3], 0);
  EXPECT_EQ(plotCommand.windowResizePending[4], 0);
  EXPECT_EQ(DrawCacheOf(2).profileStatSums[1], 0);
  EXPECT_EQ(DrawCacheOf(2).profileStatCount, 0);
  EXPECT_EQ(portfolio.portfolioChanged, 0);
}

TEST_F(PlotCommandTest, CommandFileRunCannotBePlotted) {
  Items({{1, kAnimation, 1}, {2, kProfile, 5}});
  // Set after Items(), which gives each item the plot-file type. Item 1 alone could be plotted,
  // but one command-file run refuses the whole portfolio, so no window appears.
  portfolio.item[2].itemModelType = kCommandFileRun;
  portfolio.item[2].itemRunName = "upper";
  base::ShowMessage(PlotClick(f().EditorWindow()));
  EXPECT_EQ(Message(),
            "Item number 2 uses the run \"upper\", which is described by a command file (.cmd).\r"
            "Runs of this kind cannot be plotted.");
  EXPECT_FALSE(Plotted());
  for (int w = 1; w <= 6; ++w) EXPECT_FALSE(forms->PlotWindow(w).Visible()) << w;
}

}  // namespace
}  // namespace vesk
