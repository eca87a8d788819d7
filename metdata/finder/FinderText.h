#pragma once
// Fixed texts shared by the finder's messages.
#include <string>

namespace wendlor {

// Placed between the parts of every message.
inline const std::string msgBreak = "\r\r";

}  // namespace wendlor
