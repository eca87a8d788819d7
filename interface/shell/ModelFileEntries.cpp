/*
 * Lets the user pick a model file and passes it on. The three choosing functions share
 * ChooseModelFile, which shows the dialog and moves the current folder to the chosen file. The two
 * openers then store file and folder in the settings and start the text editor, while
 * ChooseBuildFile only returns the path. ModelFileTools supplies a callback that builds a
 * spreadsheet from the model.
 */
#include "interface/shell/ModelFileEntries.h"

#include "interface/helpers/CreateBuildSpreadsheet.h"
#include "interface/helpers/FileChoice.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/shell/Launching.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"

namespace tez {

// Labels and patterns alternate, parted by "|", so an entry must be added or removed as a pair. A
// semicolon joins several patterns within one entry.
const std::string kInputFileFilter =
    "Input files (*.npt;*.vek)|*.npt;*.vek|Inflow files (qin*.npt)|qin*.npt|Inflow temp files (tin*.npt)|tin*.npt|"
    "Inflow quality files (cin*.npt)|cin*.npt|Lat inflow files (qtr*.npt)|qtr*.npt|"
    "Lat inflow temp files (ttr*.npt)|ttr*.npt|Lat inflow quality files (ctr*.npt)|ctr*.npt|"
    "Distrib lat inflow files (qdt*.npt)|qdt*.npt|Distrib lat inflow temp files (tdt*.npt)|tdt*.npt|"
    "Distrib lat inflow quality files (cdt*.npt)|cdt*.npt|Outflow files (qot*.npt)|qot*.npt|"
    "Bathymetry file (bth*.npt)|bth*.npt|Meteorology file (met*.npt)|met*.npt|All files (*.*)|*.*";

namespace {

// The chosen file, its folder made the current folder; nullopt when the dialog was cancelled.
std::optional<std::string> ChooseModelFile(const std::string& title, const std::string& filter,
                                           const std::string& proposal, const std::string& remembered,
                                           std::string& folder) {
  std::optional<std::string> chosen = ChooseFileToOpen(title, filter, proposal, remembered);
  if (!chosen) return std::nullopt;
  // folder is an output, written only when the chosen path has a folder part; cancelling leaves it
  // untouched.
  if (auto dir = DirOnly(*chosen)) folder = dir.value();
  MakeCurrentFolder(folder);
  return chosen;
}

}  // namespace

void OpenW2InputFile(ProgramSettings& s) {
  std::string folder;
  std::optional<std::string> chosen =
      ChooseModelFile("Select Input file to Edit", kInputFileFilter, "*.npt", s.lastFolder, folder);
  if (!chosen) return;
  // File and folder are stored before the launch, so the choice is remembered even when the editor
  // fails to start.
  s.lastFile = *chosen;
  s.lastFolder = folder;
  if (std::optional<RunError> failure = PlainLaunch({ToolOrOpener(s.editor), s.lastFile})) {
    // A missing editor program gets advice about the setting; other failures show their own text.
    if (*failure == ErrFileNotFound()) {
      ShowWarning("Error 53 opening input file." + msgBreak +
                  "Make sure you have properly specified your external text editor using Options... Text Editor...");
    } else {
      ShowWarning(ErrorText(*failure) + msgBreak + "opening W2 input file.");
    }
  }
}

void OpenW2OutputFile(ProgramSettings& s) {
  std::string folder;
  std::optional<std::string> chosen = ChooseModelFile(
      "Select Output file to Edit", "Output files (*.opt)|*.opt|Snapshot file (snp.opt)|snp.opt|All files (*.*)|*.*",
      "*.opt", s.outputFolder, folder);
  if (!chosen) return;
  s.outputFile = *chosen;
  s.outputFolder = folder;
  // No case is made for error 53 here, because the one message already sends the user to the
  // editor path for every failure.
  if (std::optional<RunError> failure = PlainLaunch({ToolOrOpener(s.editor), s.outputFile})) {
    ShowWarning(ErrorText(*failure) + msgBreak +
                "opening Output file.  Check your editor path specification in Options... Set Paths>  Text Editor...");
  }
}

std::optional<std::string> ChooseBuildFile(const ProgramSettings& s, const ExcelSession& excel) {
  // Decides only the proposed name: version "16.0" proposes test.newbuild.xlsx, "11.0" proposes
  // test.newbuild.xls. The filter accepts both kinds either way.
  const bool newerWorkbooks = base::ReadNumber(excel.excelVersion) >= 12;
  // Needed only as the helper's output. The settings are const, so the folder is not remembered,
  // and the dialog is given the build folder under userFolder on each call.
  std::string folder;
  return ChooseModelFile("Specify Bathymetry Build File", "Geom Builder files (*.xls*)|*.xls*|All files (*.*)|*.*",
                         newerWorkbooks ? "test.newbuild.xlsx" : "test.newbuild.xls",
                         base::JoinPath(s.userFolder, "build"), folder);
}

W2ConTasks ModelFileTools(const Model& model) {
  W2ConTasks tools;
  // The callback holds a reference to model, so the model must outlive the returned tasks. It
  // reads description and excel when it is called and therefore sees changes made after this
  // function returned. Only this task is set here.
  tools.createBuildSpreadsheet = [&model] { return CreateBuildSpreadsheet(model.description, model.excel); };
  return tools;
}

}  // namespace tez
