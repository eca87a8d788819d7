#pragma once
// Writing the control file w2_con.npt of a new model: the grid from the model description, the
// run settings from the New Build window, the run period fitted to the branch-1 inflow file, and
// template values for everything else, in the card layout of the model version. It shows nothing:
// the caller shows the notices and the failure it returns, in order.
#include <optional>
#include <string>
#include <string_view>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/NewBuildValues.h"
#include "interface/modelfiles/Report.h"
#include "platform/base/Array1.h"

namespace tez {

// The model versions the input files can be written for, oldest first.
enum class ModelVersion { v3_11, v3_2, v3_5, v3_6, v3_71, v3_72, v4_0 };

// "v3.11" .. "v4.0"; nullopt for any other text.
std::optional<ModelVersion> ParseModelVersion(std::string_view text);

// The name that the control file gives a branch's input file, and so the name the build creates
// it under: stem "qin" and branch 1 give "qin_br1.npt".
std::string BranchFileName(std::string_view stem, int branch);

// How writing the control file ended short of a whole file. TemperatureMissing leaves w2_con.npt
// ending after the LOCATION card and DemandDoesNotFit without its S DEMAND values, so the build
// must not report success; every other kind leaves no w2_con.npt written.
enum class ControlFileError {
  UnknownVersion,
  NoFolder,
  IncompleteModel,
  InflowFile,
  FieldDoesNotFit,
  CannotCreate,
  TemperatureMissing,
  DemandDoesNotFit
};

struct ControlFileWrite {
  Report<ControlFileError> report;  // ok(): the whole file is written
  std::string path;                 // w2_con.npt in the build folder
  double YEAR = 0;                  // the leading number of txtYr, for the program-wide YEAR
  double startDay = 0, endDay = 0;  // after fitting to the inflow file
  std::string startDayText;         // the start day's field text ("90."), which later files repeat

  // Whether w2_con.npt was put in place, whole or not.
  bool FileWritten() const {
    return report.ok() || report.Failure().kind == ControlFileError::TemperatureMissing ||
           report.Failure().kind == ControlFileError::DemandDoesNotFit;
  }
};

// Writes w2_con.npt into the folder of buildFilePath, replacing an earlier one, and reads
// qin_br1.npt from there. branchOutletElev(1..NBr) holds each branch's outlet elevation.
ControlFileWrite MakeZ2Edovire(std::string_view modelVersion, const std::string& buildFilePath, const ModelGrid& grid,
                               const NewBuildValues& values, const base::Array1<double>& branchOutletElev);

}  // namespace tez
