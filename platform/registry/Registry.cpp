/*
 * Keeps two trees of keys and typed values, one per root, each stored in a text file and cached in
 * memory. Key operations find their node by path each time, under the store's mutex, because a
 * reload replaces the whole tree. Reads use TreeFile::Current, which parses the file again when
 * its signature differs. Changes go through Store::Modify, which locks, reloads, applies the
 * change and saves, and which works on the current user's tree only.
 */
#include "platform/registry/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "platform/base/FileDescriptor.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace registry {

namespace {

// Makes names that differ only in case the same map entry. The spelling to show and write is
// therefore kept in the name fields of StoredValue and Node.
struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return base::ToLower(a) < base::ToLower(b);
  }
};

// The data is raw bytes held in a string, so it may contain zeros; its meaning is left to the type
// number.
struct StoredValue {
  std::string name;
  uint32_t type = 0;
  std::string data;
};

// A node owns its subtree, so erasing a child frees everything below it. Node pointers stay valid
// while siblings are added, but not after an erase or a reload.
struct Node {
  std::string name;
  std::map<std::string, StoredValue, NoCaseLess> values;
  std::map<std::string, std::unique_ptr<Node>, NoCaseLess> children;
};

// Save writes this line first. Parse passes over it like other lines that start with neither '['
// nor '"'.
constexpr const char* kHeaderLine = "W2REGISTRY 1";

// Names and paths are written with the bytes that would break a line's form as %XX.
std::string Escape(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    // '%' has to be among them, or Unescape could not tell a literal one from an escape. "a=b"
    // becomes "a%3Db"; bytes from 0x80 up stay as they are, so UTF-8 names remain readable.
    if (c < 0x20 || c == 0x7F || c == '%' || c == '[' || c == ']' || c == '"' || c == '=') {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out;
}

// Takes lower-case digits as well, though the writers here produce upper case; -1 marks any other
// character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reverses Escape. On failure out holds the part decoded so far, so callers must look at the
// result before using it.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // An escape needs two characters after the '%', so "%4" at the end of the text is refused.
    if (i + 2 >= text.size()) return false;
    const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += char(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// Two digits a byte keep any data, line breaks and zeros included, on one line of the file.
std::string ToHex(const std::string& bytes) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += hex[c >> 4];
    out += hex[c & 15];
  }
  return out;
}

// Empty text is valid and gives empty data; an odd number of digits is refused.
bool FromHex(std::string_view text, std::string& out) {
  if (text.size() % 2 != 0) return false;
  out.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += char(hi * 16 + lo);
  }
  return true;
}

// Empty parts are dropped, so leading, trailing and doubled backslashes do not matter, and an
// empty path names the root of the tree.
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> out;
  for (std::string& part : base::Split(path, '\\')) {
    if (!part.empty()) out.push_back(std::move(part));
  }
  return out;
}

// An existing child is found in any case and keeps the spelling it was created with. The returned
// pointer belongs to node.
Node* Child(Node& node, const std::string& name, bool create) {
  auto it = node.children.find(name);
  if (it != node.children.end()) return it->second.get();
  if (!create) return nullptr;
  auto child = std::make_unique<Node>();
  child->name = name;
  Node* raw = child.get();
  node.children.emplace(name, std::move(child));
  return raw;
}

// Walks down from root one name at a time; an empty path returns root itself. With create, missing
// keys are added along the way. created is only ever set to true, so the caller must start it at
// false.
Node* Find(Node& root, const std::vector<std::string>& path, bool create, bool* created = nullptr) {
  Node* node = &root;
  for (const std::string& part : path) {
    Node* next = Child(*node, part, false);
    if (next == nullptr && create) {
      next = Child(*node, part, true);
      if (created) *created = true;
    }
    if (next == nullptr) return nullptr;
    node = next;
  }
  return node;
}

// Writes a key before its subkeys, depth first. A key without values still gets its header line,
// which is what preserves it across a reload. The path arrives already escaped, so only the
// child's name is escaped here. A value "Size" of type 4 with the bytes 0A 00 00 00 becomes
// "Size"=4:0A000000.
void Serialize(const Node& node, const std::string& path, std::string& out) {
  out += "[" + path + "]\n";
  for (const auto& [key, value] : node.values) {
    out += "\"" + Escape(value.name) + "\"=" + std::to_string(value.type) + ":" + ToHex(value.data) + "\n";
  }
  for (const auto& [key, child] : node.children) {
    Serialize(*child, path.empty() ? Escape(child->name) : path + "\\" + Escape(child->name), out);
  }
}

