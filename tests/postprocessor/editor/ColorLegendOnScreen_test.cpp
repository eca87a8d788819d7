// A banded colour legend clicked on an X display: the band dialog opens, a break is added and its
// band recoloured from the palette, and the window shows the new band in the new colour.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/forms/FormsImpl.h"
#include "platform/graphics/Color.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

extern char** environ;

namespace vesktest {
namespace {

using vesk::portfolio;

// Runs a program from its argument list; its exit code, -1 when it cannot start.
int RunProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ColorLegendOnScreen : public PlotWindowTest {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    PlotWindowTest::SetUp();
  }
};

// Pixels of colour c inside window w's frame on the screen.
int PixelsOnScreen(vesk::window1& w, graphics::Color c, QImage& shot) {
  const QRect frame = w.WindowHandle().widget->frameGeometry();
  shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
  const QRgb wanted = qRgb(graphics::RedOf(c), graphics::GreenOf(c), graphics::BlueOf(c));
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) == wanted ? 1 : 0;
  return n;
}

TEST_F(ColorLegendOnScreen, AClickedBandedLegendGetsANewBreakInAColourOfThePalette) {
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  if (RunProgram({"xdotool", "version"}) != 0) GTEST_SKIP() << "xdotool is not installed";
  // Palette cell 20 is the sixth colour of the data folder's file.
  std::vector<std::string> colours{"6"};
  for (int r = 1; r <= 6; ++r) colours.push_back(r == 6 ? "201,77,13" : "0,0," + std::to_string(r));
  WriteText(dataFolder + "/discretecolors.dat", colours);
  ASSERT_TRUE(StartOnSample());
  portfolio.window[1].colorType = 1;
  Window().cmdgoplot_Click();
  LetEventsRun(500);
  const graphics::Color cell20 = graphics::Rgb(201, 77, 13);
  QImage shot;
  ASSERT_EQ(PixelsOnScreen(Plot(1), cell20, shot), 0);

  // The band dialog: the user's own table, a break at the middle of the third band, its swatch
  // (the fourth slot) recoloured with cell 20.
  const float third = portfolio.window[1].bandValue[3], last = portfolio.window[1].bandValue[8];
  prompter->AnswerInput(std::to_string((third + last) / 2));
  bool shown = false;
  modal->Then([&](forms::Form& dialog) {
    shown = dialog.Caption() == "Continuous Color Scale";
    forms->frmcscale.chkdefault.SetValue(0);
    forms->frmcscale.cmdadd.Press();
    modal->Then([&](forms::Form&) { forms->frmcolors.lblcolor[20]->Click(); });
    forms->frmcscale.Lblcolor[3]->Click();
    forms->frmcscale.Command1.Press();
  });
  const vesk::HitBox legend = vesk::DrawCacheOf(1).hitBoxes.colorLegendBox;
  graphics::Surface& canvas = Plot(1).Canvas();
  const QPoint at = Plot(1).ClientHandle().widget->mapToGlobal(
      QPoint(static_cast<int>(canvas.ToPixelX((legend.MinX + legend.MaxX) / 2)),
             static_cast<int>(canvas.ToPixelY((legend.MinY + legend.MaxY) / 2))));
  ASSERT_EQ(RunProgram({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}), 0);
  ASSERT_TRUE(WaitFor([&] { return shown; }));
  LetEventsRun(500);

  EXPECT_EQ(portfolio.window[1].bandColor[7], 20);
  EXPECT_EQ(portfolio.window[1].bandActive[7], 1);
  EXPECT_GT(PixelsOnScreen(Plot(1), cell20, shot), 0) << "the new band in the legend and the field";
  // The picture goes to $SCREENSHOT_DIR when set, else beside the test's program.
  const char* shots = std::getenv("SCREENSHOT_DIR");
  const std::filesystem::path picture =
      (shots != nullptr ? std::filesystem::path(shots) : std::filesystem::current_path()) / "banded_legend_new_band.png";
  if (shot.save(QString::fromStdString(picture.string()))) std::cout << "screen picture: " << picture << "\n";
  EXPECT_TRUE(prompter->messages.empty());
}

}  // namespace
}  // namespace vesktest
