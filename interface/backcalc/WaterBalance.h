#pragma once
// The back-calculated inflow: a reservoir's daily total inflow is what flowed out that day plus
// what the reservoir gained in storage, the storage taken from the volume-elevation table at the
// day's first and last midnight. The three time series are reduced to days first; the result is
// the fixed-column table of backcalc.out.txt, as lines.
#include <optional>
#include <string>
#include <vector>

#include "interface/modelfiles/RunError.h"
#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace tez {

// How a back-calculation stops short: a message box of its own (Warning with the exclamation
// icon, Plain with none), or a numbered error that the caller reports with the step it arose in.
enum class StopBox { Warning, Plain, Numbered };
struct BackCalcStop {
  StopBox box = StopBox::Warning;
  RunError error;  // Numbered only
};
// The message of Warning and Plain is the box's text; of Numbered, ErrorText(error).
template <class T>
using BackCalcResult = base::Result<T, BackCalcStop>;
base::Error<BackCalcStop> StopWith(StopBox box, std::string message);
base::Error<BackCalcStop> StopWith(const RunError& error);

// The volume-elevation curve, metres and millions of cubic metres, highest elevation first.
struct VolumeTable {
  base::Array1<double> tableElevation, tableVolume;
  int tableCount = 0;
};

// A worksheet's time series; a time is a date serial (day 0 is 30 December 1899, the fraction
// the time of day).
struct InputSeries {
  base::Array1<double> seriesTime, seriesValue;
  int seriesCount = 0;
};

// A series reduced to days: a flow is the day's mean, an elevation the one at the day's start.
struct DailySeries {
  base::Array1<double> dayValue;
  base::Array1<std::string> dayDate;  // "mm/dd/yyyy"
  base::Array1<double> totalInflow;   // the outflow's series only
  int dayCount = 0;
};

enum class SeriesSheet { Igage, Outflow, Elevation };
// The worksheet's name: "Igage(t)", "O(t)", "H(t)".
std::string SheetName(SeriesSheet sheet);

// The volume at elevation e, by straight lines between the table's entries and through its two
// highest or two lowest beyond it (never below 0 under the table). Division by zero when the two
// entries of such a line have one elevation.
BackCalcResult<double> InterpolateVolume(double e, const VolumeTable& table);

// The date and the hour of a time, taken after rounding it to the second.
std::string DateOfTime(double time);
int HourOfTime(double time);

// Hourly series become days, daily ones stay as they are; anything else, a wrong first hour or
// an hourly count that does not fill whole days is refused with the worksheet's message.
BackCalcResult<DailySeries> DailyReduction(const InputSeries& series, SeriesSheet sheet);

// The lines of backcalc.out.txt: the heading, the start elevation and one line per gauged day.
// Fills the outflow's totalInflow. Error 9 when the outflow or the elevation have too few days.
BackCalcResult<std::vector<std::string>> WaterBalanceTable(const DailySeries& gauge, DailySeries& outflow,
                                                           const DailySeries& elevation, const VolumeTable& table);

}  // namespace tez
