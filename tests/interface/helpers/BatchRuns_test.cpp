/*
 * Runs batches of stub models from scratch run folders and checks what the user is asked, which
 * plot files are deleted and when each model starts. StartBatchRuns gets a list of model paths and
 * a function that supplies the mode. Questions and deletions for the whole list come first, and
 * models start after that. The stubs leave records of their folder, arguments and times, from
 * which the tests tell waiting from overlapping runs. Message answers are scripted in the order in
 * which the messages appear.
 */
#include "interface/helpers/BatchRuns.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "interface/runs/RunFolder.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "tests/interface/RunFolderFixture.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using testing::StubModel;
using testing::StubRecord;

// Notes, at each message, whether the file it names still exists.
class WatchingPrompter : public base::ScriptedPrompter {
 public:
  // Looks at the disk before the message is passed on, because the file may be gone once the call
  // returns. The path is whatever follows "killing " in the prompt; other messages add no entry.
  // The base class still records the message and supplies the answer.
  base::MsgResult Message(const base::MessageRequest& request) override {
    const std::string prefix = "killing ";
    if (request.prompt.rfind(prefix, 0) == 0) existedAtNotice.push_back(fs::exists(request.prompt.substr(prefix.size())));
    return ScriptedPrompter::Message(request);
  }
  std::vector<bool> existedAtNotice;
};

class BatchRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication("tez");
    // Starting a run changes the working folder of the whole process, so it is saved here for
    // TearDown.
    m_saved = fs::current_path();
  }
  // Runs before the fixture's members are destroyed, so the process has left the run folder by the
  // time m_root goes.
  void TearDown() override { fs::current_path(m_saved); }

  // Wraps a fixed mode in the function that StartBatchRuns expects.
  static std::function<BatchMode()> Mode(BatchMode mode) {
    return [mode] { return mode; };
  }

  testing::TestFolder m_root;
  WatchingPrompter m_prompter;
  fs::path m_saved;
};

TEST_F(BatchRunsTest, EachFileIsAnnouncedBeforeItIsDeletedThenTheRunsStart) {
  const std::string model = testing::MakeRunFolder(m_root, "r1", "run1", {"run1.w2p", "run1b.w2p", "other.w2p"});
  m_prompter.AnswerMessage(base::MsgResult::Yes);
  // The blanks around the path must be trimmed, or the model wouldn't be found.
  StartBatchRuns({"  " + model + " "}, Mode(BatchMode::Simultaneous));

  ASSERT_EQ(m_prompter.messages.size(), 3u);
  EXPECT_EQ(m_prompter.messages[0].prompt.rfind("Existing VESK plot files:", 0), 0u);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(m_prompter.messages[i].prompt.rfind("killing " + m_root.File("r1/run1"), 0), 0u);
    EXPECT_EQ(m_prompter.messages[i].buttons, base::MsgButtons::OK);
    EXPECT_EQ(m_prompter.messages[i].icon, base::MsgIcon::None);
  }
  // Both files were still there when their notices appeared. The third file doesn't begin with the
  // run's name, so it gets no notice and stays.
  EXPECT_EQ(m_prompter.existedAtNotice, (std::vector<bool>{true, true}));
  EXPECT_FALSE(fs::exists(m_root.File("r1/run1.w2p")));
  EXPECT_FALSE(fs::exists(m_root.File("r1/run1b.w2p")));
  EXPECT_TRUE(fs::exists(m_root.File("r1/other.w2p")));
  StubRecord record = StubModel::AwaitStart(model);
  EXPECT_EQ(record.folder, m_root.File("r1"));
  EXPECT_TRUE(record.args.empty());
  EXPECT_EQ(fs::current_path(), fs::path(m_root.File("r1")));
}

