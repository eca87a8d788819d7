/*
 * Lets the user pick one output time of an item's run and stores it as one of the item's plot
 * options. Both entry points go through SetupTimeDialog and differ in the option edited and in
 * whether the all-pages box shows. It lists the days from the run header, preselects the current
 * one, shows the dialog and flags the data for reloading.
 */
#include "postprocessor/dialogs/TimeDialogSetup.h"

#include "postprocessor/dialogs/TimeSelection.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

bool SetupTimeDialog(dialogs::frmtime& form, int item, int option, bool showAllPages) {
  const auto si = static_cast<size_t>(item);
  PortfolioItem& it = portfolio.item[si];
  const bool plotFile = it.itemModelType == kPlotFileRun;
  if (!plotFile && it.itemModelType != kCommandFileRun) return false;
  TimeDialogState& t = timeSelection.times;
  // The dialog state is shared between openings, so an earlier run's date base is cleared here;
  // only a plot file sets its own below.
  t.timeDialogValue = kNoDateBase;
  const double current = it.itemPlotOptions[static_cast<size_t>(option)].Number();
  const auto& times = runs.runHeader[si].runTimes;
  const double first = times[kFirstDayColumn], last = times[kEndDayColumn];
  const double interval = plotFile ? times[kIntervalDaysColumn] + times[kIntervalHoursColumn] / 24
                                   : times[kCommandRunIntervalColumn];
  // A plot file's list takes one more time up to a quarter interval beyond its last day.
  if (!ListOutputTimes(first, last, interval, plotFile ? interval / 4 : 0)) return false;
  // With whole-day entries and interval 1, a stored day 5.2 selects day 5, while 5.4 is near no
  // entry and selects the first.
  const int32_t preselected = PreselectTimeIndex(t, current, interval / 4);
  if (plotFile) {
    t.timeDialogStartDate = it.itemStartDate;
    t.timeDialogValue = first;
  }
  form.chktime.SetValue(0);
  form.chktime.SetVisible(showAllPages);
  ShowTimeDialog(form, last, current, preselected, true);
  form.chktime.SetVisible(false);
  it.itemPlotOptions[static_cast<size_t>(option)] = t.outputTimes[t.selectedTimeIndex];
  programFlags.reloadData = 1;
  return true;
}

}  // namespace

bool SetupTimeDialogStart(dialogs::frmtime& form, int item) { return SetupTimeDialog(form, item, 1, true); }

bool SetupTimeDialogLegend(dialogs::frmtime& form, int item) { return SetupTimeDialog(form, item, 2, false); }

}  // namespace vesk
