/*
 * Exports a model's bathymetry to BuildFile.txt and BuildFile.xlsx and checks the prompts, the
 * files and the returned error. Models are read from copied fixtures, so the output lands in a
 * scratch folder. With several waterbodies the user is asked to choose one; with a single one the
 * export goes straight on. The text file has to survive a failed save of the workbook, and the
 * mouse pointer must be back to its default afterwards.
 */
#include "interface/helpers/CreateBuildSpreadsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "interface/modelfiles/ControlFileReader.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

const std::string kData = SOURCE_ROOT "/tests/interface/modelfiles/data";

class CreateBuildSpreadsheetTest : public ::testing::Test {
 protected:
  void SetUp() override { forms::EnsureApplication("tez"); }

  // A fixture model copied into the scratch folder and read, as OpenW2Con leaves it.
  ModelDescription Model(const std::string& fixture, std::initializer_list<const char*> files) {
    // The bathymetry files have to be copied along with the control file, because reading the
    // model needs them too.
    for (const char* name : files) fs::copy_file(kData + "/" + fixture + "/" + name, m_folder.File(name));
    ModelDescription model;
    model.control.controlFilePath = m_folder.File("w2_con.npt");
    W2ConRead read = ReadW2Con(model, "createxls");
    EXPECT_TRUE(read.report.ok());
    return read.model;
  }
  bool Written(const char* name) const { return fs::exists(m_folder.File(name)); }

  testing::TestFolder m_folder;
  base::ScriptedPrompter m_prompter;
  // A version other than "0" stands for an installed Excel; the first test passes "0" to get the
  // message that it wasn't found.
  ExcelSession m_excel{"12.0"};
};

TEST_F(CreateBuildSpreadsheetTest, WithoutASpreadsheetProgramOrAWaterbodyNothingIsAskedOrWritten) {
  ModelDescription model = Model("one_wb", {"w2_con.npt", "bth_wb1.npt"});
  // A false result means that no error is handed back to the caller. It doesn't mean that anything
  // was exported: aborted, cancelled and completed exports all return it.
  EXPECT_FALSE(CreateBuildSpreadsheet(model, ExcelSession{"0"}));
  model.grid.NWB = 0;
  EXPECT_FALSE(CreateBuildSpreadsheet(model, m_excel));
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "Excel not found on this PC.\r\rCreate spreadsheet routine aborted.");
  EXPECT_EQ(m_prompter.messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(m_prompter.messages[1].prompt,
            "The control file describes no waterbody.\r\rCreate spreadsheet routine aborted.");
  EXPECT_TRUE(m_prompter.inputs.empty());
  EXPECT_FALSE(Written("BuildFile.txt"));
}

TEST_F(CreateBuildSpreadsheetTest, AnEmptyAnswerOrCancelEndsWithNothingWrittenAndThePointerBack) {
  const ModelDescription model = Model("two_wb", {"w2_con.npt", "bth_wb1.npt", "bth_wb2.npt"});
  m_prompter.AnswerInput("   ");
  // No value stands for Cancel, as against the blank answer above; both must end the export
  // quietly.
  m_prompter.AnswerInput(std::nullopt);
  EXPECT_FALSE(CreateBuildSpreadsheet(model, m_excel));
  EXPECT_FALSE(CreateBuildSpreadsheet(model, m_excel));
  EXPECT_EQ(m_prompter.inputs.size(), 2u);
  EXPECT_TRUE(m_prompter.messages.empty());
  EXPECT_FALSE(Written("BuildFile.txt"));
  EXPECT_FALSE(Written("BuildFile.xlsx"));
  EXPECT_EQ(forms::Screen::Pointer(), forms::MousePointer::Default);
}

TEST_F(CreateBuildSpreadsheetTest, OneWaterbodyIsTakenWithoutAQuestionAndASecondExportReplacesBothFiles) {
  const ModelDescription model = Model("one_wb", {"w2_con.npt", "bth_wb1.npt"});
  // Older contents are put in both files, so the checks on their beginnings can pass only if they
  // were replaced.
  m_folder.Write("BuildFile.txt", "older\r\n");
  m_folder.Write("BuildFile.xlsx", "older");
  // Answering No leaves the finished workbook unopened.
  m_prompter.AnswerMessage(base::MsgResult::No);
  EXPECT_FALSE(CreateBuildSpreadsheet(model, m_excel));
  EXPECT_TRUE(m_prompter.inputs.empty());
  ASSERT_EQ(m_prompter.messages.size(), 1u);  // only the question to open the workbook
  EXPECT_EQ(m_prompter.messages[0].buttons, base::MsgButtons::YesNo);
  EXPECT_TRUE(m_folder.Read("BuildFile.txt").starts_with(model.control.bathTitle + "\r\n#br\t"));
  // An xlsx file is a zip package, and those begin with the letters PK.
  EXPECT_TRUE(m_folder.Read("BuildFile.xlsx").starts_with("PK"));
  EXPECT_EQ(forms::Screen::Pointer(), forms::MousePointer::Default);
}

TEST_F(CreateBuildSpreadsheetTest, AWorkbookThatCannotBeSavedLeavesTheCompleteTextFile) {
  const ModelDescription model = Model("one_wb", {"w2_con.npt", "bth_wb1.npt"});
  // A folder with the workbook's name makes the save fail while the text file beside it can still
  // be written.
  fs::create_directories(m_folder.File("BuildFile.xlsx"));
  EXPECT_FALSE(CreateBuildSpreadsheet(model, m_excel));
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_TRUE(m_prompter.messages[0].prompt.starts_with("1004 Is a directory: " + m_folder.File("BuildFile.xlsx")))
      << m_prompter.messages[0].prompt;
  EXPECT_TRUE(m_prompter.messages[0].prompt.ends_with("\r\rtrying to create Excel file."));
  const std::string text = m_folder.Read("BuildFile.txt");
  EXPECT_TRUE(text.ends_with("\r\n"));
  // Twelve lines besides one for each layer. The full count shows that the text file was completed
  // despite the failed workbook.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12 + model.grid.NLay);

  // A text file that cannot be written goes back to the opening, which reports it.
  fs::create_directories(m_folder.File("other"));
  ModelDescription elsewhere = model;
  // The output folder follows the bathymetry path, so changing it alone moves the export to the
  // other folder.
  elsewhere.control.bathFilePath = m_folder.File("other/bth_wb1.npt");
  fs::create_directories(m_folder.File("other/BuildFile.txt"));
  EXPECT_EQ(CreateBuildSpreadsheet(elsewhere, m_excel), ErrPathAccess());
  // The count is still the one from the failed workbook: this error is returned and not shown
  // here, so the user won't see it twice.
  EXPECT_EQ(m_prompter.messages.size(), 1u);
}

}  // namespace
}  // namespace tez
