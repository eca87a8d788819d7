/*
 * Follows OpenW2Con from the dialog, through reading the control file and bathymetry, to the task
 * that a key selects. The tasks are callbacks into a log, so a test sees which one ran, with what
 * argument, and can make it fail. Models are copies in a scratch folder, which lets a test damage
 * them before they are read. The findmet key goes another way: it starts an external program from
 * the user folder, and a shell script plays that program here.
 */
#include "interface/helpers/OpenW2Con.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "tests/interface/TestFolder.h"
#include "tests/support/Await.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

const std::string kData = SOURCE_ROOT "/tests/interface/modelfiles/data";

// Records which task ran with what; a task answers with the failure it is given.
struct TaskLog {
  std::vector<std::string> calls;
  std::optional<RunError> answer;

  // The callbacks hold a pointer to this log, so the log has to outlive the returned tasks. They
  // read the answer when they are called, so it may be set before or after this call.
  W2ConTasks Tasks() {
    W2ConTasks tasks;
    tasks.showBuildIC = [this](const std::string& path) { return Log("buildic " + path); };
    tasks.createBuildSpreadsheet = [this] { return Log("createxls"); };
    tasks.showInEditor = [this](const std::string& caption) { return Log("editor " + caption); };
    tasks.showViewBath = [this] { return Log("viewbath"); };
    return tasks;
  }
  // An empty answer stands for success; a RunError is handed back to OpenW2Con as the task's
  // failure.
  std::optional<RunError> Log(const std::string& call) {
    calls.push_back(call);
    return answer;
  }
};

class OpenW2ConTest : public ::testing::Test {
 protected:
  // A copy of the one-waterbody model in a folder whose name holds upper case and blanks.
  std::string CopyModel(const std::string& folderName) {
    fs::path folder = fs::path(m_user.Path()) / folderName;
    fs::create_directories(folder);
    for (const char* name : {"w2_con.npt", "bth_wb1.npt"}) fs::copy_file(kData + "/one_wb/" + name, folder / name);
    return (folder / "w2_con.npt").string();
  }

  testing::TestFolder m_user;
  base::ScriptedPrompter m_prompter;
  ModelDescription m_model;
  TaskLog m_log;
};

