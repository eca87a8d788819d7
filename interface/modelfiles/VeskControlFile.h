#pragma once
// vesk.npt, the plot-output control file of a run: plot output on, its start, the run name under
// which the run's .w2p plot files are found, and the flux switches, all off. The model-run and
// run-folder code find the run name on the line after the "VESK PLOT FILE" label.
#include <string>

#include "interface/modelfiles/ControlFileWriter.h"
#include "platform/base/Result.h"
#include "platform/base/TextFile.h"

namespace tez {

inline const std::string kVeskControlFile = "vesk.npt";

// The file's lines for a run that starts on the day the control file was given as startDayText
// ("90.123"), its plot output half a day later.
std::vector<std::string> VeskControlLines(ModelVersion version, const std::string& startDayText,
                                          const std::string& runName);

base::Status<base::FileError> WriteVeskControlFile(const std::string& path, ModelVersion version,
                                                   const std::string& startDayText, const std::string& runName);

}  // namespace tez
