/*
 * Drives RunModel from the file dialog to the started process, with a stub program in place of the
 * model and scripted answers in place of the user. Each test lays out a run folder, alters it
 * where needed, queues the answers and then calls RunModel once for each folder. What happened is
 * read from three places: the prompter's recorded requests, the files left on disk, and the record
 * the stub leaves when it starts.
 */
#include "interface/helpers/ModelRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "interface/runs/RunFolder.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/system/Process.h"
#include "tests/interface/RunFolderFixture.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using testing::StubModel;

class ModelRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication("tez");
    // RunModel makes the run's folder the current one, which holds for the whole process. TearDown
    // puts the saved folder back before m_root is destroyed, so the next test starts from the same
    // place.
    m_saved = fs::current_path();
  }
  void TearDown() override { fs::current_path(m_saved); }

  // Runs the model program chosen in the dialog, answering its question as given.
  void Run(const std::string& model, base::MsgResult answer = base::MsgResult::Yes) {
    // Both answers are queued before RunModel, since the dialog and the question come up inside
    // that call. An answer that no box asks for is simply left over, as in a folder without plot
    // files.
    m_prompter.AnswerFile(model);
    m_prompter.AnswerMessage(answer);
    RunModel(m_settings);
  }

  testing::TestFolder m_root;
  base::ScriptedPrompter m_prompter;
  ProgramSettings m_settings;
  fs::path m_saved;
};

TEST_F(ModelRunTest, YesDeletesTheRunsOldPlotFilesSilentlyAndStartsTheModelInItsFolder) {
  const std::string model =
      testing::MakeRunFolder(m_root, "runs/Base Run", "run1", {"run1.w2p", "run1w1.w2p", "run2.w2p"});
  m_settings.lastFolder = m_root.File("gone");
  Run(model);

  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  const base::FileDialogRequest& dialog = m_prompter.fileDialogs[0];
  EXPECT_EQ(dialog.title, "Select W2 Model to Run");
  EXPECT_EQ(dialog.filter, "W2 (w2*.exe)|w2*.exe|W2 (w2*)|w2*");
  EXPECT_EQ(dialog.fileName, "w2_ms.exe");
  // The remembered folder is gone, so the dialog opens in the current folder.
  EXPECT_EQ(dialog.initialFolder, m_saved.string());

  ASSERT_EQ(m_prompter.messages.size(), 1u);
  const std::string folder = m_root.File("runs/Base Run");
  const std::string first = folder + "/run1.w2p", second = folder + "/run1w1.w2p";
  EXPECT_EQ(m_prompter.messages[0].prompt, "Existing VESK plot files:\r\r" + first + "\r\n" + second +
                                               "\r\rwill be overwritten.\r\rContinue?");
  EXPECT_EQ(m_prompter.messages[0].buttons, base::MsgButtons::YesNo);
  EXPECT_EQ(m_prompter.messages[0].icon, base::MsgIcon::Question);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
  // Only files of the chosen run go: run1.w2p and run1w1.w2p are listed and deleted, while
  // run2.w2p belongs to another run and has to survive.
  EXPECT_TRUE(fs::exists(folder + "/run2.w2p"));

  // The model is a separate process, so its start is awaited rather than read straight after
  // RunModel returns.
  testing::StubRecord record = StubModel::AwaitStart(model);
  ASSERT_TRUE(record.started);
  EXPECT_EQ(record.folder, folder);
  EXPECT_TRUE(record.args.empty());
  EXPECT_EQ(m_settings.modelExe, model);
  EXPECT_EQ(m_settings.lastFolder, folder);
  EXPECT_EQ(fs::current_path(), fs::path(folder));
}

TEST_F(ModelRunTest, NoDeletesNothingAndStartsNothing) {
  const std::string model = testing::MakeRunFolder(m_root, "r", "run1", {"run1.w2p"});
  Run(model, base::MsgResult::No);
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  // A match at position 0 makes this a test of the prompt's beginning. With one old file the
  // heading says "file:", where the two files of the test above give "files:".
  EXPECT_EQ(m_prompter.messages[0].prompt.rfind("Existing VESK plot file:", 0), 0u);
  EXPECT_TRUE(fs::exists(m_root.File("r/run1.w2p")));
  EXPECT_FALSE(StubModel::StartsSoon(model));
}

