#pragma once
// A scratch folder for one test with whole-file helpers for its fixtures.
#include <stdexcept>
#include <string>

#include "platform/base/TextFile.h"
#include "tests/support/ScratchFolder.h"

namespace tez::testing {

class TestFolder : public testsupport::ScratchFolder {
 public:
  void Write(const std::string& name, const std::string& bytes) const {
    if (!base::WriteBytes(File(name), bytes)) throw std::runtime_error("cannot write the fixture " + name);
  }
  std::string Read(const std::string& name) const { return ReadPath(File(name)); }
  // The file's bytes; "" when it cannot be read, which the tests' comparisons then show.
  static std::string ReadPath(const std::string& path) {
    auto bytes = base::ReadBytes(path);
    return bytes ? bytes.value() : std::string();
  }
};

}  // namespace tez::testing
