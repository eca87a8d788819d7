/*
 * Works out a run's files from the path of one file in its folder. The lookups share ListFiles,
 * which turns the array and count filled by FindFilesWithExt into a plain vector. GetRunPlotFile
 * goes through FindControlFile to reach the folder holding vesk.npt, then joins the name read
 * there to the folder of the path it was given. FindOldPlotFiles supplies the list that
 * OldPlotFilesQuestion puts into words.
 */
#include "interface/runs/RunFolder.h"

#include "platform/base/Array1.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

constexpr int kFirstCapacity = 100;

// The entries of folder that match pattern; the listing's own message on a failure.
base::Result<std::vector<std::string>, PathError> ListFiles(std::string folder, const std::string& pattern) {
  // The array size and the capacity passed beside it must agree, so both come from kFirstCapacity.
  base::Array1<std::string> names(kFirstCapacity);
  int capacity = kFirstCapacity, count = 0, failed = 0;
  base::Status<PathError> listed = FindFilesWithExt(folder, pattern, count, names, capacity, "files", failed);
  if (!listed) return listed.error();
  std::vector<std::string> files;
  // Names are stored from index 1, so the loop runs through count itself and never reads slot 0.
  for (int i = 1; i <= count; ++i) files.push_back(names[static_cast<size_t>(i)]);
  return files;
}

}  // namespace

std::string FindControlFile(const std::string& path) {
  auto folder = DirOnly(path);
  if (!folder) return "";
  auto files = ListFiles(folder.value(), "*.npt");
  // A listing that fails looks the same to the caller as a folder without a control file: both
  // give "".
  if (!files) return "";
  for (const std::string& file : files.value()) {
    if (base::FindNoCase(file, "con.npt") != std::string::npos) return file;
  }
  return "";
}

base::Result<RunPlotFile, RunError> GetRunPlotFile(const std::string& path) {
  auto resultFolder = DirOnly(path);
  auto controlFolder = DirOnly(FindControlFile(path));
  // When either folder cannot be worked out, both fields stay empty and the caller gets neither a
  // plot file nor a message.
  if (!resultFolder || !controlFolder) return RunPlotFile{};
  const std::string written = base::JoinPath(controlFolder.value(), "vesk.npt");
  // Run folders copied from elsewhere may hold VESK.NPT.
  const std::string veskFile = base::ResolvePath(written);
  if (!base::FileExists(veskFile)) {
    // A missing vesk.npt is a successful result with a notice, not an error, so callers must look
    // at notice as well. The text shows the path as composed, not the resolved one.
    return RunPlotFile{"", "Error...  vesk.npt file not found. " + msgBreak + written + msgBreak + "does not exist."};
  }
  auto lines = base::ReadLines(veskFile);
  if (!lines) {
    const RunError error{ErrPathAccess().number, ErrPathAccess().description + " (" + lines.error().message + ")"};
    return base::Error<RunError>{error, ErrorText(error), veskFile};
  }
  const std::vector<std::string>& text = lines.value();
  for (size_t i = 0; i < text.size(); ++i) {
    if (base::FindNoCase(text[i], "vesk plot file") == std::string::npos) continue;
    // The name stands on the line after the label, so a label on the last line has nothing to
    // read. Without this test text[i + 1] would run past the vector.
    if (i + 1 == text.size()) return base::Error<RunError>{ErrInputPastEnd(), ErrorText(ErrInputPastEnd()), veskFile};
    // Eight blanks followed by "run1.w2p" give "run1.w2p". The first label settles the result, and
    // later ones are not looked at.
    const std::string name = base::Trim(base::Mid(text[i + 1], 9));
    return RunPlotFile{base::JoinPath(resultFolder.value(), name), ""};
  }
  return RunPlotFile{};
}

base::Result<std::vector<std::string>, PathError> FindOldPlotFiles(const std::string& folder,
                                                                    const std::string& runName) {
  auto plotFiles = ListFiles(folder, "*.w2p");
  if (!plotFiles) return plotFiles;
  std::vector<std::string> files;
  for (const std::string& file : plotFiles.value()) {
    // FileOnly drops the folder first, so the run name is compared with the start of the file
    // name: "run1" takes "Run1_a.w2p".
    if (base::StartsWithNoCase(FileOnly(file), runName)) files.push_back(file);
  }
  return files;
}

std::string OldPlotFilesQuestion(const std::vector<std::string>& files) {
  std::string joined;
  // The line break goes before each name except the first, so the list neither starts nor ends
  // with one.
  for (const std::string& file : files) joined += (joined.empty() ? "" : "\r\n") + file;
  return "Existing VESK plot file" + std::string(files.size() > 1 ? "s" : "") + ":" + msgBreak + joined + msgBreak +
         "will be overwritten." + msgBreak + "Continue?";
}

}  // namespace tez