TEST_F(OpenW2ConTest, CancellingTheDialogChangesNothing) {
  // Values no file here would give are set first, so that any overwriting by a cancelled dialog
  // would show.
  m_model.control.controlFilePath = "/earlier/w2_con.npt";
  m_model.grid.NWB = 7;
  m_prompter.AnswerFile(std::nullopt);
  OpenW2Con("viewbath", m_model, m_log.Tasks(), m_user.Path());
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  const base::FileDialogRequest& dialog = m_prompter.fileDialogs[0];
  EXPECT_EQ(dialog.mode, base::FileDialogMode::Open);
  EXPECT_EQ(dialog.title, "Select W2 Control File");
  EXPECT_EQ(dialog.filter, "W2 Control files (*con*.npt)|*con*.npt");
  EXPECT_EQ(dialog.fileName, "");
  EXPECT_EQ(dialog.initialFolder, fs::current_path().string());
  EXPECT_EQ(m_model.control.controlFilePath, "/earlier/w2_con.npt");
  EXPECT_EQ(m_model.grid.NWB, 7);
  EXPECT_TRUE(m_log.calls.empty());
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(OpenW2ConTest, StartsTheTaskOfTheKeyOnTheModelRead) {
  const std::string path = CopyModel("Run One");
  struct Case {
    std::string key, call;
  };
  const Case cases[] = {
      {"buildic", "buildic " + path},
      {"createxls", "createxls"},
      {"viewbath", "viewbath"},
      {"editor", "editor W2 Input Tools - Control File:  " + base::ToLower(path)},
      {"other", ""},
  };
  for (const Case& c : cases) {
    m_log.calls.clear();
    // Clears what the case before has read, so the path and the width below must come from this
    // round.
    m_model = ModelDescription();
    m_prompter.AnswerFile(path);
    OpenW2Con(c.key, m_model, m_log.Tasks(), m_user.Path());
    EXPECT_EQ(m_model.control.controlFilePath, path) << c.key;
    // The width comes from the bathymetry file, so this shows that both files were read, for the
    // unknown key as well.
    EXPECT_EQ(m_model.grid.CWidth(2, 2), 22) << c.key;
    if (c.call.empty()) {
      EXPECT_TRUE(m_log.calls.empty()) << c.key;
    } else {
      EXPECT_EQ(m_log.calls, std::vector<std::string>{c.call}) << c.key;
    }
  }
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(OpenW2ConTest, EditorMarksEveryCellOfTheGridUnselected) {
  m_prompter.AnswerFile(CopyModel("run"));
  OpenW2Con("editor", m_model, m_log.Tasks(), m_user.Path());
  const base::CellArray1<double>& sel = m_model.grid.GCSel;
  ASSERT_EQ(sel.UpperColumn(), 9u);
  ASSERT_EQ(sel.UpperLayer(), 5u);
  for (size_t i = 0; i <= 9; ++i) {
    // Row 0 and column 0 are spare and stay 0, and the other cells hold -1: sel(0, 3) is 0 and
    // sel(1, 1) is -1. The loops include both upper bounds, 9 and 5.
    for (size_t k = 0; k <= 5; ++k) EXPECT_EQ(sel(i, k), i == 0 || k == 0 ? 0 : -1) << i << "," << k;
  }
}

TEST_F(OpenW2ConTest, AFailedReadStartsNoTask) {
  const std::string path = CopyModel("run");
  std::string control = m_user.ReadPath(path);
  control.replace(control.find("100.0       1       2"), 20, "100.0       3       2");
  m_user.Write("run/w2_con.npt", control);
  m_prompter.AnswerFile(path);
  OpenW2Con("buildic", m_model, m_log.Tasks(), m_user.Path());
  // The error turns up while the control file is read, before the key's task is reached, so the
  // user gets one message and no task runs on a half-read model.
  EXPECT_TRUE(m_log.calls.empty());
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "Error...  BS > NBr on LOCATION line in w2_con.npt");
}

TEST_F(OpenW2ConTest, AControlFileOfTheCommaFormIsRefusedAndTheOpenModelStays) {
  // A good model is opened first so that there is something to lose, and a copy of it is kept to
  // compare with after each refusal.
  m_prompter.AnswerFile(CopyModel("run"));
  OpenW2Con("viewbath", m_model, m_log.Tasks(), m_user.Path());
  ASSERT_EQ(m_log.calls, std::vector<std::string>{"viewbath"});
  const ModelDescription before = m_model;

  const std::string csv = kData + "/comma_form/w2_con.csv";
  // The two keys take different ways through OpenW2Con, one to a task and one to an external
  // program; the refusal has to come before either.
  for (const char* key : {"viewbath", "findmet"}) {
    base::ScriptedPrompter prompter;
    m_log.calls.clear();
    prompter.AnswerFile(csv);
    OpenW2Con(key, m_model, m_log.Tasks(), m_user.Path());
    EXPECT_TRUE(m_log.calls.empty()) << key;
    ASSERT_EQ(prompter.messages.size(), 1u) << key;
    // Only the beginning of the prompt is compared, so the advice after it can be reworded without
    // touching this test.
    EXPECT_EQ(prompter.messages[0].prompt.rfind("The control file\r\r" + csv + "\r\rhas no GRID card: it is not in the "
                                                "fixed-column form", 0),
              0u)
        << key;
    EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation) << key;
    EXPECT_EQ(m_model.control.controlFilePath, before.control.controlFilePath) << key;
    EXPECT_EQ(m_model.grid.CWidth, before.grid.CWidth) << key;
    EXPECT_EQ(m_model.grid.NWB, before.grid.NWB) << key;
    EXPECT_EQ(m_model.control.bathFilePath, before.control.bathFilePath) << key;
  }
}

TEST_F(OpenW2ConTest, AMissingCardThatTheBathymetryNeedsIsNamed) {
  const std::string path = CopyModel("run");
  std::string control = m_user.ReadPath(path);
  // Both names are eight characters long, so the rest of the file keeps its columns and the
  // missing card is the only difference.
  control.replace(control.find("BTH FILE"), 8, "BTHFILES");
  m_user.Write("run/w2_con.npt", control);
  m_prompter.AnswerFile(path);
  OpenW2Con("viewbath", m_model, m_log.Tasks(), m_user.Path());
  EXPECT_TRUE(m_log.calls.empty());
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "The control file\r\r" + path + "\r\rhas no BTH FILE card, which reading the bathymetry needs.");
}

