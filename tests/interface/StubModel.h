#pragma once
// The stand-in model program of tests/support/stubmodel, installed under any name: what it is told
// to do, and what it recorded of how it ran (working folder, arguments, start and end times).
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Text.h"
#include "tests/interface/TestFolder.h"
#include "tests/support/Await.h"

namespace tez::testing {

struct StubRecord {
  bool started = false, ended = false;
  std::string folder;
  long long start = 0, end = 0;  // nanoseconds of the system-wide monotonic clock
  std::vector<std::string> args, held;
};

class StubModel {
 public:
  // The stub at path, with its steps (see stub_model.cpp), one a line.
  static void Install(const std::string& path, const std::string& steps = "") {
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(path).parent_path());
    fs::copy_file(STUB_MODEL, path, fs::copy_options::overwrite_existing);
    fs::permissions(path, fs::perms::owner_all);
    if (!steps.empty()) base::WriteBytes(path + ".do", steps);
  }

  static StubRecord Read(const std::string& path) {
    StubRecord record;
    for (const std::string& line : base::Split(TestFolder::ReadPath(path + ".record"), '\n')) {
      const size_t equals = line.find('=');
      if (equals == std::string::npos) continue;
      const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
      record.started = true;
      if (key == "folder") record.folder = value;
      if (key == "start") record.start = std::stoll(value);
      if (key == "end") record.end = std::stoll(value), record.ended = true;
      if (key == "arg") record.args.push_back(value);
      if (key == "held") record.held.push_back(value);
    }
    return record;
  }

  // The record once done(record) holds, or as it stands when the wait's deadline passed.
  template <class Done>
  static StubRecord Await(const std::string& path, Done done) {
    StubRecord record;
    testsupport::Await([&] {
      record = Read(path);
      return done(record);
    });
    return record;
  }
  static StubRecord AwaitStart(const std::string& path) {
    return Await(path, [](const StubRecord& r) { return r.started; });
  }
  static StubRecord AwaitEnd(const std::string& path) {
    return Await(path, [](const StubRecord& r) { return r.ended; });
  }
  // Whether the stub starts within a short while; for the checks that it does not.
  static bool StartsSoon(const std::string& path) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return Read(path).started;
  }
};

}  // namespace tez::testing
