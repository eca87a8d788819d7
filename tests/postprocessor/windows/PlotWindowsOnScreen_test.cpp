// The sample's plot windows on a real X display: each used window at its stored place, and arrow
// keys typed into a window stepping the frame the Animation window shows.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <iostream>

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

QImage Screenshot(const char* name) {
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  if (screen.save(name)) std::cout << "screen picture: " << std::filesystem::absolute(name) << "\n";
  return screen;
}

// The screen rectangle of the DAY label of window w, from its box in the window's units.
QRect DayLabelOnScreen(vesktest::PlotWindowTest&, vesk::window1& plot, int w) {
  const vesk::HitBox& box = vesk::driverState.hitBoxes[w].dayLabelBox;
  graphics::Surface& canvas = plot.Canvas();
  const QPoint origin = plot.ClientHandle().widget->mapToGlobal(QPoint(0, 0));
  return QRect(QPoint(int(canvas.ToPixelX(box.MinX)), int(canvas.ToPixelY(box.MaxY))) + origin,
               QPoint(int(canvas.ToPixelX(box.MaxX)), int(canvas.ToPixelY(box.MinY))) + origin);
}

TEST_F(PlotWindowsOnScreen, WindowsStandAtTheirPlacesAndArrowKeysStepTheAnimation) {
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  LetEventsRun(500);
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE("window " + std::to_string(w));
    const QWidget* window = Plot(w).WindowHandle().widget;
    ASSERT_TRUE(window->isVisible());
    const vesk::PlotWindowSettings& s = vesk::portfolio.window[w];
    EXPECT_NEAR(window->frameGeometry().x(), s.windowLeft / 15, 1);
    EXPECT_NEAR(window->frameGeometry().y(), s.windowTop / 15, 1);
  }
  const QRect day = DayLabelOnScreen(*this, Plot(1), 1);
  ASSERT_FALSE(day.isEmpty());
  const QImage before = Screenshot("plot_windows.png").copy(day);
  const double firstDay = vesk::sections.windows.windowRecordDay[1];

  // Right arrow typed into the Profile window: every Animation window moves on.
  QWidget* profile = Plot(2).WindowHandle().widget;
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(profile, &press);
  }
  LetEventsRun(300);
  EXPECT_GT(vesk::sections.windows.windowRecordDay[1], firstDay);
  const QImage after = Screenshot("plot_windows_stepped.png").copy(day);
  EXPECT_NE(before, after) << "the DAY label shows the new day";
  EXPECT_EQ(vesk::programFlags.currentWindow, 6);
  EXPECT_TRUE(prompter->messages.empty());
}

}  // namespace
}  // namespace vesktest