TEST_F(OpenW2ConTest, AFailingOrMissingTaskIsReportedAndStops) {
  const std::string path = CopyModel("run");
  struct Case {
    const char* name;
    std::optional<RunError> answer;
    bool removeTask;
    std::string message;
  };
  const Case cases[] = {
      {"task not there", std::nullopt, true, "Error 91 Object variable not set\r\rreading W2 bathymetry file."},
      {"input past end", RunError{62, "Input past end of file"}, false,
       "Error 62 Input past end of file\r\rreading W2 bathymetry file.\r\rMake sure numbers in your bathymetry text "
       "file are space delimited."},
      {"no spreadsheet", RunError{429, "Cannot create the spreadsheet object"}, false,
       "Error 429 Cannot create the spreadsheet object\r\rreading W2 bathymetry file.\r\rYou must have MS Excel "
       "installed on this computer to use the BuildIC routine."},
      {"other", RunError{75, "Path/File access error"}, false,
       "Error 75 Path/File access error\r\rreading W2 bathymetry file."},
  };
  for (const Case& c : cases) {
    base::ScriptedPrompter prompter;
    // Set in each round, since m_log is shared by the cases and would otherwise still hold the
    // failure before.
    m_log.answer = c.answer;
    W2ConTasks tasks = m_log.Tasks();
    if (c.removeTask) tasks.createBuildSpreadsheet = nullptr;
    prompter.AnswerFile(path);
    OpenW2Con("createxls", m_model, tasks, m_user.Path());
    ASSERT_EQ(prompter.messages.size(), 1u) << c.name;
    EXPECT_EQ(prompter.messages[0].prompt, c.message) << c.name;
    EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation) << c.name;
  }
}

class FindMetTest : public OpenW2ConTest {
 protected:
  // A stand-in wendlor: joins its arguments into its command tail and writes it beside itself.
  void InstallWendlor() {
    // The script writes tail.tmp and then renames it. A rename within one folder happens in one
    // step, so whoever sees tail.txt finds it complete. "$*" joins the arguments with single
    // blanks, and printf '%s' adds no newline, so the text can be compared exactly.
    m_user.Write("wendlor", "#!/bin/sh\nprintf '%s' \"$*\" > \"$(dirname \"$0\")/tail.tmp\"\n"
                            "mv \"$(dirname \"$0\")/tail.tmp\" \"$(dirname \"$0\")/tail.txt\"\n");
    fs::permissions(m_user.File("wendlor"), fs::perms::owner_all);
  }
  std::string AwaitTail() {
    // The script runs in its own process, so the file appears some time after OpenW2Con has
    // returned.
    testsupport::Await([&] { return fs::exists(m_user.File("tail.txt")); });
    return m_user.Read("tail.txt");
  }
};

TEST_F(FindMetTest, WendlorGetsThePathAsItStandsAndNothingRunsFromIt) {
  InstallWendlor();
  // Only the control file is needed: findmet reads no bathymetry.
  const std::string folderName = "Run \"one\" $(touch X); touch Y";
  const std::string path = CopyModel(folderName);
  fs::remove(fs::path(path).parent_path() / "bth_wb1.npt");
  // An X already lying in the current folder would make the check below fail for a reason of its
  // own.
  ASSERT_FALSE(fs::exists("X"));
  m_prompter.AnswerFile(path);
  OpenW2Con("findmet", m_model, m_log.Tasks(), m_user.Path());
  EXPECT_EQ(AwaitTail(), path);
  EXPECT_TRUE(m_prompter.messages.empty());
  // A stray touch would write to the current folder of whatever process ran it, so each folder
  // that could be that one is searched.
  for (const fs::path& folder : {fs::current_path(), fs::path(m_user.Path()), fs::path(path).parent_path()}) {
    EXPECT_FALSE(fs::exists(folder / "X")) << folder;
    EXPECT_FALSE(fs::exists(folder / "Y")) << folder;
  }
}

TEST_F(FindMetTest, AMissingWendlorIsReportedByTheProgramsPath) {
  m_prompter.AnswerFile(CopyModel("run"));
  OpenW2Con("findmet", m_model, m_log.Tasks(), m_user.Path());
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  // The program is looked for in the user folder passed to OpenW2Con, and the message gives that
  // full path.
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "Error 53 File not found\r\rstarting the program:\r\r" + m_user.File("wendlor"));
  EXPECT_EQ(m_prompter.messages[0].icon, base::MsgIcon::Exclamation);
}

}  // namespace
}  // namespace tez
