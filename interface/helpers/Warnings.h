#pragma once
// How tez shows what its readers and writers report: warnings with the exclamation icon and an
// OK button under the program's title, in the order they were met, then the failure.
#include <string>

#include "interface/modelfiles/Report.h"

namespace tez {

inline const std::string kProgramTitle = "tez";

void ShowWarning(const std::string& message);
void ShowNotice(const Notice& notice);

// Shows the notices and then the failure's message (none when it is empty); true when the
// operation succeeded.
template <class Kind>
bool ShowReport(const Report<Kind>& report) {
  for (const Notice& notice : report.Notices()) ShowNotice(notice);
  if (report.ok()) return true;
  if (!report.Failure().message.empty()) ShowWarning(report.Failure().message);
  return false;
}

}  // namespace tez
