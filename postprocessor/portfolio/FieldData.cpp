/*
 * Loads field observations from a text file into parallel arrays indexed from 1.
 * ReadFieldObservations chooses a reader by the path; either reader sets fieldCount to 0 and
 * refills the arrays, making room ahead of each line. Entries past the new count may still hold
 * older data, so fieldCount alone tells what is valid.
 */
#include "postprocessor/portfolio/FieldData.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/LineSplitters.h"

namespace vesk {
namespace {

// Grows the five arrays together when they are full, before the end-of-file test, as the
// observation count may sit exactly at the capacity.
void GrowWhenFull(FieldObservations& obs) {
  // One step is enough because a pass of either reader adds at most one observation: a count of
  // 500 at capacity 500 makes room for 1000.
  if (obs.fieldCount < obs.fieldDataCapacity) return;
  obs.fieldDataCapacity += kFieldDataStep;
  const size_t upper = static_cast<size_t>(obs.fieldDataCapacity);
  obs.fieldTime.Resize(upper);
  obs.fieldLocation.Resize(upper);
  obs.fieldDepth.Resize(upper);
  obs.fieldValue.Resize(upper);
  obs.fieldLabel.Resize(upper);
}

// A line under nine characters has nothing in the value column; it ends the data, and later lines
// are not read.
bool EndsFixedColumnData(const std::string& line) {
  return line.size() < 9 || line.find_first_not_of(' ') == std::string::npos;
}

void ReadFixedColumn(const std::vector<std::string>& lines, FieldObservations& obs) {
  obs.fieldCount = 0;
  // Indexes 0 to 2 are the head lines, so a file of just three lines gives no observations.
  for (size_t next = 3;; ++next) {
    GrowWhenFull(obs);
    if (next >= lines.size()) return;
    const std::string& line = lines[next];
    if (EndsFixedColumnData(line)) return;
    const int32_t k = ++obs.fieldCount;
    obs.fieldTime[k] = static_cast<float>(base::ReadNumber(base::Mid(line, 1, 8)));
    obs.fieldValue[k] = static_cast<float>(FixedColumnValue(line));
    // No location or depth is read from this format, so fixed values are stored; otherwise the
    // slot would keep those of an earlier file.
    obs.fieldLocation[k] = -99.0f;
    obs.fieldDepth[k] = 0.0f;
    obs.fieldLabel[k].clear();
  }
}

void ReadFreeFormat(const std::vector<std::string>& lines, FieldObservations& obs) {
  obs.fieldCount = 0;
  LineTokens tokens = MakeLineTokens();
  for (size_t next = 0;; ++next) {
    GrowWhenFull(obs);
    if (next >= lines.size()) return;
    std::string line = lines[next];
    TabsToBlanks(line);
    int n = 0;
    SplitOnBlanks(line, tokens, n);
    // Unsuitable lines are skipped rather than ending the data, so headings may stand anywhere.
    // All four numbers are checked before the count rises, which leaves no half-filled entry.
    if (n < 4) continue;
    bool numeric = true;
    for (int t = 1; t <= 4; ++t) numeric = numeric && base::IsNumberText(tokens[t]);
    if (!numeric) continue;
    const int32_t k = ++obs.fieldCount;
    obs.fieldTime[k] = static_cast<float>(base::ReadNumber(tokens[1]));
    obs.fieldLocation[k] = static_cast<float>(base::ReadNumber(tokens[2]));
    obs.fieldDepth[k] = static_cast<float>(base::ReadNumber(tokens[3]));
    obs.fieldValue[k] = static_cast<float>(base::ReadNumber(tokens[4]));
    // A line without a label must not show the label of an earlier file's observation.
    obs.fieldLabel[k] = n >= 5 ? tokens[5] : std::string();
  }
}

}  // namespace

double FixedColumnValue(const std::string& line) {
  // The number reader skips inner blanks, so a line holding several values would run them
  // together; only the first blank-delimited number from column 9 on is the value.
  const std::string rest = base::Mid(line, 9);
  const size_t start = rest.find_first_not_of(" \t");
  if (start == std::string::npos) return 0.0;
  // With "  12.5 13.0" from column 9 on, start is 2 and end is 6, so the four characters "12.5"
  // are read.
  const size_t end = rest.find_first_of(" \t", start);
  return base::ReadNumber(rest.substr(start, end == std::string::npos ? end : end - start));
}

base::Status<FieldDataError> ReadFieldObservations(const std::string& path, FieldObservations& obs) {
  auto lines = base::ReadLines(base::ResolvePath(path));
  // Both error returns come before a reader resets fieldCount; this is what keeps the earlier
  // observations.
  if (!lines) return base::Error<FieldDataError>{FieldDataError::CannotRead, "Cannot read " + path, path};
  if (base::FindNoCase(path, ".npt") != std::string::npos) {
    if (lines->size() < 3)
      return base::Error<FieldDataError>{FieldDataError::MissingHeadLines,
                                         "Fewer than the three head lines in " + path, path};
    ReadFixedColumn(lines.value(), obs);
  } else {
    ReadFreeFormat(lines.value(), obs);
  }
  return {};
}

void ReadItemFieldData(PortfolioItem& item, FieldObservations& obs) {
  if (item.itemPlotFieldData == 0) return;
  // After a failure obs still describes the file read before, so the flag must be tested before
  // obs is used for this item.
  if (!ReadFieldObservations(item.itemFieldDataFile, obs)) item.itemPlotFieldData = 0;
}

}  // namespace vesk
