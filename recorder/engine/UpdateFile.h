#pragma once
// The update file the maker's server serves: "Version: " with up to three numbers, and the text
// keys "NewVerMsg: ", "NewVerURL: ", "Message: " and "MessageURL: ", each at a line's start; lines
// starting with ";" are comments.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reelsp2 {

// What an update file says; a key it does not hold stays empty.
struct UpdateFileValues {
  std::optional<uint32_t> major, minor, fix;
  std::optional<std::string> NewVerMsg, NewVerURL, Message, MessageURL;
};
UpdateFileValues ReadUpdateFile(std::string_view bytes);

}  // namespace reelsp2
