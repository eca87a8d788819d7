// The six plot windows rebuilt by ReplotAllWindows, their placement kept in 32-bit twips, the
// deferred replot after a series of resizes, and Exit back to the portfolio window.
#include "platform/forms/Screen.h"
#include "postprocessor/windows/ReplotAllWindows.h"
#include "postprocessor/windows/SaveWindowPlacement.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

using PlotWindowPlacement = PlotWindowTest;

// The sample's portfolio is cut down by hand: items are copied into the low slots and itemCount
// lowered, so ReplotAllWindows meets just the items up to that count.
TEST_F(PlotWindowPlacement, ReplotShowsOnlyUsedWindowsAndTheLastItemOfAWindowDecidesItsType) {
  ASSERT_TRUE(StartOnSample());
  // Only the Time Series item is left, in window 3.
  vesk::CopyPortfolioItem(4, 1);
  vesk::portfolio.itemCount = 1;
  vesk::ReplotAllWindows();
  for (int w = 1; w <= vesk::kPlotWindows; ++w) EXPECT_EQ(Plot(w).Visible(), w == 3) << w;
  // Window 6 has no item now, yet it is still loaded, and it ends as the current window and plot
  // form: a replot leaves both on the last window, not on the last one shown.
  EXPECT_TRUE(Plot(6).Loaded());
  EXPECT_EQ(vesk::programFlags.currentWindow, 6);
  EXPECT_EQ(vesk::plotDevices.currentPlotForm, &Plot(6));

  // A Profile item, then a Time Series item, in window 2.
  vesk::CopyPortfolioItem(1, 2);
  // Slot 2 holds the copied Time Series item and slot 1 becomes the Profile, so both claim window
  // 2 and the higher slot gives the window its type.
  vesk::portfolio.item[2].itemWindow = 2;
  vesk::portfolio.item[1].itemPlotType = vesk::kProfile;
  vesk::portfolio.item[1].itemWindow = 2;
  vesk::portfolio.itemCount = 2;
  vesk::ReplotAllWindows();
  EXPECT_EQ(vesk::portfolio.window[2].windowType, vesk::kTimeSeries);
  EXPECT_TRUE(Plot(2).Visible());
  EXPECT_FALSE(Plot(3).Visible());
  EXPECT_EQ(vesk::programFlags.ignoreEvents, 0);
}

TEST_F(PlotWindowPlacement, PlacementIsStoredInWholeTwipsBeyondTheSixteenBitRange) {
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; 1e12 is held at the largest
  // 32-bit value instead of wrapping.
  const std::pair<double, int32_t> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {34500.4, 34500}, {1e12, 2147483647}};
  for (const auto& [twips, stored] : cases) EXPECT_EQ(vesk::StoredTwips(twips), stored) << twips;

  ASSERT_TRUE(Start());
  // A window 2300 pixels to the right: beyond 32767 twips.
  Plot(5).Move(2300 * 15, 600, 9000, 6000);
  vesk::SaveWindowPlacement();
  EXPECT_EQ(vesk::portfolio.window[5].windowLeft, 34500);
  EXPECT_EQ(vesk::portfolio.window[5].windowTop, 600);
  EXPECT_EQ(vesk::portfolio.window[5].windowWidth, 9000);
  EXPECT_EQ(vesk::portfolio.window[5].windowHeight, 6000);
}

TEST_F(PlotWindowPlacement, PortfolioWindowLargerThanTheScreenGoesToTheTopLeftCorner) {
  ASSERT_TRUE(Start());
  // Plain centring would give (W - (W + 3000)) / 2 = -1500 and put the title bar off the screen;
  // the position has to stop at 0.
  Window().Move(5000, 5000, forms::Screen::Width() + 3000, forms::Screen::Height() + 3000);
  vesk::CenterPortfolioForm();
  EXPECT_EQ(Window().Left(), 0);
  EXPECT_EQ(Window().Top(), 0);
}

