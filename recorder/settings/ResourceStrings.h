#pragma once
// The recorder's string table, compiled in, by the numbers its windows and messages use.
#include <string>

namespace reelsp2 {

// The text of that entry; empty when the table has none.
std::string LoadResString(int id);

}  // namespace reelsp2
