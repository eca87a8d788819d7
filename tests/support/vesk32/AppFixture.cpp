/*
 * Gives each test a program session cut off from the user's own settings, then puts the process
 * back as it was. SetUp points HOME and XDG_CONFIG_HOME into a scratch folder and prepares the
 * program state; the test then writes the runs, portfolios and texts it needs and calls Start,
 * which builds the forms and loads the first one. TearDown takes things down in roughly the
 * reverse order, forms first.
 */
#include "tests/support/vesk32/AppFixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "postprocessor/state.h"
#include "tests/support/PlotFileWriter.h"

namespace vesktest {

namespace {
// getenv gives null for an unset variable, and a std::string cannot be built from null; unset and
// empty both come back as "".
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

void AppTest::SetUp() {
  forms::EnsureApplication("vesk32");
  vesk::ResetProgramState();
  scratch = std::make_unique<testsupport::ScratchFolder>();
  home = scratch->File("home");
  programFolder = scratch->File("program");
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(programFolder);
  dataFolder = home + "/Documents/tez";
  // Working folder and variables belong to the whole process, so they are read before the setenv
  // calls below replace them.
  m_savedCwd = std::filesystem::current_path().string();
  m_savedHome = Env("HOME");
  m_savedConfig = Env("XDG_CONFIG_HOME");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  vesk::programSettings.programFolder = programFolder;
  prompter = std::make_unique<base::ScriptedPrompter>();
  modal = std::make_unique<forms::ModalScript>();
}

void AppTest::TearDown() {
  if (HasFailure())
    for (const auto& m : prompter->messages) ADD_FAILURE() << "message shown: " << m.prompt;
  forms.reset();
  modal.reset();
  prompter.reset();
  // A test may have changed into the scratch folder, so the process leaves it before it goes.
  std::filesystem::current_path(m_savedCwd);
  setenv("HOME", m_savedHome.c_str(), 1);
  setenv("XDG_CONFIG_HOME", m_savedConfig.c_str(), 1);
  scratch.reset();
  vesk::ResetProgramState();
}

bool AppTest::Start() {
  const std::string folder = vesk::programSettings.programFolder;
  forms = std::make_unique<vesk::ProgramForms>();
  // Whatever building the forms does to programSettings, Form_Load finds the test's program
  // folder.
  vesk::programSettings.programFolder = folder;
  return forms->frmadd.Form_Load();
}

void AppTest::WriteRun(const std::string& folder, const std::string& name) {
  std::filesystem::create_directories(folder);
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(8, 4, 3);
  layout.constituentCodes = {1, 12};
  testsupport::WritePlotFile(base::JoinPath(folder, name + ".w2p"), layout);
}

void AppTest::WritePortfolio(const std::string& path, const std::string& runFolder, const std::string& runName) {
  using namespace vesk;
  Portfolio portfolio;
  base::Array1<PlotWindowForm> windowForm(kPlotWindows);
  for (int w = 1; w <= kPlotWindows; ++w) windowForm[w] = {{"MS Sans Serif", 6.6f}, {0, 0, 9600, 4800}};
  PortfolioItem& item = portfolio.item[1];
  item.itemWindow = 2;
  item.itemFolder = runFolder + "/";
  item.itemRunName = runName;
  item.itemModelType = kPlotFileRun;
  item.itemPlotType = kProfile;
  item.itemBranch = 1;
  item.itemConstituent = 12;
  // Code 12 is the second of WriteRun's {1, 12}, counted from 1; change both together.
  item.itemConstituentPosition = 2;
  item.itemPlotOptions[1] = 2;
  item.itemPlotOptions[2] = 2;
  item.itemPlotOptions[3] = 3;
  portfolio.window[2].windowType = kProfile;
  portfolio.itemCount = 1;
  portfolio.units = "SI";
  // A failed ASSERT returns from this helper only; the calling test runs on, marked as failed.
  ASSERT_TRUE(WritePortfolioFile(path, portfolio, windowForm, {19200, 14400})) << "fixture portfolio not written";
}

void AppTest::WriteText(const std::string& path, const std::vector<std::string>& lines) {
  std::filesystem::create_directories(base::FolderOf(path));
  ASSERT_TRUE(base::WriteLines(path, lines));
}

std::vector<std::string> AppTest::ReadText(const std::string& path) {
  auto lines = base::ReadLines(path);
  return lines ? lines.value() : std::vector<std::string>{};
}

}  // namespace vesktest
