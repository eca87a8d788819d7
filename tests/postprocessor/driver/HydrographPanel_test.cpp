// The hydrograph panel of Animation windows and the trace-set dates of Traces windows, drawn
// through the plot driver on the window (a PNG beside the test) and checked by their pixels, scales
// and clickable boxes.
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/HydrographPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Prompt.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

const std::string kTinBr1 = std::string(SOURCE_ROOT) + "/tests/postprocessor/portfolio/data/ce-qual-w2/tin_br1.npt";

// Binary mode keeps the \r\n line ends of the test data as written. The temporary stream closes at
// the end of its statement, so the file is complete before its path is returned.
std::string WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// Takes the smaller and larger limit of each axis first, so a box whose limits are stored in
// reverse order still works. Points on the edge count as inside.
bool Inside(const HitBox& box, double x, double y) {
  return x >= std::min(box.MinX, box.MaxX) && x <= std::max(box.MinX, box.MaxX) && y >= std::min(box.MinY, box.MaxY) &&
         y <= std::max(box.MinY, box.MaxY);
}

class HydrographPanelTest : public DriverTest {
 protected:
  PlotWindowSettings& S() { return portfolio.window[1]; }
  // Sets up window 1 as an Animation window with one item and a type 1 panel. Tests that need a
  // trace panel change the type to 2 afterwards, and tests with fixed scales set them after this
  // call too.
  void UsePanel(const std::string& file, int16_t flag = 1) {
    UseWindow(kAnimation, 1);
    S().hydrographFlag = flag;
    S().hydrographType = 1;
    S().hydrographFile = file;
  }
  graphics::Surface& Canvas() { return window->Canvas(); }
  // Black pixels strictly inside the panel's frame, in panel units.
  int InkInsideFrame() {
    // The scale arrays hold left, right, bottom and top at indices 1 to 4, while SetScale takes
    // left, top, right, bottom; hence the order 1, 4, 2, 3.
    graphics::Surface& c = Canvas();
    const auto& p = CurrentDrawCache().hydrographScale;
    c.SetScale(p[1], p[4], p[2], p[3]);
    // The limits move in by two pixels on each side so that the frame line itself is not counted
    // as ink.
    const int left = static_cast<int>(c.ToPixelX(S().hgXMin)) + 2, right = static_cast<int>(c.ToPixelX(S().hgXMax)) - 2;
    const int top = static_cast<int>(c.ToPixelY(S().hgYMax)) + 2, bottom = static_cast<int>(c.ToPixelY(S().hgYMin)) - 2;
    // From here Point takes pixel numbers, so each pixel is read exactly once. The edges had to be
    // converted before this, while the panel's scale was still set.
    c.SetScaleMode(graphics::ScaleMode::Pixels);
    int ink = 0;
    for (int x = left; x <= right; ++x)
      for (int y = top; y <= bottom; ++y) ink += c.Point(x, y) == graphics::kBlack ? 1 : 0;
    // Puts the window's own scale back, because callers go on to read points and boxes in window
    // units.
    const auto& ws = CurrentDrawCache().windowScale;
    c.SetScale(ws[1], ws[4], ws[2], ws[3]);
    return ink;
  }
};

