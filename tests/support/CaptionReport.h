#pragma once
// The clipped captions of a form, one to a line, for a test's failure message.
#include <string>
#include <vector>

#include "platform/forms/CaptionFit.h"

namespace testsupport {

inline std::string CaptionReport(const std::vector<forms::ClippedCaption>& clipped) {
  std::string text;
  for (const forms::ClippedCaption& c : clipped) {
    text += "\n  \"" + c.caption + "\": " + c.what + " " + std::to_string(c.needed) + " px needed, " +
            std::to_string(c.available) + " px there";
  }
  return text;
}

}  // namespace testsupport
