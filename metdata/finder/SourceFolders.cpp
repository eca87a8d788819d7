/*
 * Keeps a folder name as the first line of a small text file in the program folder. One reader
 * returns that line untouched or nullopt, and the trimming reader builds on it, so there a failed
 * read and a blank line both give an empty string.
 */
#include "metdata/finder/SourceFolders.h"

#include "metdata/finder/FinderText.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace wendlor {

std::optional<std::string> ReadFolderFileLine(const std::string& programFolder, const char* fileName) {
  auto lines = base::ReadLines(base::JoinPath(programFolder, fileName));
  if (!lines) return std::nullopt;
  // A file without lines is still readable: it gives an empty string, not nullopt.
  return lines->empty() ? std::string() : lines->front();
}

std::string ReadFolderFile(const std::string& programFolder, const char* fileName) {
  return base::Trim(ReadFolderFileLine(programFolder, fileName).value_or(std::string()));
}

base::Status<FolderFileError> WriteFolderFile(const std::string& programFolder, const char* fileName,
                                              const std::string& folder) {
  std::string path = base::JoinPath(programFolder, fileName);
  auto written = base::WriteLines(path, {folder});
  if (!written)
    return base::Error<FolderFileError>{FolderFileError::CannotWrite,
                                        "The folder could not be saved in " + path + ":" + msgBreak +
                                            written.error().message,
                                        path};
  return {};
}

}  // namespace wendlor
