#pragma once
// The run readers addressed by item slot, as the forms and renderers call them: each works on
// the slot's item and run header in the program state.
#include <string>

#include "platform/base/Result.h"
#include "postprocessor/runfiles/DayLookup.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/runfiles/PortfolioItemCopy.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/run_header.h"

namespace vesk {

// Reads the plot file at path into slot 0..61 and sets runs.recordHeaderLength.
inline base::Status<PlotFileError> ReadPlotFileHeader(const std::string& path, int slot) {
  return ReadPlotFileHeader(path, portfolio.item[static_cast<size_t>(slot)],
                            runs.runHeader[static_cast<size_t>(slot)], programFlags.autoConvert == 1,
                            runs.recordHeaderLength);
}

inline void CopyPortfolioItem(int from, int to) { CopyPortfolioItem(portfolio.item, runs.runHeader, from, to); }

inline OutputTimes OutputTimesOf(int slot) {
  return OutputTimesOf(runs.runHeader[static_cast<size_t>(slot)], portfolio.item[static_cast<size_t>(slot)].itemModelType);
}
inline int64_t RecordForDay(double day, int slot) { return RecordForDay(day, OutputTimesOf(slot)); }
inline NearestDay NearestOutputDay(double day, int slot) { return NearestOutputDay(day, OutputTimesOf(slot)); }
inline double NearestOutputDayFromText(std::string& dayText, int slot) {
  return NearestOutputDayFromText(dayText, OutputTimesOf(slot));
}

}  // namespace vesk
