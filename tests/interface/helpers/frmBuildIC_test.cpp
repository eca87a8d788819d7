/*
 * Runs the BuildIC window without a user: the tests set its text box, press its buttons and look
 * at the prompts, the output file and the files handed to the editor. The fixture reads a
 * two-waterbody model first, because the window works on an already opened one. Workbooks come
 * from the data folder or are built on the spot, and a version string in the model stands for the
 * installed spreadsheet program.
 */
#include "interface/helpers/frmBuildIC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"
#include "interface/model.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/CaptionFit.h"
#include "tests/interface/TestFolder.h"
#include "tests/interface/buildic/BuildIcBook.h"
#include "tests/support/CaptionReport.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

const std::string kModels = SOURCE_ROOT "/tests/interface/modelfiles/data";
const std::string kWorkbooks = SOURCE_ROOT "/tests/interface/buildic/data";

class frmBuildICTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication("tez");
    // Any test that reads a workbook needs a version here; "0" is what the window takes as no
    // spreadsheet program.
    m_model.excel = ExcelSession{"12.0"};
    for (const char* name : {"w2_con.npt", "bth_wb1.npt", "bth_wb2.npt"}) {
      fs::copy_file(kModels + "/two_wb/" + name, m_folder.File(name));
    }
    ModelDescription opened;
    opened.control.controlFilePath = m_folder.File("w2_con.npt");
    W2ConRead read = ReadW2Con(opened, "buildic");
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use m_window
    // while it is still null.
    ASSERT_TRUE(read.report.ok());
    m_model.description = read.model;
    m_window = std::make_unique<frmBuildIC>(m_model);
    // The hook replaces the real editor and keeps the paths in order. It is set before Form_Load,
    // so it is there for whatever the window does from then on.
    m_window->ShowInEditor = [this](const std::string& path) { m_shown.push_back(path); };
    m_window->Form_Load();
  }
  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (const base::MessageRequest& m : m_prompter.messages) prompts.push_back(m.prompt);
    return prompts;
  }
  std::string Output() const { return m_folder.File("lpr.allsegs.fromspreadsheet.npt"); }

  testing::TestFolder m_folder;
  base::ScriptedPrompter m_prompter;
  // Declared before m_window and so destroyed after it. The window keeps looking at this object: a
  // version changed after the window was made still takes effect.
  Model m_model;
  std::unique_ptr<frmBuildIC> m_window;  // made once the application is there
  std::vector<std::string> m_shown;
};

TEST_F(frmBuildICTest, LoadsWithTheControlFilesFolderAndAllSegmentsChosen) {
  EXPECT_EQ(m_window->form.Caption(), "Build Spatially-Variable ICs");
  // The Close button stands whole above the status bar, and every caption fits.
  EXPECT_NEAR(m_window->form.ScaleHeight(), 4800, 15);
  // With a height of 4800, this leaves 4800 - 4545 = 255 at the bottom for the status bar.
  EXPECT_LE(m_window->cmdClose->Top() + m_window->cmdClose->Height(), 4545);
  const auto clipped = forms::CaptionsThatDoNotFit(m_window->form);
  EXPECT_TRUE(clipped.empty()) << testsupport::CaptionReport(clipped);
  EXPECT_EQ(m_window->txtBuildIC->Text(), m_folder.Path());
  EXPECT_TRUE(m_window->optAllSegs->Value());
  EXPECT_FALSE(m_window->optFldSegs->Value());

  fs::current_path(m_folder.Path());
  m_prompter.AnswerFile(m_folder.File("Field Data.xlsx"));
  m_window->cmdBrowseBuildICFile->Press();
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  const base::FileDialogRequest& dialog = m_prompter.fileDialogs[0];
  EXPECT_EQ(dialog.title, "Specify IC Build File");
  EXPECT_EQ(dialog.filter, "Build IC files (*.xls*)|*.xls*|All files (*.*)|*.*");
  EXPECT_EQ(dialog.fileName, "test.xlsx");
  EXPECT_EQ(dialog.initialFolder, m_folder.Path());
  EXPECT_EQ(m_window->txtBuildIC->Text(), m_folder.File("Field Data.xlsx"));
  m_window->cmdBrowseBuildICFile->Press();  // cancelled
  EXPECT_EQ(m_window->txtBuildIC->Text(), m_folder.File("Field Data.xlsx"));
  // The current folder belongs to the whole process, so the test steps out of its own folder again
  // before the fixture is destroyed.
  fs::current_path(SOURCE_ROOT);
}

