/*
 * Builds the list of a run's output days and maps days, numbers and dates onto its entries, which
 * count from 1. OutputTimesRefusal is meant to be asked first; BuildOutputTimes then fills
 * outputTimes and outputTimeCount, which PreselectTimeIndex and FindTypedTime search. The
 * remaining functions turn a day into text. All work on the state or values passed in and show
 * nothing themselves.
 */
#include "postprocessor/dialogs/TimeDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/base/Numbers.h"

namespace vesk {
namespace {

constexpr double kWholeDaySnap = 1e-8;
constexpr double kDateBestStart = 9999999;
constexpr double kNumberBestStart = 999999;

}  // namespace

void BuildOutputTimes(TimeDialogState& state, double first, double last, double step, double slack) {
  const bool stepUsable = std::isfinite(step) && step > 0 && std::isfinite(last);
  // Only a first size, with 100 spare slots: days 0 to 10 by 0.5 reserve 120 for 21 entries. The
  // loop doubles the array if that falls short.
  double estimate = stepUsable ? (last - first) / step + 100 : 1;
  // The negated test also catches NaN, so there is at least the one slot that the first day needs.
  if (!(estimate >= 1)) estimate = 1;
  state.outputTimes = base::Array1<double>(
      static_cast<size_t>(std::min<double>(estimate, kMaxOutputTimes)));
  state.outputTimes[1] = first;
  int32_t count = 1;
  if (stepUsable && std::isfinite(first)) {
    double t = first;
    while (count < kMaxOutputTimes && t + step - slack <= last) {
      double next = t + step;
      const double whole = std::round(next);
      // Snapping keeps rounding errors from piling up: ten additions of 0.1 from 0 give
      // 0.9999999999999999, which is stored as 1, and the next step starts from 1.
      if (std::fabs(next - whole) < kWholeDaySnap) next = whole;
      if (!(next > t)) break;  // a step too small to move the day on
      ++count;
      if (static_cast<size_t>(count) > state.outputTimes.Upper()) {
        state.outputTimes.Resize(std::min<size_t>(state.outputTimes.Upper() * 2, kMaxOutputTimes));
      }
      state.outputTimes[count] = next;
      t = next;
    }
  }
  state.outputTimeCount = count;
}

std::optional<std::string> OutputTimesRefusal(double first, double last, double step) {
  if (!(std::isfinite(step) && step > 0)) {
    return "The output interval of the run is" + base::NumberText(step) +
           " days: its output times cannot be listed.";
  }
  const double count = (last - first) / step + 1;
  if (!std::isfinite(count) || count > kMaxOutputTimes) {
    return "The run would have more than " + base::FormatPattern(kMaxOutputTimes, "#,##0") +
           " output times: they cannot be listed.\rThe run's header may be corrupt.";
  }
  return std::nullopt;
}

int32_t PreselectTimeIndex(const TimeDialogState& state, double value, double tolerance) {
  int32_t found = 1;
  for (int32_t i = 1; i <= state.outputTimeCount; ++i) {
    if (std::fabs(state.outputTimes[i] - value) < tolerance) found = i;
  }
  return found;
}

std::optional<int32_t> FindTypedTime(const TimeDialogState& state, const std::string& text) {
  double target = 0;
  // The starting value is also a limit: a number 999999 or more days away from every entry finds
  // nothing.
  double best = kNumberBestStart;
  std::optional<base::CivilDate> date;
  // Text with a slash that does not parse as a date falls through to the number reading. As an
  // example of a date, with 01/01/20 on model day 1, 01/11/20 gives day 11.
  if (state.timeDialogValue > 0 && text.find('/') != std::string::npos) date = base::ParseDate(text);
  if (date) {
    const auto& start = state.timeDialogStartDate;
    const long days = base::DaySerial(date->year, date->month, date->day) -
                      base::DaySerial(start.year, start.month, start.day);
    if (days < 0) return std::nullopt;
    target = state.timeDialogValue + static_cast<double>(days);
    best = kDateBestStart;
  } else {
    target = base::ReadNumber(text);
  }
  std::optional<int32_t> found;
  for (int32_t i = 1; i <= state.outputTimeCount; ++i) {
    const double distance = std::fabs(state.outputTimes[i] - target);
    if (distance < best) {
      best = distance;
      found = i;
    }
  }
  return found;
}

bool IsTimeKey(int keyAscii) {
  return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == '/' || keyAscii == 8;
}

// With baseDay 1.5 on 01/01/20, day 4.25 is 2.75 days on: 2 whole days and 12 + 18 = 30 hours,
// which carry one day and leave 6, so the text is "01/04/20 06:00".
std::string DayToDateText(double baseDay, const base::CivilDate& startDate, double day) {
  if (!std::isfinite(baseDay) || !std::isfinite(day)) day = baseDay = 0;
  const double elapsed = day - baseDay;
  const double wholeDays = std::trunc(elapsed);
  // Hours of the reference day's fraction, then of the rest of the elapsed time.
  const double hours = std::round((baseDay - std::floor(baseDay)) * 24) +
                       std::round((elapsed - wholeDays) * 24);
  const double serial = static_cast<double>(base::DaySerial(startDate.year, startDate.month,
                                                            startDate.day)) +
                        wholeDays + std::floor(hours / 24);
  // Rounding down rather than toward zero keeps the hour within 0 to 23 before the start date too:
  // -6 hours become 18:00 of the day before.
  const int hourOfDay = static_cast<int>(hours - 24 * std::floor(hours / 24));
  const double bounded = std::clamp(serial, -600000.0, 3000000.0);  // years 257 .. 10113
  const base::CivilDate date = base::DateFromSerial(static_cast<long>(bounded));
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:00", date.month, date.day,
                ((date.year % 100) + 100) % 100, hourOfDay);
  return text;
}

std::string TimeText(double day) { return base::FormatPattern(day, "####0.#####"); }

}  // namespace vesk