TEST_F(BatchRunsTest, NoToALaterRunKeepsTheEarlierDeletionsAndStartsNothing) {
  const std::string first = testing::MakeRunFolder(m_root, "r1", "run1", {"run1.w2p"});
  const std::string second = testing::MakeRunFolder(m_root, "r2", "run2", {"run2.w2p"});
  m_prompter.AnswerMessage(base::MsgResult::Yes);
  // Answers are used up in order, so the notice needs its own or it would take the No meant for
  // the second run.
  m_prompter.AnswerMessage(base::MsgResult::OK);  // the "killing " notice
  m_prompter.AnswerMessage(base::MsgResult::No);
  StartBatchRuns({first, second}, Mode(BatchMode::Simultaneous));
  ASSERT_EQ(m_prompter.messages.size(), 3u);
  EXPECT_FALSE(fs::exists(m_root.File("r1/run1.w2p")));
  EXPECT_TRUE(fs::exists(m_root.File("r2/run2.w2p")));
  // The first run was confirmed and its plot file deleted, but it must not start either, since
  // starts wait until all runs have been asked about.
  EXPECT_FALSE(StubModel::StartsSoon(first));
  EXPECT_FALSE(StubModel::StartsSoon(second));
}

TEST_F(BatchRunsTest, SequentialRunsWaitForEachOtherSimultaneousOnesDoNot) {
  for (BatchMode mode : {BatchMode::Sequential, BatchMode::Simultaneous}) {
    // A new root for each mode keeps the stub records of the first pass out of the second.
    testing::TestFolder root;
    // The sleep line keeps the stub running long enough for the times to show whether two runs
    // overlap.
    const std::string first = testing::MakeRunFolder(root, "r1", "run1", {}, "sleep 600\n");
    const std::string second = testing::MakeRunFolder(root, "r2", "run2", {}, "sleep 600\n");
    StartBatchRuns({first, second}, Mode(mode));
    // Both ends are awaited before any times are compared, whichever run finishes last.
    const StubRecord a = StubModel::AwaitEnd(first), b = StubModel::AwaitEnd(second);
    ASSERT_TRUE(a.ended && b.ended);
    EXPECT_EQ(a.folder, root.File("r1"));
    EXPECT_EQ(b.folder, root.File("r2"));
    if (mode == BatchMode::Sequential) {
      EXPECT_GE(b.start, a.end);
    } else {
      EXPECT_LT(b.start, a.end);
    }
  }
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(BatchRunsTest, TheModeIsReadBeforeEveryStart) {
  std::vector<std::string> models;
  for (const char* folder : {"r1", "r2", "r3"}) models.push_back(testing::MakeRunFolder(m_root, folder, "run", {}, "sleep 600\n"));
  // Sequential for the first start only.
  int asked = 0;
  StartBatchRuns(models, [&asked] { return ++asked == 1 ? BatchMode::Sequential : BatchMode::Simultaneous; });
  const StubRecord a = StubModel::AwaitEnd(models[0]), b = StubModel::AwaitEnd(models[1]),
                   c = StubModel::AwaitEnd(models[2]);
  ASSERT_TRUE(a.ended && b.ended && c.ended);
  EXPECT_EQ(asked, 3);
  // A mode applies to the run about to start: the first, sequential, is waited for before the
  // second starts. The second is simultaneous, so the third starts while it is still running.
  EXPECT_GE(b.start, a.end);
  EXPECT_LT(c.start, b.end);
}

TEST_F(BatchRunsTest, EntriesWithoutARunFolderAreSkippedByName) {
  const std::string model = testing::MakeRunFolder(m_root, "good", "run1", {});
  // A folder with plot files but no control file: nothing there is touched.
  const std::string stray = testing::MakeRunFolder(m_root, "stray", "run1", {"run1.w2p"});
  fs::remove(m_root.File("stray/w2_con.npt"));
  // The good model comes last, which shows that skipped entries don't end the batch.
  StartBatchRuns({"", stray, "w2_ms.exe", model}, Mode(BatchMode::Simultaneous));

  ASSERT_EQ(m_prompter.messages.size(), 3u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "A line of the batch list is blank.\r\rIt is skipped.");
  EXPECT_EQ(m_prompter.messages[1].prompt,
            "W2 control file not found.\r\r" + stray + "\r\rThis run of the batch is skipped.");
  EXPECT_EQ(m_prompter.messages[2].prompt,
            "W2 control file not found.\r\rw2_ms.exe\r\rThis run of the batch is skipped.");
  // The missing control file is noticed before plot files are looked at, so no question was asked
  // and the file remains.
  EXPECT_TRUE(fs::exists(m_root.File("stray/run1.w2p")));
  EXPECT_TRUE(StubModel::AwaitStart(model).started);
  EXPECT_FALSE(StubModel::StartsSoon(stray));
}

}  // namespace
}  // namespace tez