TEST_F(frmBuildICTest, RefusesANameWithoutXlsAndStopsWithoutASpreadsheetProgram) {
  // The name is checked first, while a spreadsheet program still counts as present, so this press
  // can only fail on the extension.
  m_window->txtBuildIC->SetText(m_folder.File("field.csv"));
  m_window->cmdReadBuildIC->Press();
  m_model.excel.excelVersion = "0";
  // No such file is made. The message is about Excel and not about the file, so the version is
  // checked before the workbook is opened.
  m_window->txtBuildIC->SetText(m_folder.File("field.xls"));
  m_window->cmdReadBuildIC->Press();
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"You did not specify a valid Excel file for your Build IC file.",
                                                 "Excel not found on this PC.\r\rBuildIC routine aborted."}));
  EXPECT_FALSE(fs::exists(Output()));
}

TEST_F(frmBuildICTest, AWorkbookWithoutTheSheetIsReportedAndNothingIsWritten) {
  m_window->txtBuildIC->SetText(kWorkbooks + "/nosheet.xlsx");
  m_window->cmdReadBuildIC->Press();
  const std::vector<std::string> prompts = Prompts();
  ASSERT_EQ(prompts.size(), 2u);
  // Only the end is compared, since the text before it is left open here. The second prompt comes
  // from the window itself, which reports the reader's error number and stops before writing.
  EXPECT_TRUE(prompts[0].ends_with("You may have neglected to name your worksheet 'BuildIC' in your field data "
                                   "spreadsheet."));
  EXPECT_EQ(prompts[1], "Er=1 after return from ReadBuildICFIle3 routine");
  EXPECT_FALSE(fs::exists(Output()));
  EXPECT_TRUE(m_shown.empty());
}

TEST_F(frmBuildICTest, WithoutOrderNumbersOnlyTemperatureIsWritten) {
  testing::BuildIcBook book;
  book.Station(1, "S1", 3);
  // Fills rows 16 to 18 of the sheet for station S1. No order numbers are given to the columns,
  // which is what leads to the prompt below.
  for (int n = 0; n < 3; ++n) book.Sample(16 + n, "S1", testing::BuildIcBook::kDay, n, 12, 8);
  book.Save(m_folder.File("Unordered.XLSX"));  // the extension in capitals is a workbook's too
  m_window->txtBuildIC->SetText(m_folder.File("Unordered.XLSX"));
  m_window->cmdReadBuildIC->Press();
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"No LPR parameter order specified by numbering spreadsheet data "
                                                 "columns to be output.  Will assume only temperature will be output "
                                                 "to LPR file."}));
  ASSERT_EQ(m_shown, std::vector<std::string>{Output()});
  const std::string text = m_folder.Read("lpr.allsegs.fromspreadsheet.npt");
  // Station S1 was given segment 3, so its temperature block must stand under that heading. The
  // absence of DOIN shows that no oxygen block was written beside it.
  EXPECT_NE(text.find("Segment 3\r\nTemperature  TIN"), std::string::npos);
  EXPECT_EQ(text.find("DOIN"), std::string::npos);
  // The status panel is blank again at the end, so no progress text stays behind after the work.
  EXPECT_EQ(m_window->sbrStatus->PanelText(1), "");
}

}  // namespace
}  // namespace tez
