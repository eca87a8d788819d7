#pragma once
// The run readers addressed by item slot, as the forms and renderers call them: each works on
// the slot's item, run header and run handle in the program state.
#include <string>

#include "platform/base/Prompt.h"
#include "platform/base/Result.h"
#include "postprocessor/runfiles/DayLookup.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/runfiles/PortfolioItemCopy.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/run_header.h"

namespace vesk {

// Reads the plot file at path into slot 0..61 and its run handle. A file that cannot be read shows
// the reader's message and leaves the slot as it was.
inline base::Status<PlotFileError> ReadPlotFileHeader(const std::string& path, int slot) {
  const auto s = static_cast<size_t>(slot);
  auto read = ReadPlotFileHeader(path, portfolio.item[s], runs.runHeader[s], programFlags.autoConvert == 1);
  if (!read) {
    base::MsgBox(read.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return read.error();
  }
  runs.runHandle[s] = read->run;
  return {};
}

inline void CopyPortfolioItem(int from, int to) {
  CopyPortfolioItem({portfolio.item, runs.runHeader, runs.runHandle}, from, to);
}

inline OutputTimes OutputTimesOf(int slot) {
  const auto s = static_cast<size_t>(slot);
  return OutputTimesOf(runs.runHeader[s], runs.runHandle[s], portfolio.item[s].itemModelType);
}
inline int64_t RecordForDay(double day, int slot) { return RecordForDay(day, OutputTimesOf(slot)); }
inline NearestDay NearestOutputDay(double day, int slot) { return NearestOutputDay(day, OutputTimesOf(slot)); }
inline double NearestOutputDayFromText(std::string& dayText, int slot) {
  return NearestOutputDayFromText(dayText, OutputTimesOf(slot));
}

}  // namespace vesk
