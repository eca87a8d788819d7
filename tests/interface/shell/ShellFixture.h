#pragma once
// A user with an empty home folder, a program folder of stand-in programs that record how they
// were started, and a model of tez fresh for each test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "interface/model.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/Application.h"
#include "tests/interface/TestFolder.h"
#include "tests/support/Await.h"

namespace tez::testing {

namespace fs = std::filesystem;

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication("tez");
    m_savedFolder = fs::current_path();
    m_savedEnv = {Env("HOME"), Env("XDG_RUNTIME_DIR"), Env("XDG_CONFIG_HOME"), Env("PATH")};
    fs::create_directories(Home());
    fs::create_directories(Runtime());
    fs::permissions(Runtime(), fs::perms::owner_all);
    fs::create_directories(ProgramFolder());
    fs::create_directories(Records());
    setenv("HOME", Home().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", Runtime().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    // The desktop's opener is a stand-in too.
    const std::string path = m_savedEnv[3];
    setenv("PATH", (m_root.File("opener") + ":" + path).c_str(), 1);
    fs::create_directories(m_root.File("opener"));
    MakeStub(m_root.File("opener/xdg-open"));
  }

  void TearDown() override {
    fs::current_path(m_savedFolder);
    const char* names[] = {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PATH"};
    for (size_t i = 0; i < 4; ++i) {
      if (m_savedEnv[i].empty()) unsetenv(names[i]);
      else setenv(names[i], m_savedEnv[i].c_str(), 1);
    }
  }

  std::string Home() const { return m_root.File("home"); }
  std::string Runtime() const { return m_root.File("runtime"); }
  std::string ProgramFolder() const { return m_root.File("Program Folder"); }
  std::string UserFolder() const { return Home() + "/Documents/Tez_w2v4.0"; }
  std::string Records() const { return m_root.File("records"); }
  std::string Opener() const { return m_root.File("opener/xdg-open"); }

  // A program that writes its working folder and then each argument, one a line, to the records
  // folder under its own name.
  void MakeStub(const std::string& path) const {
    fs::create_directories(fs::path(path).parent_path());
    const std::string record = Records() + "/" + fs::path(path).filename().string();
    m_root.Write(fs::relative(path, m_root.Path()).string(),
                 "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + record +
                     ".tmp'\nmv '" + record + ".tmp' '" + record + "'\n");
    fs::permissions(path, fs::perms::owner_all);
  }

  // The working folder and the arguments the stub of that name was started with; empty when it
  // was not started within the wait's deadline.
  std::vector<std::string> AwaitStart(const std::string& stub) const {
    const std::string record = Records() + "/" + stub;
    testsupport::Await([&] { return fs::exists(record); });
    std::vector<std::string> lines = base::Split(TestFolder::ReadPath(record), '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    fs::remove(record);
    return lines;
  }
  bool Started(const std::string& stub) const { return fs::exists(Records() + "/" + stub); }

  static std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
  }

  TestFolder m_root;
  base::ScriptedPrompter m_prompter;
  // The model of the commands a test calls without the main window, fresh for each test.
  Model m_model;

 private:
  fs::path m_savedFolder;
  std::vector<std::string> m_savedEnv;
};

}  // namespace tez::testing
