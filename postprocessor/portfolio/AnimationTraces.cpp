/*
 * Formats animation traces as fixed-width text and writes them to a file, handing any write error
 * back to the caller. With no columns the file holds the header alone.
 */
#include "postprocessor/portfolio/AnimationTraces.h"

#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"

namespace vesk {

namespace {

constexpr size_t kFieldWidth = 10;

// Padded on the left to the field's width; a longer text keeps its last characters.
std::string Field(double value, const char* pattern) {
  const std::string text = base::FormatPattern(value, pattern);
  // Cutting on the left keeps the columns aligned: "12345678.125" becomes "345678.125", while
  // "12.50" gets five blanks in front.
  if (text.size() >= kFieldWidth) return text.substr(text.size() - kFieldWidth);
  return std::string(kFieldWidth - text.size(), ' ') + text;
}

}  // namespace

std::vector<std::string> AnimationTraceLines(const std::vector<TraceColumn>& columns) {
  std::vector<std::string> lines{kTraceHeader};
  for (const TraceColumn& c : columns) {
    lines.push_back(Field(c.location, "####0.00") + Field(c.value, " ###0.000") + Field(c.time, "####0.000"));
  }
  return lines;
}

base::Status<base::FileError> WriteAnimationTraceFile(const std::string& path, const std::vector<TraceColumn>& columns) {
  return base::WriteLines(path, AnimationTraceLines(columns));
}

}  // namespace vesk
