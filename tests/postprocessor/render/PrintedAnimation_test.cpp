// The printed Animation window: its section drawn first on the window, as the print command finds
// it, then printed on a page image (pixels checked) or on a PDF page (its text read back and a PNG
// of it kept for a reviewer).
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/render/PrintedAnimation.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <set>
#include <string>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/Timer.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/AnimationPlot.h"
#include "postprocessor/state.h"
#include "tests/support/AnimationWindow.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SectionRun.h"

namespace vesk {
namespace {

// Cells are stored one layer after another with kSegments values to a layer, so this is both the
// column count and the row stride used in PrintedRun.
constexpr int kSegments = testsupport::kSectionSegments;
constexpr float kSegmentKm = 1.5f;
// A float, as stored in the time record. The time marker test widens it to double, which changes
// no bits, so an axis limit set to it equals the day exactly.
constexpr float kDay = 12.34567f;  // the first output's day
constexpr double kCellRow = 82.5;  // the middle of layer 4

// Returns what the tool wrote to standard output. A tool that can't be started or runs longer than
// 60 seconds gives an empty string, so a caller that searches the text fails on its own
// expectation. The exit code is not looked at.
std::string RunTool(const std::string& program, const QStringList& arguments) {
  QProcess process;
  process.start(QString::fromStdString(program), arguments);
  if (!process.waitForFinished(60000)) return "";
  return process.readAllStandardOutput().toStdString();
}

// The section run with segments of 1.5 km, values rising by 10 from segment to segment and by 1
// from layer to layer, an outlet at elevation 40 and a tributary 3 km down the branch; its first
// output is day 12.34567, 15 March 1999.
testsupport::PlotFileLayout PrintedRun() {
  testsupport::PlotFileLayout layout = testsupport::SectionRun();
  layout.tag = "W2V2";
  // Segment lengths are in metres in the file, so 1.5 km is written as 1500.
  layout.segmentLengths.assign(kSegments, kSegmentKm * 1000);
  layout.outletElevations = {40};
  layout.tributaryCounts = {1};
  layout.tributaryLocations.assign(20, 0);
  layout.tributaryLocations[0] = 3;
  for (testsupport::OutputTimeLayout& out : layout.outputs) {
    std::vector<float>& tracer = out.cells[0];
    // Index c is taken apart into column c % kSegments and layer c / kSegments, both from zero.
    // The cell in column 4 of layer 3 therefore holds 10 * 4 + 3 = 43.
    for (size_t c = 0; c < tracer.size(); ++c) tracer[c] = float(10 * int(c % kSegments) + int(c / kSegments));
  }
  testsupport::TimeRecordLayout& first = layout.outputs[0].time;
  // Only the first output gets this day and date; the others keep those of SectionRun. The PDF
  // test looks for exactly these values on the page.
  first.day = kDay, first.monthName = "March", first.dayOfMonth = 15, first.year = 1999;
  return layout;
}

// Each test follows the same order: SetUp fills the global state and writes run.w2p, the test
// adjusts settings, DrawOnWindow draws once on the window, and Print then works from the state
// which that drawing left behind. Changes made between DrawOnWindow and Print are seen by the
// printing alone.
class PrintedAnimationTest : public ::testing::Test {
 protected:
  PrintedAnimationTest() : window(1000, 600) {}

  void SetUp() override {
    // The program state is global and outlives a test, so it is reset before anything is set; a
    // reset further down would wipe the settings made here.
    ResetProgramState();
    forms::EnsureApplication();
    programFlags.currentWindow = 1;
    plotDevices.currentPlotForm = &window;
    colorScale.exactGreyLevels = 256;
    testsupport::UseTestColourMap();
    programSettings.dataFolder = folder.Path();
    testsupport::AddAnimationItem(1, window.DrawCache(), folder.Path(), "run");
    PlotWindowSettings& s = S();
    // The axes cover 0 to 15 km and 40 to 100 m. The window scale below is wider, -1 to 16 and 20
    // to 105, which leaves a margin on each side.
    s.xMin = 0, s.xMax = 15, s.yMin = 40, s.yMax = 100;
    auto& scale = CurrentDrawCache().windowScale;
    // These arrays hold left, right, bottom, top from index 1, whereas SetScale takes left, top,
    // right, bottom. Hence the calls elsewhere with -1, 105, 16, 20.
    scale[1] = -1, scale[2] = 16, scale[3] = 20, scale[4] = 105;
    auto& alt = CurrentDrawCache().windowAltScale;
    alt[1] = -1, alt[2] = 16, alt[3] = 20, alt[4] = 105;
    s.colorLegendMin = 0, s.colorLegendMax = 100;
    s.dateOption = 1;
    // The global animation state gets a plain pointer to the fixture's timer, which TearDown has
    // to take back.
    animation.animationTimer = &timer;
    timer.SetEnabled(true);
    startup.animationRunning = 1;
    // Tests that need another run write over this same file name, since the item added above
    // refers to "run".
    testsupport::WritePlotFile(folder.File("run.w2p"), PrintedRun());
  }
  // The timer dies with the fixture while the animation state lives on, so the pointer must not be
  // left behind.
  void TearDown() override { animation.animationTimer = nullptr; }

