#pragma once
// Taking paths apart and listing a folder. Paths may use "\" or "/" (stored model files hold
// "\"); the real case of names is kept, since the file system here tells case apart. Failures
// come back with their message for the caller to show.
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace tez {

enum class PathError { NoFolder, UnknownKind, TooManyEntries };

// The folder of a path without a trailing separator ("C:\Runs\R1\w2_con.npt" gives "C:\Runs\R1",
// "c:\w2_con.npt" gives "c:"). A path without any separator fails with the DirOnly message, which
// is shown without an icon.
base::Result<std::string, PathError> DirOnly(const std::string& path);
// The name after the last separator, surrounding blanks removed; "" when the path ends with one.
std::string FileOnly(const std::string& path);
// The name without folders and without its last extension ("archive.tar.gz" gives "archive.tar",
// ".profile" gives "").
std::string BaseNameOnly(const std::string& path);

// Lists the files ("files") or sub-folders ("directories") of folder whose names match pattern,
// case ignored, hidden entries left out, as full paths in names(1..count), growing names ten past
// the count when it is full. The caller's folder text is tidied first: blanks and one trailing
// separator dropped, and a drive list's entry such as "c: [system]" cut before its "[". An
// unknown kind fails with failed 0 and count 0; more entries than a 16-bit count holds fail with
// failed 1, count 0 and the entries stored so far left in names.
base::Status<PathError> FindFilesWithExt(std::string& folder, const std::string& pattern, int& count,
                                         base::Array1<std::string>& names, int& capacity, const std::string& kind,
                                         int& failed);

}  // namespace tez
