/*
 * Turns the gaged inflow, outflow and elevation series into a daily water balance, written as
 * lines of text. DailyReduction comes first: it takes a series' interval from its first two stamps
 * and averages hourly flows, picks midnight elevations or copies daily rows. WaterBalanceTable
 * then takes the three reduced series and the volume table, interpolates the storage at both ends
 * of a day and adds its change to the outflow. A failure travels back as a BackCalcStop in the
 * result, and the first one ends the work.
 */
#include "interface/backcalc/WaterBalance.h"

#include <cmath>
#include <cstdio>

#include "platform/base/Calendar.h"
#include "platform/base/Numbers.h"

namespace tez {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kCubicMetresPerMillion = 1000000;
// The table's print zones.
constexpr size_t kZoneWidth = 14;

const std::string kHeading =
    "date        Igage(cms)        date       O(m3/s)          date       Elev(m)        S1(Mm3)        S2(Mm3)    "
    "    date      DeltaS(m3)   Itotal(m3/s)  Itotal-Igage(m3/s)";

// A time in whole seconds from day 0.
long long SecondsOf(double time) { return std::llround(time * kSecondsPerDay); }

// Division rounded down, not towards zero, so that times before day 0 fall in the right day: -1
// second over 86400 gives day -1, where plain division gives 0.
long long FloorDiv(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Hour boundaries passed from one time to a later one, as a calendar difference in hours.
long long HoursBetween(double earlier, double later) {
  // Both times are floored to the hour first, so 0:59 to 1:01 counts as 1 though two minutes
  // passed.
  return FloorDiv(SecondsOf(later), 3600) - FloorDiv(SecondsOf(earlier), 3600);
}

// A line of fields, each starting at the next zone boundary after the one before; a field of a
// zone's width or more still leaves a blank before the next.
class ZoneLine {
 public:
  ZoneLine& Field(const std::string& text) {
    // After 10 characters, 4 blanks lead to column 14; after exactly 14, a whole zone of 14 blanks
    // follows, so two fields never touch.
    if (!m_text.empty()) m_text.append((m_text.size() / kZoneWidth + 1) * kZoneWidth - m_text.size(), ' ');
    m_text += text;
    return *this;
  }
  ZoneLine& Number(double value, const char* pattern) { return Field(base::FormatPattern(value, pattern)); }
  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
};

// The three-part message of a worksheet whose hourly count does not fill whole days.
std::string CountMessage(SeriesSheet sheet, int n) {
  const std::string name = SheetName(sheet);
  const std::string first =
      sheet == SeriesSheet::Elevation
          ? "Error... H(t) must begin on hour 0:00 and end on hour 0:00 (midnite) with no missing hrs in between"
          : "Error... " + name + " must begin on hour 1:00 and end on midnite (hour 0:00) with no missing hrs in between.";
  const std::string worksheet = sheet == SeriesSheet::Igage ? "IGage(t)" : name;
  return first + msgBreak + "#values read =" + std::to_string(n) + " which is not divisible by 24." + msgBreak +
         "If beginning and ending times are okay, but #values read appears incorrect, you need to delete all lines "
         "below your data in the " + worksheet + " worksheet.";
}

std::string IntervalMessage(SeriesSheet sheet) {
  const std::string name = sheet == SeriesSheet::Igage ? "IG(t)" : SheetName(sheet);
  return name + " interval must be 1 hour or 1 day.";
}

void AddDay(DailySeries& days, double value, double time) {
  ++days.dayCount;
  days.dayValue.Resize(days.dayCount);
  days.dayDate.Resize(days.dayCount);
  days.dayValue[days.dayCount] = value;
  days.dayDate[days.dayCount] = DateOfTime(time);
}

BackCalcResult<DailySeries> HourlyFlow(const InputSeries& s, SeriesSheet sheet) {
  const int n = s.seriesCount;
  if (HourOfTime(s.seriesTime[1]) != 1) {
    return StopWith(StopBox::Warning, "Error... " + SheetName(sheet) + " must start on hour 1:00");
  }
  if (n % 24 != 0) return StopWith(StopBox::Warning, CountMessage(sheet, n));
  DailySeries days;
  double sum = 0;
  for (int i = 1; i <= n; ++i) {
    sum += s.seriesValue[i];
    if (i % 24 == 0) {
      // The 23rd hour's stamp dates the day that the hours 1:00 to 24:00 belong to.
      AddDay(days, sum / 24, s.seriesTime[i - 1]);
      sum = 0;
    }
  }
  return days;
}

BackCalcResult<DailySeries> HourlyElevation(const InputSeries& s) {
  const int n = s.seriesCount;
  if (HourOfTime(s.seriesTime[1]) != 0) {
    return StopWith(StopBox::Warning, "Error... H(t) must start on hour 0:00 (midnite)");
  }
  // The closing midnight makes one row more than whole days: 25 rows give two elevations, from
  // rows 1 and 25, the start and end of one day.
  if ((n - 1) % 24 != 0) return StopWith(StopBox::Warning, CountMessage(SeriesSheet::Elevation, n));
  DailySeries days;
  AddDay(days, s.seriesValue[1], s.seriesTime[1]);
  for (int i = 24; i < n; i += 24) AddDay(days, s.seriesValue[i + 1], s.seriesTime[i + 1]);
  return days;
}

}  // namespace

base::Error<BackCalcStop> StopWith(StopBox box, std::string message) { return {{box, {}}, std::move(message), ""}; }

base::Error<BackCalcStop> StopWith(const RunError& error) {
  return {{StopBox::Numbered, error}, ErrorText(error), ""};
}

// The workbook reader opens these worksheets by the same names, so a change here also changes
// which sheets are looked for.
std::string SheetName(SeriesSheet sheet) {
  switch (sheet) {
    case SeriesSheet::Igage: return "Igage(t)";
    case SeriesSheet::Outflow: return "O(t)";
    case SeriesSheet::Elevation: return "H(t)";
  }
  return "";
}

// Needs at least two entries, with elevations falling from entry 1 to n. With 100 and 90 m holding
// 50 and 30, e = 95 stops at i = 2 and gives 30 + 20 * 5 / 10 = 40; e = 110 lies above the table
// and extends the top line to 70.
BackCalcResult<double> InterpolateVolume(double e, const VolumeTable& table) {
  const int n = table.tableCount;
  const base::Array1<double>& E = table.tableElevation;
  const base::Array1<double>& V = table.tableVolume;
  // Along the line through entries a and b, a the higher.
  auto line = [&](int a, int b, int from) -> BackCalcResult<double> {
    // Arises only past the ends, where the two outermost entries may share an elevation; inside
    // the table E[i] < e <= E[i - 1] holds.
    if (E[a] == E[b]) return StopWith(ErrDivisionByZero());
    return V[from] + (V[a] - V[b]) * (e - E[from]) / (E[a] - E[b]);
  };
  if (e > E[1]) return line(1, 2, 2);
  if (e < E[n]) {
    BackCalcResult<double> volume = line(n - 1, n, n - 1);
    // The line carried on below the lowest entry can fall under zero, which no volume can.
    if (volume.ok() && volume.value() < 0) return 0.0;
    return volume;
  }
  for (int i = 2; i <= n; ++i) {
    if (E[i] < e) return line(i - 1, i, i);
  }
  // Reached when e equals the lowest elevation, since no entry is then below it.
  return V[n];
}

std::string DateOfTime(double time) {
  const base::CivilDate date = base::DateFromSerial(static_cast<long>(FloorDiv(SecondsOf(time), 86400)));
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
  return text;
}

int HourOfTime(double time) {
  // Rounding to whole seconds comes first, so a stamp less than half a second short of midnight
  // gives hour 0, not 23.
  const long long seconds = SecondsOf(time);
  return static_cast<int>((seconds - FloorDiv(seconds, 86400) * 86400) / 3600);
}

BackCalcResult<DailySeries> DailyReduction(const InputSeries& series, SeriesSheet sheet) {
  // The interval needs two stamps.
  if (series.seriesCount < 2) return StopWith(ErrSubscript(SheetName(sheet) + " holds fewer than two rows of data"));
  const long long interval = HoursBetween(series.seriesTime[1], series.seriesTime[2]);
  if (interval == 1) return sheet == SeriesSheet::Elevation ? HourlyElevation(series) : HourlyFlow(series, sheet);
  if (interval != 24) return StopWith(StopBox::Warning, IntervalMessage(sheet));
  DailySeries days;
  for (int i = 1; i <= series.seriesCount; ++i) AddDay(days, series.seriesValue[i], series.seriesTime[i]);
  return days;
}

BackCalcResult<std::vector<std::string>> WaterBalanceTable(const DailySeries& gauge, DailySeries& outflow,
                                                           const DailySeries& elevation, const VolumeTable& table) {
  const int G = gauge.dayCount;
  if (outflow.dayCount < G) return StopWith(ErrSubscript("O(t) has fewer days than Igage(t)"));
  // Day i needs elevations i and i + 1, its start and its end; surplus days of O(t) or H(t) are
  // left out of the table.
  if (elevation.dayCount < G + 1) return StopWith(ErrSubscript("H(t) needs one day more than Igage(t)"));
  std::vector<std::string> lines{kHeading};
  ZoneLine start;
  // Four blank fields fill the gauge and outflow zones, so that the starting elevation lands in
  // the zones where later lines put theirs.
  for (int field = 1; field <= 4; ++field) start.Field(std::string(10, ' '));
  lines.push_back(start.Field(elevation.dayDate[1]).Number(elevation.dayValue[1], "0.000").Text());
  outflow.totalInflow.Resize(outflow.dayCount);
  for (int i = 1; i <= G; ++i) {
    BackCalcResult<double> S1 = InterpolateVolume(elevation.dayValue[i], table);
    if (!S1) return S1.error();
    BackCalcResult<double> S2 = InterpolateVolume(elevation.dayValue[i + 1], table);
    if (!S2) return S2.error();
    const double deltaS = (S2.value() - S1.value()) * kCubicMetresPerMillion;
    // A storage rise of 0.0864 million m3 is 86400 m3, or 1 m3/s over the day; with an outflow of
    // 5 the total inflow is 6.
    outflow.totalInflow[i] = outflow.dayValue[i] + deltaS / kSecondsPerDay;
    ZoneLine line;
    line.Field(gauge.dayDate[i]).Number(gauge.dayValue[i], "0.000");
    line.Field(outflow.dayDate[i]).Number(outflow.dayValue[i], "0.000");
    line.Field(elevation.dayDate[i + 1]).Number(elevation.dayValue[i + 1], "0.000");
    line.Number(S1.value(), "0.0000").Number(S2.value(), "0.0000");
    line.Field(outflow.dayDate[i]).Number(deltaS, "0.000");
    line.Number(outflow.totalInflow[i], "0.000").Number(outflow.totalInflow[i] - gauge.dayValue[i], "0.000");
    lines.push_back(line.Text());
  }
  return lines;
}

}  // namespace tez
