#include "interface/helpers/OpenW2Con.h"

#include <algorithm>
#include <utility>

#include "interface/helpers/ExecCmd.h"
#include "interface/helpers/FileChoice.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/system/Process.h"

namespace tez {
namespace {

void ReportFailure(const RunError& error) {
  std::string message = ErrorText(error) + msgBreak + "reading W2 bathymetry file.";
  if (error.number == 62) message += msgBreak + "Make sure numbers in your bathymetry text file are space delimited.";
  if (error.number == 429) {
    message += msgBreak + "You must have MS Excel installed on this computer to use the BuildIC routine.";
  }
  ShowWarning(message);
}

// A task that is not there cannot go on halfway: it is reported like any other failure.
template <class Task, class... Args>
std::optional<RunError> Run(const Task& task, Args&&... args) {
  if (!task) return ErrObjectNotSet();
  return task(std::forward<Args>(args)...);
}

// A wendlor that cannot start is reported by the program's path: the failure is not the
// bathymetry's, which this task never reads.
void StartWendlor(const std::string& userFolder, const std::string& controlFilePath) {
  const std::string program = base::JoinPath(userFolder, "wendlor");
  // The path goes as one argument; wendlor joins its arguments back into its command tail.
  sys::StartResult result = sys::StartProgram({program, controlFilePath});
  if (!result.started) {
    ShowWarning(ErrorText(StartErrorOf(result)) + msgBreak + "starting the program:" + msgBreak + program);
  }
}

std::optional<RunError> StartTask(const std::string& key, ModelDescription& model, const W2ConTasks& tasks,
                                  const std::string& userFolder) {
  const std::string& path = model.control.controlFilePath;
  if (key == "buildic") return Run(tasks.showBuildIC, path);
  if (key == "createxls") return Run(tasks.createBuildSpreadsheet);
  if (key == "viewbath") return Run(tasks.showViewBath);
  if (key == "findmet") {
    StartWendlor(userFolder, path);
    return std::nullopt;
  }
  if (key == "editor") {
    ModelGrid& g = model.grid;
    const size_t ncol = static_cast<size_t>(std::max(g.NCol, 0)), nlay = static_cast<size_t>(std::max(g.NLay, 0));
    g.GCSel.Resize(ncol, nlay);
    for (size_t i = 1; i <= ncol; ++i) {
      for (size_t k = 1; k <= nlay; ++k) g.GCSel(i, k) = -1;
    }
    // The caption shows the path in lower case, as tez shows paths; the path itself keeps its case
    // for opening the file.
    return Run(tasks.showInEditor, "W2 Input Tools - Control File:  " + base::ToLower(path));
  }
  return std::nullopt;
}

}  // namespace

void OpenW2Con(const std::string& key, ModelDescription& model, const W2ConTasks& tasks,
               const std::string& userFolder) {
  // The dialog opens in the current folder.
  std::optional<std::string> chosen =
      ChooseFileToOpen("Select W2 Control File", "W2 Control files (*con*.npt)|*con*.npt", "", "");
  if (!chosen) return;

  // The model read replaces the open one only when the whole read succeeded.
  ModelDescription chosenModel = model;
  chosenModel.control.controlFilePath = *chosen;
  W2ConRead read = ReadW2Con(std::move(chosenModel), key);
  if (!ShowReport(read.report)) return;
  model = std::move(read.model);
  if (std::optional<RunError> failure = StartTask(key, model, tasks, userFolder)) ReportFailure(*failure);
}

}  // namespace tez
