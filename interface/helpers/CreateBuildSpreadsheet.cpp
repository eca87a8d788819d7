#include "interface/helpers/CreateBuildSpreadsheet.h"

#include <optional>

#include "interface/buildfile/BuildFileWriter.h"
#include "interface/helpers/ExecCmd.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/PathHelpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"

namespace tez {
namespace {

// The waterbody the user names, asked again after a number outside 1 to NWB; nullopt when the
// answer is empty or cancelled.
std::optional<int> ChooseWaterbody(int NWB) {
  if (NWB == 1) return 1;
  while (true) {
    std::optional<std::string> answer =
        base::InputBox("Select a waterbody from 1 to " + std::to_string(NWB), "Select Waterbody");
    if (!answer || base::Trim(*answer).empty()) return std::nullopt;
    int32_t jw = 0;
    if (base::ToInt32(base::ReadNumber(*answer), jw) && jw >= 1 && jw <= NWB) return jw;
    ShowWarning("Bad entry.  Try again!.");
  }
}

}  // namespace

W2ConTasks::Outcome CreateBuildSpreadsheet(const ModelDescription& model, const ExcelSession& excel) {
  const double version = base::ReadNumber(excel.excelVersion);
  if (version == 0) {
    ShowWarning("Excel not found on this PC." + msgBreak + "Create spreadsheet routine aborted.");
    return std::nullopt;
  }
  // No waterbody number could ever be right: the question would come back for ever.
  if (model.grid.NWB < 1) {
    ShowWarning("The control file describes no waterbody." + msgBreak + "Create spreadsheet routine aborted.");
    return std::nullopt;
  }
  std::string folder, textPath, bookPath;
  {
    forms::WaitPointer wait;
    const std::optional<int> jw = ChooseWaterbody(model.grid.NWB);
    if (!jw) return std::nullopt;
    const auto dir = DirOnly(model.control.bathFilePath);
    if (!dir) return ErrPathAccess();
    folder = dir.value();
    textPath = base::JoinPath(folder, "BuildFile.txt");
    bookPath = base::JoinPath(folder, BuildFileWorkbookName(version));

    const BuildFileCells cells = BuildFileRows(model, *jw);
    if (auto written = WriteBuildFileText(textPath, cells); !written) return written.error().kind;
    // The text file stays whatever becomes of the workbook.
    if (auto saved = WriteBuildFileWorkbook(bookPath, cells); !saved) {
      const RunError& error = saved.error().kind;
      ShowWarning(std::to_string(error.number) + " " + error.description + msgBreak + "trying to create Excel file.");
      return std::nullopt;
    }
    forms::Application::DoEvents();
  }
  // The folder is shown in lower case, as tez shows folders; the names keep theirs.
  const std::string shown = base::ToLower(folder);
  const base::MsgResult open = base::MsgBox(
      "Your spreadsheet text file is:\r" + base::JoinPath(shown, BuildFileWorkbookName(version)) + msgBreak +
          "A tab-delimited text version is:\r" + base::JoinPath(shown, "BuildFile.txt") + msgBreak +
          "Open the Excel file now?",
      base::MsgButtons::YesNo, base::MsgIcon::Question, kProgramTitle);
  if (open == base::MsgResult::Yes) ExecCmd({"xdg-open", bookPath}, "nowait");
  return std::nullopt;
}

}  // namespace tez
