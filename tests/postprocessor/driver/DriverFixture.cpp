#include "tests/postprocessor/driver/DriverFixture.h"

#include <algorithm>
#include <stdexcept>

#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/run_header.h"

namespace vesk {

namespace {
std::string Number(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

FakePlotWindow::FakePlotWindow(std::vector<std::string>& log)
    : m_log(log), m_canvas(graphics::Surface::ForScreen(640, 400)) {}

void FakePlotWindow::SetTop(double twips) { m_log.push_back("Top=" + Number(twips)); }
void FakePlotWindow::SetLeft(double twips) { m_log.push_back("Left=" + Number(twips)); }
void FakePlotWindow::SetWidth(double twips) { m_log.push_back("Width=" + Number(twips)); }
void FakePlotWindow::SetHeight(double twips) { m_log.push_back("Height=" + Number(twips)); }
void FakePlotWindow::SetMenuVisible(const std::string& name, bool visible) {
  m_log.push_back(name + (visible ? " shown" : " hidden"));
}

void RecordingPhases::Log(const std::string& name, int device) {
  m_log.push_back(name + "(" + std::to_string(device) + ")");
  if (name == failingPhase) throw PlotDrawError("/runs/flow.hyd", "Input past end of file");
  if (name == brokenPhase) throw std::runtime_error("Overflow");
}

void RecordingPhases::CheckRunCompatibility(int item) {
  m_log.push_back("CheckRunCompatibility(" + std::to_string(item) + ")");
  runs.runHeader[kEditSlot].runTimes[kEndDayColumn] = differenceRunLastDay;
  if (mismatchDifferenceRun) portfolio.window[1].differenceFlag = 0;
}

void RecordingPhases::DrawPlotTitleAndLegends(int device) {
  Log("DrawPlotTitleAndLegends", device);
  if (device == 0 || printedTitle.empty()) return;
  graphics::Surface& printer = *plotDevices.printer;
  const auto& scale = driverState.scales.windowScale[1];
  printer.SetCurrentX(scale[1] + (scale[2] - scale[1]) / 3);
  printer.SetCurrentY(scale[4]);
  PrintTextBitmap(CurrentPrinterText(), printedTitle, scale[1], scale[2], scale[3], scale[4]);
}

void RecordingPhases::DrawProfilesOverlaid(int32_t&, int16_t& redrawRequested, int d) {
  Log("DrawProfilesOverlaid", d);
  redrawRequested = repeatRequests-- > 0 ? 1 : 0;
}

void RecordingPhases::DrawProfilesSeparated(int32_t&, int16_t& redrawRequested, int d) {
  Log("DrawProfilesSeparated", d);
  redrawRequested = repeatRequests-- > 0 ? 1 : 0;
}

void RecordingPhases::DrawAnimationPlot(int32_t&, int d, double&, double&, double&, double&,
                                        int32_t& item) {
  Log("DrawAnimationPlot", d);
  m_log.push_back("item " + std::to_string(item));
}

void RecordingPhases::DrawZonePlot(int32_t&, int d, double&, double&, double&, double&, int kind) {
  Log("DrawZonePlot" + std::to_string(kind), d);
}

void RecordingPhases::DrawGridLines(int d) {
  Log("DrawGridLines", d);
  gridScaleLeft = plotDevices.currentPlotForm->Canvas().ScaleLeft();
}

void DriverTest::SetUp() {
  ResetProgramState();
  window = std::make_unique<FakePlotWindow>(log);
  phases = std::make_unique<RecordingPhases>(log);
  plotDevices.currentPlotForm = window.get();
  plotDevices.phases = phases.get();
  programFlags.currentWindow = 1;
  programFlags.reloadData = 1;
}

void DriverTest::TearDown() { ResetProgramState(); }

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
  w.showLegend = 0;
  portfolio.itemCount = static_cast<int16_t>(items);
  for (int i = 1; i <= items; ++i) {
    PortfolioItem& item = portfolio.item[static_cast<size_t>(i)];
    item.itemWindow = 1;
    item.itemPlotType = type;
    item.itemModelType = kPlotFileRun;
    item.itemFileVariant = 1;
    item.itemBranch = 1;
    item.itemStartDate = base::CivilDate{2001, 4, 1};
    RunHeader& run = runs.runHeader[static_cast<size_t>(i)];
    run.runTimes[kFirstDayColumn] = 91;
    run.runTimes[kEndDayColumn] = 300;
  }
}

int DriverTest::Count(const std::vector<std::string>& calls, const std::string& name) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

}  // namespace vesk