// Lines that do not have the store's form are passed over, so one damaged line costs only itself.
void Parse(const std::string& text, Node& root) {
  std::istringstream in(text);
  std::string line;
  Node* current = &root;
  std::string name, data;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      std::vector<std::string> path;
      // While current is null, value lines are passed over, so the values under an unreadable
      // header do not land in the key before it.
      current = nullptr;
      bool ok = true;
      // The path is split before its parts are unescaped, so an escaped byte cannot act as a
      // separator.
      for (const std::string& part : SplitPath(std::string_view(line).substr(1, line.size() - 2))) {
        ok = ok && Unescape(part, name);
        path.push_back(name);
      }
      if (ok) current = Find(root, path, true);
      continue;
    }
    if (current == nullptr || line.size() < 4 || line.front() != '"') continue;
    // Quotes within a name are escaped, so the first quote followed by '=' closes it. The search
    // starts after the opening quote, which also lets an empty name through.
    const size_t close = line.find("\"=", 1);
    const size_t colon = close == std::string::npos ? close : line.find(':', close + 2);
    if (colon == std::string::npos) continue;
    const std::string typeText = line.substr(close + 2, colon - close - 2);
    // With digits only, and nine at most, stoul cannot throw and the result fits 32 bits.
    if (typeText.empty() || typeText.find_first_not_of("0123456789") != std::string::npos ||
        typeText.size() > 9) {
      continue;
    }
    if (!Unescape(std::string_view(line).substr(1, close - 1), name) ||
        !FromHex(std::string_view(line).substr(colon + 1), data)) {
      continue;
    }
    // When a name occurs twice under a key, the later line wins.
    current->values[name] = StoredValue{name, uint32_t(std::stoul(typeText)), data};
  }
}

// Identifies a state of the file without reading it. Device and inode reveal a file put in place
// of the old one, size and time a file written in place. Two missing files compare equal, so an
// absent store is not read again on each access.
struct Signature {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  int64_t mtimeNs = 0;
  bool operator==(const Signature&) const = default;
};

