#pragma once
// Taking paths apart and listing a folder. Paths may use "\" or "/" (stored model files hold
// "\"); the real case of names is kept, since the file system here tells case apart.
#include <string>

#include "platform/base/Array1.h"

namespace tez {

// The folder of a path without a trailing separator ("C:\Runs\R1\w2_con.npt" gives "C:\Runs\R1",
// "c:\w2_con.npt" gives "c:"). A path without any separator shows the DirOnly message and gives "".
std::string DirOnly(const std::string& path);
// The name after the last separator, surrounding blanks removed; "" when the path ends with one.
std::string FileOnly(const std::string& path);
// The name without folders and without its last extension ("archive.tar.gz" gives "archive.tar",
// ".profile" gives "").
std::string BaseNameOnly(const std::string& path);

// Lists the files ("files") or sub-folders ("directories") of folder whose names match pattern, as
// base::FindFilesWithExt does, into names(1..count); names grows to count + 10 when it is full.
// Failures are shown in tez's words; failed is 1 after any but an unknown kind.
void FindFilesWithExt(std::string& folder, const std::string& pattern, int& count, base::Array1<std::string>& names,
                      int& capacity, const std::string& kind, int& failed);

}  // namespace tez
