/*
 * Checks how the driver draws a whole plot window, using recording renderers in place of real
 * ones. A test prepares window 1 with UseWindow, adjusts settings or the renderers' canned answer,
 * calls Draw for the screen (0) or printer (1), and compares the call log, pixels and shared
 * state. The log shows the path of a draw: sub-plot boxes hidden, window placed, then one renderer
 * chosen by plot type, with Animation overlays after it. Two flags tell how a draw ended:
 * reloadData is 0 after a completed draw and 1 after one that stopped early, and windowBusy must
 * be 0 either way.
 */
#include "postprocessor/driver/PLOTS1.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <regex>

#include "platform/base/Prompt.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/ColorDepthWarning.h"
#include "postprocessor/state.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

using Log = std::vector<std::string>;

// The log entries of one placement pass, in order. They appear once per pass, so a repeated pass
// shows them twice.
const Log kPlacement = {"Top=1200", "Left=300", "Width=9600", "Height=6000", "HideMapHolder"};

Log Concat(std::initializer_list<Log> parts) {
  Log all;
  for (const Log& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(DriverTest, PhasesRunInTheirFixedOrderAndTheRendererGetsThePlotArea) {
  UseWindow(kTimeSeries, 2);
  portfolio.window[1].xScaleDefault = 1;  // days 91 to 300, rounded to whole steps
  // Moves item 2 to another window and adds item 3 to this one, so the renderer has to be given
  // items 1 and 3, not simply the first two.
  portfolio.item[2].itemWindow = 2;
  portfolio.item[3].itemWindow = 1;
  portfolio.itemCount = 3;
  Draw(0);
  EXPECT_EQ(log, Concat({{"HideSubPlotBoxes"}, kPlacement, {"DrawTimeSeriesPlot(0)"}}));
  EXPECT_EQ(driverState.windowPlotted[1], 1);
  EXPECT_EQ(programFlags.reloadData, 0);
  EXPECT_EQ(driverState.dateAxisStartDay, 91);
  // Day 91 of 2001 is 1 April: 31 + 28 + 31 days come before it.
  EXPECT_EQ(driverState.dateAxisStartDate, (base::CivilDate{2001, 4, 1}));

  // The automatic scales ran before the plot area was laid out, and the renderer drew in it.
  const PlotWindowSettings& s = portfolio.window[1];
  EXPECT_LE(s.xMin, 91);
  EXPECT_GE(s.xMax, 300);
  ASSERT_EQ(renderers->seen.size(), 1u);
  const RecordingRenderers::Seen& seen = renderers->seen[0];
  const auto& scale = CurrentDrawCache().windowScale;
  EXPECT_EQ(seen.window, 1);
  // The renderer must see the same plot area that is cached for the window, which proves the
  // layout was finished before the renderer was called.
  EXPECT_DOUBLE_EQ(seen.plotLeft, scale[1]);
  EXPECT_DOUBLE_EQ(seen.plotRight, scale[2]);
  EXPECT_DOUBLE_EQ(seen.plotBottom, scale[3]);
  EXPECT_DOUBLE_EQ(seen.plotTop, scale[4]);
  EXPECT_DOUBLE_EQ(seen.scaleLeft, scale[1]) << "the surface is in the plot area's Scale";
  EXPECT_DOUBLE_EQ(seen.marginLeft, 0.25);
  EXPECT_DOUBLE_EQ(seen.marginBottom, 0.35);
  EXPECT_EQ(seen.mainItem, 1);
  EXPECT_EQ(seen.items, (std::vector<int32_t>{1, 3}));
}

TEST_F(DriverTest, AnimationWithHydrographPanelIsDrawnAfterThePlotArea) {
  UseWindow(kAnimation, 1);
  // The panel's file must be there, or the panel is turned off.
  const std::string file = (std::filesystem::current_path() / "panel_flows.npt").string();
  { std::ofstream(file) << "flows\n"; }
  portfolio.window[1].hydrographFlag = 2;
  portfolio.window[1].hydrographFile = file;
  Draw(0);
  // The panel leaves no entry of its own in the log, since the driver draws it without a renderer.
  EXPECT_EQ(log, Concat({{"HideSubPlotBoxes"}, kPlacement, {"DrawAnimationPlot(0)"}}));
  ASSERT_EQ(renderers->seen.size(), 1u);
  // The room for the panel below the field.
  EXPECT_DOUBLE_EQ(renderers->seen[0].marginBottom, 1.9);
}

TEST_F(DriverTest, StartUpCallPreparesTheWindowWithoutDrawing) {
  UseWindow(kTimeSeries, 2);
  programFlags.startingUp = 1;
  // Black ink put on the window beforehand makes the clearing visible at (10, 10).
  window->Canvas().Box(0, 0, 50, 50, graphics::kBlack, true);
  Draw(0);
  EXPECT_EQ(log, Concat({{"HideSubPlotBoxes"}, kPlacement}));
  EXPECT_EQ(window->Canvas().Point(10, 10), graphics::kWhite);  // cleared
  EXPECT_EQ(driverState.windowPlotted[1], 1);
  // No renderer has run, so the data still counts as not loaded.
  EXPECT_EQ(programFlags.reloadData, 1);
}

TEST_F(DriverTest, WindowWithoutItemsEndsAfterItsPlacement) {
  UseWindow(kTimeSeries, 0);
  Draw(0);
  EXPECT_EQ(log.back(), "HideMapHolder");
  EXPECT_EQ(programFlags.reloadData, 1);
}

TEST_F(DriverTest, ProfileRendererRepeatsThePassFromThePlacement) {
  UseWindow(kProfile, 1);
  // The renderer asks for one more pass. The sub-plot boxes are hidden only once, but the
  // placement and the renderer run twice.
  renderers->repeatRequests = 1;
  Draw(0);
  EXPECT_EQ(Count(log, "HideSubPlotBoxes"), 1);
  EXPECT_EQ(Count(log, "Top=1200"), 2);
  EXPECT_EQ(Count(log, "DrawProfilesOverlaid(0)"), 2);
  EXPECT_TRUE(window->menus["cmddata"].visible);
  EXPECT_EQ(log.back(), "DrawProfilesOverlaid(0)");
  EXPECT_EQ(programFlags.reloadData, 0);

  log.clear();
  // The same plot type goes to another renderer when the profiles are drawn separately.
  portfolio.window[1].multiplotFlag = 1;
  Draw(0);
  EXPECT_EQ(Count(log, "DrawProfilesSeparated(0)"), 1);
}

// A curve plot reads its records with the window busy, and an Esc of an earlier draw is forgotten.
TEST_F(DriverTest, DispatchByPlotType) {
  // The curves column marks plot types that run with the busy flag set and a cleared cancel flag.
  // Animation is the exception in both: it is not marked busy, and an earlier cancel stays set.
  const struct {
    int16_t type;
    const char* renderer;
    bool curves;
  } cases[] = {{kTimeSeries, "DrawTimeSeriesPlot(0)", true}, {kDamReleases, "DrawDamReleasesPlot(0)", true},
               {kTimeDepth, "DrawTimeDepthPlot(0)", true},   {kAnimation, "DrawAnimationPlot(0)", false},
               {kZoneVolume, "DrawZonePlot0(0)", true},      {kAvgConst, "DrawZonePlot1(0)", true},
               {kTraces, "DrawTracesPlot(0)", true}};
  for (const auto& c : cases) {
    log.clear();
    UseWindow(c.type, 1);
    // Set before each draw, so that the value seen by the renderer shows whether the driver reset
    // it.
    driverState.cancelDrawing = 1;
    Draw(0);
    EXPECT_EQ(Count(log, c.renderer), 1) << c.type;
    const RecordingRenderers::Seen& seen = renderers->seen.back();
    EXPECT_EQ(seen.device, 0) << c.type;
    EXPECT_EQ(seen.busy, c.curves ? 1 : 0) << c.type;
    EXPECT_EQ(seen.cancelDrawing, c.curves ? 0 : 1) << c.type;
    EXPECT_EQ(driverState.windowBusy[1], 0) << c.type;
    EXPECT_EQ(programFlags.reloadData, 0) << c.type;
  }
}

// On a display of too few grey levels the plots of colour scales warn once while the program runs,
// before their first picture.
TEST_F(DriverTest, TheColourDepthWarningComesOnceBeforeTheFirstColourPlot) {
  const struct {
    int16_t type;
    double greyLevels;
    size_t warnings;
  } cases[] = {{kAnimation, 29, 1}, {kTimeDepth, 29, 1}, {kAnimation, 30, 0}, {kTimeSeries, 29, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.greyLevels);
    base::ScriptedPrompter prompter;
    // The flag lasts as long as the program, so each case has to reset it or only the first could
    // warn.
    colorScale.colorDepthWarned = 0;
    colorScale.exactGreyLevels = c.greyLevels;
    UseWindow(c.type, 1);
    // Two draws in a row: the second must not add another warning.
    Draw(0);
    Draw(0);
    ASSERT_EQ(prompter.messages.size(), c.warnings);
    if (c.warnings != 0) {
      EXPECT_EQ(prompter.messages[0].prompt, kColorDepthWarning);
    }
  }
}

TEST_F(DriverTest, PlotTypeWithoutARendererDrawsItsFrameOnly) {
  UseWindow(kTimeSeries, 1);
  int device = 0;
  // Calls the driver directly with an empty renderer set, in place of the fixture's Draw, which
  // would supply the recording ones.
  base::ShowMessages(DrawPlotWindow(device, *report, Renderers{}));
  EXPECT_EQ(log, Concat({{"HideSubPlotBoxes"}, kPlacement}));
  // (50, 0) lies on the bottom line of the frame and (50, 5) in the empty middle of the plot area.
  EXPECT_EQ(window->Canvas().Point(50, 0), graphics::kBlack);
  EXPECT_EQ(window->Canvas().Point(50, 5), graphics::kWhite);
  // A missing renderer is no failure, so the draw counts as complete.
  EXPECT_EQ(programFlags.reloadData, 0);
}

TEST_F(DriverTest, ResizePendingKeepsTheFrameButNoCurves) {
  UseWindow(kTimeSeries, 1);
  // Stays set for the rest of the test, so the Animation draw below runs under the same condition.
  plotCommand.windowResizePending[1] = 1;
  Draw(0);
  EXPECT_EQ(Count(log, "DrawTimeSeriesPlot(0)"), 0);
  // The frame of the plot area is there, drawn with the plot area.
  EXPECT_EQ(window->Canvas().Point(50, 0), graphics::kBlack);
  // An Animation window is drawn also while a resize is pending.
  UseWindow(kAnimation, 1);
  Draw(0);
  EXPECT_EQ(Count(log, "DrawAnimationPlot(0)"), 1);
}

TEST_F(DriverTest, AnimationDispatchRiverMenusAndSameFrame) {
  UseWindow(kAnimation, 1);
  portfolio.item[1].itemFileVariant = kVariantRiverine;
  // With this flag the frame renderer is called in place of the full plot renderer.
  plotCommand.redrawSameFrame = 1;
  CurrentDrawCache().hgTimeMarkerX = 120;
  Draw(0);
  for (const char* menu : {"cmdsuper", "doubling", "Smoothing", "cmdvel"}) {
    EXPECT_FALSE(window->menus[menu].visible) << menu;
  }
  EXPECT_EQ(Count(log, "DrawAnimationFrame(0)"), 1);
  EXPECT_EQ(Count(log, "DrawAnimationPlot(0)"), 0);
  // The old marker position of 120 is replaced by -999, so a position from an earlier picture is
  // not used again.
  EXPECT_EQ(CurrentDrawCache().hgTimeMarkerX, -999);
}

TEST_F(DriverTest, AnimationOverlaysFollowTheFrameOnTheWindowOnly) {
  struct Case {
    const char* name;
    double arrows, grid;
    int device;
    int vectorsDrawn, gridDrawn;
  };
  // The columns are arrows, grid, device, then the expected vector and grid calls. The printed
  // case has both options on and still expects neither overlay.
  const Case cases[] = {{"both", 1, 1, 0, 1, 1},      {"vectors only", 1, 0, 0, 1, 0},
                        {"grid only", 0, 1, 0, 0, 1},  {"printed", 1, 1, 1, 0, 0},
                        {"the same frame again", 1, 1, 0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    UseWindow(kAnimation, 1);
    PlotWindowSettings& s = portfolio.window[1];
    s.arrowOption = c.arrows, s.gridFlag = c.grid;
    plotCommand.redrawSameFrame = std::string(c.name) == "the same frame again" ? 1 : 0;
    auto printer = graphics::Surface::ForPrinter({::testing::TempDir() + "overlays.pdf", "", ""});
    // The printer is installed only for the printed case and taken out again before the surface
    // goes out of scope at the end of each pass.
    if (c.device != 0) plotDevices.printer = printer.get();
    Draw(c.device);
    plotDevices.printer = nullptr;
    EXPECT_EQ(Count(log, "DrawVelocityVectors(0)"), c.vectorsDrawn);
    EXPECT_EQ(Count(log, "DrawModelGrid(0)"), c.gridDrawn);
    if (c.vectorsDrawn == 1 && c.gridDrawn == 1) {
      // Searches by prefix, because the picture comes from DrawAnimationPlot or, for the same
      // frame again, from DrawAnimationFrame.
      const auto frame = std::find_if(log.begin(), log.end(), [](const std::string& e) { return e.rfind("DrawAnimation", 0) == 0; });
      const auto vectors = std::find(log.begin(), log.end(), "DrawVelocityVectors(0)");
      EXPECT_LT(frame, vectors);
      // The order is picture, vectors, grid, so later layers are not covered by the cells.
      EXPECT_LT(vectors, std::find(log.begin(), log.end(), "DrawModelGrid(0)"));
    }
  }
}

TEST_F(DriverTest, ABandedAnimationWindowGetsItsDefaultBandsBeforeItsCells) {
  UseWindow(kAnimation, 1);
  PlotWindowSettings& s = portfolio.window[1];
  s.colorType = 1;
  s.useDefaultBands = 1;
  portfolio.item[1].itemConstituent = 3;
  // Supplies the table entry for the item's constituent. With a legend maximum of 50 the first
  // band value comes out as 10.
  builtInTables.constituents.w2ConstLegendMax[3] = 50;
  Draw(0);
  EXPECT_EQ(s.bandValue[1], 10);
  EXPECT_EQ(s.bandActive[8], 1);
}

TEST_F(DriverTest, WhatTheRendererRecordedIsKeptForTheScreenOnly) {
  UseWindow(kAnimation, 1);
  // A reference to the canned answer, so changes made further down apply to the next draw.
  RenderResult& answer = renderers->answer;
  answer.legendRows = 3;
  answer.animationDrawn = true;
  // The four numbers are MinX, MaxX, MinY, MaxY. The checks below read a different field from each
  // box, which would reveal swapped limits.
  answer.hitBoxes = {{RenderedBox::ColorLegend, 0, {101, 108, 2, 9}},
                     {RenderedBox::DayLabel, 0, {0, 20, 10.5, 11.5}},
                     {RenderedBox::LegendItem, 2, {1, 2, 3, 4}},
                     {RenderedBox::LegendItem, 11, {9, 9, 9, 9}}};  // beyond the ten rows: dropped
  answer.overlay = {{"LINE", 0, 0, 0, -0.5, ""}, {"TEXT", -3, 5, 0, 0, "5"}};
  answer.drawnRun = DrawnRun{"/runs/", "lake"};
  Draw(0);
  EXPECT_EQ(runList.currentRunDirectory, "/runs/") << "the run drawn is the one the item editor starts from";
  EXPECT_EQ(runList.currentRunName, "lake");
  // Also a reference: after the printed draw it shows whether the cached boxes were touched.
  const WindowHitBoxes& boxes = CurrentDrawCache().hitBoxes;
  EXPECT_EQ(driverState.values.legendRows, 3);
  EXPECT_EQ(driverState.windowAnimationDrawn[1], 1);
  EXPECT_EQ(boxes.colorLegendBox.MaxX, 108);
  EXPECT_EQ(boxes.dayLabelBox.MinY, 10.5);
  EXPECT_EQ(boxes.legendItemBox[2].MaxY, 4);
  // The renderer's decorations follow those of the axes and titles.
  const OverlayList& overlay = CurrentDrawCache().overlays;
  const int32_t count = overlay.windowOverlayCount;
  ASSERT_GE(count, 2);
  // The list counts from 1, so the entry at the count itself is the last one recorded.
  EXPECT_EQ(overlay.windowOverlayElements[count].text, "5");
  EXPECT_EQ(overlay.windowOverlayElements[count - 1].kind, "LINE");

  // The next draw starts the overlay list and the drawn flag afresh; printing records nothing.
  auto printer = graphics::Surface::ForPrinter({"/nonexistent/x.pdf", "", ""});
  plotDevices.printer = printer.get();
  answer.hitBoxes = {{RenderedBox::ColorLegend, 0, {1, 1, 1, 1}}};
  answer.animationDrawn = false;
  Draw(1);
  EXPECT_EQ(boxes.colorLegendBox.MaxX, 108);
  EXPECT_EQ(overlay.windowOverlayCount, count);
  // Unlike the boxes and overlays, the drawn flag is reset by a printed draw as well.
  EXPECT_EQ(driverState.windowAnimationDrawn[1], 0);
  plotDevices.printer = nullptr;
}

TEST_F(DriverTest, TheRenderersWarningsAndNotesAreShownInTheirOrderOnEveryDevice) {
  base::ScriptedPrompter prompter;
  UseWindow(kAnimation, 1);
  renderers->answer.messages = {"first", "second"};
  renderers->answer.notes = {"told"};
  renderers->answer.sideFileOpened = true;
  Draw(0);
  // Warnings come first with the exclamation icon, then notes with the information icon. Each draw
  // adds three messages, so the printed one brings the total to six.
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[0].prompt, "first");
  EXPECT_EQ(prompter.messages[1].prompt, "second");
  EXPECT_EQ(prompter.messages[1].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(prompter.messages[2].prompt, "told");
  EXPECT_EQ(prompter.messages[2].icon, base::MsgIcon::Information);
  EXPECT_EQ(sideFile.tmpFileOpen, 1) << "the side file the renderer made is known to the export";
  auto printer = graphics::Surface::ForPrinter({"/nonexistent/x.pdf", "", ""});
  plotDevices.printer = printer.get();
  Draw(1);
  EXPECT_EQ(prompter.messages.size(), 6u);
  plotDevices.printer = nullptr;
}

TEST_F(DriverTest, ALegendsDefaultScaleIsKeptInTheWindowOnEveryDevice) {
  UseWindow(kAnimation, 1);
  PlotWindowSettings& s = portfolio.window[1];
  s.colorLegendMin = 1, s.colorLegendMax = 2, s.colorLegendStep = 3;
  Draw(0);
  // The first answer carries no legend scale, so the odd values 1, 2, 3 must come through
  // unchanged.
  EXPECT_EQ(s.colorLegendMax, 2) << "a draw that takes no defaults leaves the window's scale";
  renderers->answer.legendScale = LegendScale{-10, 10, 2};
  Draw(0);
  EXPECT_EQ(s.colorLegendMin, -10);
  EXPECT_EQ(s.colorLegendMax, 10);
  EXPECT_EQ(s.colorLegendStep, 2);
  // Zeroed so that the 10 found after printing can only come from the printed draw.
  s.colorLegendMin = s.colorLegendMax = s.colorLegendStep = 0;
  auto printer = graphics::Surface::ForPrinter({"/nonexistent/x.pdf", "", ""});
  plotDevices.printer = printer.get();
  Draw(1);
  EXPECT_EQ(s.colorLegendMax, 10);
  plotDevices.printer = nullptr;
}

TEST_F(DriverTest, MirroredAnimationDrawsGridLinesInTheMirroredScale) {
  UseWindow(kAnimation, 1);
  PlotWindowSettings& s = portfolio.window[1];
  s.orientation = 1;
  s.showGrid = 1;
  s.xStep = 15;  // lines at 15, 30, ... 90: mirrored they stand at 85, 70, ... 10
  s.yStep = 5;
  Draw(0);
  graphics::Surface& canvas = window->Canvas();
  // The grid lines are dotted, so a single point may fall in a gap; the search runs along Y
  // instead. It stops below 4.5 to stay clear of the horizontal grid line at 5.
  auto dotted = [&canvas](double x) {
    for (double y = 0.5; y < 4.5; y += 0.05)
      if (canvas.Point(x, y) == graphics::PaletteColor(8)) return true;
    return false;
  };
  // The line of value 90 stands at 100 - 90 = 10 and that of 15 at 85. Nothing may stand at 15,
  // where the unmirrored line would be.
  EXPECT_TRUE(dotted(10));
  EXPECT_TRUE(dotted(85));
  EXPECT_FALSE(dotted(15));
  // Mirrored: the window's left edge is the right limit, xMax + dx * marginLeft; afterwards the
  // normal rectangle is the Scale again.
  EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), -25);
  EXPECT_DOUBLE_EQ(CurrentDrawCache().windowScale[1], -25);
  EXPECT_DOUBLE_EQ(CurrentDrawCache().windowAltScale[1], -10);
  EXPECT_DOUBLE_EQ(driverState.values.plotLeft, -25);

  s.orientation = 0;
  Draw(0);
  EXPECT_TRUE(dotted(15));
  EXPECT_FALSE(dotted(10));
}

TEST_F(DriverTest, UnreadableFileIsReportedAndTheDrawGoesOnWithoutIt) {
  base::ScriptedPrompter prompter;
  UseWindow(kAnimation, 1);
  portfolio.window[1].showGrid = 1;
  portfolio.window[1].xStep = 10;
  portfolio.window[1].yStep = 1;
  // This renderer fails with a file reading error, which ends only its own part of the draw.
  renderers->failingName = "DrawAnimationPlot";
  driverState.windowBusy[1] = 1;
  Draw(0);
  EXPECT_EQ(driverState.windowBusy[1], 0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Error reading file /runs/lake.w2p\rInput past end of file");
  EXPECT_EQ(window->Canvas().Point(0, 5.5), graphics::kBlack) << "the frame";
  bool grid = false;
  // Walks along the horizontal line at Y 5 for two units, because one point could fall between two
  // dots.
  for (double x = 49; x < 51; x += 0.05) grid = grid || window->Canvas().Point(x, 5) == graphics::PaletteColor(8);
  EXPECT_TRUE(grid) << "the grid lines after the renderer were drawn";
  EXPECT_EQ(programFlags.reloadData, 0);

  // A Profile renderer that fails before it answers leaves no earlier request to repeat.
  UseWindow(kProfile, 1);
  renderers->failingName = "DrawProfilesOverlaid";
  // A repeat request left over from before. If the driver did not drop it when the renderer fails,
  // the pass would be repeated and the renderer called again.
  driverState.values.redrawRequested = 1;
  log.clear();
  Draw(0);
  EXPECT_EQ(Count(log, "DrawProfilesOverlaid(0)"), 1);
  EXPECT_EQ(prompter.messages.size(), 2u);
}

TEST_F(DriverTest, OtherFailureEndsTheDrawWithAMessageAndEveryWayOutClearsTheBusyFlag) {
  base::ScriptedPrompter prompter;
  UseWindow(kAnimation, 1);
  portfolio.window[1].showGrid = 1;
  portfolio.window[1].xStep = 10;
  portfolio.window[1].yStep = 1;
  // Any failure other than a file error stops the whole draw: the grid that would follow is
  // missing and reloadData remains 1.
  renderers->brokenName = "DrawAnimationPlot";
  driverState.windowBusy[1] = 1;
  Draw(0);
  EXPECT_EQ(driverState.windowBusy[1], 0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Error drawing plot window 1\rOverflow");
  EXPECT_EQ(window->Canvas().Point(50, 5), graphics::kWhite) << "no grid lines after the failure";
  EXPECT_EQ(programFlags.reloadData, 1);

  // The early ends and a complete draw clear the flag too, and the program goes on drawing.
  renderers->brokenName.clear();
  // The first pass ends early at start-up and the second draws completely. The flag is set again
  // each time so that both exits are tested.
  for (int16_t startingUp : {int16_t{1}, int16_t{0}}) {
    driverState.windowBusy[1] = 1;
    programFlags.startingUp = startingUp;
    Draw(0);
    EXPECT_EQ(driverState.windowBusy[1], 0);
  }
  // One call is the broken attempt above and the other the complete draw; the start-up pass calls
  // no renderer.
  EXPECT_EQ(Count(log, "DrawAnimationPlot(0)"), 2);
  EXPECT_EQ(programFlags.reloadData, 0);
  UseWindow(kProfile, 0);
  driverState.windowBusy[1] = 1;
  Draw(0);
  EXPECT_EQ(driverState.windowBusy[1], 0);
}

TEST_F(DriverTest, PrintingWithoutAPrinterIsReported) {
  base::ScriptedPrompter prompter;
  UseWindow(kTimeSeries, 1);
  driverState.windowBusy[1] = 1;
  Draw(1);
  EXPECT_EQ(driverState.windowBusy[1], 0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  // The missing printer is noticed before any step runs, so even the sub-plot boxes are not
  // touched.
  EXPECT_TRUE(log.empty());
}

TEST_F(DriverTest, PrintedWindowIsALandscapePageWithItsText) {
  // The process number in the name keeps test runs at the same time from writing to the same file.
  const auto pdf = std::filesystem::temp_directory_path() / ("driver_printed_window_" + std::to_string(::getpid()) + ".pdf");
  std::filesystem::remove(pdf);
  auto printer = graphics::Surface::ForPrinter({pdf.string(), "", "window 1"});
  // The page is turned before the draw, since the layout depends on the size of the page.
  EnsureLandscapePrinter(*printer, drawState.printing);
  ASSERT_EQ(drawState.printing.printerLandscape, 1);
  plotDevices.printer = printer.get();
  UseWindow(kTimeSeries, 1);
  renderers->printedTitle = "Reservoir Temperature";
  // A mark on the screen window that has to survive, because this draw goes to the printer only.
  window->Canvas().Box(0, 0, 10, 10, graphics::kBlack, true);
  Draw(1);
  EXPECT_EQ(window->Canvas().Point(5, 5), graphics::kBlack);  // the window itself is not cleared
  EXPECT_EQ(Count(log, "HideSubPlotBoxes"), 1);
  EXPECT_EQ(Count(log, "DrawTimeSeriesPlot(1)"), 1);
  EXPECT_GE(drawState.printing.printerDotScale, 1);
  // The document has to be finished before the tools below can read it.
  ASSERT_TRUE(printer->EndDoc());
  plotDevices.printer = nullptr;

  const std::string info = RunTool("pdfinfo", {pdf.string()});
  std::smatch size;
  ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+))"))) << info;
  // The two captured sizes are width and height; a landscape page is wider than it is high.
  EXPECT_GT(std::stod(size[1]), std::stod(size[2])) << info;
  // The title must be found as text, which shows that it was not printed merely as a picture of
  // letters.
  const std::string text = RunTool("pdftotext", {pdf.string(), "-"});
  EXPECT_NE(text.find("Reservoir Temperature"), std::string::npos) << text;
  std::filesystem::remove(pdf);
}

}  // namespace
}  // namespace vesk
