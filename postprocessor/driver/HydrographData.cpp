/*
 * Reads the files behind a hydrograph panel or a trace set before anything is drawn, and leaves
 * titles, scales and dates in the window's settings and in driverState. The two panel readers
 * return false after adding one message, and ReadHydrographData turns that into hydrographUnread,
 * which makes the panel skip its curve. Points of a hydrograph file are used for their ranges and
 * then dropped, while the lists of a trace stay in driverState for the draw.
 */
#include "postprocessor/driver/HydrographData.h"

#include <optional>
#include <string>

#include "platform/base/Path.h"
#include "platform/base/Message.h"
#include "postprocessor/draw/AxisSteps.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/portfolio/HydrographFile.h"
#include "postprocessor/portfolio/TraceSet.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"

namespace vesk {

namespace {

constexpr int kPanelXSteps = 10;
constexpr int kPanelYSteps = 5;

template <class Kind>
base::MessageRequest Unread(const base::Error<Kind>& error, const std::string& what) {
  return base::Warning("Error reading file " + error.where + "\r" + error.message + "\r" + what);
}

std::string EmptyPanel(int window) { return "The hydrograph panel of window " + std::to_string(window) + " is drawn empty."; }

void TakeRanges(PlotWindowSettings& s, const std::optional<HydrographRanges>& ranges) {
  if (!ranges) return;
  if (s.hgXScaleDefault == 1) {
    // NiceAxisScale rewrites the limits and fills in the step through its arguments, so it works
    // on local floats that are copied back afterwards.
    float min = static_cast<float>(ranges->minDay), max = static_cast<float>(ranges->maxDay), step = 0;
    NiceAxisScale(min, max, kPanelXSteps, step);
    s.hgXMin = min;
    s.hgXMax = max;
    s.hgXStep = step;
  }
  if (s.hgYScaleDefault == 1) {
    float min = static_cast<float>(ranges->minValue), max = static_cast<float>(ranges->maxValue), step = 0;
    NiceAxisScale(min, max, kPanelYSteps, step);
    s.hgYMin = min;
    s.hgYMax = max;
    s.hgYStep = step;
  }
}

bool ReadFilePanel(int window, PlotWindowSettings& s, base::Messages& messages) {
  // The start date and day of the date axis go into the reading, so they must be set before this
  // runs.
  const auto read = ReadHydrographFile(base::ResolvePath(s.hydrographFile), driverState.dateAxisStartDate,
                                       driverState.dateAxisStartDay);
  if (!read) {
    messages.push_back(Unread(read.error(), EmptyPanel(window)));
    return false;
  }
  // A fixed-column file changes no title here; its first line is taken up later, when the curve is
  // drawn.
  if (read->tokenForm) {
    s.hgTitle = read->title;
    driverState.values.hgFileYTitle = read->yTitle;
  }
  TakeRanges(s, RangesOf(read->points));
  return true;
}

bool ReadTracePanel(int window, PlotWindowSettings& s, base::Messages& messages) {
  DriverValues& v = driverState.values;
  const auto run = FindTraceSetRun(MainItem().itemFolder);
  if (!run) {
    messages.push_back(Unread(run.error(), EmptyPanel(window)));
    return false;
  }
  const auto dates = ReadRunLogDates(run->runLog, false);
  if (!dates) {
    messages.push_back(Unread(dates.error(), EmptyPanel(window)));
    return false;
  }
  const auto trace = ReadTraceHydrograph(base::ResolvePath(s.hydrographFile), run->traceNumber);
  if (!trace) {
    messages.push_back(Unread(trace.error(), EmptyPanel(window)));
    return false;
  }
  // Nothing is stored until all three reads have succeeded, so a failure leaves the title and
  // scales as they were and the trace lists empty.
  s.hgTitle = trace->title;
  v.hgFileYTitle = trace->yTitle;
  v.traceDayList = trace->dayList;
  v.traceValueList = trace->valueList;
  v.traceStartDate = dates->start;
  TakeRanges(s, TraceRanges(v.traceDayList, v.traceValueList, v.traceStartDate));
  return true;
}

}  // namespace

base::Messages ReadHydrographData(int window) {
  PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window)];
  DriverValues& v = driverState.values;
  // Cleared before the early return, so that a window without a panel does not inherit the flag or
  // the trace of the window handled before it.
  v.hydrographUnread = false;
  v.traceDayList.clear();
  v.traceValueList.clear();
  base::Messages messages;
  if (MainItem().itemPlotType != kAnimation || s.hydrographFlag == 0) return messages;
  if (s.hydrographType == 1) v.hydrographUnread = !ReadFilePanel(window, s, messages);
  if (s.hydrographType == 2) v.hydrographUnread = !ReadTracePanel(window, s, messages);
  return messages;
}

std::optional<base::MessageRequest> TakeTraceSetDates(int window) {
  const PortfolioItem& item = MainItem();
  if (item.itemPlotType != kTraces) return std::nullopt;
  const std::string keeps = "Window " + std::to_string(window) + " shows the days of its run.";
  const auto run = FindTraceSetRun(item.itemFolder);
  if (!run) return Unread(run.error(), keeps);
  const auto dates = ReadRunLogDates(run->runLog, true);
  if (!dates) return Unread(dates.error(), keeps);
  const base::CivilDate& start = dates->start;
  const base::CivilDate& end = dates->end;
  DriverValues& v = driverState.values;
  v.dataFirstDay = base::DayOfYear(start);
  // A run from 10 to 20 January gives days 10 to 21. The difference is taken between day serials,
  // so it also holds across a year's end: 30 December of a 365-day year to 2 January gives 364 to
  // 368.
  v.dataLastDay = v.dataFirstDay +
                  static_cast<double>(base::DaySerial(end.year, end.month, end.day) -
                                      base::DaySerial(start.year, start.month, start.day)) +
                  1;
  driverState.dateAxisStartDate = start;
  driverState.dateAxisStartDay = 1;
  return std::nullopt;
}

}  // namespace vesk
