#pragma once
// A fresh recorder state over an empty key store and a program folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/registry/Registry.h"
#include "recorder/settings/state.h"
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
  // The dialog's tests: a raw recording of a small area into file, at a rate so low that its
  // frames come only from single shots, and a dialog with every tab.
  void QuietDialogSettings(const std::string& file, int32_t width, int32_t height) {
    reelsp2::removedTabs = {};
    reelsp2::settings.AVIFileName = file;
    reelsp2::settings.IncFilename = 0;
    reelsp2::settings.Width = width;
    reelsp2::settings.Height = height;
    reelsp2::settings.FPS = reelsp2::settings.FPSPlay = 0.01;
    reelsp2::settings.ShowRect = 0;
    reelsp2::settings.Compressor = 0x20424944;  // "DIB "
  }
  std::string Ini() const { return reelsp2::programFolder + "Reelsp2.ini"; }
  static registry::Key StateKey() {
    return registry::Key::Open(registry::Root::CurrentUser, "SOFTWARE\\Fenmarch\\Reelspan 2\\State");
  }

  testsupport::ScratchFolder m_folder;
  const std::string m_dir = m_folder.Path();
};
