#pragma once
// A user of New Build: the program folder holds the shipped input templates, a Build File lies in
// a folder of its own, and tez's model is fresh for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interface/model.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "tests/interface/TestFolder.h"
#include "tests/interface/newbuild/BuildFileWorkbook.h"

namespace tez::testing {

inline const std::string kTemplates = SOURCE_ROOT "/interface/newbuild/templates";

class NewBuildFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication("tez");
    std::filesystem::create_directories(m_root.File("program"));
    std::filesystem::create_directories(m_root.File("Models/Res"));
    for (const char* name : {"Qin_br1.def", "Qin_br2.def", "Tin_br1.def", "Cin_br1.def", "Met.def"}) {
      std::filesystem::copy_file(kTemplates + "/" + name, m_root.File(std::string("program/") + name),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::copy_file(kTemplates + "/../build.xpm", m_root.File("program/build.xpm"),
                               std::filesystem::copy_options::overwrite_existing);
    m_model.settings.appFolder = m_root.File("program");
    m_model.settings.modelVersion = "v4.0";
    m_model.excel.excelVersion = "12.0";
  }

  // Saves the grid as the Build File test.newbuild.xlsx and makes it the one New Build reads.
  std::string UseBuildFile(const BuildFileGrid& grid, const std::string& name = "test.newbuild.xlsx") {
    m_model.buildFilePath = m_root.File("Models/Res/" + name);
    grid.Save(m_model.buildFilePath);
    return m_model.buildFilePath;
  }
  std::string Built(const std::string& name) const { return m_root.Read("Models/Res/" + name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(m_root.File("Models/Res/" + name)); }
  std::string Folder() const { return m_root.File("Models/Res"); }

  TestFolder m_root;
  base::ScriptedPrompter m_prompter;
  Model m_model;  // fresh for each test
};

}  // namespace tez::testing
