// The Edit menu's copies: the wait on an injected clock, the guards before and after it, and the
// picture Copy puts on the clipboard for a whole window and for one with separate sub-plot boxes.
#include "postprocessor/windows/CopyCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/forms/Screen.h"
#include "platform/graphics/Clipboard.h"
#include "platform/graphics/SurfaceImage.h"
#include "postprocessor/windows/bigform.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

using std::chrono::milliseconds;

// Replaces the program's copy clock with one that moves when the waiting code pumps events, so a
// wait of up to two seconds takes no real time and a test can act in the middle of it.
class CopyCommandsTest : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    // The clock is shared by the whole program, so it is kept here and put back in TearDown; later
    // tests would otherwise call lambdas holding a destroyed fixture.
    saved = vesk::CopyClock();
    // A clock that moves 10 ms each time events run.
    vesk::CopyClock() = {[this] { return now; }, [this] { return intoSecond; },
                         [this] {
                           // Counts the pump, moves the time and then runs the test's hook, so the
                           // hook takes effect while the copy is still waiting.
                           ++pumps;
                           now += milliseconds(10);
                           if (duringWait) duringWait();
                         }};
  }
  void TearDown() override {
    vesk::CopyClock() = saved;
    PlotWindowTest::TearDown();
  }
  static QImage Clipboard() { return QGuiApplication::clipboard()->image(); }
  static int Px(double twips) { return static_cast<int>(std::nearbyint(twips / forms::Screen::TwipsPerPixelX())); }
  static int Py(double twips) { return static_cast<int>(std::nearbyint(twips / forms::Screen::TwipsPerPixelY())); }

  vesk::CopyWaitClock saved;
  std::chrono::steady_clock::time_point now{};
  // How far the wall clock is into its second; it stays as set while now moves on.
  std::chrono::nanoseconds intoSecond{0};
  int pumps = 0;
  // Runs at each pump if set; empty by default.
  std::function<void()> duringWait;
};

TEST_F(CopyCommandsTest, TheWaitEndsAtTheSecondBoundaryTwoSecondsOnWhateverTheStart) {
  // Wall clock at 0.0, 58.5 and 59.99 seconds into its minute, and one a hair short of a second.
  for (const auto into : {milliseconds(0), milliseconds(500), milliseconds(990), milliseconds(999)}) {
    SCOPED_TRACE(into.count());
    intoSecond = into;
    pumps = 0;
    const auto start = now;
    vesk::WaitBeforeCopy();
    const auto waited = now - start;
    EXPECT_GT(waited, milliseconds(1000));
    EXPECT_LE(waited, milliseconds(2000));
    // The wait is two seconds less the part of the second already gone, plus less than one 10 ms
    // step. Started 500 ms into a second it lasts 1500 ms; started 999 ms in, 1001 ms are due and
    // the steps make it 1010.
    EXPECT_GE(waited, milliseconds(2000) - into);
    EXPECT_LT(waited, milliseconds(2000) - into + milliseconds(10));
    EXPECT_GE(pumps, 1);
  }
}

TEST_F(CopyCommandsTest, CopyPutsTheWindowsPictureAtOuterSizeAndLeavesTheCanvasEmpty) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  // An image left from before could otherwise pass for the copy.
  graphics::ClearClipboard();
  Plot(3).cmdcopy1_Click();
  const QImage copied = Clipboard();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.width(), Px(Plot(3).Width()));
  EXPECT_EQ(copied.height(), Py(Plot(3).Height()));
  const QImage drawn = graphics::ImageOf(Plot(3).Canvas());
  // The drawing fills the top left of the outer-size picture. The formats are made equal first,
  // since QImage's comparison counts a different format as a difference.
  EXPECT_EQ(copied.copy(0, 0, drawn.width(), drawn.height()).convertToFormat(drawn.format()), drawn);
  vesk::bigform& big = forms->bigform;
  EXPECT_FALSE(big.Visible());
  const QImage canvas = graphics::ImageOf(big.BoxPicture(2));
  EXPECT_EQ(canvas.pixelColor(canvas.width() / 2, canvas.height() / 2), QColor(Qt::white));
  EXPECT_EQ(Plot(3).Canvas().GetScaleMode(), graphics::ScaleMode::User) << "the plot scale set again";
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(CopyCommandsTest, CopyOfSeparateBoxesPutsThemBelowACaptionBand) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  vesk::portfolio.window[2].multiplotFlag = 1;
  // The flag takes effect on the canvas with a redraw, so the boxes must be drawn before the copy.
  Plot(2).DrawOnScreen();
  Plot(2).cmdcopy1_Click();
  const QImage copied = Clipboard().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(copied.width(), Px(Plot(2).Width()));
  ASSERT_EQ(copied.height(), Py(Plot(2).Height()));
  // The band is 690 twips high, 46 pixels at 15 twips per pixel; its middle row is sampled at
  // every seventh pixel.
  const int band = Py(690);
  for (int x = 0; x < copied.width(); x += 7) ASSERT_EQ(copied.pixelColor(x, band / 2), QColor(Qt::white)) << x;
  int boxes = 0;
  for (size_t j = 0; j < Plot(2).Picture1.size(); ++j) {
    const forms::SurfaceView& p = *Plot(2).Picture1[j];
    if (!p.Visible()) continue;
    ++boxes;
    const QImage picture = graphics::ImageOf(*Plot(2).SubPlotBox(static_cast<int>(j))).convertToFormat(QImage::Format_RGB32);
    // A box keeps its place in the window, moved down by the height of the band.
    EXPECT_EQ(copied.copy(Px(p.Left()), Py(p.Top() + 690), picture.width(), picture.height()), picture) << j;
  }
  // Without this the loop could pass by finding no visible box at all.
  EXPECT_GT(boxes, 1);
}

TEST_F(CopyCommandsTest, NeitherCopyRunsDuringAnAnimationOrADrawNorAfterOneStartsInTheWait) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  const QImage marker(3, 3, QImage::Format_RGB32);
  // The marker's pixels are never set, so its unusual 3 by 3 size is what identifies it.
  const auto clipboardUntouched = [&] { return Clipboard().size() == marker.size(); };
  QGuiApplication::clipboard()->setImage(marker);
  vesk::startup.animationRunning = 1;
  Plot(3).cmdcopy1_Click();
  Plot(3).cmdcopy2_Click();
  vesk::startup.animationRunning = 0;
  // Window 1 is busy while window 3 is copied: a draw in another window blocks the copy too.
  vesk::driverState.windowBusy[1] = 1;
  Plot(3).cmdcopy1_Click();
  Plot(3).cmdcopy2_Click();
  vesk::driverState.windowBusy[1] = 0;
  EXPECT_EQ(pumps, 0) << "not even the wait";
  EXPECT_TRUE(clipboardUntouched());

  // A draw that starts while the copy waits.
  duringWait = [] { vesk::driverState.windowBusy[4] = 1; };
  // No window is busy at the click, so the first guard lets the copy through and the one after the
  // wait has to stop it.
  Plot(3).cmdcopy1_Click();
  EXPECT_TRUE(clipboardUntouched());
  // The hook left window 4 busy. Unless it is cleared, the next command would stop at its first
  // guard and the wait would go untested.
  vesk::driverState.windowBusy[4] = 0;
  Plot(3).cmdcopy2_Click();
  vesk::driverState.windowBusy[4] = 0;
  EXPECT_TRUE(clipboardUntouched());
  EXPECT_FALSE(forms->bigform.Visible());
  EXPECT_FALSE(forms->bigform.bigformSnapshotPending);
}

}  // namespace
}  // namespace vesktest
