/*
 * Splits the lines after a three-line heading into numbers and deals them out in turn to days and
 * flows. One count runs over all the lines, so a day may end one line and its flow start the next.
 * The first value that is no number ends the reading with an error.
 */
#include "interface/modelfiles/FlowRecords.h"

#include "platform/base/Numbers.h"

namespace tez {

base::Result<FlowRecords, FlowRecordsError> ReadFlowRecords(const std::vector<std::string>& lines) {
  if (lines.size() < 3) return base::Error<FlowRecordsError>{FlowRecordsError::NoHeading, "", ""};
  FlowRecords records;
  records.heading = {lines[0], lines[1], lines[2]};
  size_t count = 0;
  for (size_t n = 3; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    size_t i = 0;
    while (true) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      if (i >= line.size()) break;
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',') ++i;
      const std::string value = line.substr(start, i - start);
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      // At most one comma goes with a value: in "1 , 2" it is dropped, in "1,,2" the second one
      // leaves an empty text for the number check.
      if (i < line.size() && line[i] == ',') ++i;
      if (!base::IsNumberText(value)) {
        return base::Error<FlowRecordsError>{FlowRecordsError::NotANumber, value, std::to_string(n + 1)};
      }
      (count % 2 == 0 ? records.days : records.flows).push_back(base::ReadNumber(value));
      ++count;
    }
  }
  if (count == 0) return base::Error<FlowRecordsError>{FlowRecordsError::NoRecords, "", ""};
  if (count % 2 != 0) return base::Error<FlowRecordsError>{FlowRecordsError::DayWithoutFlow, "", ""};
  return records;
}

}  // namespace tez
