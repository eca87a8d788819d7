/*
 * Reads and writes single registry values, opening the key anew for each call, and keeps the
 * program's integer profile values. WriteProfileIntValue and ReadProfileIntValue choose their
 * store alike, the options file when optionsFilePath is set and else the registry below
 * AppRegistryPath, so a value is found again only while that choice stays the same. Registry
 * writes go to the current user's root, while ReadRegString and ReadRegDword take the root from
 * the caller.
 */
#include "recorder/settings/RegistryHelpers.h"

#include <cstring>

#include "platform/base/Bytes.h"
#include "platform/registry/PrivateProfile.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {
// The profile root the recorder sets at start, below "Software".
constexpr const char* kProfileRegistryKey = "Fenmarch\\Reelspan 2";
}  // namespace

std::string AppRegistryPath() {
  // Built once, so programBaseName must have its value before the first call; a later change has
  // no effect. The ending backslash lets a section name be appended directly.
  static const std::string path =
      std::string("SOFTWARE\\") + kProfileRegistryKey + "\\" + programBaseName + "\\";
  return path;
}

std::string ReadRegString(registry::Root root, const std::string& subkey, const std::string& valueName) {
  const registry::Key key = registry::Key::Open(root, subkey);
  // A text that needs more than 260 bytes with its zero fails the query and reads as empty, just
  // like a missing one.
  char buffer[260];
  uint32_t size = sizeof buffer;
  if (!key.IsOpen() || key.QueryValue(valueName, nullptr, buffer, &size) != registry::kErrorSuccess) return {};
  return std::string(buffer, strnlen(buffer, size));
}

bool WriteRegString(const std::string& subkey, const std::string& text, const std::string& valueName) {
  registry::Key key = registry::Key::Create(registry::Root::CurrentUser, subkey);
  return key.IsOpen() &&
         key.SetValue(valueName, registry::kRegSz, text.c_str(), uint32_t(text.size() + 1)) == registry::kErrorSuccess;
}

int32_t ReadRegDword(registry::Root root, const std::string& subkey, const std::string& valueName,
                     int32_t defaultValue) {
  const registry::Key key = registry::Key::Open(root, subkey);
  unsigned char data[4];
  uint32_t size = sizeof data;
  // The type is not asked for: four bytes of any type count, and any other size gives the default.
  if (!key.IsOpen() || key.QueryValue(valueName, nullptr, data, &size) != registry::kErrorSuccess || size != 4) {
    return defaultValue;
  }
  return base::LoadI32(data);
}

bool WriteRegDword(const std::string& subkey, const std::string& valueName, int32_t value) {
  registry::Key key = registry::Key::Create(registry::Root::CurrentUser, subkey);
  std::string data;
  base::AppendI32(data, value);
  return key.IsOpen() && key.SetValue(valueName, registry::kRegDword, data.data(), 4) == registry::kErrorSuccess;
}

bool WriteProfileIntValue(const std::string& section, const std::string& key, int32_t value) {
  if (!optionsFilePath.empty()) {
    return registry::WritePrivateProfileText(optionsFilePath, section, key, std::to_string(value));
  }
  return WriteRegDword(AppRegistryPath() + section, key, value);
}

int32_t ReadProfileIntValue(const std::string& section, const std::string& key, int32_t defaultValue) {
  if (!optionsFilePath.empty()) return registry::ReadPrivateProfileInt(optionsFilePath, section, key, defaultValue);
  return ReadRegDword(registry::Root::CurrentUser, AppRegistryPath() + section, key, defaultValue);
}

}  // namespace reelsp2
