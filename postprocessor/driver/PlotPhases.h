#pragma once
// The phases of a window's draw that other modules provide: the window menus, the axes, titles
// and legends, the hydrograph panel, the renderers of the plot types and the grid lines. The
// driver calls them in its fixed order; each does nothing until its module installs its own.
// A phase that fails to read a file throws PlotDrawError; the driver reports it and goes on
// running.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace vesk {

class PlotDrawError : public std::runtime_error {
 public:
  PlotDrawError(std::string file, const std::string& message)
      : std::runtime_error(message), m_file(std::move(file)) {}
  const std::string& file() const { return m_file; }

 private:
  std::string m_file;
};

class PlotPhases {
 public:
  virtual ~PlotPhases() = default;

  // Menus by plot type: the first part on every call, the rest on the screen only.
  virtual void SetWindowMenuStates(int /*window*/) {}
  virtual void ConfigureWindowMenus(int /*window*/) {}
  // Default zone-criteria legend text.
  virtual void SetDefaultCriteriaLegend(int /*window*/) {}
  // Compares the window's main item with its difference run (read into slot 61) as a draw does,
  // with showCompatibilityReport 0 so that the report shows for errors only; a mismatch clears the
  // window's differenceFlag.
  virtual void CheckRunCompatibility(int /*mainItem*/) {}
  // The time range of a Traces window's first item from its trace set.
  virtual void ReadTraceSetDates(int /*mainItem*/) {}
  // Hydrograph file, ranges and scales of an Animation window with a hydrograph panel.
  virtual void ReadHydrographRanges(int /*device*/) {}
  virtual void SetAutomaticScales(int /*device*/) {}
  virtual void DrawXAxis(int /*device*/) {}
  virtual void DrawVelocityAxis(int /*device*/) {}
  virtual void DrawYAxis(int /*device*/) {}
  virtual void DrawAxisTitles(int /*device*/) {}
  virtual void DrawPlotTitleAndLegends(int /*device*/) {}
  virtual void DrawHydrographPanel(int /*device*/) {}

  // Renderers, with the driver's values by reference as they are passed on.
  virtual void DrawProfilesOverlaid(int32_t& /*legendRows*/, int16_t& redrawRequested, int /*device*/) {
    redrawRequested = 0;
  }
  virtual void DrawProfilesSeparated(int32_t& /*legendRows*/, int16_t& redrawRequested, int /*device*/) {
    redrawRequested = 0;
  }
  virtual void DrawTimeSeriesPlot(int32_t& /*legendRows*/, int /*device*/, double& /*plotLeft*/,
                                  double& /*plotRight*/, double& /*plotBottom*/, double& /*plotTop*/) {}
  virtual void DrawDamReleasesPlot(int32_t& /*legendRows*/, int /*device*/, double& /*plotLeft*/,
                                   double& /*plotRight*/, double& /*plotBottom*/, double& /*plotTop*/) {}
  virtual void DrawTimeDepthPlot(int32_t& /*legendRows*/, int /*device*/, double& /*plotLeft*/,
                                 double& /*plotRight*/, double& /*plotBottom*/, double& /*plotTop*/) {}
  virtual void DrawAnimationPlot(int32_t& /*legendRows*/, int /*device*/, double& /*plotLeft*/,
                                 double& /*plotRight*/, double& /*plotBottom*/, double& /*plotTop*/,
                                 int32_t& /*item*/) {}
  virtual void DrawAnimationFrame() {}
  virtual void DrawZonePlot(int32_t& /*legendRows*/, int /*device*/, double& /*plotLeft*/,
                            double& /*plotRight*/, double& /*plotBottom*/, double& /*plotTop*/,
                            int /*kind*/) {}
  virtual void DrawTracesPlot(int32_t& /*legendRows*/, int /*device*/, double& /*plotLeft*/,
                              double& /*plotRight*/, double& /*plotBottom*/, double& /*plotTop*/) {}
  virtual void SetDefaultBands(int32_t /*item*/) {}
  virtual void DrawGridLines(int /*device*/) {}
};

}  // namespace vesk
