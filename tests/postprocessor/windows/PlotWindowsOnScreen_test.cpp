// The sample's plot windows on a real X display: each used window at its stored place, and arrow
// keys sent to another window stepping the frame the Animation window shows on the screen.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <array>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/forms/DisplaySync.h"
#include "platform/forms/FormsImpl.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/dialogs/picktype.h"
#include "postprocessor/editor/ItemEditing.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/windows/WindowComposition.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

class PlotWindowsOnScreen : public PlotWindowTest {
 protected:
  void SetUp() override {
    // The test runs against an X server of its own; the suite's default is offscreen.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    PlotWindowTest::SetUp();
  }
};

// The whole screen, saved as path.
QImage Screenshot(const std::filesystem::path& path) {
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  if (screen.save(QString::fromStdString(path.string()))) std::cout << "screen picture: " << path << "\n";
  return screen;
}

TEST_F(PlotWindowsOnScreen, UsedWindowsStandAtTheirStoredPlaces) {
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  // The program works in its own folder; the picture goes where the test was started.
  const std::filesystem::path picture = std::filesystem::current_path() / "plot_windows.png";
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  LetEventsRun(500);
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE("window " + std::to_string(w));
    const QWidget* window = Plot(w).WindowHandle().widget;
    ASSERT_TRUE(window->isVisible());
    const vesk::PlotWindowSettings& s = vesk::portfolio.window[w];
    EXPECT_NEAR(window->frameGeometry().x(), s.windowLeft / 15.0, 1);
    EXPECT_NEAR(window->frameGeometry().y(), s.windowTop / 15.0, 1);
  }
  EXPECT_FALSE(Screenshot(picture).isNull());
  EXPECT_TRUE(std::filesystem::exists(picture));
  EXPECT_TRUE(prompter->messages.empty());
}

// What the screen shows inside window w's frame.
QImage WindowOnScreen(vesk::window1& plot) {
  const QRect frame = plot.WindowHandle().widget->frameGeometry();
  return QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
}

TEST_F(PlotWindowsOnScreen, ArrowKeysTypedIntoTheProfileWindowStepTheAnimationOnTheScreen) {
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  LetEventsRun(500);
  const QImage before = WindowOnScreen(Plot(1));
  const float firstDay = vesk::sharedDrawData.sections.windows.windowRecordDay[1];
  const int32_t firstRecord = vesk::sharedDrawData.sections.windows.windowRecord[1];
  QWidget* profile = Plot(2).WindowHandle().widget;
  for (int n = 0; n < 2; ++n) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(profile, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(profile, &release);
  }
  LetEventsRun(300);
  EXPECT_GT(vesk::sharedDrawData.sections.windows.windowRecordDay[1], firstDay);
  EXPECT_EQ(vesk::sharedDrawData.sections.windows.windowRecord[1], firstRecord + 2 * vesk::startup.frameSkip);
  EXPECT_NE(WindowOnScreen(Plot(1)), before) << "the new frame, DAY label and all, is on the screen";
  EXPECT_EQ(vesk::programFlags.currentWindow, 6);
}

TEST_F(PlotWindowsOnScreen, EveryCompositionForARecordingPutsEachWindowsPresentPictureOnTheScreen) {
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  LetEventsRun(300);
  vesk::bigform& big = forms->bigform;
  // The first composition of a recording shows the form, which the display then exposes.
  vesk::ComposeWindowsForRecording();
  LetEventsRun(300);
  const std::array<QColor, 2> marks = {QColor(255, 0, 255), QColor(0, 255, 0)};
  for (const QColor& mark : marks) {
    // A mark in each used window's picture, on the screen when the recorder reads it, right after
    // the composition and the wait for the display: the composition itself puts it there.
    for (int w = 1; w <= 4; ++w) {
      graphics::Surface& canvas = Plot(w).Canvas();
      canvas.SetScaleMode(graphics::ScaleMode::Pixels);
      canvas.Box(0, 0, 20, 20, graphics::Rgb(mark.red(), mark.green(), mark.blue()), true);
    }
    vesk::ComposeWindowsForRecording();
    forms::SyncWithDisplay();
    for (int w = 1; w <= 4; ++w) {
      const forms::SurfaceView& box = *big.window1[static_cast<size_t>(w - 1)];
      ASSERT_TRUE(box.Visible()) << w;
      const QPoint corner = box.Handle().widget->mapToGlobal(QPoint(0, 0));
      const QImage shown =
          QGuiApplication::primaryScreen()->grabWindow(0, corner.x() + 5, corner.y() + 5, 1, 1).toImage();
      EXPECT_EQ(shown.pixelColor(0, 0), mark) << "window " << w << "'s box";
    }
  }
  big.Hide();
}

TEST_F(PlotWindowsOnScreen, ARightClickOnTheAnimationsFieldAddsAProfileWhoseWindowComesUp) {
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  const std::filesystem::path picture = std::filesystem::current_path() / "add_item_profile.png";
  ASSERT_TRUE(StartOnSample());
  // The sample uses all six windows, and none shows a profile of the Animation's constituent: the
  // last item, the Zone Volume window's, is deleted in the portfolio window to make room.
  Window().tlstitems.SetListIndex(6);
  int key = vesk::kDeleteKey;
  Window().KeyDown(key, 0);
  ASSERT_EQ(vesk::portfolio.itemCount, 6);
  Window().cmdgoplot_Click();
  LetEventsRun(500);
  // A cell in the middle of the branch, one layer below the top of the frame shown.
  const vesk::RunHeader& run = vesk::runs.runHeader[1];
  const int b = static_cast<int>(vesk::portfolio.item[1].itemBranch);
  const int j = (run.branchUpstreamSegment[b] + run.branchDownstreamSegment[b]) / 2;
  const double x = (run.segmentBoundaryDistance[j] + run.segmentBoundaryDistance[j + 1]) / 2;
  const int top = vesk::sharedDrawData.currentRecord.topLayer;
  const double y = (run.layerDepth[top + 1] + run.layerDepth[top + 2]) / 2;
  bool chooserShown = false;
  modal->Then([&](forms::Form& form) {
    auto& chooser = dynamic_cast<vesk::dialogs::picktype&>(form);
    chooserShown = chooser.Command1.Enabled();
    chooser.Command1.Press();
  });
  const int before = vesk::portfolio.itemCount;
  vesk::window1& animation = Plot(1);
  animation.Form_MouseMove(0, 0, x, y);
  animation.Form_MouseDown(2, 0);
  animation.Form_MouseUp();
  animation.Form_Click();
  LetEventsRun(500);
  EXPECT_TRUE(chooserShown);
  ASSERT_EQ(vesk::portfolio.itemCount, before + 1);
  const vesk::PortfolioItem& added = vesk::portfolio.item[before + 1];
  EXPECT_EQ(added.itemPlotType, vesk::kProfile);
  EXPECT_EQ(added.itemWindow, 6);
  EXPECT_EQ(added.itemPlotOptions[3].Number(), j - run.branchUpstreamSegment[b] + 1);
  EXPECT_TRUE(Plot(added.itemWindow).WindowHandle().widget->isVisible());
  EXPECT_FALSE(Screenshot(picture).isNull());
  EXPECT_TRUE(prompter->messages.empty());
}

}  // namespace
}  // namespace vesktest
