#pragma once
// The output-time list behind the "Select Time" dialog, and the rules that turn a typed day or
// date into one of its entries. Qt-free so the openers and the form share one set of rules.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Calendar.h"
#include "postprocessor/state/time_selection.h"

namespace vesk {

// A run's output interval of 0 or a tiny one must not build an endless list: a longer one is
// refused before it is built.
inline constexpr int32_t kMaxOutputTimes = 10000000;
// The slider's position is a 16-bit value.
inline constexpr int32_t kSliderMaxTimes = 32000;
// Fills outputTimes from first on, one step more each time while the new day less slack does not
// pass last; a day within 1e-8 of a whole number becomes that number. A step that is not above 0
// or makes no progress, and the kMaxOutputTimes bound, end the list; it always holds first.
void BuildOutputTimes(TimeDialogState& state, double first, double last, double step, double slack);
// Why the output times from first to last by step cannot be offered (a step that is not above 0,
// or more than kMaxOutputTimes of them), as the message the opener shows; nothing when they can.
std::optional<std::string> OutputTimesRefusal(double first, double last, double step);

// The last index whose day is less than tolerance away from value; 1 when none is.
int32_t PreselectTimeIndex(const TimeDialogState& state, double value, double tolerance);

// The output day nearest the typed text (the first of equally near ones): a date ("mm/dd/yy")
// counts whole days from timeDialogStartDate on when the run has a date base, anything else is
// read as a number. Nothing is found for a date before the start date.
std::optional<int32_t> FindTypedTime(const TimeDialogState& state, const std::string& text);

// The keys the day box takes: digits, ".", "/" and Backspace.
bool IsTimeKey(int keyAscii);

// Calendar date and time of model day `day`, where startDate falls on model day baseDay:
// "mm/dd/yy hh:mm", hours rounded to whole hours.
std::string DayToDateText(double baseDay, const base::CivilDate& startDate, double day);

// A day as the dialog shows it ("####0.#####").
std::string TimeText(double day);

}  // namespace vesk
