/*
 * Strips blanks from either end of a string in place and returns the same string, so that calls
 * can be nested.
 */
#include "recorder/engine/BlankTrim.h"

namespace reelsp2 {

namespace {
bool IsBlank(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}
}  // namespace

std::string& TrimLeadingBlanks(std::string& text) {
  size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  text.erase(0, first);
  return text;
}

std::string& TrimTrailingBlanks(std::string& text) {
  size_t length = text.size();
  while (length > 1 && IsBlank(text[length - 1])) --length;
  text.resize(length);
  return text;
}

// Of three blanks the trailing trim leaves one, which the leading trim then removes.
std::string& TrimBlanks(std::string& text) { return TrimLeadingBlanks(TrimTrailingBlanks(text)); }

}  // namespace reelsp2
