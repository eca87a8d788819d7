/*
 * Test doubles for the plot driver, and the fixture that wires them together. Window placement
 * calls and renderer calls append to one shared log, so a test can check their order against each
 * other. A draw passes the driver a fresh table of recorders, each of which notes its area and the
 * global drawing flags before it throws, answers or prints. Set-up has to come before the window
 * and its items are filled in, because it resets the program state they live in.
 */
#include "tests/postprocessor/driver/DriverFixture.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {
// to_string gives six decimals, so 1200 becomes "1200.000000", then "1200.", then "1200", while
// 0.5 stays "0.5". The decimal point stops the trimming before it reaches the zeros of a whole
// number.
std::string Number(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

std::string RunTool(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  QProcess process;
  process.start(QString::fromStdString(program), list);
  // The limit is in milliseconds. A program that cannot be started also ends here with an empty
  // string; the exit code is not looked at.
  if (!process.waitForFinished(60000)) return "";
  return process.readAllStandardOutput().toStdString();
}

FakePlotWindow::FakePlotWindow(std::vector<std::string>& log)
    : m_log(log), m_canvas(graphics::Surface::ForScreen(640, 400)) {}

void FakePlotWindow::SetTop(double twips) { m_log.push_back("Top=" + Number(twips)); }
void FakePlotWindow::SetLeft(double twips) { m_log.push_back("Left=" + Number(twips)); }
void FakePlotWindow::SetWidth(double twips) { m_log.push_back("Width=" + Number(twips)); }
void FakePlotWindow::SetHeight(double twips) { m_log.push_back("Height=" + Number(twips)); }

Renderer RecordingRenderers::Recorder(const std::string& name) {
  // The lambda keeps `this`, so a table must not outlive its recorder object; the name is copied.
  return [this, name](const RenderArea& area) {
    m_log.push_back(name + "(" + std::to_string(area.device) + ")");
    std::vector<int32_t> items;
    for (const FrameItem& item : area.frame.items) items.push_back(item.slot);
    // Recorded ahead of the throws below, so a failing renderer still shows up in `seen`. The
    // values are positional and must follow the field order of Seen.
    seen.push_back({name, area.window, area.device, area.plotLeft, area.plotRight, area.plotBottom, area.plotTop,
                    area.marginLeft, area.marginBottom, area.legendRows, area.mainItem, items,
                    area.surface.ScaleLeft(), driverState.windowBusy[static_cast<size_t>(area.window)],
                    driverState.cancelDrawing});
    if (name == failingName) throw PlotDrawError("/runs/lake.w2p", "Input past end of file");
    if (name == brokenName) throw std::runtime_error("Overflow");
    RenderResult result;
    if (name == "DrawProfilesOverlaid" || name == "DrawProfilesSeparated") {
      // Both profile renderers share this countdown: starting from 2, successive calls answer 1,
      // 1, 0, and later ones stay at 0.
      result.redrawRequested = repeatRequests-- > 0 ? 1 : 0;
    }
    if (name == "DrawAnimationPlot") result = answer;
    if (name == "DrawTimeSeriesPlot" && area.device != 0 && !printedTitle.empty()) {
      // A third of the way across: edges 0 and 90 put X at 30.
      area.surface.SetCurrentX(area.plotLeft + (area.plotRight - area.plotLeft) / 3);
      area.surface.SetCurrentY(area.plotTop);
      PrintTextBitmap(CurrentPrinterText(), printedTitle, area.plotLeft, area.plotRight, area.plotBottom,
                      area.plotTop);
    }
    return result;
  };
}

// The strings are what the log shows and what Recorder compares against, so renaming one here
// means changing it there and in the tests. The two zone plots are logged as DrawZonePlot0 and
// DrawZonePlot1.
Renderers RecordingRenderers::Table() {
  return Renderers{.profilesOverlaid = Recorder("DrawProfilesOverlaid"),
                   .profilesSeparated = Recorder("DrawProfilesSeparated"),
                   .timeSeries = Recorder("DrawTimeSeriesPlot"),
                   .damReleases = Recorder("DrawDamReleasesPlot"),
                   .timeDepth = Recorder("DrawTimeDepthPlot"),
                   .animation = Recorder("DrawAnimationPlot"),
                   .animationFrame = Recorder("DrawAnimationFrame"),
                   .zoneVolume = Recorder("DrawZonePlot0"),
                   .avgConst = Recorder("DrawZonePlot1"),
                   .traces = Recorder("DrawTracesPlot"),
                   .colorLegend = Recorder("DrawColorLegend"),
                   .limitingFactorLegend = Recorder("DrawLimitingFactorLegend"),
                   .colorVectorLegend = Recorder("DrawColorVectorLegend"),
                   .velocityVectorOverlay = Recorder("DrawVelocityVectors"),
                   .modelGridOverlay = Recorder("DrawModelGrid")};
}

void DriverTest::SetUp() {
  forms::EnsureApplication();
  // Must precede the assignments below, which write to the same global state.
  ResetProgramState();
  window = std::make_unique<FakePlotWindow>(log);
  renderers = std::make_unique<RecordingRenderers>(log);
  modal = std::make_unique<forms::ModalScript>();
  report = std::make_unique<dialogs::frmcheck>();
  // A borrowed pointer; the fixture keeps ownership of the window.
  plotDevices.currentPlotForm = window.get();
  programFlags.currentWindow = 1;
  programFlags.reloadData = 1;
  colorScale.exactGreyLevels = 256;  // a display with no colour-depth warning
}

void DriverTest::TearDown() {
  report.reset();
  modal.reset();
  ResetProgramState();
}

// The table is rebuilt for each draw but its recorders share one object, so `seen` accumulates and
// a changed failingName takes effect on the next draw.
void DriverTest::Draw(int device) { base::ShowMessages(DrawPlotWindow(device, *report, renderers->Table())); }

void DriverTest::UseWindow(int16_t type, int items) {
  PlotWindowSettings& w = portfolio.window[1];
  w.windowType = type;
  w.windowTop = 1200;
  w.windowLeft = 300;
  w.windowWidth = 9600;
  w.windowHeight = 6000;
  w.xMin = 0;
  w.xMax = 100;
  w.yMin = 0;
  w.yMax = 10;
  w.xScaleDefault = 0;
  w.yScaleDefault = 0;
  w.showLegend = 0;
  portfolio.itemCount = static_cast<int16_t>(items);
  // Items and run headers are numbered from 1, and item i pairs with header i.
  for (int i = 1; i <= items; ++i) {
    PortfolioItem& item = portfolio.item[static_cast<size_t>(i)];
    item.itemWindow = 1;
    item.itemPlotType = type;
    item.itemModelType = kPlotFileRun;
    item.itemFileVariant = 1;
    item.itemBranch = 1;
    item.itemStartDate = base::CivilDate{2001, 4, 1};
    RunHeader& run = runs.runHeader[static_cast<size_t>(i)];
    // Day 91 of 2001 is 1 April (31 + 28 + 31 + 1), matching the item's start date.
    run.runTimes[kFirstDayColumn] = 91;
    run.runTimes[kEndDayColumn] = 300;
  }
}

// Matches whole entries, so a renderer is counted with its device, as in "DrawTracesPlot(0)".
int DriverTest::Count(const std::vector<std::string>& calls, const std::string& name) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

}  // namespace vesk
