#pragma once
// The reserve file beside a recording: disk space held while recording and given back just
// before the AVI file is finished.
#include <string>

namespace reelsp2 {

// The AVI file's name with ".bak" appended.
std::string ReserveFileName(const std::string& aviFileName);
// Creates (or empties) the reserve file with 3000 records of 260 zero bytes; false when it cannot
// be created or written whole.
bool CreateReserveFile(const std::string& aviFileName);
void DeleteReserveFile(const std::string& aviFileName);

}  // namespace reelsp2