TEST(HydrographPanelScaleTest, PanelLiesUnderTheMainPlotAreaInItsBand) {
  PlotWindowSettings s;
  DriverValues v;
  // The main X range covers 70 of 100 units, so the panel's 100 days need a full width of 100 /
  // 0.7 = 142.857 days. The left edge is 100 - 10 / 0.7 = 85.714 and the right edge is 228.571.
  v.plotLeft = 0, v.plotRight = 100;  // the main plot area from 10 % to 80 % of the width
  s.xMin = 10, s.xMax = 80;
  s.hgXMin = 100, s.hgXMax = 200, s.hgYMin = 0, s.hgYMax = 1000;
  // Each tuple gives the panel flag and the fractions of the window height where hgYMin and hgYMax
  // must fall. For flag 2 the range of 1000 takes half the height, so the scale runs from -500 to
  // 1500.
  for (const auto& [flag, low, high] : {std::tuple{1, 0.15, 0.33}, std::tuple{2, 0.25, 0.75}}) {
    s.hydrographFlag = static_cast<int16_t>(flag);
    const auto panel = HydrographPanelScale(s, v);
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->left, 85.714285714, 1e-6);
    EXPECT_NEAR(panel->right, 228.571428571, 1e-6);
    const double height = panel->top - panel->bottom;
    EXPECT_NEAR((s.hgYMin - panel->bottom) / height, low, 1e-12) << flag;
    EXPECT_NEAR((s.hgYMax - panel->bottom) / height, high, 1e-12) << flag;
  }
  // Ranges of no width have no scale, so nothing is divided by them.
  PlotWindowSettings flatX = s, flatY = s;
  flatX.hgXMax = flatX.hgXMin;
  flatY.hgYMax = flatY.hgYMin;
  EXPECT_FALSE(HydrographPanelScale(flatX, v));
  EXPECT_FALSE(HydrographPanelScale(flatY, v));
}

TEST(HydrographCurveTest, SegmentsBreakStopAndStartWithADot) {
  auto surface = graphics::Surface::ForScreen(400, 200);
  // 400 pixels for 20 days and 200 pixels for 10 units give 20 pixels per unit both ways, so the
  // midpoints tested below fall clear of neighbouring segments.
  surface->SetScale(0, 10, 20, 0);  // X 0..20 days, Y 0..10 upwards
  PlotWindowSettings s;
  s.hgXMin = 2, s.hgXMax = 16, s.hgYMin = 0, s.hgYMax = 8;
  auto black = [&](double x, double y) { return surface->Point(x, y) == graphics::kBlack; };
  DrawHydrographCurve(*surface, s,
                      {{1, 5}, {3, 5},      // starts before hgXMin: left out
                       {4, 5}, {5, 9},      // into a point above hgYMax: left out
                       {6, 5}, {7, 5},      // drawn
                       {15, 2}, {17, 2},    // past hgXMax: the drawing stops
                       {8, 1}, {9, 1}});    // never reached
  // The segment from 1 to 3 crosses hgXMin at 2 but is dropped whole, not clipped at the limit.
  EXPECT_FALSE(black(2, 5));
  EXPECT_TRUE(black(3.5, 5));
  // (4.5, 7) is the middle of the segment up to the point at 9, and (5.5, 7) the middle of the one
  // down from it. Both are missing, so a point above the range breaks the curve on both sides.
  EXPECT_FALSE(black(4.5, 7));
  EXPECT_FALSE(black(5.5, 7));
  EXPECT_TRUE(black(6.5, 5));
  // (11, 3.5) is the middle of the segment from (7, 5) to (15, 2), the last one drawn.
  EXPECT_TRUE(black(11, 3.5));
  EXPECT_FALSE(black(16, 2));
  // Both ends of this segment lie in range, so only the stop at the point past hgXMax can keep it
  // off the surface.
  EXPECT_FALSE(black(8.5, 1));

  auto dot = graphics::Surface::ForScreen(400, 200);
  dot->SetScale(0, 10, 20, 0);
  DrawHydrographCurve(*dot, s, {{5, 5}});
  EXPECT_EQ(dot->Point(5, 5), graphics::kBlack) << "a first point in range is a dot";
}

// Without date labels the title stays "Day" at both lengths. With them it depends on the length:
// 400 days give "Date" and 2500 days give "Year".
TEST(HydrographXTitleTest, DayDateOrYearByLabelsAndLength) {
  PlotWindowSettings s;
  s.hgXMin = 0;
  for (const auto& [dates, days, title] : {std::tuple{0, 400, "Day"}, std::tuple{1, 400, "Date"},
                                           std::tuple{1, 2500, "Year"}, std::tuple{0, 2500, "Day"}}) {
    s.timeSeriesXDates = static_cast<int16_t>(dates);
    s.hgXMax = days;
    EXPECT_EQ(DefaultHydrographXTitle(s), title) << dates << " " << days;
  }
}

