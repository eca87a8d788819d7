// The copies read by another program on a real X display: xclip finds an image on the clipboard,
// of the window's outer size after Copy and of the screen's size after Copy All.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <cstdlib>

#include "platform/forms/Screen.h"
#include "platform/graphics/SurfaceImage.h"
#include "postprocessor/windows/CopyCommands.h"
#include "postprocessor/windows/bigform.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

class CopyCommandsOnScreen : public PlotWindowTest {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    PlotWindowTest::SetUp();
  }
  // What xclip reads of the clipboard as type; the program serves the clipboard meanwhile.
  static QByteArray ReadClipboard(const char* type) {
    QProcess xclip;
    xclip.start("xclip", {"-selection", "clipboard", "-t", type, "-o"});
    if (!WaitFor([&] { return xclip.state() == QProcess::NotRunning; })) xclip.kill();
    return xclip.readAllStandardOutput();
  }
  static int Px(double twips) { return static_cast<int>(std::nearbyint(twips / forms::Screen::TwipsPerPixelX())); }
  static int Py(double twips) { return static_cast<int>(std::nearbyint(twips / forms::Screen::TwipsPerPixelY())); }
};

TEST_F(CopyCommandsOnScreen, AnotherProgramReadsTheCopiesAsPngImages) {
  if (QStandardPaths::findExecutable("xclip").isEmpty()) GTEST_SKIP() << "xclip is not installed";
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  LetEventsRun(300);

  Plot(3).cmdcopy1_Click();
  EXPECT_TRUE(ReadClipboard("TARGETS").contains("image/png"));
  const QImage window = QImage::fromData(ReadClipboard("image/png"), "PNG");
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window.size(), QSize(Px(Plot(3).Width()), Py(Plot(3).Height())));

  // Copy All with the program's own clock: the screen, the composite gone again.
  const auto start = std::chrono::steady_clock::now();
  Plot(1).cmdcopy2_Click();
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GT(waited, std::chrono::milliseconds(1000));
  EXPECT_LT(waited, std::chrono::milliseconds(4000));
  EXPECT_FALSE(forms->bigform.Visible());
  EXPECT_FALSE(forms->bigform.bigformSnapshotPending);
  EXPECT_TRUE(ReadClipboard("TARGETS").contains("image/png"));
  const QImage screen = QImage::fromData(ReadClipboard("image/png"), "PNG");
  ASSERT_FALSE(screen.isNull());
  EXPECT_EQ(screen.size(), QGuiApplication::primaryScreen()->geometry().size() *
                               QGuiApplication::primaryScreen()->devicePixelRatio());
  // The composite stood in front: window 4, the last composed, whole, 690 twips below its top.
  const QImage drawn = graphics::ImageOf(Plot(4).Canvas()).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(screen.convertToFormat(QImage::Format_RGB32)
                .copy(Px(Plot(4).Left()), Py(Plot(4).Top() + 690), drawn.width(), drawn.height()),
            drawn);
  EXPECT_TRUE(prompter->messages.empty());
}

}  // namespace
}  // namespace vesktest
