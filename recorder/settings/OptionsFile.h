#pragma once
// The options file "Reelsp2.ini" and the table it is read into. One line per setting: the name in
// double quotes, two blanks, then a text in double quotes or a signed decimal number.
#include <cstdint>
#include <string>
#include <string_view>

namespace registry {
class Key;
}

namespace reelsp2 {

struct OptionItem {
  std::string name;
  std::string value;  // as in the file: "text" with its quotes, or a number
};

inline constexpr int32_t kOptionNotFound = -1;

// With a key: the registry value. Without: the table item of that name (case ignored), a text
// as REG_SZ with its terminating zero, a number as a 4-byte REG_DWORD. The status is the
// registry's: 0, 234 with the needed size when the buffer is too small, or kOptionNotFound.
int32_t QueryOptionValue(const registry::Key* key, std::string_view name, uint32_t* type, void* data,
                         uint32_t* size);
int32_t SetOptionValue(registry::Key* key, std::string_view name, uint32_t type, const void* data,
                       uint32_t size);

OptionItem& NewOption(std::string_view name, std::string_view value);
OptionItem* FindOption(std::string_view name);
void SetOptionText(OptionItem& item, std::string_view value);
void FreeOptions();

// The file "Reelsp2.ini" in the program folder.
std::string DefaultOptionsFilePath();
// Empties the table and reads path (none: the default file) into it; remembers the path even
// when the file cannot be read. 1 read, 0 not, with failure (when given) set to why, naming the
// file.
int ReadOptionsFile(const std::string* path, std::string* failure = nullptr);
// With write: the table into path, else the path last read; the table is emptied in every case.
// 1 done, 0 when the file cannot be written.
int WriteOptionsFile(bool write, const std::string* path);

}  // namespace reelsp2
