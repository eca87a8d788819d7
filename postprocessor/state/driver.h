#pragma once
// State of the plot driver: the driver values that survive between calls and that the renderers
// read, and the per-window flags the driver keeps.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/Calendar.h"
#include "postprocessor/portfolio/PlotElements.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

// The driver's working values; a value a call does not set keeps the previous call's.
struct DriverValues {
  int32_t mainItem = 0;
  int32_t itemsInWindow = 0;
  int16_t americanUnitsRun = 0;
  double dataBottom = 0, dataTop = 0;
  double dataFirstDay = 0, dataLastDay = 0;
  double dataNear = 0, dataFar = 0;
  double marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  double plotLeft = 0, plotRight = 0, plotBottom = 0, plotTop = 0;
  double mirrorLeft = 0, mirrorRight = 0;
  int32_t legendRows = 0;
  int16_t redrawRequested = 0;
  std::string hgFileYTitle;
  // The trace hydrograph of a panel: its day list and the values of the run's trace (tokens
  // separated by blanks), and the start of the trace run the dates count from.
  std::string traceDayList, traceValueList;
  base::CivilDate traceStartDate;
  // The panel's data could not be read in this draw: the panel is drawn empty, the file not read
  // again.
  bool hydrographUnread = false;
  int16_t dateAxisTwoRows = 0;
  std::string dateAxisTitle = "Date";
};

struct DriverState {
  DriverValues values;
  base::Array1<int16_t> windowPlotted{kPlotWindows};
  base::Array1<double> windowAnimationDrawn{kPlotWindows};
  // While a window is busy every plot-window command returns at once; Esc then sets
  // cancelDrawing and the drawing routine that runs stops.
  base::Array1<int16_t> windowBusy{kPlotWindows};
  int16_t cancelDrawing = 0;
  // Turns the model days of the date axes into dates: day dateAxisStartDay is dateAxisStartDate.
  base::CivilDate dateAxisStartDate;
  double dateAxisStartDay = 0;
};

inline DriverState driverState;
inline const StateReset driverStateReset{driverState};

}  // namespace vesk
