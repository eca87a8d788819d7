#pragma once
// The handlers of the "Select Time" dialog frmtime and the common part of its openers.
#include <cstdint>
#include <string>

#include "postprocessor/dialogs/TimeDialog.h"
#include "postprocessor/state/time_selection.h"

namespace vesk {

namespace dialogs {
class frmtime;
}

// Lists a run's output times from first to last by step into timeSelection.times for an opener
// (slack as BuildOutputTimes takes it). False, with the reason shown and the list left as it was,
// when they cannot be listed: a corrupt run header gives no step or an endless list.
bool ListOutputTimes(double first, double last, double step, double slack);

// Prepares frmtime over the times already built in timeSelection.times (first day first, last the
// run's last day), with currentDay shown and the slider on `preselected`, and shows it modally. On
// return selectedTimeIndex is a valid index of the list. With openerTextSelects the current day
// written into the day box moves the slider to the nearest entry, as a typed day does, while the
// answer stays `preselected` until the slider or the box is used.
void ShowTimeDialog(dialogs::frmtime& form, double lastDay, double currentDay, int32_t preselected,
                    bool openerTextSelects = false);

// Event handlers of frmtime.
void TimeSliderChange(dialogs::frmtime& form);
void TimeTextChange(dialogs::frmtime& form);
void TimeKeyPress(int& keyAscii);
void TimeOkClick(dialogs::frmtime& form);

}  // namespace vesk
