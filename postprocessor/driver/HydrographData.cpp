#include "postprocessor/driver/HydrographData.h"

#include <optional>
#include <string>

#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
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
void ReportUnread(const base::Error<Kind>& error, const std::string& what) {
  base::MsgBox("Error reading file " + error.where + "\r" + error.message + "\r" + what, base::MsgButtons::OK,
               base::MsgIcon::Exclamation);
}

std::string EmptyPanel(int window) { return "The hydrograph panel of window " + std::to_string(window) + " is drawn empty."; }

void TakeRanges(PlotWindowSettings& s, const std::optional<HydrographRanges>& ranges) {
  if (!ranges) return;
  if (s.hgXScaleDefault == 1) {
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

bool ReadFilePanel(int window, PlotWindowSettings& s) {
  const auto read = ReadHydrographFile(base::ResolvePath(s.hydrographFile), driverState.dateAxisStartDate,
                                       driverState.dateAxisStartDay);
  if (!read) {
    ReportUnread(read.error(), EmptyPanel(window));
    return false;
  }
  if (read->tokenForm) {
    s.hgTitle = read->title;
    driverState.values.hgFileYTitle = read->yTitle;
  }
  TakeRanges(s, RangesOf(read->points));
  return true;
}

bool ReadTracePanel(int window, PlotWindowSettings& s) {
  DriverValues& v = driverState.values;
  const auto run = FindTraceSetRun(MainItem().itemFolder);
  if (!run) {
    ReportUnread(run.error(), EmptyPanel(window));
    return false;
  }
  const auto dates = ReadRunLogDates(run->runLog, false);
  if (!dates) {
    ReportUnread(dates.error(), EmptyPanel(window));
    return false;
  }
  const auto trace = ReadTraceHydrograph(base::ResolvePath(s.hydrographFile), run->traceNumber);
  if (!trace) {
    ReportUnread(trace.error(), EmptyPanel(window));
    return false;
  }
  s.hgTitle = trace->title;
  v.hgFileYTitle = trace->yTitle;
  v.traceDayList = trace->dayList;
  v.traceValueList = trace->valueList;
  v.traceStartDate = dates->start;
  TakeRanges(s, TraceRanges(v.traceDayList, v.traceValueList, v.traceStartDate));
  return true;
}

}  // namespace

void ReadHydrographData(int window) {
  PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window)];
  DriverValues& v = driverState.values;
  v.hydrographUnread = false;
  v.traceDayList.clear();
  v.traceValueList.clear();
  if (MainItem().itemPlotType != kAnimation || s.hydrographFlag == 0) return;
  if (s.hydrographType == 1) v.hydrographUnread = !ReadFilePanel(window, s);
  if (s.hydrographType == 2) v.hydrographUnread = !ReadTracePanel(window, s);
}

void TakeTraceSetDates(int window) {
  const PortfolioItem& item = MainItem();
  if (item.itemPlotType != kTraces) return;
  const std::string keeps = "Window " + std::to_string(window) + " shows the days of its run.";
  const auto run = FindTraceSetRun(item.itemFolder);
  if (!run) {
    ReportUnread(run.error(), keeps);
    return;
  }
  const auto dates = ReadRunLogDates(run->runLog, true);
  if (!dates) {
    ReportUnread(dates.error(), keeps);
    return;
  }
  const base::CivilDate& start = dates->start;
  const base::CivilDate& end = dates->end;
  DriverValues& v = driverState.values;
  v.dataFirstDay = base::DayOfYear(start);
  v.dataLastDay = v.dataFirstDay +
                  static_cast<double>(base::DaySerial(end.year, end.month, end.day) -
                                      base::DaySerial(start.year, start.month, start.day)) +
                  1;
  driverState.dateAxisStartDate = start;
  driverState.dateAxisStartDay = 1;
}

}  // namespace vesk
