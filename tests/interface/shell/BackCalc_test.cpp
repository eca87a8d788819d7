/*
 * Runs BackCalcCommand on workbooks that a Python script makes during the test, and checks the
 * table written, the editor's start and the messages shown. SetUp moves into a start folder and
 * names an Excel version; Make runs the script, and Choose queues the file for the scripted
 * prompter before it calls the command. That order matters, because the file dialog takes its
 * answer while the command runs. The model lives through a whole test, so a later run sees the
 * workbook and folder that an earlier one left in it.
 */
#include "interface/shell/BackCalc.h"

#include <gtest/gtest.h>

#include "interface/model.h"
#include "platform/system/Process.h"
#include "tests/interface/shell/ShellFixture.h"

namespace tez {
namespace {

using testing::ShellFixture;
namespace fs = std::filesystem;

// An absolute path, because both SetUp and the command change the current folder.
const std::string kMaker = std::string(SOURCE_ROOT) + "/tests/interface/backcalc/data/backcalc_workbooks.py";

class BackCalcTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    m_model.excel.excelVersion = "12.0";
    fs::create_directories(m_root.File("start"));
    fs::create_directories(Folder());
    // A known starting point shows whether the command moved: a finished run ends in Folder(), a
    // cancelled dialog leaves the process here.
    fs::current_path(m_root.File("start"));
  }
  // The blank in the name makes the tests fail if a path is split at blanks on its way to the
  // script or to xdg-open.
  std::string Folder() const { return m_root.File("Lake Data"); }
  std::string Output() const { return Folder() + "/backcalc.out.txt"; }
  // A workbook of the script's case, written by openpyxl.
  std::string Make(const std::string& workbookCase) const {
    const std::string path = Folder() + "/" + workbookCase + ".xlsx";
    // Waiting is needed because the caller hands the workbook to the command as soon as this
    // returns.
    const sys::StartResult run =
        sys::StartProgram({"/usr/bin/python3", kMaker, workbookCase, path}, {sys::StartWait::Wait, "", {}});
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning a string cannot do.
    EXPECT_TRUE(run.started && run.exitCode == 0) << workbookCase;
    return path;
  }
  void Choose(const std::string& path) {
    m_prompter.AnswerFile(path);
    BackCalcCommand(m_model);
  }
};

TEST_F(BackCalcTest, TheTableIsWrittenBesideTheWorkbookAndOpensInTheEditor) {
  const std::string workbook = Make("example");
  Choose(workbook);
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  EXPECT_EQ(m_prompter.fileDialogs[0].title, "Select Excel file to use");
  EXPECT_EQ(m_prompter.fileDialogs[0].filter, "Excel files (*.xls*)|*.xls*|All files (*.*)|*.*");
  EXPECT_EQ(m_prompter.fileDialogs[0].fileName, "");
  EXPECT_EQ(m_prompter.fileDialogs[0].initialFolder, m_root.File("start"));
  EXPECT_TRUE(m_prompter.messages.empty());
  // AwaitStart gives the folder the program was started in, then its arguments.
  EXPECT_EQ(AwaitStart("xdg-open"), (std::vector<std::string>{Folder(), Output()}));
  const std::string table = testing::TestFolder::ReadPath(Output());
  EXPECT_TRUE(table.starts_with("date        Igage(cms)")) << table;
  // The leading \r\n pins the row to the start of a line and shows that lines end in CR LF.
  EXPECT_NE(table.find("\r\n01/02/2001    15.750 "), std::string::npos) << table;
  EXPECT_EQ(m_model.backCalcWorkbook, workbook);
  EXPECT_EQ(m_model.settings.lastFolder, Folder());
  EXPECT_EQ(fs::current_path(), Folder());

  // The next run proposes the workbook in the folder used last, and replaces the table.
  fs::current_path(m_root.File("start"));
  // Emptied first, so the last comparison holds only if the second run writes the table again.
  fs::resize_file(Output(), 0);
  Choose(workbook);
  EXPECT_EQ(m_prompter.fileDialogs[1].fileName, "example.xlsx");
  EXPECT_EQ(m_prompter.fileDialogs[1].initialFolder, Folder());
  EXPECT_EQ(testing::TestFolder::ReadPath(Output()), table);
}

