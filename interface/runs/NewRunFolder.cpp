/*
 * Lists a base run's programs and input files, lets one card of an input file be read and
 * replaced, and fills an output folder with the rest of the run. The functions share no state in
 * memory and meet only through the files on disk. ListRunFolder gives the names to choose from,
 * ReadCardHeaders and LoadCard give the text to edit, and WriteModifiedFile writes the changed
 * copy. AddRemainingFiles leaves input files that are already in the output folder, so a modified
 * file written there first under its lower-cased name survives. Its last steps rewrite the
 * portfolios and vesk.npt with the two text functions, which work on bytes and touch no file.
 */
#include "interface/runs/NewRunFolder.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "interface/modelfiles/PathHelpers.h"
#include "platform/base/KeyLine.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

// A line of a file with its own line end, so that a rewrite keeps every byte it does not change.
struct RawLine {
  // The end is "\r\n", "\n" or a lone "\r" at the end of the file, and it is empty when the last
  // line has no line end.
  std::string text, end;
};

// Text and end together cover every byte, so Join gives back the input exactly. For "a\r\nb" the
// first line is "a" with end "\r\n", and the second is "b" with an empty end.
std::vector<RawLine> SplitKeepingEnds(const std::string& bytes) {
  std::vector<RawLine> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    const size_t stop = lf == std::string::npos ? bytes.size() : lf + 1;
    size_t textEnd = lf == std::string::npos ? bytes.size() : lf;
    // The test against start keeps an empty line from looking at the byte before it, which belongs
    // to the previous line or lies before the buffer.
    if (textEnd > start && bytes[textEnd - 1] == '\r') --textEnd;
    lines.push_back({bytes.substr(start, textEnd - start), bytes.substr(textEnd, stop - textEnd)});
    start = stop;
  }
  return lines;
}

std::string Join(const std::vector<RawLine>& lines) {
  std::string bytes;
  for (const RawLine& line : lines) bytes += line.text + line.end;
  return bytes;
}

bool IsBlank(const std::string& line) { return base::Trim(line).empty(); }

// Every file error other than a missing file is reported as a path access error; the original
// message is kept behind the description.
RunError FileFailure(const base::Error<base::FileError>& error) {
  const RunError kind = error.kind == base::FileError::NotFound ? ErrFileNotFound() : ErrPathAccess();
  return {kind.number, kind.description + ": " + error.message};
}

// The RunError travels as the error's kind, so a caller can take it out again and wrap it in a
// longer message, as AddRemainingFiles does.
base::Error<RunError> Failure(const RunError& error, const std::string& message) { return {error, message, ""}; }

// The lower-cased names of a folder's files matching pattern; nullopt when the listing fails.
std::optional<std::vector<std::string>> Names(const std::string& folder, const std::string& pattern) {
  std::string listed = folder;
  int count = 0, capacity = 10, failed = 0;
  base::Array1<std::string> paths(static_cast<size_t>(capacity));
  // Failure can come back in two ways, as a false result or through the failed flag, and both must
  // be tested before count and paths are used. The paths are then read from index 1 up to count.
  if (!FindFilesWithExt(listed, pattern, count, paths, capacity, "files", failed) || failed) return std::nullopt;
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back(base::FileNameOf(paths[static_cast<size_t>(k)]));
  return names;
}

// Copies a file of the base folder, found by its name whatever its case, under the lower-cased
// name; an existing copy stays unless replace is set.
std::optional<RunError> CopyInto(const std::string& source, const std::string& outputFolder, bool replace,
                                 const std::string& targetName = "") {
  const std::string from = base::ResolvePath(source);
  // A source that is not there counts as nothing to do, not as an error, so callers can pass names
  // that were only mentioned in another file.
  if (!base::FileExists(from)) return std::nullopt;
  const std::string to =
      base::JoinPath(outputFolder, targetName.empty() ? base::ToLower(base::FileNameOf(from)) : targetName);
  if (!replace && fs::exists(to)) return std::nullopt;
  std::error_code ec;
  // Copying a file onto itself would fail, so that case ends here. When the target does not exist
  // yet, the call returns false with ec set, and copy_file below sets ec anew.
  if (fs::equivalent(from, to, ec)) return std::nullopt;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) return RunError{ErrPathAccess().number, ErrPathAccess().description + ": " + to + ": " + ec.message()};
  return std::nullopt;
}

// A build of the model for Linux: a program named "w2*" without ".exe" that may be run here
// (the control file and the other inputs of the folder are not).
bool IsLinuxModelProgram(const std::string& path) {
  // A path whose status cannot be read is no program. One execute bit is enough, whether it is the
  // owner's, the group's or the others'.
  std::error_code ec;
  const fs::file_status status = fs::status(base::ResolvePath(path), ec);
  constexpr fs::perms kRunnable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return !ec && fs::is_regular_file(status) && (status.permissions() & kRunnable) != fs::perms::none;
}

