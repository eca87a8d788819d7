/*
 * Turns an inflow workbook into a text table and opens it in the editor. BackCalcCommand stores
 * the chosen path in the model and calls BackCalc, which takes the path from there. BackCalc opens
 * the workbook, gets the finished lines from BackCalcLines, writes them out and launches the
 * editor, ending at the first step that fails. A step text travels along so that the failure
 * messages can say what was being done.
 */
#include "interface/shell/BackCalc.h"

#include "interface/backcalc/BackCalcWorkbook.h"
#include "interface/helpers/FileChoice.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/shell/Launching.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"

namespace tez {
namespace {

// The name is fixed, so a later calculation on a workbook in the same folder replaces the earlier
// table.
const std::string kOutputName = "backcalc.out.txt";

// Gives a workbook failure a run error number, so that ShowFailure can report it like the others.
// Only a missing file has its own error; the rest become 1004 with the workbook's own message.
RunError OpenFailure(const base::Error<spreadsheet::WorkbookError>& error) {
  if (error.kind == spreadsheet::WorkbookError::NotFound) return ErrFileNotFound();
  // What the spreadsheet program says of a file it cannot open.
  return {1004, error.message};
}

void ShowFailure(const RunError& error, const std::string& backCalcStep, const std::string& workbook) {
  std::string message = ErrorText(error) + msgBreak + backCalcStep + msgBreak + "using spreadsheet file:" + msgBreak +
                        workbook;
  // This one number gets an extra hint about the input; other errors show only the error, the step
  // and the workbook.
  if (error.number == 9) message += msgBreak + "Try deleting extra non-blank lines below your Igage(t) input.";
  ShowWarning(message);
}

// The stop itself says how it is to be shown. Warning and Plain use its message as it stands,
// while Numbered ignores that message and builds one from the error, the step and the workbook.
void ShowStop(const base::Error<BackCalcStop>& stop, const std::string& backCalcStep, const std::string& workbook) {
  switch (stop.kind.box) {
    case StopBox::Warning: ShowWarning(stop.message); break;
    case StopBox::Plain: base::MsgBox(stop.message, base::MsgButtons::OK, base::MsgIcon::None, kProgramTitle); break;
    case StopBox::Numbered: ShowFailure(stop.kind.error, backCalcStep, workbook); break;
  }
}

}  // namespace

void BackCalcCommand(Model& model) {
  ProgramSettings& s = model.settings;
  std::optional<std::string> chosen =
      ChooseFileToOpen("Select Excel file to use", "Excel files (*.xls*)|*.xls*|All files (*.*)|*.*",
                       FileOnly(model.backCalcWorkbook), s.lastFolder);
  if (!chosen) return;
  base::Result<std::string, PathError> folder = DirOnly(*chosen);
  // Checked before anything is stored, so a path without a usable folder leaves the model and
  // settings as they were.
  if (!folder) {
    base::MsgBox(folder.error().message);
    return;
  }
  // Must be set before the call below, because BackCalc takes no path and reads this field.
  model.backCalcWorkbook = *chosen;
  MakeCurrentFolder(folder.value());
  s.lastFolder = folder.value();
  BackCalc(model);
}

void BackCalc(const Model& model) {
  const std::string& backCalcWorkbook = model.backCalcWorkbook;
  // A version that reads as 0 stands for no Excel. The test comes before the wait pointer is made.
  if (base::ReadNumber(model.excel.excelVersion) == 0) {
    ShowWarning("Excel not found on this PC." + msgBreak + "BackCalc routine aborted.");
    return;
  }
  forms::WaitPointer hourglass;
  std::string backCalcStep = "opening Excel";
  forms::Application::DoEvents();
  // Set before the work it names, since ShowFailure prints the step as it stands when Open fails.
  backCalcStep = "opening Excel file";
  base::Result<spreadsheet::Workbook, spreadsheet::WorkbookError> workbook = spreadsheet::Workbook::Open(backCalcWorkbook);
  if (!workbook) {
    ShowFailure(OpenFailure(workbook.error()), backCalcStep, backCalcWorkbook);
    return;
  }
  forms::Application::DoEvents();
  BackCalcResult<std::vector<std::string>> lines = BackCalcLines(workbook.value(), backCalcStep);
  if (!lines) {
    ShowStop(lines.error(), backCalcStep, backCalcWorkbook);
    return;
  }
  // Written whole beside the old table and renamed over it, so a failure leaves that one as it was.
  const std::string output = base::JoinPath(base::FolderOf(backCalcWorkbook), kOutputName);
  base::LineFileWriter table(output);
  for (const std::string& line : lines.value()) table.Line(line);
  // The outcome of the whole write is tested once, here. The editor is started only after a
  // successful commit, so it never gets a table that failed to be written.
  if (base::Status<base::FileError> written = table.Commit(); !written) {
    ShowFailure({ErrPathAccess().number, ErrPathAccess().description + ": " + written.error().message}, backCalcStep,
                backCalcWorkbook);
    return;
  }
  // The table is already in place by now, so a failed launch costs only the display and the file
  // stays.
  if (std::optional<RunError> failure = PlainLaunch({ToolOrOpener(model.settings.editor), output})) {
    ShowWarning(ErrorText(*failure) + msgBreak + "opening " + output);
  }
}

}  // namespace tez