TEST_F(BackCalcTest, AStopLeavesTheEarlierTableWholeAndStartsNoEditor) {
  m_root.Write("Lake Data/backcalc.out.txt", "earlier table\r\n");
  // The message is built at run time from Folder(). Its lines are parted by \r alone, and the hint
  // about extra lines follows error 9 but not errors 11 and 13.
  struct Case {
    const char* workbookCase;
    std::string message;
  } cases[] = {
      {"shortflow", "Error 9 Subscript out of range: O(t) has fewer days than Igage(t)\r\rreading H(t)\r\r"
                    "using spreadsheet file:\r\r" + Folder() + "/shortflow.xlsx\r\r"
                    "Try deleting extra non-blank lines below your Igage(t) input."},
      {"flattop", "Error 11 Division by zero\r\rreading H(t)\r\rusing spreadsheet file:\r\r" + Folder() + "/flattop.xlsx"},
      {"nooutflow", "Error 9 Subscript out of range: no worksheet named O(t)\r\rreading O(t)\r\r"
                    "using spreadsheet file:\r\r" + Folder() + "/nooutflow.xlsx\r\r"
                    "Try deleting extra non-blank lines below your Igage(t) input."},
      {"textcell", "Error 13 Type mismatch\r\rreading Igage(t)\r\rusing spreadsheet file:\r\r" + Folder() + "/textcell.xlsx"},
  };
  for (const Case& c : cases) {
    // Cleared so that the count of one below speaks for this case alone.
    m_prompter.messages.clear();
    Choose(Make(c.workbookCase));
    ASSERT_EQ(m_prompter.messages.size(), 1u) << c.workbookCase;
    EXPECT_EQ(m_prompter.messages[0].prompt, c.message);
    EXPECT_EQ(m_prompter.messages[0].icon, base::MsgIcon::Exclamation);
    EXPECT_EQ(testing::TestFolder::ReadPath(Output()), "earlier table\r\n") << c.workbookCase;
  }
  m_prompter.messages.clear();
  // The file exists but holds no workbook, so the failure comes at opening, before any sheet is
  // read.
  m_root.Write("Lake Data/notabook.xlsx", "plain text");
  Choose(Folder() + "/notabook.xlsx");
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_TRUE(m_prompter.messages[0].prompt.starts_with("Error 1004 ")) << m_prompter.messages[0].prompt;
  EXPECT_NE(m_prompter.messages[0].prompt.find("\r\ropening Excel file\r\r"), std::string::npos);
  EXPECT_FALSE(Started("xdg-open"));
}

TEST_F(BackCalcTest, CancellingOrHavingNoSpreadsheetProgramChangesNothing) {
  // A remembered folder that does not exist: the dialog falls back on the current one, and
  // cancelling leaves the stale value in place.
  m_model.settings.lastFolder = "/gone/folder";
  m_prompter.AnswerFile(std::nullopt);
  BackCalcCommand(m_model);
  EXPECT_EQ(m_prompter.fileDialogs.at(0).initialFolder, m_root.File("start"));
  EXPECT_EQ(m_model.settings.lastFolder, "/gone/folder");
  EXPECT_EQ(m_model.backCalcWorkbook, "");
  EXPECT_EQ(fs::current_path(), m_root.File("start"));
  EXPECT_TRUE(m_prompter.messages.empty());

  // The workbook is the one that gives a table in the first test, so only the version can stop
  // this run.
  m_model.excel.excelVersion = "0";
  Choose(Make("example"));
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "Excel not found on this PC.\r\rBackCalc routine aborted.");
  EXPECT_FALSE(fs::exists(Output()));
  EXPECT_FALSE(Started("xdg-open"));
}

}  // namespace
}  // namespace tez
