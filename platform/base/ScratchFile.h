#pragma once
// Files the program re-creates on every use (a plot window's side file): opened empty for
// writing in place. A user's file is replaced through WriteBytes instead, so a failed write
// leaves it whole.
#include <string>

#include "platform/base/FileDescriptor.h"
#include "platform/base/Result.h"

namespace base {

// Creates the file, or empties the regular file that is there, for writing from its start.
Result<FileDescriptor, FileError> CreateForWriting(const std::string& path);

}  // namespace base
