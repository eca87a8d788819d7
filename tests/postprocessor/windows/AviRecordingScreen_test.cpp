// The sample's animation recorded by the build's own recorder, which the test's session bus
// starts, from the test's own X display; the AVI is read back with ffprobe and ffmpeg.
#include <sys/stat.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QWidget>

#include <filesystem>
#include <iostream>

#include "platform/base/Prompt.h"
#include "platform/forms/FormsImpl.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/driver/AnimationControl.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

// Runs the plot-window fixture on a real X display, so that what is recorded are the pixels the
// windows show there. SetUp also hands the bus the environment that the recorder processes it
// starts will inherit.
class AviRecordingScreen : public PlotWindowTest {
 protected:
  void SetUp() override {
    // Qt reads this variable when the application object is constructed, so it is set before the
    // base SetUp. The test checks the platform name first, because an application already running
    // on another platform would not change.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    PlotWindowTest::SetUp();
    ::chmod(home.c_str(), 0700);
    // What the recorders the bus starts run with: this test's home and the bus's X display.
    ASSERT_EQ(QProcess::execute("dbus-update-activation-environment",
                                {QString::fromStdString("HOME=" + home),
                                 QString::fromStdString("XDG_CONFIG_HOME=" + home + "/.config"),
                                 QString::fromStdString("XDG_RUNTIME_DIR=" + home), "QT_QPA_PLATFORM=offscreen"}),
              0);
  }

  // Gives back standard output alone and does not look at the exit status. A program that fails to
  // start yields an empty string, which then fails the searches of the caller.
  static std::string Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput().toStdString();
  }
};

TEST_F(AviRecordingScreen, FiveTicksGiveAnAviOfConsecutiveDaysAtTheChosenRate) {
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  LetEventsRun(500);
  // Queued before the click below, because the dialog opens modally inside that click.
  modal->Then([](forms::Form& form) {
    auto& dialog = static_cast<vesk::setupavi&>(form);
    dialog.lstrate.SetListIndex(4);  // "5"
    dialog.cmdok.Press();
  });
  Plot(1).cmdavi_Click();
  ASSERT_EQ(vesk::startup.recordingOn, 1) << (prompter->messages.empty() ? "" : prompter->messages[0].prompt);
  // The ticks are the test's, one at a time.
  vesk::animation.animationTimer->SetEnabled(false);
  // Calling the handler directly makes the number of steps exact; with the timer off, none come
  // from the event loop.
  for (int i = 0; i < 5; ++i) Window().animationtimer_Timer();
  ASSERT_EQ(vesk::startup.recordingOn, 1) << "every frame taken";
  // Messages shown here reach the prompter, which the last line of the test expects to be empty.
  base::ShowMessages(vesk::StopAnimation());
  // The second click unchecks the command and so finishes the file; ffprobe must not read it
  // earlier.
  Plot(1).cmdavi_Click();
  const std::string avi = vesk::aviRecording.aviFileName;
  ASSERT_TRUE(std::filesystem::exists(avi));

  const std::string probe = Output("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                               "-show_entries", "stream=width,height,r_frame_rate,nb_read_frames",
                                               "-of", "default=nw=1", QString::fromStdString(avi)});
  std::cout << probe;
  EXPECT_NE(probe.find("width=" + std::to_string(vesk::aviRecording.recWidth) + "\n"), std::string::npos);
  EXPECT_NE(probe.find("height=" + std::to_string(vesk::aviRecording.recHeight) + "\n"), std::string::npos);
  EXPECT_NE(probe.find("r_frame_rate=5/1\n"), std::string::npos);
  // The set-up requests a frame of its own before the first tick, so five ticks can give six
  // frames; five are accepted too.
  EXPECT_TRUE(probe.find("nb_read_frames=5\n") != std::string::npos ||
              probe.find("nb_read_frames=6\n") != std::string::npos);

  // The DAY label in frames 1 and 2: where the window's picture lies within the recorded area.
  const std::string frames = scratch->File("frame%d.png");
  // ffmpeg numbers the images from 1, hence frame1.png and frame2.png.
  Output("ffmpeg", {"-v", "error", "-i", QString::fromStdString(avi), "-frames:v", "2", QString::fromStdString(frames)});
  const QImage first(QString::fromStdString(scratch->File("frame1.png")));
  const QImage second(QString::fromStdString(scratch->File("frame2.png")));
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  // The widget's place on the screen less the start of the recorded area, both in pixels, is its
  // offset within a video frame.
  const QPoint picture = Plot(1).ClientHandle().widget->mapToGlobal(QPoint(0, 0)) -
                         QPoint(vesk::aviRecording.recStartX, vesk::aviRecording.recStartY);
  const vesk::HitBox& day = vesk::DrawCacheOf(1).hitBoxes.dayLabelBox;
  graphics::Surface& canvas = Plot(1).Canvas();
  // MaxY is paired with the first corner and MinY with the second; normalized() gives a valid
  // rectangle whichever way the y scale runs.
  const QRect label = QRect(QPoint(static_cast<int>(canvas.ToPixelX(day.MinX)), static_cast<int>(canvas.ToPixelY(day.MaxY))),
                            QPoint(static_cast<int>(canvas.ToPixelX(day.MaxX)), static_cast<int>(canvas.ToPixelY(day.MinY))))
                          .normalized()
                          .translated(picture);
  // QImage::copy fills what lies outside the image with blank pixels, so a label out of range
  // would make the comparison below meaningless.
  ASSERT_TRUE(first.rect().contains(label)) << label.x() << "," << label.y() << " " << label.width() << "x" << label.height();
  EXPECT_NE(first.copy(label), second.copy(label)) << "the frames show consecutive days";
  EXPECT_TRUE(prompter->messages.empty());
}

}  // namespace
}  // namespace vesktest