// A returned value means failure and nullopt means success, the reverse of a Status, so callers
// test it with "if (auto error = ...)".
std::optional<RunError> RewriteFile(const std::string& path, const std::string& bytes) {
  if (base::Status<base::FileError> written = base::WriteBytes(path, bytes); !written) {
    return FileFailure(written.error());
  }
  return std::nullopt;
}

}  // namespace

base::Result<RunFolderListing, RunError> ListRunFolder(const std::string& baseFolder) {
  RunFolderListing listing;
  const std::string folder = base::Trim(baseFolder);
  // The pattern is wider than "w2*.exe" so that programs without an extension are found too; it
  // also matches files such as w2_con.npt, which the run permission test below has to sort out.
  std::optional<std::vector<std::string>> programs = Names(folder, "w2*");
  if (!programs) return Failure(ErrPathAccess(), "Error finding w2*.exe files");
  for (const std::string& name : *programs) {
    const std::string lower = base::ToLower(name);
    if (lower.ends_with(".exe")) {
      listing.executables.push_back(BaseNameOnly(lower) + ".exe");
    } else if (IsLinuxModelProgram(base::JoinPath(folder, name))) {
      listing.executables.push_back(lower);
    }
  }
  // The first entry is the fallback and "w2.exe" takes precedence wherever it stands. With
  // "w2_a.exe" and "w2.exe" listed in that order, the index goes from 0 to 1. The input files
  // below follow the same rule with "w2_con.npt".
  if (!listing.executables.empty()) listing.executable = 0;
  for (size_t i = 0; i < listing.executables.size(); ++i) {
    if (listing.executables[i] == "w2.exe") listing.executable = static_cast<int>(i);
  }
  std::optional<std::vector<std::string>> inputs = Names(folder, "*.npt");
  if (!inputs) return Failure(ErrPathAccess(), "Error finding *.npt files");
  for (const std::string& name : *inputs) listing.inputFiles.push_back(BaseNameOnly(base::ToLower(name)) + ".npt");
  if (!listing.inputFiles.empty()) listing.inputFile = 0;
  for (size_t i = 0; i < listing.inputFiles.size(); ++i) {
    if (listing.inputFiles[i] == "w2_con.npt") listing.inputFile = static_cast<int>(i);
  }
  return listing;
}

CardHeaders ReadCardHeaders(const std::string& path, const std::string& entry) {
  CardHeaders result;
  base::Result<std::vector<std::string>, base::FileError> lines = base::ReadLines(base::ResolvePath(path));
  if (!lines) {
    result.failure = ErrorText(FileFailure(lines.error())) + msgBreak + "loading headers from file: " + msgBreak + path;
    return result;
  }
  // The test is case-sensitive, which fits the lower-cased names that ListRunFolder gives.
  const bool control = entry.find("w2_con") != std::string::npos;
  const std::vector<std::string>& l = lines.value();
  int counted = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    ++counted;
    if (!IsBlank(l[i]) && !(counted == 2 && !control)) continue;
    if (i + 1 >= l.size()) {
      result.failure = ErrorText(ErrInputPastEnd()) + msgBreak + "loading headers from file: " + msgBreak + path +
                       msgBreak + "Make sure to remove blank lines from end of a control file";
      return result;
    }
    // The line after is read without being counted.
    ++i;
    // This line is used up even when it is blank, so of two blank lines in a row the second does
    // not announce another header.
    if (!IsBlank(l[i])) result.headers.push_back(base::Trim(l[i]));
  }
  return result;
}

base::Result<std::string, RunError> LoadCard(const std::string& path, const std::string& header) {
  base::Result<std::vector<std::string>, base::FileError> lines = base::ReadLines(base::ResolvePath(path));
  if (!lines) return Failure(FileFailure(lines.error()), "");
  // A later block with the same header overwrites an earlier one. When no line holds the header
  // the card stays empty, and the result is still a success.
  std::string card;
  const std::vector<std::string>& l = lines.value();
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i].find(header) == std::string::npos) continue;
    card = l[i];
    while (i + 1 < l.size() && !IsBlank(l[i + 1])) card += "\r\n" + l[++i];
  }
  return card;
}

