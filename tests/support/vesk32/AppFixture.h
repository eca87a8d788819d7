#pragma once
// A vesk32 session for tests: a temporary home folder with an empty Documents folder, a program
// folder of its own, the program state at its start values, scripted message boxes and modal
// forms, and the program's forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/app/ProgramForms.h"
#include "tests/support/ScratchFolder.h"

namespace vesktest {

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the forms and runs the start-up form's Load; false when start-up ended the program.
  bool Start();
  vesk::frmadd& Window() { return forms->frmadd; }

  // A small plot-file run of one branch (segments 2..7) in folder.
  void WriteRun(const std::string& folder, const std::string& name);
  // A portfolio of one Profile item of that run in window 2, written by the program's writer.
  void WritePortfolio(const std::string& path, const std::string& runFolder, const std::string& runName);
  static void WriteText(const std::string& path, const std::vector<std::string>& lines);
  static std::vector<std::string> ReadText(const std::string& path);

  std::unique_ptr<testsupport::ScratchFolder> scratch;
  std::string home, programFolder, dataFolder;
  std::unique_ptr<base::ScriptedPrompter> prompter;
  std::unique_ptr<forms::ModalScript> modal;
  std::unique_ptr<vesk::ProgramForms> forms;

 private:
  std::string m_savedCwd, m_savedHome, m_savedConfig;
};

}  // namespace vesktest
