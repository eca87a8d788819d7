#pragma once
// The records of a model flow file (an inflow or an outflow): three heading lines, then a day and
// a flow, and so on, separated by blanks, TABs, commas or line ends.
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace tez {

struct FlowRecords {
  std::vector<std::string> heading;  // the three heading lines, the title first
  std::vector<double> days, flows;   // record n is days[n], flows[n]
};

enum class FlowRecordsError {
  NoHeading,       // fewer than three lines
  NotANumber,      // message: the value as it stands; where: its line, counted from 1
  NoRecords,       // nothing after the heading
  DayWithoutFlow,  // the last day has no flow
};

base::Result<FlowRecords, FlowRecordsError> ReadFlowRecords(const std::vector<std::string>& lines);

}  // namespace tez
