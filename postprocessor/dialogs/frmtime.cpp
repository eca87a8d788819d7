/*
 * Builds the time picker and hands its events to the free functions TimeSliderChange,
 * TimeKeyPress, TimeTextChange and TimeOkClick. These receive the form and work on it from
 * outside, apart from the key handler, which gets just the character. The class itself holds
 * layout and small setters, not the rules for choosing a time.
 */
#include "postprocessor/dialogs/frmtime.h"

namespace vesk::dialogs {

frmtime::frmtime()
    : Form("frmtime"), Label6(*this, "Selected time:"), lbltime(*this, ""), lbltime2(*this, ""),
      Label3(*this, "Select time using slider..."), Label1(*this, "Minimum"), Label2(*this, "Maximum"),
      lblt1(*this, ""), lblt2(*this, ""), lblt1b(*this, ""), lblt2b(*this, ""),
      tscroll(*this), Label4(*this, "...or type a number into the box:"), txttime(*this),
      Label5(*this, "Note: this number will be adjusted to the nearest available time."),
      chktime(*this, "Make Change on All Pages"), cmdok(*this, "OK") {
  SetCaption("Select Time");
  SetFixedDialog(true);
  Move(0, 0, 6285, 4560);
  Label6.Move(120, 120, 1500, 255);
  lbltime.Move(1680, 120, 1800, 285);
  lbltime2.Move(3600, 120, 2400, 285);
  Label3.Move(120, 600, 3000, 255);
  Label1.Move(120, 960, 1200, 255);
  Label2.Move(4800, 960, 1200, 255);
  lblt1.Move(120, 1260, 1500, 285);
  lblt2.Move(4500, 1260, 1500, 285);
  lblt1b.Move(120, 1600, 1900, 285);
  lblt2b.Move(4100, 1600, 1900, 285);
  tscroll.Move(120, 1980, 5880, 255);
  // Slider positions count from 1; the upper end comes from ShowSlider.
  tscroll.SetMin(1);
  Label4.Move(120, 2400, 3000, 255);
  txttime.Move(3240, 2360, 1800, 315);
  Label5.Move(120, 2880, 5900, 255);
  chktime.Move(120, 3300, 3000, 255);
  // Starts hidden, and no method of this class shows it.
  chktime.SetVisible(false);
  cmdok.Move(4800, 3600, 1200, 375);
  // Scroll reports the thumb while it is being dragged and Change the settled value, so both go to
  // the same handler.
  tscroll.Change = [this] { TimeSliderChange(*this); };
  tscroll.Scroll = [this] { TimeSliderChange(*this); };
  txttime.KeyPress = [](int& keyAscii) { TimeKeyPress(keyAscii); };
  txttime.Change = [this] { TimeTextChange(*this); };
  cmdok.Click = [this] { TimeOkClick(*this); };
}

void frmtime::SetRangeTexts(const std::string& first, const std::string& last) {
  lblt1.SetCaption(first);
  lblt2.SetCaption(last);
}

void frmtime::SetRangeDates(const std::string& first, const std::string& last) {
  lblt1b.SetCaption(first);
  lblt2b.SetCaption(last);
}

// The "Select time using slider..." prompt follows the slider's visibility. When hiding, maximum
// is ignored and the slider keeps its old upper end.
void frmtime::ShowSlider(bool visible, int32_t maximum) {
  tscroll.SetVisible(visible);
  Label3.SetVisible(visible);
  if (visible) tscroll.SetMax(maximum);
}

}  // namespace vesk::dialogs
