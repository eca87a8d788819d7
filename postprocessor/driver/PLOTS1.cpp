#include "postprocessor/driver/PLOTS1.h"

#include <exception>
#include <string>

#include "platform/base/Prompt.h"
#include "postprocessor/driver/FileVariants.h"
#include "postprocessor/driver/PlotArea.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/driver/WindowPlacement.h"
#include "postprocessor/editor/EditorState.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/run_header.h"

namespace vesk {

namespace {

void ReportDrawFailure(const std::string& message) {
  base::MsgBox(message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
}

// Runs one phase; a file it cannot read is reported and the draw goes on without that element.
template <class Phase>
void RunPhase(Phase&& phase) {
  try {
    phase();
  } catch (const PlotDrawError& e) {
    ReportDrawFailure("Error reading file " + e.file() + "\r" + e.what());
  }
}

// Clears the window's busy flag however the draw ends.
class BusyFlagGuard {
 public:
  explicit BusyFlagGuard(size_t window) : m_window(window) {}
  ~BusyFlagGuard() { driverState.windowBusy[m_window] = 0; }
  BusyFlagGuard(const BusyFlagGuard&) = delete;
  BusyFlagGuard& operator=(const BusyFlagGuard&) = delete;

 private:
  size_t m_window;
};

// The date origin of the window's first item.
void TakeDateOrigin(int w) {
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    if (portfolio.item[static_cast<size_t>(i)].itemWindow != w) continue;
    driverState.values.mainItem = i;
    driverState.dateAxisStartDate = portfolio.item[static_cast<size_t>(i)].itemStartDate;
    driverState.dateAxisStartDay = runs.runHeader[static_cast<size_t>(i)].runTimes[kFirstDayColumn];
    return;
  }
}

// The frame of the plot area, drawn again over the curves on the screen.
void RedrawFrame(int device, const PlotWindowSettings& settings) {
  if (device != 0) return;
  graphics::Surface* window = DeviceSurface(0);
  window->Box(settings.xMin, settings.yMin, settings.xMax, settings.yMax, graphics::PaletteColor(0), false);
}

void Dispatch(int w, int device, PlotPhases& phases) {
  PlotWindowSettings& settings = portfolio.window[static_cast<size_t>(w)];
  DriverValues& v = driverState.values;
  const int16_t type = settings.windowType;
  const bool resizePending = plotCommand.windowResizePending[static_cast<size_t>(w)] != 0;
  PlotScales& scales = driverState.scales;
  const size_t sw = static_cast<size_t>(w);
  PlotWindowTarget* form = plotDevices.currentPlotForm;

  if (type == kTimeSeries && !resizePending) {
    RunPhase([&] {
      phases.DrawTimeSeriesPlot(v.legendRows, device, v.plotLeft, v.plotRight, v.plotBottom, v.plotTop);
    });
    RedrawFrame(device, settings);
  }
  if (type == kDamReleases && !resizePending) {
    RunPhase([&] {
      phases.DrawDamReleasesPlot(v.legendRows, device, v.plotLeft, v.plotRight, v.plotBottom, v.plotTop);
    });
    RedrawFrame(device, settings);
  }
  if (type == kAnimation) {
    if (settings.colorType == 1) RunPhase([&] { phases.SetDefaultBands(v.mainItem); });
    if (portfolio.item[static_cast<size_t>(v.mainItem)].itemFileVariant == kRvv1Variant) {
      for (const char* menu : {"cmdsuper", "doubling", "Smoothing", "cmdvel"}) form->SetMenuVisible(menu, false);
    }
    if (plotCommand.redrawSameFrame == 0) {
      RunPhase([&] {
        phases.DrawAnimationPlot(v.legendRows, device, v.plotLeft, v.plotRight, v.plotBottom,
                                 v.plotTop, v.mainItem);
      });
    } else {
      driverState.hgTimeMarkerX[sw] = -999;
      RunPhase([&] { phases.DrawAnimationFrame(); });
    }
  }
  if (type == kTimeDepth && !resizePending) {
    RunPhase([&] {
      phases.DrawTimeDepthPlot(v.legendRows, device, v.plotLeft, v.plotRight, v.plotBottom, v.plotTop);
    });
    RedrawFrame(device, settings);
  }
  // The grid lines of a mirrored Animation window run in the mirrored rectangle; the Scale calls
  // go to the window whatever the device.
  const bool mirrored = type == kAnimation && settings.orientation == 1;
  if (mirrored) {
    v.plotLeft = scales.windowAltScale[sw][1];
    v.plotRight = scales.windowAltScale[sw][2];
    form->Canvas().SetScale(v.plotRight, v.plotTop, v.plotLeft, v.plotBottom);
  }
  RunPhase([&] { phases.DrawGridLines(device); });
  if (mirrored) {
    v.plotLeft = scales.windowScale[sw][1];
    v.plotRight = scales.windowScale[sw][2];
    form->Canvas().SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
  }
  if (type == kZoneVolume && !resizePending) {
    RunPhase([&] {
      phases.DrawZonePlot(v.legendRows, device, v.plotLeft, v.plotRight, v.plotBottom, v.plotTop, 0);
    });
    RedrawFrame(device, settings);
  }
  if (type == kAvgConst && !resizePending) {
    RunPhase([&] {
      phases.DrawZonePlot(v.legendRows, device, v.plotLeft, v.plotRight, v.plotBottom, v.plotTop, 1);
    });
    RedrawFrame(device, settings);
  }
  if (type == kTraces && !resizePending) {
    RunPhase([&] {
      phases.DrawTracesPlot(v.legendRows, device, v.plotLeft, v.plotRight, v.plotBottom, v.plotTop);
    });
    RedrawFrame(device, settings);
  }
}

// One call from entry to done; returns early at the two early ends and when no plot area can be
// laid out.
void DrawWindowPhases(int w, int device) {
  PlotWindowTarget& form = *plotDevices.currentPlotForm;
  PlotPhases& phases = CurrentPlotPhases();
  PlotWindowSettings& settings = portfolio.window[static_cast<size_t>(w)];
  DriverValues& v = driverState.values;
  const size_t sw = static_cast<size_t>(w);

  driverState.windowPlotted[sw] = 1;
  driverState.windowAnimationDrawn[sw] = 0;
  v.hgFileYTitle.clear();
  TakeDateOrigin(w);
  form.HideSubPlotBoxes();
  RunPhase([&] { phases.SetWindowMenuStates(w); });

  for (;;) {
    PlaceWindow(w, form);
    if (device == 0) {
      form.Canvas().Cls();
      form.Canvas().SetDrawStyle(graphics::kDrawSolid);
      if (programFlags.startingUp == 1) return;
      RunPhase([&] { phases.ConfigureWindowMenus(w); });
    }
    ApplyWindowFont(w, form.Canvas());
    RunPhase([&] { phases.SetDefaultCriteriaLegend(w); });
    if (device != 0) SetUpPrinter(*plotDevices.printer, WorkCanvas(), drawState.printing);
    CountWindowItems(w);
    if (!TakeFirstItem(w, phases)) return;
    SetPlotMargins(w, device);
    if (settings.windowType == kAnimation && settings.hydrographFlag != 0) {
      RunPhase([&] { phases.ReadHydrographRanges(device); });
    }
    RunPhase([&] { phases.SetAutomaticScales(device); });
    if (!SetPlotArea(w, device)) return;
    if (settings.hydrographFlag != 2) RunPhase([&] { phases.DrawXAxis(device); });
    RunPhase([&] { phases.DrawVelocityAxis(device); });
    RunPhase([&] { phases.DrawYAxis(device); });
    RunPhase([&] { phases.DrawAxisTitles(device); });
    RunPhase([&] { phases.DrawPlotTitleAndLegends(device); });
    if (settings.windowType == kAnimation && settings.hydrographFlag != 0) {
      RunPhase([&] { phases.DrawHydrographPanel(device); });
    }
    if (settings.windowType != kProfile) break;
    form.SetMenuVisible("cmddata", true);
    // A renderer that fails before it answers must not leave an earlier request to repeat.
    v.redrawRequested = 0;
    if (settings.multiplotFlag == 0) {
      RunPhase([&] { phases.DrawProfilesOverlaid(v.legendRows, v.redrawRequested, device); });
    } else if (settings.multiplotFlag == 1) {
      RunPhase([&] { phases.DrawProfilesSeparated(v.legendRows, v.redrawRequested, device); });
    }
    if (v.redrawRequested != 1) break;
  }
  Dispatch(w, device, phases);
  programFlags.reloadData = 0;
}

}  // namespace

void DrawPlotWindow(int& device) {
  const int w = programFlags.currentWindow;
  if (w < 1 || w > kPlotWindows || plotDevices.currentPlotForm == nullptr) return;
  BusyFlagGuard busy(static_cast<size_t>(w));
  if (device != 0 && plotDevices.printer == nullptr) {
    ReportDrawFailure("There is no printer to print on.");
    return;
  }
  try {
    DrawWindowPhases(w, device);
  } catch (const PlotDrawError& e) {
    ReportDrawFailure("Error reading file " + e.file() + "\r" + e.what());
  } catch (const std::exception& e) {
    ReportDrawFailure(std::string("Error drawing plot window ") + std::to_string(w) + "\r" + e.what());
  }
}

}  // namespace vesk
