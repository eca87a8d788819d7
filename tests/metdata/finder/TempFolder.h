#pragma once
// A scratch folder for one test that writes its fixture files as CR LF lines.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/TextFile.h"
#include "tests/support/ScratchFolder.h"

class TempFolder : public testsupport::ScratchFolder {
 public:
  // Writes the lines with CR LF ends, making the folders of name, and returns the file's path.
  std::string Write(const std::string& name, const std::vector<std::string>& lines) const {
    std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
    if (!base::WriteLines(File(name), lines)) throw std::runtime_error("cannot write the fixture " + name);
    return File(name);
  }
};
