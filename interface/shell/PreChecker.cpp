/*
 * Runs two outside programs over a chosen file's folder and collects what they write there. RunPre
 * settles which checker to use through CheckerFor, clears the old result files, waits for the
 * checker and reads the new ones into PreResults. MetricsTable follows the same order for its
 * table, but hands it to the editor. Clearing before the run and waiting for the end are what tie
 * the files found afterwards to this run.
 */
#include "interface/shell/PreChecker.h"

#include <filesystem>
#include <system_error>

#include "interface/helpers/ExecCmd.h"
#include "interface/helpers/ModelRun.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/shell/Launching.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

// Keeps the number of the path access error and adds the system's own reason in brackets.
RunError FailureOf(const std::error_code& ec) {
  return {ErrPathAccess().number, ErrPathAccess().description + " (" + ec.message() + ")"};
}

void ReportPre(const RunError& error) { ShowWarning(ErrorText(error) + msgBreak + "opening PRE file."); }

// The checker to run for the chosen file, the master copy placed in the run folder when the folder
// has none; "" when the command ends here, its message shown.
std::string CheckerFor(const std::string& chosen, const std::string& runFolder, const ProgramSettings& s) {
  // Takes the last four characters, so "PRE.EXE" gives ".exe". A shorter path is taken whole,
  // because size() - 4 is unsigned and would wrap round to a huge position.
  const std::string ending = base::ToLower(chosen.size() >= 4 ? chosen.substr(chosen.size() - 4) : chosen);
  if (ending == ".exe") return chosen;
  if (ending != ".npt") {
    ShowWarning("File selected is not .exe or .npt file extension");
    return "";
  }
  const std::string local = base::ResolvePath(base::JoinPath(runFolder, "pre.exe"));
  // A checker already in the run folder wins over the master copy, so a run can keep its own
  // version.
  if (base::FileExists(local)) return local;
  const std::string master = base::JoinPath(s.appFolder, "w2/utils/pre.exe");
  if (!base::FileExists(master)) {
    ShowWarning(master + msgBreak + "not found, and no pre.exe found in local folder with control file!" + msgBreak +
                "Operation will be aborted.");
    return "";
  }
  // The base name "pre" gives "pre.exe", the same name looked for above, so the next check of this
  // folder finds the copy and does not need the master.
  const std::string copy = base::JoinPath(runFolder, base::ToLower(BaseNameOnly(master)) + ".exe");
  std::error_code ec;
  // With an error_code the copy reports failure through ec instead of throwing, and the message
  // can be shown here.
  fs::copy_file(master, copy, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    ReportPre(FailureOf(ec));
    return "";
  }
  return copy;
}

// The lines of one of the checker's files; none when it wrote none.
bool ReadCheckerFile(const std::string& path, std::vector<std::string>& lines) {
  // A missing file counts as success with no lines. False is kept for a file that exists but
  // cannot be read.
  if (!fs::exists(path)) return true;
  auto read = base::ReadLines(path);
  if (!read) {
    ReportPre({ErrPathAccess().number, ErrPathAccess().description + " (" + read.error().message + ")"});
    return false;
  }
  lines = read.value();
  return true;
}

}  // namespace

std::optional<PreResults> RunPre(const ProgramSettings& s) {
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  request.title = "Select W2 control file (or pre.exe program) to run";
  request.filter = "PRE files (pre*.exe)|pre*.exe|W2 control files (w2_con*.npt)|w2_con*.npt";
  request.fileName = "w2_con*.npt";
  request.initialFolder = StartingFolder("");
  std::optional<std::string> chosen = base::ChooseFile(request);
  if (!chosen) return std::nullopt;

  const std::string path = base::Trim(*chosen);
  auto folder = DirOnly(path);
  if (!folder) return std::nullopt;
  PreResults results;
  results.runFolder = folder.value();
  // The checker is started without arguments, so the folder set here is what points it at the run.
  // It has to be set before ExecCmd.
  MakeCurrentFolder(results.runFolder);
  const std::string checker = CheckerFor(path, results.runFolder, s);
  if (checker.empty()) return std::nullopt;

  const std::string warnings = base::JoinPath(results.runFolder, "pre.wrn");
  const std::string errors = base::JoinPath(results.runFolder, "pre.err");
  // Lists left by an earlier run would otherwise be read as this one's. They go only after a
  // checker has been found, so a command that ends sooner leaves them in place.
  for (const std::string& old : {warnings, errors}) {
    std::error_code ec;
    // Removing a file that is not there sets no error, so a first run passes; only a real failure,
    // such as a denied deletion, ends the command.
    if (fs::remove(old, ec); ec) {
      ReportPre(FailureOf(ec));
      return std::nullopt;
    }
  }
  // A checker that cannot start is reported; its lists would be empty and read as a clean check.
  if (!ExecCmd({checker}, "wait")) return std::nullopt;
  // The warnings are read first; if that fails the errors are not tried, and the user sees one
  // message. No partly filled result is returned.
  if (!ReadCheckerFile(warnings, results.warnings) || !ReadCheckerFile(errors, results.errors)) return std::nullopt;
  return results;
}

void MetricsTable(const ProgramSettings& s) {
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  request.title = "Select VESK Plot File";
  request.filter = "VESK Plot Files (*.w2p)|*.w2p";
  request.initialFolder = StartingFolder(s.lastFolder);
  std::optional<std::string> chosen = base::ChooseFile(request);
  if (!chosen) return;

  const std::string plotFile = *chosen;
  auto folder = DirOnly(plotFile);
  if (!folder) return;
  MakeCurrentFolder(folder.value());
  const std::string table = base::JoinPath(folder.value(), "metrics.txt");
  std::error_code ec;
  // Once the old table is gone, finding metrics.txt after the run shows that this run wrote it.
  if (fs::remove(table, ec); ec) {
    ShowWarning(ErrorText(FailureOf(ec)) + msgBreak + "trying to run metrics program.");
    return;
  }
  // "wait" is needed because the table is looked for straight afterwards; without it the test
  // could come before the program had written anything.
  if (!ExecCmd({base::JoinPath(s.appFolder, "metrics.exe"), plotFile}, "wait")) return;
  // The editor would only complain of a missing file.
  if (!base::FileExists(table)) {
    ShowWarning("The metrics program ended without writing its table:" + msgBreak + table);
    return;
  }
  // A failure here concerns only the editor; the table has been written and stays in the plot
  // file's folder.
  if (std::optional<RunError> failure = PlainLaunch({ToolOrOpener(s.editor), table})) {
    ShowWarning(ErrorText(*failure) + msgBreak + "trying to run metrics program.");
  }
}

}  // namespace tez
