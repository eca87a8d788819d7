#pragma once
// A plot window and a set of phases that record what the driver asks of them, over a program
// state reset before each case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "postprocessor/driver/PlotDevices.h"

namespace vesk {

class FakePlotWindow : public PlotWindowTarget {
 public:
  explicit FakePlotWindow(std::vector<std::string>& log);
  graphics::Surface& Canvas() override { return *m_canvas; }
  void SetTop(double twips) override;
  void SetLeft(double twips) override;
  void SetWidth(double twips) override;
  void SetHeight(double twips) override;
  void HideSubPlotBoxes() override { m_log.push_back("HideSubPlotBoxes"); }
  void HideMapHolder() override { m_log.push_back("HideMapHolder"); }
  void SetMenuVisible(const std::string& name, bool visible) override;
  void Show() override { m_log.push_back("Show"); }
  void Hide() override { m_log.push_back("Hide"); }

 private:
  std::vector<std::string>& m_log;
  std::unique_ptr<graphics::Surface> m_canvas;
};

class RecordingPhases : public PlotPhases {
 public:
  explicit RecordingPhases(std::vector<std::string>& log) : m_log(log) {}
  void SetWindowMenuStates(int) override { m_log.push_back("SetWindowMenuStates"); }
  void ConfigureWindowMenus(int) override { m_log.push_back("ConfigureWindowMenus"); }
  void SetDefaultCriteriaLegend(int) override { m_log.push_back("SetDefaultCriteriaLegend"); }
  void CheckRunCompatibility(int item) override;
  void ReadTraceSetDates(int) override { m_log.push_back("ReadTraceSetDates"); }
  void ReadHydrographRanges(int d) override { Log("ReadHydrographRanges", d); }
  void SetAutomaticScales(int d) override { Log("SetAutomaticScales", d); }
  void DrawXAxis(int d) override { Log("DrawXAxis", d); }
  void DrawVelocityAxis(int d) override { Log("DrawVelocityAxis", d); }
  void DrawYAxis(int d) override { Log("DrawYAxis", d); }
  void DrawAxisTitles(int d) override { Log("DrawAxisTitles", d); }
  void DrawPlotTitleAndLegends(int d) override;
  void DrawHydrographPanel(int d) override { Log("DrawHydrographPanel", d); }
  void DrawProfilesOverlaid(int32_t&, int16_t& redrawRequested, int d) override;
  void DrawProfilesSeparated(int32_t&, int16_t& redrawRequested, int d) override;
  void DrawTimeSeriesPlot(int32_t&, int d, double&, double&, double&, double&) override {
    Log("DrawTimeSeriesPlot", d);
  }
  void DrawDamReleasesPlot(int32_t&, int d, double&, double&, double&, double&) override {
    Log("DrawDamReleasesPlot", d);
  }
  void DrawTimeDepthPlot(int32_t&, int d, double&, double&, double&, double&) override {
    Log("DrawTimeDepthPlot", d);
  }
  void DrawAnimationPlot(int32_t&, int d, double&, double&, double&, double&, int32_t& item) override;
  void DrawAnimationFrame() override { m_log.push_back("DrawAnimationFrame"); }
  void DrawZonePlot(int32_t&, int d, double&, double&, double&, double&, int kind) override;
  void DrawTracesPlot(int32_t&, int d, double&, double&, double&, double&) override {
    Log("DrawTracesPlot", d);
  }
  void SetDefaultBands(int32_t) override { m_log.push_back("SetDefaultBands"); }
  void DrawGridLines(int d) override;

  int repeatRequests = 0;          // passes the Profile renderer asks for again
  bool mismatchDifferenceRun = false;
  double differenceRunLastDay = 0;
  std::string failingPhase;        // throws PlotDrawError from this phase
  std::string brokenPhase;         // throws another error from this phase
  std::string printedTitle;        // printed by the title phase on the printer
  double gridScaleLeft = 0;        // the window's ScaleLeft while the grid lines are drawn

 private:
  void Log(const std::string& name, int device);
  std::vector<std::string>& m_log;
};

// A used window 1 of the given type with axes 0..100 by 0..10 and `items` items of a plot-file
// run; the window and phases are installed as the current ones.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void UseWindow(int16_t type, int items);
  static int Count(const std::vector<std::string>& calls, const std::string& name);

  std::vector<std::string> log;
  std::unique_ptr<FakePlotWindow> window;
  std::unique_ptr<RecordingPhases> phases;
};

}  // namespace vesk