TEST_F(HydrographPanelTest, RealInflowFileGivesScalesTitlesCurveAndBoxes) {
  UsePanel(kTinBr1);
  Draw(0);
  EXPECT_TRUE(Canvas().SavePng("hydrograph_panel_tin_br1.png"));
  const PlotWindowSettings& s = S();
  // The limits are tested as bounds, not exact values, because the automatic scales may reach
  // beyond the data.
  EXPECT_LE(s.hgXMin, 2);
  EXPECT_GE(s.hgXMax, 366);
  EXPECT_LE(s.hgYMin, 1.5);
  EXPECT_GE(s.hgYMax, 30.9);
  EXPECT_GT(s.hgXStep, 0);
  EXPECT_EQ(s.hgTitle, "1980 DeGray Reservoir branch 1 inflow temperature");
  EXPECT_EQ(s.hgXTitle, "Day");
  EXPECT_EQ(s.hgYTitle, "Temperature (C)");
  EXPECT_GT(InkInsideFrame(), 200) << "the curve";
  // The panel must leave the pen in palette colour 0 for whatever is drawn next.
  EXPECT_EQ(Canvas().ForeColor(), graphics::PaletteColor(0));

  // The boxes are in window units: the frame's middle falls in hgPlotBox, and the turned Y title's
  // box holds its ink, left of the frame.
  const WindowHitBoxes& boxes = CurrentDrawCache().hitBoxes;
  graphics::Surface& c = Canvas();
  const auto& ws = CurrentDrawCache().windowScale;
  EXPECT_DOUBLE_EQ(c.ScaleLeft(), ws[1]) << "the window's scale is back";
  const auto& p = CurrentDrawCache().hydrographScale;
  // Turns the middle of the panel's X range into a fraction of the panel scale, then applies that
  // fraction to the window scale. This works because both scales cover the same surface.
  const double midX = ws[1] + (ws[2] - ws[1]) * (((s.hgXMin + s.hgXMax) / 2 - p[1]) / (p[2] - p[1]));
  const double midY = ws[3] + (ws[4] - ws[3]) * (((s.hgYMin + s.hgYMax) / 2 - p[3]) / (p[4] - p[3]));
  EXPECT_TRUE(Inside(boxes.hgPlotBox, midX, midY));
  EXPECT_NEAR(boxes.hgPlotBox.MinX, s.xMin, 1e-3) << "the panel spans the main X range";
  EXPECT_NEAR(boxes.hgPlotBox.MaxX, s.xMax, 1e-3);
  const HitBox& title = boxes.hgYTitleBox;
  EXPECT_LT(title.MaxX, boxes.hgPlotBox.MinX);
  int ink = 0;
  // Samples the title box in steps of a tenth of its width and a fortieth of its height. Thin
  // letters are hit by few samples, which is why a handful of black points is enough.
  for (double x = title.MinX; x <= title.MaxX; x += (title.MaxX - title.MinX) / 10)
    for (double y = title.MinY; y <= title.MaxY; y += (title.MaxY - title.MinY) / 40)
      ink += c.Point(x, y) == graphics::kBlack ? 1 : 0;
  EXPECT_GT(ink, 5) << "a click on the turned title falls in hgYTitleBox";
  EXPECT_GT(title.MaxY, title.MinY);
}

TEST_F(HydrographPanelTest, YAxisTicksFromMinimumToMaximum) {
  const std::string file = WriteFile(std::filesystem::current_path() / "flow.npt",
                                     "flows\r\n\r\n\r\n   1.000  100.00\r\n  50.000  900.00\r\n");
  UsePanel(file);
  // Turns the automatic Y scale off, so the limits and step set below survive the draw.
  S().hgYScaleDefault = 0;
  S().hgYMin = 0, S().hgYMax = 1000, S().hgYStep = 200;
  Draw(0);
  graphics::Surface& c = Canvas();
  const auto& p = CurrentDrawCache().hydrographScale;
  c.SetScale(p[1], p[4], p[2], p[3]);
  // A quarter of a letter's width left of the frame lies on the tick marks but outside the panel,
  // so neither frame nor curve can give a false hit.
  const double tickX = S().hgXMin - c.TextWidth("x") / 4;
  for (double y : {0.0, 200.0, 400.0, 600.0, 800.0, 1000.0}) EXPECT_EQ(c.Point(tickX, y), graphics::kBlack) << y;
  // 300 lies halfway between the ticks at 200 and 400, which proves that the black points above
  // are separate ticks and not one vertical line.
  EXPECT_NE(c.Point(tickX, 300), graphics::kBlack);
}