  // A reference into the global portfolio, so what a test assigns through it is what the drawing
  // code reads.
  PlotWindowSettings& S() { return portfolio.window[1]; }
  // The window drawn as the print command finds it.
  void DrawOnWindow() {
    window.Canvas().SetScale(-1, 105, 16, 20);
    const PlotFrame frame = PlotFrameOf(1);
    DrawAnimationPlot(RenderArea{.window = 1, .device = 0, .surface = window.Canvas(), .frame = frame, .printerText = {}});
    // The message text is only evaluated when the assertion fails, and then the list has a front
    // element. The assertion ends this helper, not the test that called it.
    ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front().prompt;
  }
  // A page image in the window's printed scale.
  std::unique_ptr<graphics::Surface> Page() {
    // 1700 pixels over 17 km give 100 pixels per km, and 1000 pixels over 85 m give about 11.8
    // pixels per metre. The pixel distances in the checks below rest on this size.
    auto page = graphics::Surface::ForScreen(1700, 1000);
    page->SetScale(-1, 105, 16, 20);
    return page;
  }
  // Whether the section was printed; what the page reported is kept in printed.
  bool Print(graphics::Surface& page) {
    // The whole result is stored before the return value is formed, so a test can still read
    // printed.messages after a failed print.
    printed = PrintAnimationWindow(AnimationFrameOf(1), PrinterText{page, *work, drawState.printing});
    return !printed.animationEnds;
  }
  // Overwritten by each call of Print.
  RenderResult printed;
  // The upstream face of segment s along the branch.
  static double Face(int s) { return runs.runHeader[1].segmentBoundaryDistance[size_t(s)]; }
  static double Middle(int s) { return (Face(s) + Face(s + 1)) / 2; }
  // Whether any pixel within `pixels` of the point (x, y) is black.
  static bool BlackNear(graphics::Surface& page, double x, double y, int pixels) {
    // Both conversions need the kilometre and metre scale, so they come before the switch to
    // pixels. The search then covers a square of 2 * pixels + 1 on a side, 81 points for a
    // distance of 4.
    const int px = int(page.ToPixelX(x)), py = int(page.ToPixelY(y));
    page.SetScaleMode(graphics::ScaleMode::Pixels);
    bool black = false;
    for (int i = px - pixels; i <= px + pixels; ++i)
      for (int j = py - pixels; j <= py + pixels; ++j) black = black || page.Point(i, j) == graphics::kBlack;
    // Puts back the fixed scale of Page(), not the one the page came with, so a page in another
    // scale has to be rescaled after this call.
    page.SetScale(-1, 105, 16, 20);
    return black;
  }
  // Colour changes along the row at elevation y inside column s.
  static int Runs(graphics::Surface& page, int s, double y) {
    // The bounds stay a pixel inside the two faces, so that the colour of a neighbouring column is
    // not counted. A 1.5 km column is about 150 pixels wide on the page.
    const int left = int(page.ToPixelX(Face(s))) + 1, right = int(page.ToPixelX(Face(s + 1))) - 1;
    const double py = page.ToPixelY(y);
    page.SetScaleMode(graphics::ScaleMode::Pixels);
    // Counting starts at 1 because a column of one colour is one run. A colour that comes back
    // after another counts again, so the result is the number of stretches, not of different
    // colours.
    int runs = 1;
    for (int x = left + 1; x <= right; ++x) runs += page.Point(x, py) != page.Point(x - 1, py);
    page.SetScale(-1, 105, 16, 20);
    return runs;
  }

