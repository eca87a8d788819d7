#pragma once
// The every-hour fill: the intermediate file of a build (one line per accepted observation, at its
// own time) becomes the final met file with one line on every whole hour, by linear interpolation
// between consecutive observations.
#include <string>

#include "metdata/builder/BuildError.h"
#include "metdata/builder/MetFormats.h"
#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace wendlor {

struct FillOutcome {
  long count = 0;    // interpolated lines
  long leftOut = 0;  // observations earlier than the one before them, which would refill the hours
};

// Writes outputPath as it goes (replacing an old file of that name only when the fill succeeds).
// An observation earlier than the one before it is left out and counted: filling from it would
// write every hour back to it again. RQUAL stamps take their year from the two characters before
// the output's ".rim". A failure gives FillFailed with the fill's whole message.
base::Result<FillOutcome, BuildErrorKind> FillEveryHour(const std::string& inputPath, const std::string& outputPath,
                                                 MetModel mode, const base::Array1<int>& cumulativeDays);
// The warning shown after a fill that left observations out.
std::string LeftOutWarning(long leftOut);

}  // namespace wendlor
