#pragma once
// The numbers of the tab pages' fields, read when a field is left: a text that is not a number, or
// a number the setting cannot take, is refused with a message and the stored value is shown again.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/TextBox.h"

namespace reelsp2 {

// An integer from min to max.
std::optional<int32_t> ReadIntField(forms::TextBox& box, int32_t stored, int32_t min, int32_t max);
// A frame rate: a number above 0 (the recording divides by it).
std::optional<double> ReadRateField(forms::TextBox& box, double stored);
// A rate as its field shows it: "10", "0.5" (the page takes only rates above 0).
std::string RateText(double rate);
// A width or height of the recording area, rounded with "SizeMult4"; none when it comes to less
// than one pixel (the message is shown).
std::optional<int32_t> AreaSize(int32_t value);

}  // namespace reelsp2