Signature SignatureOf(const std::string& path) {
  struct stat st {};
  Signature s;
  if (::stat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  s.dev = st.st_dev;
  s.ino = st.st_ino;
  s.size = st.st_size;
  s.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

// One store file held in memory and read again whenever the file changed.
class TreeFile {
 public:
  void SetPath(std::string path) {
    m_path = std::move(path);
    m_loaded = false;
  }
  const std::string& Path() const { return m_path; }

  // A reload discards the old tree and with it any Node pointer taken earlier, so callers hold the
  // store's mutex for as long as they use the result.
  Node& Current() {
    const Signature now = SignatureOf(m_path);
    if (!m_loaded || !(now == m_signature)) {
      m_root = Node{};
      // A store that does not exist yet, or cannot be read, is an empty one.
      if (auto text = base::ReadBytes(m_path)) Parse(text.value(), m_root);
      // This signature was taken before the read. If the file changes in between, the next call
      // sees a difference and reads it again.
      m_signature = now;
      m_loaded = true;
    }
    return m_root;
  }

  // Writes the whole tree, not just what changed, so m_root must be up to date with the file;
  // Modify sees to that under the lock.
  bool Save() {
    std::string text = std::string(kHeaderLine) + "\n";
    Serialize(m_root, "", text);
    std::error_code ec;
    const std::filesystem::path target(m_path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // The user's store is private to the user; the replacing write keeps the mode it finds.
    if (const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    if (!base::WriteBytes(m_path, text)) {
      m_loaded = false;  // memory no longer matches the file
      return false;
    }
    // Taking the new signature keeps the next Current from parsing what this process has just
    // written.
    m_signature = SignatureOf(m_path);
    return true;
  }

 private:
  std::string m_path;
  Node m_root;
  Signature m_signature;
  bool m_loaded = false;
};

// Changes by several processes are serialised by a lock file beside the store.
class FileLock {
 public:
  // Waits until other holders let go. The lock has a file of its own because a lock on the store
  // would not carry over to a file that replaces it.
  explicit FileLock(const std::string& storePath) {
    std::error_code ec;
    const std::filesystem::path target(storePath);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    m_fd = base::FileDescriptor(::open((storePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (m_fd.IsOpen()) ::flock(m_fd.Get(), LOCK_EX);
  }

 private:
  base::FileDescriptor m_fd;  // closing it releases the lock
};

// An empty variable counts as unset. XDG_CONFIG_DIRS is a colon-separated list of which only the
// first folder is used: "/a:/b" gives "/a".
std::string ConfigFolder(const char* variable, const std::string& fallback) {
  const char* value = std::getenv(variable);
  std::string folder = value != nullptr && *value != '\0' ? value : fallback;
  if (std::strcmp(variable, "XDG_CONFIG_DIRS") == 0) folder = folder.substr(0, folder.find(':'));
  return folder;
}

// The methods do not lock the mutex themselves. The public functions lock it once around each
// operation, and as it is not recursive they must not call one another while holding it.
class Store {
 public:
  std::mutex mutex;

  TreeFile& File(Root root) {
    // The environment is read at first use only, and not at all if SetStoreFiles came first.
    if (!m_pathsSet) {
      const char* home = std::getenv("HOME");
      m_user.SetPath(ConfigFolder("XDG_CONFIG_HOME", std::string(home ? home : ".") + "/.config") +
                     "/w2suite/registry");
      m_system.SetPath(ConfigFolder("XDG_CONFIG_DIRS", "/etc/xdg") + "/w2suite/registry");
      m_pathsSet = true;
    }
    return root == Root::CurrentUser ? m_user : m_system;
  }
  void SetPaths(const std::string& user, const std::string& system) {
    m_user.SetPath(user);
    m_system.SetPath(system);
    m_pathsSet = true;
  }

  // Runs change on the user's tree as the file now stands and writes the tree back when it
  // changed something.
  template <class Change>
  int32_t Modify(Change change) {
    TreeFile& file = File(Root::CurrentUser);
    // The lock must come before Current, so that the change is applied to what the last writer
    // left, and it lasts until after Save. Otherwise two processes could start from the same tree
    // and one would undo the other's change.
    FileLock lock(file.Path());
    bool changed = false;
    const int32_t status = change(file.Current(), changed);
    // A change that reports an error is not saved, so the callbacks must return their errors
    // before they touch the tree.
    if (status == kErrorSuccess && changed && !file.Save()) return kErrorWriteFault;
    return status;
  }

 private:
  TreeFile m_user, m_system;
  bool m_pathsSet = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

void SetStoreFiles(const std::string& userFile, const std::string& systemFile) {
  std::lock_guard guard(TheStore().mutex);
  TheStore().SetPaths(userFile, systemFile);
}

std::string UserStoreFile() {
  std::lock_guard guard(TheStore().mutex);
  return TheStore().File(Root::CurrentUser).Path();
}

std::string SystemStoreFile() {
  std::lock_guard guard(TheStore().mutex);
  return TheStore().File(Root::LocalMachine).Path();
}

Key Key::Open(Root root, std::string_view path, Access access) {
  std::lock_guard guard(TheStore().mutex);
  std::vector<std::string> parts = SplitPath(path);
  if (Find(TheStore().File(root).Current(), parts, false) == nullptr) return {};
  // Asking for write access to the machine's tree still opens the key, but its changes are then
  // refused with kErrorAccessDenied.
  return Key(root, std::move(parts), access == Access::ReadWrite && root == Root::CurrentUser);
}

Key Key::Create(Root root, std::string_view path) {
  if (root != Root::CurrentUser) return {};
  std::lock_guard guard(TheStore().mutex);
  std::vector<std::string> parts = SplitPath(path);
  // Missing keys along the path are created too. If the whole path exists already, changed stays
  // false and the file is not written.
  const int32_t status = TheStore().Modify([&](Node& tree, bool& changed) {
    Find(tree, parts, true, &changed);
    return kErrorSuccess;
  });
  if (status != kErrorSuccess) return {};
  return Key(root, std::move(parts), true);
}

// With data null this reports the type and size alone, so a caller can ask for the size first and
// then fetch the value.
int32_t Key::QueryValue(std::string_view name, uint32_t* type, void* data, uint32_t* size) const {
  if (!m_open) return kErrorInvalidParameter;
  if (data != nullptr && size == nullptr) return kErrorInvalidParameter;
  std::lock_guard guard(TheStore().mutex);
  Node* node = Find(TheStore().File(m_root).Current(), m_path, false);
  // The key may have been deleted since it was opened, by this process or another.
  if (node == nullptr) return kErrorFileNotFound;
  auto it = node->values.find(std::string(name));
  if (it == node->values.end()) return kErrorFileNotFound;
  const StoredValue& value = it->second;
  if (type != nullptr) *type = value.type;
  const uint32_t needed = uint32_t(value.data.size());
  // A 10-byte value asked for with a 4-byte buffer sets size to 10 and copies nothing; the type
  // has been given by then.
  if (data != nullptr && *size < needed) {
    *size = needed;
    return kErrorMoreData;
  }
  if (data != nullptr) std::memcpy(data, value.data.data(), needed);
  if (size != nullptr) *size = needed;
  return kErrorSuccess;
}

int32_t Key::SetValue(std::string_view name, uint32_t type, const void* data, uint32_t size) {
  if (!m_open) return kErrorInvalidParameter;
  if (!m_writable) return kErrorAccessDenied;
  if (data == nullptr && size != 0) return kErrorInvalidParameter;
  std::lock_guard guard(TheStore().mutex);
  return TheStore().Modify([&](Node& tree, bool& changed) {
    Node* node = Find(tree, m_path, false);
    if (node == nullptr) return kErrorFileNotFound;
    StoredValue value{std::string(name), type, std::string(static_cast<const char*>(data), size)};
    // An existing entry is found whatever the case of its name. The names are compared below as
    // well, so a new spelling alone counts as a change and is stored.
    StoredValue& stored = node->values[value.name];
    // Writing what is there already leaves the file alone: a value set on every recorded frame
    // would otherwise rewrite the whole store each time.
    if (stored.name == value.name && stored.type == value.type && stored.data == value.data) return kErrorSuccess;
    stored = std::move(value);
    changed = true;
    return kErrorSuccess;
  });
}

int32_t Key::DeleteValue(std::string_view name) {
  if (!m_open) return kErrorInvalidParameter;
  if (!m_writable) return kErrorAccessDenied;
  std::lock_guard guard(TheStore().mutex);
  return TheStore().Modify([&](Node& tree, bool& changed) {
    Node* node = Find(tree, m_path, false);
    // Deleting a value that is not there is an error and leaves the file unwritten.
    if (node == nullptr || node->values.erase(std::string(name)) == 0) return kErrorFileNotFound;
    changed = true;
    return kErrorSuccess;
  });
}

int32_t Key::DeleteTree(std::string_view subkey) {
  if (!m_open) return kErrorInvalidParameter;
  if (!m_writable) return kErrorAccessDenied;
  std::lock_guard guard(TheStore().mutex);
  std::vector<std::string> parts = SplitPath(subkey);
  return TheStore().Modify([&](Node& tree, bool& changed) {
    Node* node = Find(tree, m_path, false);
    if (node == nullptr) return kErrorFileNotFound;
    // Without a subkey the key itself is emptied but stays in place. Whether that changes anything
    // has to be worked out before the maps are cleared.
    if (parts.empty()) {
      changed = !node->values.empty() || !node->children.empty();
      node->values.clear();
      node->children.clear();
      return kErrorSuccess;
    }
    // The last name is split off because the erase happens in its parent's map: for "A\B\C" the
    // parent is A\B, and C goes with everything below it.
    const std::string last = parts.back();
    parts.pop_back();
    Node* parent = Find(*node, parts, false);
    if (parent == nullptr || parent->children.erase(last) == 0) return kErrorFileNotFound;
    changed = true;
    return kErrorSuccess;
  });
}

std::vector<std::string> Key::SubkeyNames() const {
  std::vector<std::string> names;
  if (!m_open) return names;
  std::lock_guard guard(TheStore().mutex);
  Node* node = Find(TheStore().File(m_root).Current(), m_path, false);
  if (node == nullptr) return names;
  // Direct subkeys only, in the map's order, which ignores case, and in their stored spelling.
  for (const auto& [key, child] : node->children) names.push_back(child->name);
  return names;
}

}  // namespace registry
