#pragma once
// The Build command of the New Build window: writes a new model's whole input set into the Build
// File's folder, in the order its files depend on one another (the control file reads the inflow
// copy of branch 1), telling each failure as it happens and the outcome in the status text.
#include <functional>
#include <string>
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/NewBuildValues.h"
#include "platform/base/Array1.h"

namespace tez {

struct BuildRequest {
  std::string buildFilePath;   // the Build File; its folder receives every file
  std::string templateFolder;  // the program folder, which holds the .def templates
  std::string modelVersion;    // "v4.0" in the delivered build
  std::function<void(const std::string&)> showStatus;
};

struct BuildOutcome {
  // False when nothing was written: a refused run name, or No to overwriting an earlier run.
  bool ran = false;
  std::string runPlotFile;                // the build folder, "/", the run name and ".w2p"
  base::Array1<double> branchOutletElev;  // [1..NBr]; -9999 for a branch that joins another
  // Names of the files that failed or were left out, in the order they are written.
  std::vector<std::string> failedFiles;
  std::string status;  // the closing status text; "" when nothing ran
};

// The status text of a build whose every file was written.
std::string BuildDoneStatus(const std::string& buildFolder);

// Runs the build over the grid and the window's values: renews the grid's branch ends first, fills
// values.form.txtIntakeCLElev with branch 1's outlet when branch 1 ends at an outlet, and sets
// control.YEAR from the year box.
BuildOutcome BuildW2Inputs(const BuildRequest& request, ModelDescription& model, NewBuildValues& values);

}  // namespace tez
