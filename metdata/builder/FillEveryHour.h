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

// Writes outputPath (replacing an old file of that name only when the fill succeeds) and returns
// the number of interpolated lines. RQUAL stamps take their year from the two characters before
// the output's ".rim". A failure gives FillFailed with the fill's whole message.
base::Result<long, BuildErrorKind> FillEveryHour(const std::string& inputPath, const std::string& outputPath,
                                                 MetModel mode, const base::Array1<int>& cumulativeDays);

}  // namespace wendlor
