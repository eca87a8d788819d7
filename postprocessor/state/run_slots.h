#pragma once
// The run readers addressed by item slot, as the forms and dialogs call them: each works on the
// slot's item, run header and run handle in the program state. The draw path calls the readers of
// runfiles/ItemSlots.h on the slots its frame lends.
#include <string>

#include "platform/base/Result.h"
#include "postprocessor/runfiles/DayLookup.h"
#include "postprocessor/runfiles/ItemSlots.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/run_header.h"

namespace vesk {

// The program's item slots.
inline SlotTables ProgramSlots() { return {portfolio.item, runs.runHeader, runs.runHandle}; }

// Reads the plot file at path into slot 0..61 and its run handle. A file that cannot be read leaves
// the slot as it was and returns the reader's message for the caller to show.
inline base::Status<PlotFileError> ReadPlotFileHeader(const std::string& path, int slot) {
  return ReadSlotHeader(ProgramSlots(), path, slot, programFlags.autoConvert == 1);
}

inline void CopyPortfolioItem(int from, int to) { CopyPortfolioItem(ProgramSlots(), from, to); }

inline OutputTimes OutputTimesOf(int slot) { return OutputTimesOf(ProgramSlots(), slot); }
inline int64_t RecordForDay(double day, int slot) { return RecordForDay(day, OutputTimesOf(slot)); }
inline NearestDay NearestOutputDay(double day, int slot) { return NearestOutputDay(day, OutputTimesOf(slot)); }
inline double NearestOutputDayFromText(std::string& dayText, int slot) {
  return NearestOutputDayFromText(dayText, OutputTimesOf(slot));
}

}  // namespace vesk
