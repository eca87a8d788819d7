#include "postprocessor/driver/PLOTS1.h"

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <regex>

#include "platform/base/Prompt.h"
#include "postprocessor/editor/EditorState.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

using Log = std::vector<std::string>;

void Draw(int device) { DrawPlotWindow(device); }

const Log kPlacement = {"Top=1200", "Left=300", "Width=9600", "Height=6000", "HideMapHolder"};

Log Concat(std::initializer_list<Log> parts) {
  Log all;
  for (const Log& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(DriverTest, PhasesRunInTheirFixedOrder) {
  UseWindow(kTimeSeries, 2);
  Draw(0);
  const Log expected = Concat({{"HideSubPlotBoxes", "SetWindowMenuStates"}, kPlacement,
                               {"ConfigureWindowMenus", "SetDefaultCriteriaLegend",
                                "SetAutomaticScales(0)", "DrawXAxis(0)", "DrawVelocityAxis(0)",
                                "DrawYAxis(0)", "DrawAxisTitles(0)", "DrawPlotTitleAndLegends(0)",
                                "DrawTimeSeriesPlot(0)", "DrawGridLines(0)"}});
  EXPECT_EQ(log, expected);
  EXPECT_EQ(driverState.windowPlotted[1], 1);
  EXPECT_EQ(programFlags.reloadData, 0);
  EXPECT_EQ(driverState.dateAxisStartDay, 91);
  EXPECT_EQ(driverState.dateAxisStartDate, (base::CivilDate{2001, 4, 1}));
}

TEST_F(DriverTest, AnimationWithHydrographPanelReadsAndDrawsThePanelAndSkipsTheXAxisWhenPanelOnly) {
  UseWindow(kAnimation, 1);
  portfolio.window[1].hydrographFlag = 2;
  Draw(0);
  const Log expected = {"SetDefaultCriteriaLegend", "ReadHydrographRanges(0)", "SetAutomaticScales(0)",
                       "DrawVelocityAxis(0)", "DrawYAxis(0)", "DrawAxisTitles(0)",
                       "DrawPlotTitleAndLegends(0)", "DrawHydrographPanel(0)",
                       "DrawAnimationPlot(0)", "item 1", "DrawGridLines(0)"};
  ASSERT_GE(log.size(), expected.size());
  EXPECT_EQ(Log(log.end() - static_cast<long>(expected.size()), log.end()), expected);
  EXPECT_EQ(Count(log, "DrawXAxis(0)"), 0);
}

TEST_F(DriverTest, StartUpCallPreparesTheWindowWithoutDrawing) {
  UseWindow(kTimeSeries, 2);
  programFlags.startingUp = 1;
  window->Canvas().Box(0, 0, 50, 50, graphics::kBlack, true);
  Draw(0);
  EXPECT_EQ(log, Concat({{"HideSubPlotBoxes", "SetWindowMenuStates"}, kPlacement}));
  EXPECT_EQ(window->Canvas().Point(10, 10), graphics::kWhite);  // cleared
  EXPECT_EQ(driverState.windowPlotted[1], 1);
  EXPECT_EQ(programFlags.reloadData, 1);
}

TEST_F(DriverTest, WindowWithoutItemsEndsAfterItsMenusAndPlacement) {
  UseWindow(kTimeSeries, 0);
  Draw(0);
  EXPECT_EQ(log.back(), "SetDefaultCriteriaLegend");
  EXPECT_EQ(programFlags.reloadData, 1);
}

TEST_F(DriverTest, ProfileRendererRepeatsThePassFromThePlacement) {
  UseWindow(kProfile, 1);
  phases->repeatRequests = 1;
  Draw(0);
  EXPECT_EQ(Count(log, "SetWindowMenuStates"), 1);
  EXPECT_EQ(Count(log, "Top=1200"), 2);
  EXPECT_EQ(Count(log, "DrawYAxis(0)"), 2);
  EXPECT_EQ(Count(log, "DrawProfilesOverlaid(0)"), 2);
  EXPECT_EQ(Count(log, "cmddata shown"), 2);
  EXPECT_EQ(log.back(), "DrawGridLines(0)");

  log.clear();
  portfolio.window[1].multiplotFlag = 1;
  Draw(0);
  EXPECT_EQ(Count(log, "DrawProfilesSeparated(0)"), 1);
}

TEST_F(DriverTest, DispatchByPlotType) {
  const struct {
    int16_t type;
    const char* renderer;
  } cases[] = {{kTimeSeries, "DrawTimeSeriesPlot(0)"}, {kDamReleases, "DrawDamReleasesPlot(0)"},
               {kTimeDepth, "DrawTimeDepthPlot(0)"},   {kAnimation, "DrawAnimationPlot(0)"},
               {kZoneVolume, "DrawZonePlot0(0)"},      {kAvgConst, "DrawZonePlot1(0)"},
               {kTraces, "DrawTracesPlot(0)"}};
  for (const auto& c : cases) {
    log.clear();
    UseWindow(c.type, 1);
    Draw(0);
    EXPECT_EQ(Count(log, c.renderer), 1) << c.type;
    EXPECT_EQ(Count(log, "DrawGridLines(0)"), 1) << c.type;
  }
}

TEST_F(DriverTest, ResizePendingKeepsAxesButNoCurves) {
  UseWindow(kTimeSeries, 1);
  plotCommand.windowResizePending[1] = 1;
  Draw(0);
  EXPECT_EQ(Count(log, "DrawTimeSeriesPlot(0)"), 0);
  EXPECT_EQ(Count(log, "DrawYAxis(0)"), 1);
  // The frame of the plot area is there, drawn with the plot area.
  EXPECT_EQ(window->Canvas().Point(50, 0), graphics::kBlack);
}

TEST_F(DriverTest, AnimationDispatchBandsRiverMenusAndSameFrame) {
  UseWindow(kAnimation, 1);
  portfolio.window[1].colorType = 1;
  portfolio.item[1].itemFileVariant = 3;
  plotCommand.redrawSameFrame = 1;
  driverState.hgTimeMarkerX[1] = 120;
  Draw(0);
  EXPECT_EQ(Count(log, "SetDefaultBands"), 1);
  for (const char* menu : {"cmdsuper hidden", "doubling hidden", "Smoothing hidden", "cmdvel hidden"}) {
    EXPECT_EQ(Count(log, menu), 1) << menu;
  }
  EXPECT_EQ(Count(log, "DrawAnimationFrame"), 1);
  EXPECT_EQ(Count(log, "DrawAnimationPlot(0)"), 0);
  EXPECT_EQ(driverState.hgTimeMarkerX[1], -999);
}

TEST_F(DriverTest, MirroredAnimationDrawsGridLinesInTheMirroredScale) {
  UseWindow(kAnimation, 1);
  portfolio.window[1].orientation = 1;
  Draw(0);
  // Mirrored: the window's left edge is the right limit, xMax + dx * marginLeft.
  EXPECT_DOUBLE_EQ(phases->gridScaleLeft, 125);
  EXPECT_DOUBLE_EQ(window->Canvas().ScaleLeft(), -25);
  EXPECT_DOUBLE_EQ(driverState.scales.windowScale[1][1], -25);
  EXPECT_DOUBLE_EQ(driverState.values.plotLeft, -25);
}

TEST_F(DriverTest, UnreadableFileIsReportedAndTheDrawGoesOnWithoutIt) {
  base::ScriptedPrompter prompter;
  UseWindow(kAnimation, 1);
  portfolio.window[1].hydrographFlag = 1;
  phases->failingPhase = "ReadHydrographRanges";
  driverState.windowBusy[1] = 1;
  Draw(0);
  EXPECT_EQ(driverState.windowBusy[1], 0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Error reading file /runs/flow.hyd\rInput past end of file");
  EXPECT_EQ(Count(log, "DrawAnimationPlot(0)"), 1);
  EXPECT_EQ(programFlags.reloadData, 0);

  // A Profile renderer that fails before it answers leaves no earlier request to repeat.
  UseWindow(kProfile, 1);
  phases->failingPhase = "DrawProfilesOverlaid";
  driverState.values.redrawRequested = 1;
  log.clear();
  Draw(0);
  EXPECT_EQ(Count(log, "DrawProfilesOverlaid(0)"), 1);
  EXPECT_EQ(prompter.messages.size(), 2u);
}

TEST_F(DriverTest, OtherFailureEndsTheDrawWithAMessageAndEveryWayOutClearsTheBusyFlag) {
  base::ScriptedPrompter prompter;
  UseWindow(kProfile, 1);
  phases->brokenPhase = "DrawYAxis";
  driverState.windowBusy[1] = 1;
  Draw(0);
  EXPECT_EQ(driverState.windowBusy[1], 0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Error drawing plot window 1\rOverflow");
  EXPECT_EQ(Count(log, "DrawAxisTitles(0)"), 0);
  EXPECT_EQ(Count(log, "DrawGridLines(0)"), 0);
  EXPECT_EQ(programFlags.reloadData, 1);

  // The early ends and a complete draw clear the flag too, and the program goes on drawing.
  phases->brokenPhase.clear();
  for (int16_t startingUp : {1, 0}) {
    driverState.windowBusy[1] = 1;
    programFlags.startingUp = startingUp;
    Draw(0);
    EXPECT_EQ(driverState.windowBusy[1], 0);
  }
  EXPECT_EQ(Count(log, "DrawGridLines(0)"), 1);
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
  EXPECT_TRUE(log.empty());
}

std::string RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) return "";
  return process.readAllStandardOutput().toStdString();
}

TEST_F(DriverTest, PrintedWindowIsALandscapePageWithItsText) {
  const auto pdf = std::filesystem::temp_directory_path() / ("driver_printed_window_" + std::to_string(::getpid()) + ".pdf");
  std::filesystem::remove(pdf);
  auto printer = graphics::Surface::ForPrinter({pdf.string(), "", "window 1"});
  EnsureLandscapePrinter(*printer, drawState.printing);
  ASSERT_EQ(drawState.printing.printerLandscape, 1);
  plotDevices.printer = printer.get();
  UseWindow(kTimeSeries, 1);
  phases->printedTitle = "Reservoir Temperature";
  window->Canvas().Box(0, 0, 10, 10, graphics::kBlack, true);
  Draw(1);
  EXPECT_EQ(window->Canvas().Point(5, 5), graphics::kBlack);  // the window itself is not cleared
  EXPECT_EQ(Count(log, "ConfigureWindowMenus"), 0);
  EXPECT_EQ(Count(log, "SetWindowMenuStates"), 1);
  EXPECT_GE(drawState.printing.printerDotScale, 1);
  ASSERT_TRUE(printer->EndDoc());
  plotDevices.printer = nullptr;

  const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
  std::smatch size;
  ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+))"))) << info;
  EXPECT_GT(std::stod(size[1]), std::stod(size[2])) << info;
  const std::string text = RunTool("pdftotext", {QString::fromStdString(pdf.string()), "-"});
  EXPECT_NE(text.find("Reservoir Temperature"), std::string::npos) << text;
  std::filesystem::remove(pdf);
}

}  // namespace
}  // namespace vesk
