#pragma once
// The initial-condition profile file that Build IC writes: for each output block, temperature or
// dissolved oxygen, every written segment's values from its surface layer down, interpolated at
// the middle of each layer from its station's profile.
#include <string>

#include "interface/buildic/BuildIcData.h"
#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/Report.h"
#include "interface/modelfiles/RunError.h"

namespace tez {

// The value of a cell that no profile reaches.
inline constexpr double kNoIcData = -99.0;

// allSegs: every segment gets a profile, one without a station that of the next station
// downstream; otherwise only the segments of stations have values.
std::string IcProfileFileName(bool allSegs);

// Writes the file beside path and renames it over path. The notices are the order messages and
// the field writer's; the failure, a file that cannot be written, leaves any older file whole.
Report<RunError> WriteIcProfileFile(const std::string& path, const ModelGrid& grid, const BuildIcData& data,
                                    bool allSegs, const ShowStatus& showStatus = {});

}  // namespace tez
