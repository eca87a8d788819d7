#pragma once
// What every fuzz target shares: the input written to a file of the given name in a folder of
// this process's own, since the readers under test take paths as the programs give them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzing {

// The folder, made on first use and removed with all in it when the run ends; each input
// overwrites the file of its name.
class ScratchFolder {
 public:
  ScratchFolder()
      : m_path((std::filesystem::temp_directory_path() / ("suite-fuzz-" + std::to_string(::getpid()))).string()) {
    std::filesystem::create_directories(m_path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

inline const std::string& Folder() {
  static const ScratchFolder folder;
  return folder.Path();
}

inline std::string Path(std::string_view name) { return Folder() + "/" + std::string(name); }

inline std::string WriteInput(const uint8_t* data, size_t size, std::string_view name) {
  const std::string path = Path(name);
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  return path;
}

}  // namespace fuzzing
