#pragma once
// The one number reader and the number texts of every program. Nothing here consults the locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// The fixed reader: blanks, TABs and LFs anywhere are skipped ("1 2" reads 12); then an optional
// sign, digits, at most one "." and an optional exponent (E or D) are read as far as they form a
// number; anything else ends it. A text that does not begin with a number gives 0.
double ReadNumber(std::string_view text);

// True when the whole text, blanks at either end allowed, is one number: sign, digits with at most
// one ".", optional exponent. An empty text is not a number.
bool IsNumberText(std::string_view text);

// Conversions to the integer types of the stored files: halves go to the even neighbour; a value
// outside the type's range or NaN fails (the caller reports it).
bool ToInt16(double value, int16_t& out);
bool ToInt32(double value, int32_t& out);
// A field read from a file as an integer: the fixed reader, then ToInt32. Every reader converts its
// integer fields here, so that a number beyond the type ("9E99" in a year) is the reader's error
// instead of a value that wrapped.
bool ReadInt32(std::string_view text, int32_t& out);
// Clamping forms for values that are already known to be in range or where saturation is wanted.
int16_t ClampInt16(double value);
int32_t ClampInt32(double value);

// General number text: 15 significant digits (7 for single precision), no trailing zeros or point,
// no zero before the point below 1, a blank before a non-negative number ("5" -> " 5", 0.25 ->
// " .25", -3 -> "-3"); magnitudes of at least 1E15 (1E7 single) and non-zero ones below 1E-4 in
// exponent form (" 1E+20", " 1.5E-05").
std::string NumberText(double value);
std::string NumberTextSingle(float value);
// The same without the blank before a non-negative number.
std::string NumberTextTrimmed(double value);
std::string NumberTextSingleTrimmed(float value);

// Pattern text: "0" a digit always written, "#" a digit written only when significant, "." the
// decimal point (always written when the pattern has one), "," thousands grouping, a trailing
// "E+00" / "E-00" an exponent; rounded half away from zero at the last place. "##0.###" gives
// "12." for 12 and "-3.142" for -3.14159.
std::string FormatPattern(double value, std::string_view pattern);
// The decimals of a pattern of the fixed form "##0.000" (one digit always written before the point,
// only required ones after it, at least one), or -1 for any other pattern.
constexpr int FixedPatternDecimals(std::string_view pattern) {
  const size_t zero = pattern.find_first_not_of('#');
  if (zero == std::string_view::npos || pattern.substr(zero, 2) != "0." || pattern.size() == zero + 2) return -1;
  if (pattern.substr(zero + 2).find_first_not_of('0') != std::string_view::npos) return -1;
  return static_cast<int>(pattern.size() - zero - 2);
}
// FormatPattern for a pattern of the fixed form with these decimals: the same text, made several
// times faster.
std::string FormatFixed(double value, int decimals);

}  // namespace base
