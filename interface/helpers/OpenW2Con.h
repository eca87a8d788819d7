#pragma once
// Opening a model's control file for one task: the user picks the file, the control file and its
// bathymetry are read into the model description, and the task of the key starts on it.
#include <functional>
#include <optional>
#include <string>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/RunError.h"

namespace tez {

// The windows and tasks that a key starts. Each gives back a failure that the opening reports; a
// task that is not there is reported as error 91 and nothing more is done.
struct W2ConTasks {
  using Outcome = std::optional<RunError>;
  std::function<Outcome(const std::string& controlFilePath)> showBuildIC;  // "buildic"
  std::function<Outcome()> createBuildSpreadsheet;                          // "createxls"
  std::function<Outcome(const std::string& caption)> showInEditor;         // "editor"
  std::function<Outcome()> showViewBath;  // "viewbath": a viewer already open starts afresh
};

// Keys "buildic", "createxls", "editor", "viewbath" and "findmet" (starts wendlor from
// userFolder with the control file's path as its one argument); any other key only reads. The
// reader's messages are shown; a read that fails leaves model as it was and starts no task.
void OpenW2Con(const std::string& key, ModelDescription& model, const W2ConTasks& tasks,
               const std::string& userFolder);

}  // namespace tez