base::Status<RunError> WriteModifiedFile(const std::string& source, const std::string& target,
                                         const std::string& header, const std::string& edited) {
  if (base::Trim(header).empty()) {
    return Failure(ErrInvalidArgument(), "Choose a header in step 5 before making the change.");
  }
  std::error_code ec;
  const std::string from = base::ResolvePath(source);
  // Comparing the files themselves also catches two different spellings of one path. A target that
  // does not exist yet compares as false, so a new file passes.
  if (fs::equivalent(from, target, ec)) {
    return Failure(ErrInvalidArgument(), "The modified file cannot be the selected input file itself:" + msgBreak +
                                             target + msgBreak + "Change the Output Folder or the file name.");
  }
  base::Result<std::vector<std::string>, base::FileError> lines = base::ReadLines(from);
  if (!lines) return Failure(FileFailure(lines.error()), ErrorText(FileFailure(lines.error())));
  base::LineFileWriter file(target);
  const std::vector<std::string>& l = lines.value();
  const std::string trimmed = base::Trim(header);
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i].find(trimmed) == std::string::npos) {
      file.Line(l[i]);
      continue;
    }
    file.Line(edited);
    // The card's old lines give way to the edited text; the blank line after them stays.
    while (i + 1 < l.size() && !IsBlank(l[i + 1])) ++i;
  }
  // Commit is where a failed write shows up, so the copy counts as made only after this check.
  if (base::Status<base::FileError> written = file.Commit(); !written) {
    return Failure(FileFailure(written.error()), ErrorText(FileFailure(written.error())));
  }
  return {};
}

std::string TidyFolder(const std::string& folder) {
  std::string tidy = base::Trim(folder);
  // Only one separator goes: "/runs/a/" becomes "/runs/a", while "/runs/a//" keeps one.
  if (!tidy.empty() && (tidy.back() == '/' || tidy.back() == '\\')) tidy.pop_back();
  return tidy;
}

// Tidying comes first so that a trailing separator does not hide the folder's own name.
std::string RunNameOfFolder(const std::string& folder) { return base::ToLower(FileOnly(TidyFolder(folder))); }

std::string RewritePortfolio(const std::string& bytes, const std::string& baseFolder, const std::string& outputFolder) {
  const std::string baseName = RunNameOfFolder(baseFolder);
  const std::string newRunName = RunNameOfFolder(outputFolder);
  const std::string baseLower = base::ToLower(TidyFolder(baseFolder));
  std::vector<RawLine> lines = SplitKeepingEnds(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& text = lines[i].text;
    const std::string_view key = base::KeyOfLine(text);
    // An item is recognised only when the run name line directly follows the location line; the
    // check on i + 1 guards a location line that ends the file.
    if (key == base::kLocationKey && i + 1 < lines.size() && base::KeyOfLine(lines[i + 1].text) == base::kRunNameKey) {
      // An item's folder and run name: only the base run's item moves to the new folder.
      const bool baseFolderItem = base::ToLower(TidyFolder(base::ValueOfLine(text))) == baseLower;
      const bool baseRunItem = base::ToLower(base::Trim(base::ValueOfLine(lines[i + 1].text))) == baseName;
      if (baseFolderItem && baseRunItem) {
        // The new folder keeps its case as typed, while the run name is lower-cased. For the
        // output folder "/runs/New1/" the run name becomes "new1".
        text = std::string(base::kLocationKey) + base::WithTrailingSeparator(TidyFolder(outputFolder));
        lines[i + 1].text = std::string(base::kRunNameKey) + newRunName;
      }
      // The run name line belongs to this item, so it is stepped over whether or not the item was
      // changed.
      ++i;
    } else if (key.find("TITLE") != std::string_view::npos && !baseName.empty()) {
      // Only the value changes, so a short base name inside the key cannot shift the value.
      std::string value = base::ValueOfLine(text);
      // The lower-cased copy only gives the position, which is then used in the original value, so
      // both must have the same length. With base name "run1" and new name "run2", "My Run1 test"
      // matches at 3 and becomes "My run2 test". An empty base name would match at 0 in every
      // title, hence the test above.
      const size_t at = base::ToLower(value).find(baseName);
      if (at != std::string::npos) text = std::string(key) + value.replace(at, baseName.size(), newRunName);
    }
  }
  return Join(lines);
}

base::Result<std::string, RunError> RewriteVeskRunName(const std::string& bytes, const std::string& newRunName) {
  std::vector<RawLine> lines = SplitKeepingEnds(bytes);
  bool labelled = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text.find("..VESKFN..") == std::string::npos) continue;
    if (i + 1 >= lines.size()) return Failure(ErrInputPastEnd(), ErrorText(ErrInputPastEnd()));
    std::string& next = lines[++i].text;
    // The first 8 characters are kept, and a shorter line is padded so that the name always starts
    // in column 9. A line "WB 1" gets 4 blanks before the name. Whatever stood behind column 8 is
    // dropped, so repeating the change gives the same line.
    next = next.substr(0, 8) + std::string(next.size() < 8 ? 8 - next.size() : 0, ' ') + newRunName;
    labelled = true;
  }
  if (!labelled) {
    const RunError error{ErrInvalidArgument().number, "vesk.npt has no plot-file line"};
    return Failure(error, ErrorText(error));
  }
  return Join(lines);
}

