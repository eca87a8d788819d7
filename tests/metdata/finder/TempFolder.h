#pragma once
// A fresh folder under the system's temporary folder, removed with its contents at the end.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    m_path = std::filesystem::temp_directory_path() / ("wendlor_test_" + std::to_string(random()));
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return m_path.string(); }
  std::string File(const std::string& name) const { return (m_path / name).string(); }
  // Writes the lines with CR LF ends and returns the file's path.
  std::string Write(const std::string& name, const std::vector<std::string>& lines) const {
    std::ofstream out(File(name), std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    return File(name);
  }

 private:
  std::filesystem::path m_path;
};