TEST_F(ModelRunTest, RunsThatCannotStartSayWhyAndStartNothing) {
  struct Case {
    const char* name;
    // Each case starts from a complete run folder, and spoil then breaks one thing in it. The
    // expected message is a function because it can contain the path of a folder that is made only
    // inside the loop.
    std::function<void(const testing::TestFolder&)> spoil;
    std::function<std::string(const testing::TestFolder&)> message;
  };
  const Case cases[] = {
      {"no control file", [](const testing::TestFolder& f) { fs::remove(f.File("r/w2_con.npt")); },
       [](const testing::TestFolder&) { return std::string("W2 control file not found."); }},
      {"label line last",
       [](const testing::TestFolder& f) { f.Write("r/vesk.npt", "VESK CONTROL FILE\r\nVESK PLOT FILE..VESKFN..\r\n"); },
       [](const testing::TestFolder& f) {
         return "Error 62 Input past end of file\r\ropening W2 input file.  pathdata=\r\r" + f.File("r/w2_con.npt");
       }},
  };
  for (const Case& c : cases) {
    testing::TestFolder root;
    // This prompter is built while the fixture's own still exists, and the boxes go to the newer
    // one. A new one in each round keeps the count at one message.
    base::ScriptedPrompter prompter;
    const std::string model = testing::MakeRunFolder(root, "r", "run1", {"run1.w2p"});
    c.spoil(root);
    prompter.AnswerFile(model);
    RunModel(m_settings);
    ASSERT_EQ(prompter.messages.size(), 1u) << c.name;
    EXPECT_EQ(prompter.messages[0].prompt, c.message(root)) << c.name;
    EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation) << c.name;
    EXPECT_TRUE(fs::exists(root.File("r/run1.w2p"))) << c.name;
    EXPECT_FALSE(StubModel::StartsSoon(model)) << c.name;
  }
}

TEST_F(ModelRunTest, AModelThatCannotStartIsReported) {
  const std::string model = testing::MakeRunFolder(m_root, "r", "run1", {});
  // Without the execute bit the file can still be picked in the dialog but not started, which
  // gives error 70. As the folder has no plot files, no question comes first and the failure is
  // the only message.
  fs::permissions(model, fs::perms::owner_read | fs::perms::owner_write);
  Run(model);
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "Error 70 Permission denied\r\ropening W2 input file.  pathdata=\r\r" + m_root.File("r/w2_con.npt"));
}

// A missing vesk.npt does not stop the run. Without it no run name narrows the choice, so
// other.w2p is offered too, although the other tests' runs would leave it alone.
TEST_F(ModelRunTest, WithoutVeskNptEveryPlotFileIsOfferedAfterItsMessage) {
  const std::string model = testing::MakeRunFolder(m_root, "r", "run1", {"other.w2p"});
  fs::remove(m_root.File("r/vesk.npt"));
  Run(model);
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "Error...  vesk.npt file not found. \r\r" + m_root.File("r/vesk.npt") + "\r\rdoes not exist.");
  EXPECT_EQ(m_prompter.messages[1].prompt, OldPlotFilesQuestion({m_root.File("r/other.w2p")}));
  EXPECT_TRUE(StubModel::AwaitStart(model).started);
}

TEST_F(ModelRunTest, APlotFileThatAnotherProgramHoldsOpenStays) {
  const std::string model = testing::MakeRunFolder(m_root, "r", "run1", {"run1.w2p", "run1w1.w2p"});
  // A model still running in the folder holds one of its plot files.
  const std::string running = m_root.File("r/w2_running");
  StubModel::Install(running, "hold run1w1.w2p\nsleep 3000\n");
  sys::StartOptions options;
  options.workingFolder = m_root.File("r");
  ASSERT_TRUE(sys::StartProgram({running}, options).started);
  // Waits until the stub reports the file as held. Without this, RunModel could reach the folder
  // first and delete run1w1.w2p before anything holds it.
  ASSERT_EQ(StubModel::Await(running, [](const testing::StubRecord& r) { return !r.held.empty(); }).held.size(), 1u);

  Run(model);
  EXPECT_FALSE(fs::exists(m_root.File("r/run1.w2p")));
  EXPECT_TRUE(fs::exists(m_root.File("r/run1w1.w2p")));
  EXPECT_TRUE(StubModel::AwaitStart(model).started);
}

}  // namespace
}  // namespace tez
