#include "interface/helpers/BatchRuns.h"

#include "interface/helpers/ExecCmd.h"
#include "interface/helpers/ModelRun.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/runs/RunFolder.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/Application.h"
#include "platform/system/Process.h"

namespace tez {
namespace {

void ReportSkipped(const std::string& reason, const std::string& entry) {
  ShowWarning(reason + msgBreak + entry + msgBreak + "This run of the batch is skipped.");
}

// Clears the old plot files of one run. false when the run is skipped; declined is set when the
// user did not answer Yes.
bool ClearOldRun(const std::string& program, bool& declined) {
  if (program.empty()) {
    ShowWarning("A line of the batch list is blank." + msgBreak + "It is skipped.");
    return false;
  }
  // Without a control file there is no run folder, so nothing outside the entry's own folder is
  // ever listed: the entry is skipped.
  const std::string controlFile = FindControlFile(program);
  if (base::Trim(controlFile).empty()) {
    ReportSkipped("W2 control file not found.", program);
    return false;
  }
  MakeCurrentFolder(DirOnly(program).value());
  auto plotFile = GetRunPlotFile(program);
  if (!plotFile) {
    ReportSkipped(ErrorText(plotFile.error().kind) + msgBreak + "reading vesk.npt.", program);
    return false;
  }
  if (!plotFile->notice.empty()) ShowWarning(plotFile->notice);
  auto oldFiles = FindOldPlotFiles(DirOnly(controlFile).value(), BaseNameOnly(plotFile->path));
  if (!oldFiles) {
    ShowWarning(oldFiles.error().message);
    return true;
  }
  if (oldFiles->empty()) return true;
  if (base::MsgBox(OldPlotFilesQuestion(oldFiles.value()), base::MsgButtons::YesNo, base::MsgIcon::Question,
                   kProgramTitle) != base::MsgResult::Yes) {
    declined = true;
    return false;
  }
  DeleteOldPlotFiles(oldFiles.value(), true);
  return true;
}

void StartRun(const std::string& program, BatchMode mode) {
  if (mode == BatchMode::Sequential) {
    // ExecCmd reports a program that cannot start; the next run follows.
    ExecCmd({program}, "wait");
    return;
  }
  sys::StartResult started = sys::StartProgram({program});
  if (!started.started) {
    ShowWarning(ErrorText(StartErrorOf(started)) + msgBreak + "starting the batch run" + msgBreak + program);
  }
}

}  // namespace

void StartBatchRuns(const std::vector<std::string>& entries, const std::function<BatchMode()>& mode) {
  std::vector<std::string> runs;
  for (const std::string& entry : entries) {
    const std::string program = base::Trim(entry);
    bool declined = false;
    if (ClearOldRun(program, declined)) runs.push_back(program);
    if (declined) return;
  }
  for (const std::string& program : runs) {
    // The model works in its own run folder, which the programs started later inherit too.
    if (!MakeCurrentFolder(DirOnly(program).value())) continue;
    const BatchMode now = mode();
    forms::Application::DoEvents();
    StartRun(program, now);
    forms::Application::DoEvents();
  }
}

}  // namespace tez
