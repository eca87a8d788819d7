/*
 * Turns the bytes of an update file into UpdateFileValues in one pass over its lines. Each line is
 * cut to length, trimmed, and then matched against the keys by its beginning. Lines that match
 * nothing are passed over without an error, so a caller learns what the file held only by testing
 * the optionals.
 */
#include "recorder/engine/UpdateFile.h"

#include <sstream>

#include "platform/base/TextFile.h"
#include "recorder/engine/BlankTrim.h"

namespace reelsp2 {

namespace {

// In bytes, and counted before trimming, so leading blanks use it up too; the rest of a longer
// line is dropped.
constexpr size_t kLineLimit = 254;

// The numbers given of "Version: ", in their order; fewer than three change only those.
void ReadVersionNumbers(const std::string& text, UpdateFileValues& values) {
  // Blanks part the numbers: "4 1" sets major to 4 and minor to 1 and leaves fix alone, while
  // "4.1" stops at the point with only major set.
  std::istringstream numbers(text);
  std::optional<uint32_t>* fields[] = {&values.major, &values.minor, &values.fix};
  for (auto* field : fields) {
    unsigned long value = 0;
    if (!(numbers >> value)) return;
    *field = uint32_t(value);
  }
}

}  // namespace

UpdateFileValues ReadUpdateFile(std::string_view bytes) {
  UpdateFileValues values;
  struct Key {
    std::string_view name;
    std::optional<std::string> UpdateFileValues::*field;
  };
  static constexpr Key kTextKeys[] = {{"NewVerMsg: ", &UpdateFileValues::NewVerMsg},
                                      {"NewVerURL: ", &UpdateFileValues::NewVerURL},
                                      {"Message: ", &UpdateFileValues::Message},
                                      {"MessageURL: ", &UpdateFileValues::MessageURL}};
  base::ForEachLine(bytes, [&](std::string_view raw) {
    std::string line(raw.substr(0, kLineLimit));
    TrimBlanks(line);
    if (line.empty() || line[0] == ';') return true;
    // A later line wins over an earlier one, number by number: "Version: 4 1 2" followed by
    // "Version: 5" gives 5, 1, 2.
    if (line.rfind("Version: ", 0) == 0) {
      ReadVersionNumbers(line.substr(9), values);
      return true;
    }
    for (const Key& key : kTextKeys) {
      // The colon and blank belong to the key, which keeps a "MessageURL: " line from matching
      // "Message: ".
      if (line.rfind(key.name, 0) == 0) values.*key.field = line.substr(key.name.size());
    }
    return true;
  });
  return values;
}

}  // namespace reelsp2
