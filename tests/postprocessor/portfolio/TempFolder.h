#pragma once
// A scratch folder per test, removed afterwards, with a writer for small text fixtures.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    static int serial = 0;
    m_path = std::filesystem::temp_directory_path() /
             ("vesk_portfolio_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return m_path.string(); }
  std::string Path(const std::string& name) const { return (m_path / name).string(); }
  // Writes bytes as given (callers choose the line ends) and returns the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

 private:
  std::filesystem::path m_path;
};