base::Status<RunError> AddRemainingFiles(const std::string& baseFolderText, const std::string& outputFolderText,
                                         const std::string& executable) {
  const std::string trimmedBase = base::Trim(baseFolderText), trimmedOutput = base::Trim(outputFolderText);
  if (trimmedBase == trimmedOutput) {
    return Failure(ErrInvalidArgument(), "Output folder cannot be the base folder!" + msgBreak + "Base folder = " +
                                             trimmedBase + msgBreak + "Output Folder = " + trimmedOutput);
  }
  const std::string baseFolder = TidyFolder(trimmedBase), outputFolder = TidyFolder(trimmedOutput);
  // Puts both folders into the message for failures of single steps. Steps already done stay on
  // disk when a later one fails.
  const auto failed = [&](const RunError& error) {
    return Failure(error, ErrorText(error) + msgBreak + "while creating run folder." + msgBreak + "Base folder = " +
                              baseFolder + msgBreak + "Output Folder = " + outputFolder);
  };
  std::error_code ec;
  if (!base::FolderExists(outputFolder)) fs::create_directories(outputFolder, ec);
  if (ec) return failed({ErrPathAccess().number, ErrPathAccess().description + ": " + ec.message()});
  const auto copyAll = [&](const std::vector<std::string>& names) -> std::optional<RunError> {
    for (const std::string& name : names) {
      if (auto error = CopyInto(base::JoinPath(baseFolder, name), outputFolder, false)) return error;
    }
    return std::nullopt;
  };
  std::optional<std::vector<std::string>> inputs = Names(baseFolder, "*.npt");
  if (!inputs) return Failure(ErrPathAccess(), "Error finding *.npt files");
  if (auto error = copyAll(*inputs)) return failed(*error);
  std::vector<std::string> named;
  // A failed listing is taken as no such files here, unlike the other listings, which end the
  // work.
  for (const std::string& ttr : Names(baseFolder, "ttr*.npt").value_or(std::vector<std::string>{})) {
    base::Result<std::vector<std::string>, base::FileError> lines = base::ReadLines(base::JoinPath(baseFolder, ttr));
    if (!lines) return failed(FileFailure(lines.error()));
    // The second line of the file names another file to copy. A file with fewer than two lines is
    // an error, while a blank second line just names nothing.
    if (lines->size() < 2) return failed({ErrInputPastEnd().number, ErrInputPastEnd().description + ": " + ttr});
    if (!base::Trim(lines->at(1)).empty()) named.push_back(base::Trim(lines->at(1)));
  }
  if (auto error = copyAll(named)) return failed(*error);
  std::optional<std::vector<std::string>> pre = Names(baseFolder, "pre*.exe");
  if (!pre) return Failure(ErrPathAccess(), "Error finding pre*.exe files");
  if (auto error = copyAll(*pre)) return failed(*error);
  std::optional<std::vector<std::string>> portfolios = Names(baseFolder, "*.fol");
  if (!portfolios) return Failure(ErrPathAccess(), "Error finding *.fol files");
  for (const std::string& name : *portfolios) {
    base::Result<std::string, base::FileError> bytes = base::ReadBytes(base::JoinPath(baseFolder, name));
    if (!bytes) return failed(FileFailure(bytes.error()));
    const std::string target = base::JoinPath(outputFolder, base::ToLower(name));
    // The text comes from the base folder each time, so an existing portfolio of that name in the
    // output folder is replaced, not edited further.
    if (auto error = RewriteFile(target, RewritePortfolio(bytes.value(), baseFolder, outputFolder))) {
      return failed(*error);
    }
  }
  // This must come after the input files are copied, because it edits the copy in the output
  // folder and leaves the base run's own file as it is. If no copy is there, the read fails and
  // the whole call with it.
  const std::string vesk = base::ResolvePath(base::JoinPath(outputFolder, "vesk.npt"));
  base::Result<std::string, base::FileError> veskBytes = base::ReadBytes(vesk);
  if (!veskBytes) return failed(FileFailure(veskBytes.error()));
  base::Result<std::string, RunError> renamed = RewriteVeskRunName(veskBytes.value(), RunNameOfFolder(outputFolder));
  if (!renamed) return failed(renamed.error().kind);
  if (auto error = RewriteFile(vesk, renamed.value())) return failed(*error);
  if (!executable.empty()) {
    // Replacing is on, so a newly chosen program takes the place of an older copy with that name.
    // Passing the target name keeps it spelled as the caller gave it.
    if (auto error = CopyInto(base::JoinPath(baseFolder, executable), outputFolder, true, executable)) {
      return failed(*error);
    }
  }
  return {};
}

}  // namespace tez
