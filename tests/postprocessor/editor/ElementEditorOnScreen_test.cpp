// The element editor on a real X display: a click on the X-axis labels of the sample's Animation
// window opens "Modify Scale", a new maximum typed there is what the window shows afterwards.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/base/Numbers.h"
#include "platform/forms/FormsImpl.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/dialogs/frmlocate.h"
#include "postprocessor/dialogs/frmscale.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

// Runs the plot window tests against a real X server, so that the pictures come from the screen.
class ElementEditorOnScreen : public PlotWindowTest {
 protected:
  void SetUp() override {
    // Qt chooses its platform plugin when the application object is created, so the variable must
    // be set before the base class starts. The last argument replaces a value that is already
    // there.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    PlotWindowTest::SetUp();
  }
};

// What the screen shows inside a form's frame, saved as path.
QImage Shot(const forms::Form& form, const std::filesystem::path& path) {
  // Window 0 stands for the whole screen, so the frame's screen coordinates cut out what is
  // visible there, title bar included.
  const QRect frame = form.WindowHandle().widget->frameGeometry();
  const QImage image =
      QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
  // A failed save just leaves out the message; the picture is still returned for comparison.
  if (image.save(QString::fromStdString(path.string()))) std::cout << "screen picture: " << path << "\n";
  return image;
}

// A left click of the mouse at (x, y) in the window's scale, on the picture that shows its canvas.
void ClickAt(vesk::window1& plot, double x, double y) {
  const graphics::Surface& canvas = plot.Canvas();
  // The canvas widget is recognised by being visible and having exactly the canvas's pixel size.
  // If several children match, the last one is taken.
  QWidget* picture = nullptr;
  for (QWidget* child : plot.WindowHandle().widget->findChildren<QWidget*>())
    if (child->isVisible() && child->width() == canvas.PixelWidth() && child->height() == canvas.PixelHeight())
      picture = child;
  ASSERT_NE(picture, nullptr);
  const QPointF local(canvas.ToPixelX(x), canvas.ToPixelY(y));
  const QPointF global = picture->mapToGlobal(local);
  // The move comes first because the window takes the position of a click from it. The events can
  // live on the stack, as sendEvent delivers them before it returns and does not take ownership.
  QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &move);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &press);
  // The released button is named as the cause, but the set of buttons still held is already empty.
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &release);
}

TEST_F(ElementEditorOnScreen, AClickOnTheXAxisLabelsRescalesTheAnimationWindow) {
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  // The program works in its own folder; the pictures go where the test was started.
  const std::filesystem::path folder = std::filesystem::current_path();
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  // The event loop needs time to paint the windows before the screen is grabbed.
  LetEventsRun(500);
  vesk::window1& plot = Plot(1);
  const vesk::PlotWindowSettings& s = vesk::portfolio.window[1];
  const vesk::HitBox axis = vesk::DrawCacheOf(1).hitBoxes.xAxisBox;
  ASSERT_LT(axis.MinX, axis.MaxX);
  // The limits are copied because s refers to live settings that the dialog will change. A range
  // of 0 to 10 would give a new maximum of 5.
  const float oldMin = s.xMin, oldMax = s.xMax;
  const float newMax = oldMin + (oldMax - oldMin) / 2;
  const QImage before = Shot(plot, folder / "animation_before.png");

  modal->Then([&](forms::Form& f) {
    auto& d = static_cast<vesk::dialogs::frmscale&>(f);
    // The dialog is shown and given time to paint so that its picture can be taken before the
    // button closes it.
    d.Show();
    LetEventsRun(200);
    // The old number is cleared first, so the typed text is all that the box holds.
    d.txtmax.SetText("");
    d.txtmax.Type(base::NumberTextTrimmed(newMax));
    LetEventsRun(200);
    Shot(d, folder / "scale_dialog.png");
    d.cmdscaledone.Press();
  });
  ClickAt(plot, (axis.MinX + axis.MaxX) / 2, (axis.MinY + axis.MaxY) / 2);
  LetEventsRun(500);
  ASSERT_EQ(modal->shownNames, std::vector<std::string>{"frmscale"});
  EXPECT_TRUE(prompter->messages.empty());
  EXPECT_FLOAT_EQ(s.xMax, newMax);
  EXPECT_EQ(s.xScaleDefault, 0);
  // The event loop has run since the click, so this picture can show the redrawn window.
  const QImage after = Shot(plot, folder / "animation_new_x_scale.png");
  EXPECT_NE(before, after) << "the window shows the new scale";
}

TEST_F(ElementEditorOnScreen, AClickBesideThePlotPlacesTheWindowOnTheScreen) {
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  const std::filesystem::path folder = std::filesystem::current_path();
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  LetEventsRun(500);
  const vesk::PlotWindowSettings& s = vesk::portfolio.window[3];
  modal->Then([&](forms::Form& f) {
    auto& d = static_cast<vesk::dialogs::frmlocate&>(f);
    d.Show();
    LetEventsRun(200);
    Shot(d, folder / "placement_dialog.png");
    // This region has its upper left corner at the middle of the screen.
    d.Region("lbl44").Click();
  });
  // Two percent of the range past both maxima is outside the axes and titles, so the click opens
  // the placement dialog.
  ClickAt(Plot(3), s.xMax + 0.02 * (s.xMax - s.xMin), s.yMax + 0.02 * (s.yMax - s.yMin));
  LetEventsRun(500);
  ASSERT_EQ(modal->shownNames, std::vector<std::string>{"frmlocate"});
  const QRect frame = Plot(3).WindowHandle().widget->frameGeometry();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // One pixel of tolerance covers an odd screen size and the rounding between twips and pixels.
  EXPECT_NEAR(frame.x(), screen.width() / 2.0, 1);
  EXPECT_NEAR(frame.y(), screen.height() / 2.0, 1);
  // The stored place must match the form, or the window would be put elsewhere when the settings
  // are next applied.
  EXPECT_EQ(s.windowLeft, Plot(3).Left());
  EXPECT_EQ(s.windowWidth, Plot(3).Width());
  EXPECT_EQ(s.windowWidth, vesk::windowForms.screenWidthTwips / 2);
}

}  // namespace
}  // namespace vesktest