  testsupport::ScratchFolder folder;
  testsupport::NullPlotWindow window;
  // Messages shown to the user end up in its list, which lets the tests tell a prompt from a
  // message returned in the result.
  base::ScriptedPrompter prompter;
  forms::Timer timer{10, false};
  std::unique_ptr<graphics::Surface> work = CreateWorkCanvas();
};

TEST_F(PrintedAnimationTest, CellsInStepsTheLastColumnWholeAndTheMarkers) {
  // Smoothing is set before the window is drawn, so that the window and the print use the same
  // setting.
  S().horizontalSmoothing = 3;
  S().outletOption = 1, S().tribOption = 1;
  DrawOnWindow();
  auto page = Page();
  ASSERT_TRUE(Print(*page));
  EXPECT_TRUE(page->SavePng("printed_animation_smoothed.png"));
  // Segment 5 blends towards both neighbours: ten steps of their own colours in a part.
  EXPECT_EQ(Runs(*page, 5, kCellRow), 10);
  // The last column (segment 9) reaches its downstream face, 1.5 km on, not 1 km.
  ASSERT_DOUBLE_EQ(Face(10) - Face(9), kSegmentKm);
  // The points lie 20 pixels on either side of the face. A column drawn only 1 km long would end
  // 0.5 km short of it and leave this one white.
  EXPECT_NE(page->Point(Face(10) - 0.2, kCellRow), graphics::kWhite);
  EXPECT_EQ(page->Point(Face(10) + 0.2, kCellRow), graphics::kWhite);
  // The outlet's triangle with its tip at (xMin, yMin), the tributary's standing on yMin at 3 km.
  EXPECT_TRUE(BlackNear(*page, 0.05, 40, 4));
  // The centre is 1 m above yMin, about 12 pixels, so a search distance of 8 does not reach the
  // axis line at 40 and can only find the triangle's body.
  EXPECT_TRUE(BlackNear(*page, 3, 41, 8));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(PrintedAnimationTest, BandedStepsTakeTheirBandColours) {
  S().horizontalSmoothing = 3;
  S().colorType = 1;
  for (int b = 1; b <= 8; ++b) {
    // Band values run from 30 to 100 in steps of 10, the same step as between neighbouring
    // columns, so columns in the probed row fall into different bands.
    S().bandValue[size_t(b)] = float(10 * b + 20);
    S().bandActive[size_t(b)] = 1;
    S().bandColor[size_t(b)] = int16_t(b + 1);
  }
  // The ninth colour has no band value of its own; the loop above fills only eight.
  S().bandColor[9] = 10;
  // Red goes 0, 20, 40 up to 240 and then wraps to 4, so the colours given to the bands all differ
  // and a wrong band shows up as a wrong colour.
  for (size_t n = 0; n < programSettings.categoryColors.size(); ++n)
    programSettings.categoryColors[n] = graphics::Rgb(int(20 * n % 256), 90, 200);
  DrawOnWindow();
  auto page = Page();
  ASSERT_TRUE(Print(*page));
  EXPECT_TRUE(page->SavePng("printed_animation_banded.png"));
  std::set<graphics::Color> colours;
  // Sampling at column middles keeps away from the faces; the set drops repeated colours, so its
  // size is the number of distinct ones.
  for (int s = 3; s <= 8; ++s) colours.insert(page->Point(Middle(s), kCellRow));
  EXPECT_GE(colours.size(), 3u);
  EXPECT_GE(Runs(*page, 5, kCellRow), 2) << "a part across a band edge changes colour within its column";
}

TEST_F(PrintedAnimationTest, TimeMarkerOnlyStrictlyInsideThePanel) {
  S().hydrographFlag = 1;
  S().hgYMin = 0, S().hgYMax = 10;
  auto& panel = CurrentDrawCache().hydrographScale;
  // Left, right, bottom, top again, with the panel's axes of 0 to 10 and the tested day well
  // inside it.
  panel[1] = -10, panel[2] = 100, panel[3] = -20, panel[4] = 60;
  DrawOnWindow();
  const graphics::Color lightRed = graphics::PaletteColor(12);
  const double day = kDay;
  // The three ranges put the day inside the axis, exactly on its lower limit and exactly on its
  // upper limit. Only the first may draw the marker.
  for (const auto& [low, high, drawn] : {std::tuple{0.0, 20.0, true}, std::tuple{day, 20.0, false},
                                         std::tuple{0.0, day, false}}) {
    S().hgXMin = low, S().hgXMax = high;
    // A value that no drawn marker would leave here. If it is still there after printing, no
    // marker position was stored.
    CurrentDrawCache().hgTimeMarkerX = -999;
    auto page = Page();
    ASSERT_TRUE(Print(*page));
    // The page is put into the panel's own scale so that the point can be given as the day and 5,
    // half way up the 0 to 10 axis.
    page->SetScale(panel[1], panel[4], panel[2], panel[3]);
    EXPECT_EQ(page->Point(day, 5) == lightRed, drawn) << low << ".." << high;
    EXPECT_EQ(CurrentDrawCache().hgTimeMarkerX != -999, drawn);
  }
}

TEST_F(PrintedAnimationTest, MirroredWindowLeavesThePrinterMirrored) {
  S().orientation = 1;
  DrawOnWindow();
  auto page = Page();
  ASSERT_TRUE(Print(*page));
  const auto& alt = CurrentDrawCache().windowAltScale;
  // The left edge of the page carries the right end of the scale, 16, so x falls from left to
  // right and the width is negative.
  EXPECT_DOUBLE_EQ(page->ScaleLeft(), alt[2]);
  EXPECT_LT(page->ScaleWidth(), 0);
}

TEST_F(PrintedAnimationTest, ShorterDifferenceRunLowersTheDaysAndDrawsBothSurfaces) {
  testsupport::PlotFileLayout shorter = PrintedRun();
  // Twenty outputs and an end day of 20 agree with each other; the main run goes on longer.
  shorter.outputs.resize(20);
  shorter.endDay = 20;
  for (testsupport::OutputTimeLayout& out : shorter.outputs) {
    // 92 is 3 m below the main run's surface of 95, about 35 pixels on the page, so the two lines
    // can be probed separately.
    out.time.surfaceElevation = 92;
    const int nb = 1, ns = kSegments, lv = shorter.leadingValues;
    // The surface elevations by segment start after 2 + lv + ns + nb other values. With s counted
    // from 1, segment 1 goes to exactly that index.
    for (int s = 1; s <= ns; ++s) out.time.values[size_t(2 + lv + ns + nb + s - 1)] = 92;
  }
  testsupport::WritePlotFile(folder.File("other.w2p"), shorter);
  S().differenceFlag = 1;
  S().differenceFile = folder.File("other.w2p");
  ASSERT_TRUE(ReadPlotFileHeader(S().differenceFile, kEditSlot));
  DrawOnWindow();
  // Both days are changed after the window was drawn, so only the printing can bring them back
  // into range.
  portfolio.item[1].itemPlotOptions[1] = 30.0;  // a start day past the difference run's end
  runs.runHeader[1].runTimes[kEndDayColumn] = 50;
  auto page = Page();
  ASSERT_TRUE(Print(*page));
  // The end day drops from 50 to 20, the shorter run's end. The start day of 30 goes back to the
  // run's first day and is not merely cut to 20.
  EXPECT_EQ(runs.runHeader[1].runTimes[kEndDayColumn], 20);
  EXPECT_DOUBLE_EQ(portfolio.item[1].itemPlotOptions[1].Number(), runs.runHeader[1].runTimes[kFirstDayColumn]);
  EXPECT_EQ(page->Point(Middle(5), 95), graphics::kBlack) << "the run's surface";
  EXPECT_EQ(page->Point(Middle(5), 92), graphics::kBlack) << "the difference run's surface";
}

TEST_F(PrintedAnimationTest, WindowOfAProfilePrintsNothing) {
  DrawOnWindow();
  // The type changes after the drawing, so the window still has its scales but its item is no
  // animation. Print reports success all the same: there is nothing to print, which is not an
  // error.
  portfolio.item[1].itemPlotType = kProfile;
  auto page = Page();
  EXPECT_TRUE(Print(*page));
  page->SetScaleMode(graphics::ScaleMode::Pixels);
  // A grid of every seventh pixel in both directions, about 35,000 points in place of 1.7 million.
  for (int x = 0; x < page->PixelWidth(); x += 7)
    for (int y = 0; y < page->PixelHeight(); y += 7) ASSERT_EQ(page->Point(x, y), graphics::kWhite) << x << "," << y;
}

TEST_F(PrintedAnimationTest, TruncatedRunIsReportedAndPrintsNothingOfTheRecord) {
  S().outletOption = 1;
  DrawOnWindow();
  testsupport::PlotFileLayout cut = PrintedRun();
  // The cut lies 100 bytes into the first time record, so the file header stays whole and the
  // failure comes from reading the record.
  cut.fileLength = testsupport::TimeRecordOffset(cut, 1) + 100;  // the first time record cut short
  testsupport::WritePlotFile(folder.File("run.w2p"), cut);
  auto page = Page();
  EXPECT_FALSE(Print(*page));
  // One message only, held in the result; nothing is prompted during the print.
  ASSERT_EQ(printed.messages.size(), 1u);
  EXPECT_NE(printed.messages[0].find(folder.File("run.w2p")), std::string::npos) << printed.messages[0];
  EXPECT_TRUE(prompter.messages.empty()) << "the caller shows the message";
  EXPECT_FALSE(BlackNear(*page, 0.05, 40, 4)) << "no outlet marker either";
  EXPECT_EQ(page->Point(Middle(5), kCellRow), graphics::kWhite);
}

TEST_F(PrintedAnimationTest, RiverineRunPrintsItsPolygonsWithoutMarkers) {
  // Beds at 45 m sloping 2 in 1000, layers of 5 m stacked on them from layer 11 up.
  testsupport::PlotFileLayout river = PrintedRun();
  river.tag = "RVV1";
  // Over half a segment of 1500 m the slope shifts the bed by 1.5 m. That is less than the 2.5 m
  // from a layer's middle to its edge, so the points probed below stay inside their layers.
  river.riverFirst.assign(kSegments, 0.002f);
  river.riverLengths.assign(kSegments, kSegmentKm * 1000);
  river.riverThird.assign(kSegments, 45);
  river.riverLayers.assign(testsupport::kSectionLayers, 5);
  testsupport::WritePlotFile(folder.File("run.w2p"), river);
  S().outletOption = 1;
  DrawOnWindow();
  // The variant comes from the tag in the rewritten file. Were it not riverine, the checks below
  // would be testing the ordinary section.
  ASSERT_EQ(portfolio.item[1].itemFileVariant, kVariantRiverine);
  auto page = Page();
  ASSERT_TRUE(Print(*page));
  EXPECT_TRUE(page->SavePng("printed_animation_riverine.png"));
  // Riverine segments have their centres in a separate array, so Middle is not used here.
  const double centre = runs.runHeader[1].riverSegmentKm[5];
  EXPECT_NE(page->Point(centre, 45 + 7.5), graphics::kWhite) << "layer 10, the lowest wet one";
  EXPECT_EQ(page->Point(centre, 45 + 2.5), graphics::kWhite) << "layer 11 lies below the water";
  EXPECT_FALSE(BlackNear(*page, 0.05, 40, 4)) << "no outlet marker";
}

TEST_F(PrintedAnimationTest, PdfPageShowsTheDayLabelAndTheDate) {
  S().horizontalSmoothing = 3;
  S().outletOption = 1;
  DrawOnWindow();
  // Written to the working directory and not to the scratch folder, because the PDF and its image
  // are meant to be kept.
  const std::string pdf = (std::filesystem::current_path() / "printed_animation.pdf").string();
  auto printer = graphics::Surface::ForPrinter({pdf, "", "window 1"});
  EnsureLandscapePrinter(*printer, drawState.printing);
  printer->SetScale(-1, 105, 16, 20);
  ASSERT_TRUE(Print(*printer)) << printed.messages.front();
  // The document has to be finished before pdftotext can read the file.
  ASSERT_TRUE(printer->EndDoc());
  const std::string text = RunTool("pdftotext", {QString::fromStdString(pdf), "-"});
  // Day 12.34567 is printed with three decimals and so rounds to 12.346.
  EXPECT_NE(text.find("DAY: 12.346"), std::string::npos) << text;
  EXPECT_NE(text.find("15 March 1999"), std::string::npos) << text;
  // With -singlefile the tool adds only .png to the given name and no page number, which gives the
  // file checked next.
  RunTool("pdftoppm", {"-png", "-r", "60", "-singlefile", QString::fromStdString(pdf), "printed_animation"});
  EXPECT_TRUE(std::filesystem::exists("printed_animation.png"));
}

}  // namespace
}  // namespace vesk
