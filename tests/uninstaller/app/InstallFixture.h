#pragma once
// The recorder installed from the build into a scratch home: its programs run with that home, and
// where its folder, menu entries and service file lie.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/recorder/kit/TestKit.h"
#include "tests/support/ScratchFolder.h"

class InstallTest : public ::testing::Test {
 protected:
  // On the test's X display when onDisplay is set; otherwise offscreen, where nobody can be asked.
  std::vector<std::string> Command(const std::string& program, const std::vector<std::string>& arguments,
                                   bool onDisplay = false) {
    std::vector<std::string> c{"env", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"};
    if (!onDisplay) c.insert(c.end(), {"-u", "DISPLAY", "QT_QPA_PLATFORM=offscreen"});
    c.insert(c.end(), {"HOME=" + m_home.Path(), "XDG_CONFIG_HOME=" + m_home.File("config"),
                       "XDG_DATA_HOME=" + m_home.File("data"), "XDG_RUNTIME_DIR=" + m_home.Path(), "TMPDIR=" + Temp()});
    c.push_back(program);
    c.insert(c.end(), arguments.begin(), arguments.end());
    return c;
  }
  testkit::ProgramRun Run(const std::string& program, const std::vector<std::string>& arguments) {
    return testkit::Run(Command(program, arguments));
  }
  std::string Temp() {
    const std::string temp = m_home.File("tmp");
    std::filesystem::create_directories(temp);
    return temp;
  }
  std::string Prefix() const { return m_home.File("opt with blank/Reelsp2"); }
  std::string Entries() const { return m_home.File("data/applications"); }
  std::string ServiceFile() const { return m_home.File("data/dbus-1/services/net.fenmarch.Reelsp2.Application.service"); }
  void Install() { ASSERT_EQ(Run(REELSP2_PROGRAM, {"-install", Prefix()}).exitCode, 0); }
  // Whether everything the installation put in place is still there.
  bool Installed() const {
    namespace fs = std::filesystem;
    return fs::exists(Prefix() + "/UnReelsp2") && fs::exists(Prefix() + "/help/Sound_Parameters.html") &&
           fs::exists(Entries() + "/reelsp2.desktop") && fs::exists(ServiceFile());
  }

  testsupport::ScratchFolder m_home;
};
