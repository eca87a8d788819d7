/*
 * Points the recorder's global state and registry files into a scratch folder before each test,
 * and frees the options both before and after it, so tests sharing a process do not inherit them.
 */
#pragma once
// A fresh recorder state over an empty key store and a program folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/registry/Registry.h"
#include "recorder/app/state.h"
#include "tests/recorder/kit/TestKit.h"
#include "tests/support/ScratchFolder.h"

class AppStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  }
  // Relies on programFolder ending in a slash, as SetUp sets it.
  std::string Ini() const { return reelsp2::programFolder + "Reelsp2.ini"; }
  static registry::Key StateKey() {
    return registry::Key::Open(registry::Root::CurrentUser, "SOFTWARE\\Fenmarch\\Reelspan 2\\State");
  }

  // Must stay declared before m_dir, which is initialised from it.
  testsupport::ScratchFolder m_folder;
  const std::string m_dir = m_folder.Path();
};
