#pragma once
// A scratch folder per test with a writer for small text fixtures.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ScratchFolder.h"

class TempFolder {
 public:
  std::string Path() const { return m_folder.Path(); }
  std::string Path(const std::string& name) const { return m_folder.File(name); }
  // Writes bytes as given (callers choose the line ends), making folders on the way, and returns
  // the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = m_folder.File(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

 private:
  testsupport::ScratchFolder m_folder;
};
