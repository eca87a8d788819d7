#pragma once
// The "Select Time" dialog frmtime: its controls as its handlers need them, its handlers and the
// common part of its openers.
#include <cstdint>
#include <string>

#include "postprocessor/dialogs/TimeDialog.h"
#include "postprocessor/state/time_selection.h"

namespace vesk {

// frmtime's controls. Moving the slider from code runs its Change; writing txttime runs its Change.
class TimeView {
 public:
  virtual ~TimeView() = default;
  virtual void SetRangeTexts(const std::string& first, const std::string& last) = 0;  // lblt1, lblt2
  virtual void SetRangeDates(const std::string& first, const std::string& last) = 0;  // lblt1b, lblt2b
  virtual void SetTimeLabel(const std::string& text) = 0;                            // lbltime
  virtual void SetDateLabel(const std::string& text) = 0;                            // lbltime2
  virtual std::string TypedText() const = 0;                                         // txttime
  virtual void SetTypedText(const std::string& text) = 0;
  // tscroll (minimum 1) with Label3, and Label4's caption.
  virtual void ShowSlider(bool visible, int32_t maximum) = 0;
  virtual bool SliderVisible() const = 0;
  virtual int32_t SliderValue() const = 0;
  virtual void SetSliderValue(int32_t value) = 0;
  virtual void SetTypePrompt(const std::string& caption) = 0;
  virtual void ShowModal() = 0;
  virtual void Hide() = 0;
};

// Prepares frmtime over the times already built in timeSelection.times (first day first, last the
// run's last day), with currentDay shown and the slider on `preselected`, and shows it modally. On
// return selectedTimeIndex is a valid index of the list.
void ShowTimeDialog(TimeView& view, double lastDay, double currentDay, int32_t preselected);

// Event handlers of frmtime.
void TimeSliderChange(TimeView& view);
void TimeTextChange(TimeView& view);
void TimeKeyPress(int& keyAscii);
void TimeOkClick(TimeView& view);

}  // namespace vesk
