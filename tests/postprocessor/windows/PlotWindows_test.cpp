// PLOT on the bundled sample: every used plot window is shown at its stored place and drawn by the
// plot driver on its own picture, with its automatic scales, the frame of its plot area and the
// axes, titles and legends around it; the Animation window shows its section and the Time-Depth
// window its colour plot.
#include <algorithm>
#include <filesystem>

#include "platform/base/TextFile.h"

#include "platform/graphics/Color.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

using PlotWindows = AppTest;

TEST_F(PlotWindows, PlotShowsAndDrawsEachUsedWindowOfTheSample) {
  const std::string samples = programFolder + "/samples";
  std::filesystem::create_directories(samples);
  for (const char* name : {"sample.fol", "lake.w2p", "lake_do_dam.txt"})
    std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/samples/" + name, samples + "/" + name);
  WriteText(programFolder + "/vesk.ini", {samples + "/sample.fol", "SI", "NOSURFER", "-----"});
  // The constituent descriptions that the build puts in the program folder, seeded at start-up.
  std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/postprocessor/main/const.def", programFolder + "/const.def");
  ASSERT_TRUE(Start());
  ASSERT_EQ(vesk::portfolio.itemCount, 7);

  Window().cmdgoplot_Click();

  EXPECT_FALSE(Window().Visible());
  for (int w = 1; w <= vesk::kPlotWindows; ++w) {
    SCOPED_TRACE("window " + std::to_string(w));
    const vesk::PlotWindowSettings& s = vesk::portfolio.window[w];
    vesk::window1& plot = forms->PlotWindow(w);
    EXPECT_TRUE(plot.Visible()) << "the sample uses all six windows";
    EXPECT_EQ(plot.Left(), s.windowLeft);
    EXPECT_EQ(plot.Top(), s.windowTop);
    EXPECT_EQ(plot.Width(), s.windowWidth);
    EXPECT_EQ(plot.Height(), s.windowHeight);
    EXPECT_EQ(vesk::driverState.windowBusy[w], 0);

    EXPECT_EQ(vesk::driverState.windowPlotted[w], 1);
    EXPECT_LT(s.xMin, s.xMax) << "automatic X scale";
    EXPECT_NE(s.yMin, s.yMax) << "automatic Y scale";
    graphics::Surface& canvas = plot.Canvas();
    EXPECT_EQ(canvas.PixelWidth(), plot.ToPixelsX(plot.ScaleWidth())) << "the picture fills the window";
    EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), vesk::DrawCacheOf(w).windowScale[1]);
    const graphics::Color black = graphics::kBlack;
    const double midX = (s.xMin + s.xMax) / 2, midY = (s.yMin + s.yMax) / 2;
    EXPECT_EQ(canvas.Point(s.xMin, midY), black) << "left edge of the frame";
    EXPECT_EQ(canvas.Point(s.xMax, midY), black) << "right edge of the frame";
    EXPECT_EQ(canvas.Point(midX, s.yMin), black) << "bottom edge of the frame";
    const bool painted = s.windowType == vesk::kAnimation || s.windowType == vesk::kTimeDepth;
    if (painted) {
      EXPECT_NE(canvas.Point(midX, midY), graphics::kWhite) << "the section or the colour plot";
    }
    EXPECT_TRUE(canvas.SavePng("sample_window" + std::to_string(w) + ".png"));
    // Around the frame: the axes' labels, the titles and their boxes.
    const vesk::OverlayList& overlay = vesk::DrawCacheOf(w).overlays;
    int texts = 0;
    for (int i = 1; i <= overlay.windowOverlayCount; ++i) texts += overlay.windowOverlayElements[i].kind == "TEXT";
    EXPECT_GE(texts, 5) << "axis labels and the X title";
    EXPECT_FALSE(s.xTitle.empty());
    EXPECT_FALSE(s.yTitle.empty());
    EXPECT_FALSE(s.plotTitle.empty());
    const vesk::WindowHitBoxes& boxes = vesk::DrawCacheOf(w).hitBoxes;
    EXPECT_LT(boxes.xAxisBox.MaxY, s.yMin) << "the X labels hang below the axis";
    EXPECT_LT(boxes.yAxisBox.MinX, s.xMin) << "the Y labels stand left of the axis " << s.yMin << " " << s.yMax << " " << s.yStep;
    EXPECT_LT(boxes.plotTitleBox.MinX, boxes.plotTitleBox.MaxX);
  }
  // The profiles of the dam on two days, the survey of the first matched, its statistics kept.
  const std::string side = dataFolder + "/window2.tmp";
  auto lines = base::ReadLines(side);
  ASSERT_TRUE(lines) << side;
  EXPECT_EQ(std::count(lines->begin(), lines->end(), "----New Line"), 2);
  EXPECT_EQ(std::count(lines->begin(), lines->end(), "---Field data:"), 1);
  EXPECT_EQ(vesk::DrawCacheOf(2).profileStatCount, 1);
  EXPECT_GE(vesk::DrawCacheOf(2).profileStatSums[3], 10) << "observations compared";
  // The time series reads its days as dates.
  EXPECT_EQ(vesk::portfolio.window[3].xTitle, "Date");
  EXPECT_EQ(vesk::portfolio.window[6].yTitle, "Volume (m\xB3)") << "the Zone Volume window";
  EXPECT_EQ(vesk::programFlags.currentWindow, 6);
  EXPECT_EQ(vesk::plotDevices.currentPlotForm, &forms->PlotWindow(6));
  EXPECT_EQ(vesk::programFlags.ignoreEvents, 0);
  EXPECT_TRUE(prompter->messages.empty());
}

