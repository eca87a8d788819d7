#pragma once
// A typed hierarchical key store in place of the system registry: keys with subkeys and named
// values (the unnamed default value is the name ""), kept in a per-user file under the XDG config
// folder (the current user's root) and a read-only system file (the machine root). Names of keys
// and values are matched regardless of ASCII case and stored as first written. Every change is
// written to the file, beside it and renamed over it, before the call returns, so another process
// that is then told to reload sees it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace registry {

enum class Root { CurrentUser, LocalMachine };

// Value types and status codes with the numbers the stored settings and their callers use.
inline constexpr uint32_t kRegSz = 1;
inline constexpr uint32_t kRegBinary = 3;
inline constexpr uint32_t kRegDword = 4;

inline constexpr int32_t kErrorSuccess = 0;
inline constexpr int32_t kErrorFileNotFound = 2;
inline constexpr int32_t kErrorAccessDenied = 5;
inline constexpr int32_t kErrorWriteFault = 29;
inline constexpr int32_t kErrorInvalidParameter = 87;
inline constexpr int32_t kErrorMoreData = 234;

// An open key. Paths use "\" between key names.
class Key {
 public:
  Key() = default;
  enum class Access { Read, ReadWrite };
  // An existing key; not open when it does not exist. Writing needs ReadWrite on the user's root.
  static Key Open(Root root, std::string_view path, Access access = Access::Read);
  // The key, created with its missing parents; not open when it cannot be created (the machine
  // root is read-only).
  static Key Create(Root root, std::string_view path);

  bool IsOpen() const { return m_open; }
  void Close() { m_open = false; }

  // With data null: the size needed. A size smaller than needed gives kErrorMoreData and the
  // needed size.
  int32_t QueryValue(std::string_view name, uint32_t* type, void* data, uint32_t* size) const;
  int32_t SetValue(std::string_view name, uint32_t type, const void* data, uint32_t size);
  int32_t DeleteValue(std::string_view name);
  // Deletes the subkey with everything below it; "" empties this key of subkeys and values.
  int32_t DeleteTree(std::string_view subkey);
  std::vector<std::string> SubkeyNames() const;

 private:
  Key(Root root, std::vector<std::string> path, bool writable)
      : m_root(root), m_path(std::move(path)), m_open(true), m_writable(writable) {}
  Root m_root = Root::CurrentUser;
  std::vector<std::string> m_path;
  bool m_open = false;
  bool m_writable = false;
};

// The store's files: by default $XDG_CONFIG_HOME (or ~/.config) and the first folder of
// $XDG_CONFIG_DIRS (or /etc/xdg), each with "w2suite/registry". Tests point them elsewhere.
void SetStoreFiles(const std::string& userFile, const std::string& systemFile);
std::string UserStoreFile();
std::string SystemStoreFile();

}  // namespace registry
