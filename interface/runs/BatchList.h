#pragma once
// The batch list batchlist.txt of the user folder: one model program path a line, in list order,
// kept from one start of tez to the next.
#include <string>
#include <vector>

#include "platform/base/FileDescriptor.h"
#include "platform/base/Result.h"

namespace tez {

// The most runs "Add Run..." lets the list hold.
inline constexpr size_t kMaxBatchRuns = 100;

// Each line of the file, blanks at both ends trimmed (a blank line gives an empty entry); no
// entries when the file is missing or empty.
base::Result<std::vector<std::string>, base::FileError> ReadBatchList(const std::string& path);
// The whole list, one entry a line, replacing the file; an empty list gives an empty file.
base::Status<base::FileError> WriteBatchList(const std::string& path, const std::vector<std::string>& entries);

}  // namespace tez
