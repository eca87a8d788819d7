#pragma once
// Reading the "BuildIC" sheet of a workbook into the Build IC tables: the column numbers and the
// profile date in B2 to B10, the station-to-segment list from row 13, the order row after it,
// and the samples of the profile date in the data table below.
#include <string>

#include "interface/buildic/BuildIcData.h"
#include "interface/modelfiles/Report.h"
#include "interface/modelfiles/RunError.h"

namespace tez {

struct BuildIcRead {
  // Filled afresh by every read, so a second workbook never carries the first one's entries.
  BuildIcData data;
  // The limit messages, which end the scan but not Build IC; then the failure, which ends it,
  // with the whole text to show.
  Report<RunError> report;
};

// NCol: the model's columns; a station's segment must lie in 1 to NCol - 1. showStatus is told
// the progress texts.
BuildIcRead ReadBuildICFIle3(const std::string& buildIcFile, int NCol, const ShowStatus& showStatus = {});

}  // namespace tez
