/*
 * Runs the time dialog over the list in timeSelection.times. An opener builds the list,
 * ShowTimeDialog fills the form and blocks until it closes, and meanwhile the handlers keep
 * slider, day box and labels in step. The answer is left in selectedTimeIndex. Two shared flags
 * stop the controls from driving each other in circles: openerWriting silences the text handler
 * during filling, and timeTextDriving keeps the slider handler from rewriting the text being
 * typed.
 */
#include "postprocessor/dialogs/TimeSelection.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "postprocessor/dialogs/frmtime.h"

namespace vesk {
namespace {

std::string DateTextOf(double day) {
  const TimeDialogState& t = timeSelection.times;
  if (t.timeDialogValue == kNoDateBase) return "";
  return DayToDateText(t.timeDialogValue, t.timeDialogStartDate, day);
}

}  // namespace

bool ListOutputTimes(double first, double last, double step, double slack) {
  if (const auto refusal = OutputTimesRefusal(first, last, step)) {
    base::MsgBox(*refusal, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return false;
  }
  BuildOutputTimes(timeSelection.times, first, last, step, slack);
  return true;
}

void ShowTimeDialog(dialogs::frmtime& form, double lastDay, double currentDay, int32_t preselected,
                    bool openerTextSelects) {
  TimeDialogState& t = timeSelection.times;
  const int32_t count = std::max<int32_t>(t.outputTimeCount, 1);
  preselected = std::clamp<int32_t>(preselected, 1, count);
  t.selectedTimeIndex = preselected;
  form.ShowSlider(count <= kSliderMaxTimes, count);
  const bool slider = form.SliderVisible();
  if (slider) form.SetSliderValue(preselected);
  form.SetTypePrompt(slider ? "...or type a number into the box:" : "Type a number into the box:");
  form.SetRangeTexts(base::NumberText(t.outputTimes[1]), base::NumberText(lastDay));
  form.SetTimeLabel(TimeText(currentDay));
  form.SetDateLabel(DateTextOf(currentDay));
  form.SetRangeDates(DateTextOf(t.outputTimes[1]), DateTextOf(lastDay));
  timeSelection.openerWriting = openerTextSelects ? 0 : 1;
  form.SetTypedText(TimeText(currentDay));
  timeSelection.openerWriting = 0;
  // Set again because writing the day box can run TimeTextChange, which replaces the index with
  // the nearest entry it finds.
  t.selectedTimeIndex = preselected;
  form.ShowModal();
  t.selectedTimeIndex = std::clamp<int32_t>(t.selectedTimeIndex, 1, count);
}

void TimeSliderChange(dialogs::frmtime& form) {
  const TimeDialogState& t = timeSelection.times;
  const int32_t k = std::clamp<int32_t>(form.SliderValue(), 1, std::max<int32_t>(t.outputTimeCount, 1));
  form.SetTimeLabel(TimeText(t.outputTimes[k]));
  form.SetDateLabel(DateTextOf(t.outputTimes[k]));
  if (timeSelection.timeTextDriving != 1) form.SetTypedText(TimeText(t.outputTimes[k]));
}

void TimeTextChange(dialogs::frmtime& form) {
  if (timeSelection.openerWriting == 1) return;
  TimeDialogState& t = timeSelection.times;
  const auto found = FindTypedTime(t, form.TypedText());
  // Text that matches no entry, such as a date before the start date, leaves the last selection
  // and its labels standing.
  if (!found) return;
  t.selectedTimeIndex = *found;
  // Without this flag, typing 3.4 in a list of whole days would move the slider to day 3 and the
  // box would be overwritten with "3" in mid-typing.
  timeSelection.timeTextDriving = 1;
  if (form.SliderVisible()) form.SetSliderValue(*found);
  form.SetTimeLabel(TimeText(t.outputTimes[*found]));
  form.SetDateLabel(DateTextOf(t.outputTimes[*found]));
  timeSelection.timeTextDriving = 0;
}

void TimeKeyPress(int& keyAscii) {
  if (!IsTimeKey(keyAscii)) keyAscii = 0;
}

void TimeOkClick(dialogs::frmtime& form) {
  // A visible slider has the last word; without one, the index from the last matching text, or the
  // preselected one, stands.
  if (form.SliderVisible()) timeSelection.times.selectedTimeIndex = form.SliderValue();
  form.Hide();
}

}  // namespace vesk