TEST_F(PlotWindowPlacement, ResizesRedrawQuicklyAndTheTimerReplotsOnceAfterTheLast) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  vesk::window1& plot = Plot(3);
  vesk::portfolio.portfolioChanged = 0;
  const int32_t width = plot.Width();
  for (int step = 1; step <= 3; ++step) {
    // Cleared in each pass, so a 1 afterwards can come only from this pass's SetWidth.
    vesk::driverState.windowPlotted[3] = 0;
    plot.SetWidth(width + 300 * step);  // as the user drags the border
    EXPECT_EQ(vesk::driverState.windowPlotted[3], 1) << "each changed size redraws at once";
    EXPECT_EQ(vesk::plotCommand.windowResizePending[3], 1);
    EXPECT_TRUE(plot.Timer1.Enabled());
  }
  EXPECT_EQ(vesk::portfolio.window[3].windowWidth, width + 900);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);

  // The quick redraws left this at 1; cleared here, it shows whether the timer's own replot ran.
  // The timer turning itself off marks the end of the wait.
  vesk::driverState.windowPlotted[3] = 0;
  ASSERT_TRUE(WaitFor([&] { return !plot.Timer1.Enabled(); }));
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 1) << "the full replot";
  EXPECT_EQ(vesk::plotCommand.windowResizePending[3], 0);

  // An unchanged placement: no redraw at once, but the timer still replots.
  vesk::driverState.windowPlotted[3] = 0;
  // The width still equals the stored one, width + 900, so the handler finds no change to draw but
  // starts the timer all the same.
  plot.Form_Resize();
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 0);
  ASSERT_TRUE(WaitFor([&] { return !plot.Timer1.Enabled(); }));
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 1);

  // During an animation a resize is left alone: nothing stored, no timer.
  vesk::startup.animationRunning = 1;
  // Going back to the first width differs from the stored width + 900, so outside an animation
  // this would be stored and redrawn.
  plot.SetWidth(width);
  EXPECT_FALSE(plot.Timer1.Enabled());
  EXPECT_EQ(vesk::portfolio.window[3].windowWidth, width + 900);
  vesk::startup.animationRunning = 0;
}

TEST_F(PlotWindowPlacement, TheReplotWaitsForALongDrawOfAnotherWindow) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  // Stands in for window 4 being in the middle of its draw. The timer handler is then called
  // directly, and must put the replot of window 3 off rather than drop it.
  vesk::driverState.windowBusy[4] = 1;
  vesk::driverState.windowPlotted[3] = 0;
  Plot(3).Timer1_Timer();
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 0) << "nothing draws inside another window's draw";
  EXPECT_EQ(vesk::programFlags.currentWindow, 6);
  vesk::driverState.windowBusy[4] = 0;
  // With window 4 free again, the postponed replot runs from the deferred commands; an empty queue
  // means it has had its turn.
  ASSERT_TRUE(WaitFor([&] { return !forms->deferredCommands.Pending(); }));
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 1);
}

TEST_F(PlotWindowPlacement, ExitGoesBackToTheCentredPortfolioWindowUnlessSomethingRunsOrDraws) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  Plot(2).Move(1500, 1200, 9000, 6000);

  vesk::startup.animationRunning = 1;
  Plot(2).winexit_Click();
  vesk::startup.animationRunning = 0;
  // The animation flag is already back at 0, so each click meets one obstacle alone. The busy
  // window is 3 while Exit is pressed in 2: a draw in another window is enough to hold it back.
  vesk::driverState.windowBusy[3] = 1;
  Plot(2).winexit_Click();
  vesk::driverState.windowBusy[3] = 0;
  EXPECT_TRUE(Plot(2).Visible()) << "neither during an animation nor during a draw";
  EXPECT_FALSE(Window().Visible());

  // Put in the corner first, so that the Left checked below comes from Exit's centring and not
  // from an earlier position.
  Window().Move(0, 0, Window().Width(), Window().Height());
  bool unloadCancelled = false;
  Plot(2).Form_QueryUnload(unloadCancelled);  // the window's close request runs Exit
  for (int w = 1; w <= vesk::kPlotWindows; ++w) EXPECT_FALSE(Plot(w).Visible()) << w;
  EXPECT_TRUE(Window().Visible());
  EXPECT_EQ(Window().Left(), std::max(0, (forms::Screen::Width() - Window().Width()) / 2));
  EXPECT_EQ(vesk::portfolio.window[2].windowLeft, 1500) << "the placement was kept";
  // Exit hides the plot windows without unloading them.
  EXPECT_TRUE(Plot(2).Loaded());
}

}  // namespace
}  // namespace vesktest