using PlotGrid = PlotWindowTest;

// The dark grey dots of the window's grid line at y, counted along its first X step.
int GridDotsAt(graphics::Surface& canvas, const vesk::PlotWindowSettings& s, double y) {
  const graphics::Color grey = graphics::PaletteColor(8);
  int dots = 0;
  const int py = static_cast<int>(canvas.ToPixelY(y));
  for (int px = static_cast<int>(canvas.ToPixelX(s.xMin + s.xStep / 4)); px < canvas.ToPixelX(s.xMin + s.xStep * 3 / 4); ++px)
    for (int dy = -1; dy <= 1; ++dy) dots += canvas.PointInPixels(px, py + dy) == grey ? 1 : 0;
  return dots;
}

TEST_F(PlotGrid, AGridSavedWithThePortfolioOutlastsThePlotsLaterRedraws) {
  // The sample saved with Show Grid on in every window.
  const std::string samples = programFolder + "/samples";
  std::filesystem::create_directories(samples);
  std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/samples/lake.w2p", samples + "/lake.w2p");
  std::string fol = base::ReadBytes(std::string(SOURCE_ROOT) + "/samples/sample.fol").value();
  for (size_t at = 0; (at = fol.find("SHOW GRID          : 0", at)) != std::string::npos;) fol[at += 21] = '1';
  ASSERT_TRUE(base::WriteBytes(samples + "/sample.fol", fol));
  WriteText(programFolder + "/vesk.ini", {samples + "/sample.fol", "SI", "NOSURFER", "-----"});
  ASSERT_TRUE(Start());
  ASSERT_EQ(vesk::portfolio.window[1].showGrid, 1);
  Window().cmdgoplot_Click();
  // The windows placed by PLOT draw again once their resizes have settled.
  ASSERT_TRUE(WaitFor(
      [] {
        for (int w = 1; w <= vesk::kPlotWindows; ++w)
          if (vesk::plotCommand.windowResizePending[w] != 0 || vesk::driverState.windowBusy[w] != 0) return false;
        return true;
      },
      30000));
  LetEventsRun(500);
  for (int w : {1, 4}) {
    SCOPED_TRACE("window " + std::to_string(w));
    const vesk::PlotWindowSettings& s = vesk::portfolio.window[w];
    EXPECT_GT(GridDotsAt(Plot(w).Canvas(), s, s.yMin + 2 * s.yStep), 0);
  }
}

}  // namespace
}  // namespace vesktest
