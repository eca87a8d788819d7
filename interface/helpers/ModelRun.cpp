/*
 * Runs a model program the user picks, after clearing the plot files an earlier run left. RunModel
 * goes from the chosen program to its control file, from there to the plot file name and the old
 * files, and starts the program last. A failure to find or read any of these ends the command
 * before anything is deleted.
 */
#include "interface/helpers/ModelRun.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "interface/helpers/ExecCmd.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/runs/RunFolder.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/system/OpenFiles.h"
#include "platform/system/Process.h"

namespace tez {
namespace {

void ReportRunFailure(const RunError& error, const std::string& controlFile) {
  ShowWarning(ErrorText(error) + msgBreak + "opening W2 input file.  pathdata=" + msgBreak + controlFile);
}

}  // namespace

std::string StartingFolder(const std::string& remembered) {
  if (!base::Trim(remembered).empty() && base::FolderExists(remembered)) return remembered;
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

base::FileDialogRequest ModelProgramDialog(const std::string& lastFolder) {
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  request.title = "Select W2 Model to Run";
  // Description and pattern alternate between the bars. The second pattern, w2*, also matches a
  // name without an extension, such as w2_ms.
  request.filter = "W2 (w2*.exe)|w2*.exe|W2 (w2*)|w2*";
  request.fileName = "w2_ms.exe";
  request.initialFolder = StartingFolder(lastFolder);
  return request;
}

bool MakeCurrentFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  return !ec;
}

void DeleteOldPlotFiles(const std::vector<std::string>& files, bool announce) {
  // Deleting a file that a running model still writes would only hide it: it stays, as it would
  // where an open file cannot be deleted.
  const std::vector<std::string> held = sys::HeldOpenElsewhere(files);
  for (const std::string& file : files) {
    if (announce) base::MsgBox("killing " + file, base::MsgButtons::OK, base::MsgIcon::None, kProgramTitle);
    if (std::find(held.begin(), held.end(), file) != held.end()) continue;
    // The error code keeps a failed removal from throwing, so the loop goes on to the next file.
    std::error_code ec;
    std::filesystem::remove(file, ec);
  }
}

void RunModel(ProgramSettings& s) {
  std::optional<std::string> chosen = base::ChooseFile(ModelProgramDialog(s.lastFolder));
  if (!chosen) return;

  s.modelExe = *chosen;
  auto folder = DirOnly(s.modelExe);
  if (!folder) {
    ShowWarning("W2 control file not found.");
    return;
  }
  // Remembered before the checks below, so the next dialog opens here even when this run is
  // refused.
  s.lastFolder = folder.value();
  MakeCurrentFolder(folder.value());

  const std::string controlFile = FindControlFile(s.modelExe);
  if (base::Trim(controlFile).empty()) {
    ShowWarning("W2 control file not found.");
    return;
  }
  auto plotFile = GetRunPlotFile(s.modelExe);
  if (!plotFile) {
    ReportRunFailure(plotFile.error().kind, controlFile);
    return;
  }
  // A notice is only shown; the run goes on.
  if (!plotFile->notice.empty()) ShowWarning(plotFile->notice);
  // The folder searched is the control file's; the plot file's path supplies only the name.
  auto oldFiles = FindOldPlotFiles(DirOnly(controlFile).value(), BaseNameOnly(plotFile->path));
  if (!oldFiles) {
    ShowWarning(oldFiles.error().message);
    return;
  }
  if (!oldFiles->empty()) {
    // Any answer but Yes leaves the old files in place and starts nothing.
    if (base::MsgBox(OldPlotFilesQuestion(oldFiles.value()), base::MsgButtons::YesNo, base::MsgIcon::Question,
                     kProgramTitle) != base::MsgResult::Yes) {
      return;
    }
    DeleteOldPlotFiles(oldFiles.value(), false);
  }

  // The model gets nothing but its working folder; tez does not wait for it.
  sys::StartOptions options;
  // Given explicitly, so the model's folder does not depend on whether MakeCurrentFolder
  // succeeded.
  options.workingFolder = folder.value();
  sys::StartResult started = sys::StartProgram({s.modelExe}, options);
  // By now the old plot files have been cleared; a failed start does not bring them back.
  if (!started.started) ReportRunFailure(StartErrorOf(started), controlFile);
}

}  // namespace tez