TEST_F(HydrographPanelTest, XTitleMovesDownUnderTwoRowsOfDates) {
  UsePanel(kTinBr1);
  Draw(0);
  // Copied as a number, because the second draw overwrites the cached box.
  const double oneRow = CurrentDrawCache().hitBoxes.hgXTitleBox.MaxY;
  ASSERT_EQ(driverState.values.dateAxisTwoRows, 0);
  S().timeSeriesXDates = 1;  // a year of dates: months under the year, two rows
  Draw(0);
  ASSERT_EQ(driverState.values.dateAxisTwoRows, 1);
  EXPECT_EQ(S().hgXTitle, "Date");
  // Y grows upwards in window units, so a title that moved down has a smaller MaxY and the
  // difference is positive. It must equal one line of text.
  const double lowered = oneRow - CurrentDrawCache().hitBoxes.hgXTitleBox.MaxY;
  EXPECT_NEAR(lowered, std::fabs(Canvas().TextHeight("X")), 1e-6 * std::fabs(Canvas().TextHeight("X")));
}

TEST_F(HydrographPanelTest, DefaultYTitleByFileNameAndModelType) {
  // The same records go into each file, so only the file name and the model type can change the
  // title. The names also mix upper and lower case.
  const std::string records = "title\r\n\r\n\r\n   1.000    1.00\r\n   2.000    2.00\r\n";
  struct Case {
    const char* name;
    int16_t modelType;
    const char* title;
  };
  for (const Case& c : {Case{"TWQ.NPT", kPlotFileRun, "Temperature (C)"}, Case{"C1.NPT", kPlotFileRun, "Constituent (mg/l)"},
                        Case{"qin.npt", kPlotFileRun, "Flow (m\xB3/s)"}, Case{"qin.npt", 1, "Flow (ft\xB3/s)"}}) {
    UsePanel(WriteFile(std::filesystem::current_path() / c.name, records));
    portfolio.item[1].itemModelType = c.modelType;
    Draw(0);
    EXPECT_EQ(S().hgYTitle, c.title) << c.name;
  }
  // The Y title of a token-form file wins over the name.
  UsePanel(WriteFile(std::filesystem::current_path() / "temps.txt",
                     "x\r\nInflow\r\nFlow (ft^3/s)\r\n04/02 2001 3\r\n04/20 2001 5\r\n"));
  // The third line of the file supplies the Y title, and its "^3" comes out as the single
  // character \xB3. The second line becomes the panel title.
  Draw(0);
  EXPECT_EQ(S().hgYTitle, "Flow (ft\xB3/s)");
  EXPECT_EQ(S().hgTitle, "Inflow");
  // 1 April 2001 is model day 91 of the window's run.
  EXPECT_LE(S().hgXMin, 92);
  // 20 April is 19 days after day 91, hence day 110; 2 April is day 92.
  EXPECT_GE(S().hgXMax, 110);
}

TEST_F(HydrographPanelTest, EmptyListKeepsTheStoredScalesAndDrawsNoCurve) {
  // A blank line stands where the first record would be and ends the list, so the record after it
  // is not read.
  UsePanel(WriteFile(std::filesystem::current_path() / "empty.npt", "t\r\n\r\n\r\n\r\n   1.000    5.00\r\n"));
  S().hgXMin = 100, S().hgXMax = 200, S().hgXStep = 20;
  S().hgYMin = 0, S().hgYMax = 10, S().hgYStep = 2;
  Draw(0);
  EXPECT_EQ(S().hgXMin, 100) << "not the reversed 1E10..0 of an empty list";
  EXPECT_EQ(S().hgXMax, 200);
  EXPECT_EQ(S().hgYMax, 10);
  EXPECT_EQ(InkInsideFrame(), 0);
  EXPECT_NE(CurrentDrawCache().hydrographScale[2], 0) << "the frame is drawn on the stored scales";
}

