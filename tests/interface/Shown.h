#pragma once
// The messages that a report of tez puts before the user, in the order its caller shows them.
#include <vector>

#include "interface/modelfiles/Report.h"

namespace tez::testing {

template <class Kind>
std::vector<Notice> Shown(const Report<Kind>& report) {
  std::vector<Notice> shown = report.Notices();
  if (!report.ok() && !report.Failure().message.empty()) shown.push_back({report.Failure().message, false});
  return shown;
}

}  // namespace tez::testing
