/*
 * Keeps named settings in optionsTable while an options file stands in for the registry, behind
 * calls shaped like those of a registry key. ReadOptionsFile fills the table, QueryOptionValue and
 * SetOptionValue work on it when they get no key, and WriteOptionsFile puts it back as text and
 * empties it. Values stay in their file form in the table and become typed bytes only when
 * queried. The path last read is shared state: a write without a path goes there.
 */
#include "recorder/settings/OptionsFile.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Bytes.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "platform/registry/Registry.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {
constexpr size_t kMaxLine = 1023;  // a line and a value text hold at most this many characters
}

int32_t QueryOptionValue(const registry::Key* key, std::string_view name, uint32_t* type, void* data,
                         uint32_t* size) {
  if (key != nullptr) return key->QueryValue(name, type, data, size);
  const OptionItem* item = FindOption(name);
  if (item == nullptr) return kOptionNotFound;

  std::string bytes;
  // The leading quote alone decides the type: "abc" gives the 4 bytes of abc and its zero as
  // REG_SZ, while 15000 without quotes gives a 4-byte REG_DWORD.
  if (!item->value.empty() && item->value.front() == '"') {
    // The text between the quotes, with its terminating zero.
    bytes = item->value.size() >= 2 ? item->value.substr(1, item->value.size() - 2) : "";
    bytes.push_back('\0');
    if (type != nullptr) *type = registry::kRegSz;
  } else {
    // A number beyond a DWORD's 32 bits is refused as a whole, so that its setting keeps its value.
    int32_t number = 0;
    if (!base::ReadInt32(item->value, number)) return kOptionNotFound;
    base::AppendI32(bytes, number);
    if (type != nullptr) *type = registry::kRegDword;
  }
  const uint32_t needed = uint32_t(bytes.size());
  // Without size only a probe is allowed: with data null as well, the call just tells that the
  // item exists and what type it has.
  if (size == nullptr) return data == nullptr ? 0 : registry::kErrorInvalidParameter;
  // The needed size comes back both for null data, which succeeds, and for too small a buffer,
  // which is left untouched. The text abc with a 3-byte buffer gives kErrorMoreData and a size of
  // 4.
  if (*size < needed || data == nullptr) {
    *size = needed;
    return data == nullptr ? 0 : registry::kErrorMoreData;
  }
  std::memcpy(data, bytes.data(), needed);
  *size = needed;
  return 0;
}

int32_t SetOptionValue(registry::Key* key, std::string_view name, uint32_t type, const void* data,
                       uint32_t size) {
  if (key != nullptr) return key->SetValue(name, type, data, size);
  std::string text;
  if (type == registry::kRegSz) {
    const char* chars = static_cast<const char*>(data);
    // The text ends at its first zero or at size, so data without a terminating zero is not read
    // past its end.
    const size_t length = chars == nullptr ? 0 : strnlen(chars, size);
    // Both quotes stay inside the line's limit.
    text = "\"" + std::string(chars == nullptr ? "" : chars, std::min(length, kMaxLine - 2)) + "\"";
  } else if (type == registry::kRegDword && data != nullptr && size >= 4) {
    text = std::to_string(base::LoadI32(static_cast<const unsigned char*>(data)));
  } else {
    return kOptionNotFound;
  }
  if (OptionItem* item = FindOption(name)) {
    SetOptionText(*item, text);
  } else {
    NewOption(name, text);
  }
  return 0;
}

// Appends without looking for the name, so a caller that wants one item per name asks FindOption
// first. The reference, like a pointer from FindOption, holds only until the table grows or is
// emptied.
OptionItem& NewOption(std::string_view name, std::string_view value) {
  optionsTable.push_back(OptionItem{std::string(name), std::string(value)});
  return optionsTable.back();
}

OptionItem* FindOption(std::string_view name) {
  // The first match wins: of two lines with the same name, the earlier one is both read and
  // changed.
  auto it = std::find_if(optionsTable.begin(), optionsTable.end(),
                         [&](const OptionItem& item) { return base::EqualsNoCase(item.name, name); });
  return it == optionsTable.end() ? nullptr : &*it;
}

void SetOptionText(OptionItem& item, std::string_view value) { item.value = std::string(value); }

void FreeOptions() { optionsTable.clear(); }

std::string DefaultOptionsFilePath() { return programFolder + "Reelsp2.ini"; }

int ReadOptionsFile(const std::string* path, std::string* failure) {
  FreeOptions();
  lastOptionsFilePath = path != nullptr ? *path : DefaultOptionsFilePath();
  auto bytes = base::ReadBytes(lastOptionsFilePath);
  if (!bytes) {
    if (failure != nullptr) *failure = bytes.error().message;
    return 0;
  }
  const std::string& text = bytes.value();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Takes the newline along, up to kMaxLine characters. start then moves past the whole line, so
    // the rest of a longer one is dropped and not read as a line of its own.
    std::string line = text.substr(start, std::min(end - start + 1, kMaxLine));
    start = end + 1;
    if (line.empty() || line.front() != '"') continue;
    const size_t close = line.find('"', 1);
    const std::string name = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    std::string value = close == std::string::npos ? "" : line.substr(close + 1);
    // When only blanks are left the search gives npos, and the min turns that into erasing them
    // all.
    value.erase(0, std::min(value.find_first_not_of(" \t"), value.size()));
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
    NewOption(name, value);
  }
  return 1;
}

int WriteOptionsFile(bool write, const std::string* path) {
  int done = 1;
  if (write) {
    base::LineFileWriter file(path != nullptr ? *path
                              : lastOptionsFilePath.empty() ? DefaultOptionsFilePath()
                                                            : lastOptionsFilePath);
    for (const OptionItem& item : optionsTable) file.Line("\"" + item.name + "\"  " + item.value);
    done = file.Commit().ok() ? 1 : 0;
  }
  FreeOptions();
  return done;
}

}  // namespace reelsp2