// Lays out a trace set on disk: the run log and the trace file in the set's root, and a folder
// model/TRACES/7 whose last part names the trace to draw.
class TraceSetDriverTest : public HydrographPanelTest {
 protected:
  void SetUp() override {
    HydrographPanelTest::SetUp();
    root = std::filesystem::current_path() / "set";
    WriteFile(root / "debug.out", "W2 log\r\nSTART: 2004 01 01\r\nEND:   2004 12 31\r\n");
    // Each row starts with the trace number, followed by one value for each date in the TRACE
    // line. Trace 7 therefore runs through 10, 14, 18 and 12.
    traces = WriteFile(root / "traces.txt",
                       "x\r\nTrace temperature\r\nT (C)\r\nTRACE 1/1 6/30 12/31 1/1\r\n1 1 2 3 4\r\n7 10 14 18 12\r\n");
    std::filesystem::create_directories(root / "model" / "TRACES" / "7");
  }
  std::filesystem::path root;
  std::string traces;
};

TEST_F(TraceSetDriverTest, TracesWindowTakesItsTimeRangeFromTheRunLog) {
  UseWindow(kTraces, 1);
  // The folder ends in backslash separators, unlike the panel test below, so both forms have to be
  // understood.
  portfolio.item[1].itemFolder = (root / "model").string() + "\\TRACES\\7\\";
  S().xScaleDefault = 1;
  Draw(0);
  EXPECT_EQ(driverState.values.dataFirstDay, 1);
  // 2004 is a leap year, so 31 December is day 366 and the range ends one day later, at 367.
  EXPECT_EQ(driverState.values.dataLastDay, 367);
  EXPECT_EQ(driverState.dateAxisStartDate, (base::CivilDate{2004, 1, 1}));
  EXPECT_EQ(driverState.dateAxisStartDay, 1);
  EXPECT_LE(S().xMin, 1);
  EXPECT_GE(S().xMax, 367);
}

TEST_F(TraceSetDriverTest, TraceHydrographPanelAndItsFailures) {
  UsePanel(traces);
  S().hydrographType = 2;
  portfolio.item[1].itemFolder = (root / "model" / "TRACES" / "7").string() + "/";
  Draw(0);
  EXPECT_LE(S().hgXMin, 1);
  // The second 1/1 in the TRACE line belongs to the following year: 1 January 2005 is day 367
  // counted from 1 January 2004.
  EXPECT_GE(S().hgXMax, 367);
  EXPECT_LE(S().hgYMin, 10);
  EXPECT_GE(S().hgYMax, 18);
  EXPECT_EQ(S().hgTitle, "Trace temperature");
  EXPECT_EQ(S().hgYTitle, "T (C)");
  EXPECT_GT(InkInsideFrame(), 20);

  struct Case {
    const char* name;
    std::string folder;
    const char* file;  // named in the message
  };
  // Folder 9 exists, but the file only has rows for traces 1 and 7, so the failure comes from the
  // missing row and not from a missing folder.
  std::filesystem::create_directories(root / "model" / "TRACES" / "9");
  for (const Case& c : {Case{"a trace the file lacks", (root / "model/TRACES/9/").string(), "traces.txt"},
                        Case{"a folder outside TRACES", (root / "model/").string(), "model"}}) {
    base::ScriptedPrompter prompter;
    portfolio.item[1].itemFolder = c.folder;
    // Fixed scales give the panel a frame even though no data arrives to derive them from, and
    // InkInsideFrame needs that frame.
    S().hgXScaleDefault = 0, S().hgYScaleDefault = 0;
    S().hgXMin = 0, S().hgXMax = 400, S().hgYMin = 0, S().hgYMax = 20;
    Draw(0);
    ASSERT_EQ(prompter.messages.size(), 1u) << c.name;
    EXPECT_NE(prompter.messages[0].prompt.find(c.file), std::string::npos) << prompter.messages[0].prompt;
    EXPECT_EQ(InkInsideFrame(), 0) << c.name << ": an empty panel";
  }
}

}  // namespace
}  // namespace vesk
