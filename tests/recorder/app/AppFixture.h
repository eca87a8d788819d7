#pragma once
// A fresh recorder state over an empty key store and a program folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/registry/Registry.h"
#include "recorder/app/state.h"
#include "tests/recorder/kit/TestKit.h"

class AppStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = testkit::MakeTempFolder();
    std::filesystem::create_directories(m_dir + "/prog");
    registry::SetStoreFiles(m_dir + "/user/registry", m_dir + "/system/registry");
    reelsp2::applicationName = "Reelspan 2";
    reelsp2::programFolder = m_dir + "/prog/";
    reelsp2::settings = reelsp2::RecorderSettings{};
    reelsp2::optionsMode = false;
    reelsp2::optionsFilePath.clear();
    reelsp2::lastOptionsFilePath.clear();
    reelsp2::FreeOptions();
  }
  void TearDown() override {
    reelsp2::FreeOptions();
    reelsp2::optionsFilePath.clear();
    std::filesystem::remove_all(m_dir);
  }
  std::string Ini() const { return reelsp2::programFolder + "Reelsp2.ini"; }
  static registry::Key StateKey() {
    return registry::Key::Open(registry::Root::CurrentUser, "SOFTWARE\\Fenmarch\\Reelspan 2\\State");
  }

  std::string m_dir;
};
