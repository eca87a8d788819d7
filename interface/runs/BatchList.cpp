/*
 * Turns the batch list file into entries and back through the line-file helpers, handing file
 * errors other than a missing file on to the caller.
 */
#include "interface/runs/BatchList.h"

#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {

base::Result<std::vector<std::string>, base::FileError> ReadBatchList(const std::string& path) {
  auto lines = base::ReadLines(path);
  if (!lines) {
    if (lines.error().kind == base::FileError::NotFound) return std::vector<std::string>{};
    return lines.error();
  }
  std::vector<std::string> entries;
  // Nothing is skipped here, so an entry's index matches its line's.
  for (const std::string& line : lines.value()) entries.push_back(base::Trim(line));
  return entries;
}

base::Status<base::FileError> WriteBatchList(const std::string& path, const std::vector<std::string>& entries) {
  return base::WriteLines(path, entries);
}

}  // namespace tez
