/*
 * Turns the text of a field into a number the settings can hold, or refuses it with a message. The
 * two Read functions then write the stored value back into the box and return nothing, so a caller
 * stores a result only when there is one. AreaSize works on a number already at hand and depends
 * on the shared settings for its rounding.
 */
#include "recorder/app/PageFields.h"

#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

void Refuse(const std::string& message) {
  base::MsgBox(message, base::MsgButtons::OK, base::MsgIcon::Exclamation, applicationName);
}

}  // namespace

std::optional<int32_t> ReadIntField(forms::TextBox& box, int32_t stored, int32_t min, int32_t max) {
  int32_t value = 0;
  // The order matters: the text is converted only once it is known to be a number. "2.5" fails
  // because its floor is 2, and the last test fills value.
  const bool integer = base::IsNumberText(box.Text()) && std::floor(base::ReadNumber(box.Text())) ==
                                                             base::ReadNumber(box.Text()) &&
                       base::ReadInt32(box.Text(), value);
  if (!integer) {
    Refuse("Please enter an integer.");
  } else if (value < min || value > max) {
    // With the lowest int32_t as min there is no lower bound worth naming, so the message leaves
    // the range out.
    Refuse(min == std::numeric_limits<int32_t>::min()
               ? "Please enter an integer."
               : "Please enter an integer between " + std::to_string(min) + " and " + std::to_string(max) + ".");
  } else {
    return value;
  }
  box.SetText(std::to_string(stored));
  return std::nullopt;
}

std::optional<double> ReadRateField(forms::TextBox& box, double stored) {
  if (!base::IsNumberText(box.Text())) {
    Refuse("Please enter a number.");
  } else if (const double value = base::ReadNumber(box.Text()); !(value > 0) || !std::isfinite(value)) {
    // The negated comparison refuses NaN along with zero and negative rates; the finite test
    // refuses infinity.
    Refuse("Please enter a frame rate above 0 frames per second.");
  } else {
    return value;
  }
  box.SetText(RateText(stored));
  return std::nullopt;
}

std::string RateText(double rate) {
  const std::string text = base::NumberTextTrimmed(rate);
  // A text such as ".5" becomes "0.5".
  return text.front() == '.' ? "0" + text : text;
}

std::optional<int32_t> AreaSize(int32_t value) {
  // Rounding comes before the test, so a size that rounds down to 0 is refused too.
  if (settings.SizeMult4 != 0) value = ToMultipleOf4(value);
  if (value >= 1) return value;
  Refuse(settings.SizeMult4 != 0
             ? "The width and height of the area must be at least 3 pixels (they are rounded to multiples of 4)."
             : "The width and height of the area must be at least 1 pixel.");
  return std::nullopt;
}

}  // namespace reelsp2
