/*
 * Both functions cut at kKeyLineWidth, so key plus value always gives back the line.
 */
#include "platform/base/KeyLine.h"

namespace base {

std::string_view KeyOfLine(std::string_view line) { return line.substr(0, kKeyLineWidth); }

std::string ValueOfLine(std::string_view line) {
  return line.size() > kKeyLineWidth ? std::string(line.substr(kKeyLineWidth)) : std::string();
}

}  // namespace base
