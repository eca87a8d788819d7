#include "postprocessor/dialogs/TimeSelection.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace vesk {
namespace {

std::string DateTextOf(double day) {
  const TimeDialogState& t = timeSelection.times;
  if (t.timeDialogValue == kNoDateBase) return "";
  return DayToDateText(t.timeDialogValue, t.timeDialogStartDate, day);
}

}  // namespace

void ShowTimeDialog(TimeView& view, double lastDay, double currentDay, int32_t preselected) {
  TimeDialogState& t = timeSelection.times;
  const int32_t count = std::max<int32_t>(t.outputTimeCount, 1);
  preselected = std::clamp<int32_t>(preselected, 1, count);
  t.selectedTimeIndex = preselected;
  view.ShowSlider(count <= kSliderMaxTimes, count);
  const bool slider = view.SliderVisible();
  if (slider) view.SetSliderValue(preselected);
  view.SetTypePrompt(slider ? "...or type a number into the box:" : "Type a number into the box:");
  view.SetRangeTexts(base::NumberText(t.outputTimes[1]), base::NumberText(lastDay));
  view.SetTimeLabel(TimeText(currentDay));
  timeSelection.openerWriting = 1;
  view.SetTypedText(TimeText(currentDay));
  timeSelection.openerWriting = 0;
  view.SetDateLabel(DateTextOf(currentDay));
  view.SetRangeDates(DateTextOf(t.outputTimes[1]), DateTextOf(lastDay));
  view.ShowModal();
  t.selectedTimeIndex = std::clamp<int32_t>(t.selectedTimeIndex, 1, count);
}

void TimeSliderChange(TimeView& view) {
  const TimeDialogState& t = timeSelection.times;
  const int32_t k = std::clamp<int32_t>(view.SliderValue(), 1, std::max<int32_t>(t.outputTimeCount, 1));
  view.SetTimeLabel(TimeText(t.outputTimes[k]));
  view.SetDateLabel(DateTextOf(t.outputTimes[k]));
  if (timeSelection.timeTextDriving != 1) view.SetTypedText(TimeText(t.outputTimes[k]));
}

void TimeTextChange(TimeView& view) {
  if (timeSelection.openerWriting == 1) return;
  TimeDialogState& t = timeSelection.times;
  const auto found = FindTypedTime(t, view.TypedText());
  if (!found) return;
  t.selectedTimeIndex = *found;
  timeSelection.timeTextDriving = 1;
  if (view.SliderVisible()) view.SetSliderValue(*found);
  view.SetTimeLabel(TimeText(t.outputTimes[*found]));
  view.SetDateLabel(DateTextOf(t.outputTimes[*found]));
  timeSelection.timeTextDriving = 0;
}

void TimeKeyPress(int& keyAscii) {
  if (!IsTimeKey(keyAscii)) keyAscii = 0;
}

void TimeOkClick(TimeView& view) {
  if (view.SliderVisible()) timeSelection.times.selectedTimeIndex = view.SliderValue();
  view.Hide();
}

}  // namespace vesk
