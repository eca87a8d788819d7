#pragma once
// The "Modify Scale" dialog as the scale editors use it: filled with one scale of a window, shown,
// and read back into that window or every window of its plot type, with the typed values checked
// and typed dates turned into model days.
#include <functional>
#include <string>

#include "platform/base/Calendar.h"

namespace vesk::dialogs {

class frmscale;

// What every click on a plot resets: "Use Dates on Axis" hidden first, and, unless Alt is held,
// "Change all windows" cleared.
void HideDateLabelChoice(frmscale& dialog);
void ClearChangeAllWindows(frmscale& dialog);

// A date typed month/day/year (2- or 4-digit years, a time of day ignored), not before startDate,
// becomes the model day startDay plus the days from startDate, as plain number text; converted 1.
// Any other text stays as it is, converted 0.
void DateTextToModelDay(std::string& text, double startDay, const base::CivilDate& startDate, int& converted);

struct ScaleValues {
  double min = 0, max = 0, step = 0;
};

// The checks of typed axis values, in their order; "" when they pass. Each box must hold one
// number as a whole, read in the program's fixed notation whatever the locale (a decimal comma is
// an invalid character).
std::string CheckScaleNumbers(const std::string& minText, const std::string& maxText, const std::string& stepText);
std::string CheckAxisSteps(const ScaleValues& v);

// The warning of rejected values: the reason, a carriage return and the consequence.
void ScaleWarning(const std::string& reason);

enum class DateLabelChoice { Hidden, Shown, ShownOnTimePlots };

// One scale as the dialog edits it and how its members differ.
struct ScaleMember {
  std::string caption;
  std::string minCaption = "Minimum", maxCaption = "Maximum";
  bool singlePrecision = true;  // the boxes show 7 significant digits
  DateLabelChoice dateLabels = DateLabelChoice::Hidden;
  bool datesTyped = false;          // the minimum and maximum texts may be dates
  // With datesTyped: the calendar date of the window's first record, which typed dates count from.
  base::CivilDate dateEntryStart;
  bool datesFollowUseDefault = false;  // "Use Default" also takes the date-label choice
  bool reloadsTimePlotsOnAccept = false;  // accepted values reread a Time Series or Dam Releases window
  bool reloadsInChangeAll = true;   // Change all windows rereads before every draw
  bool reloadsOnReject = true;
  // The scale of window k as it stands, and as typed.
  std::function<ScaleValues(int k)> read;
  std::function<void(int k, const ScaleValues& v)> write;
  // The member's default flag of window k: 1 = computed by the plot driver. Null for a scale
  // without one.
  std::function<void(int k, double flag)> setDefaultFlag;
  // Puts back window k's default scale; clicked is the window the dialog was opened on.
  std::function<void(int k, bool clicked)> useDefault;
  // The checks after the number test.
  std::function<std::string(const ScaleValues& v)> check = CheckAxisSteps;
  // Which windows of the clicked window's plot type Change all windows reaches; null for all.
  std::function<bool(int k)> changesWith;
};

// dateEntryStart: the calendar date of the first record of the window's first item.
ScaleMember MainXScale(const base::CivilDate& dateEntryStart);
ScaleMember MainYScale();
ScaleMember VelocityScale();
ScaleMember HydrographXScale(const base::CivilDate& dateEntryStart);
ScaleMember HydrographYScale();

// The whole edit of one scale of window w: fill, show, then the default scale, the checked values
// or the warning, stored into w alone or into every window of its plot type, each redrawn by
// `redraw` (window made current and drawn), the clicked window last.
void EditScale(frmscale& dialog, const ScaleMember& member, int w, const std::function<void(int k)>& redraw);

}  // namespace vesk::dialogs
