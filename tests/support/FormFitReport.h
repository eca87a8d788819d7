#pragma once
// The controls a form cuts off, one to a line, for a test's failure message.
#include <string>
#include <vector>

#include "platform/forms/FormFit.h"

namespace testsupport {

inline std::string FormFitReport(const std::vector<forms::OutsideControl>& outside) {
  std::string text;
  for (const forms::OutsideControl& c : outside) {
    text += "\n  " + c.what + " at " + std::to_string(c.left) + "," + std::to_string(c.top) + " ends at " +
            std::to_string(c.right) + "," + std::to_string(c.bottom) + " px, the inner area is " +
            std::to_string(c.innerWidth) + " x " + std::to_string(c.innerHeight);
  }
  return text;
}

}  // namespace testsupport
