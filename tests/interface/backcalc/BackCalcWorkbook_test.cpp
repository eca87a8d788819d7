#include "interface/backcalc/BackCalcWorkbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "platform/system/Process.h"
#include "tests/support/BareCellsWorkbook.h"
#include "tests/support/ScratchFolder.h"

namespace tez {
namespace {

const std::string kMaker = std::string(TEST_DATA_DIR) + "/backcalc_workbooks.py";

// The workbooks are written by another program (openpyxl, see the script for each case), and
// some cases' expected tables computed by it with numpy.
class BackCalcWorkbookTest : public testing::Test {
 protected:
  std::string Make(const std::string& workbookCase, bool expected = false) {
    const std::string path = m_folder.File(workbookCase + ".xlsx");
    std::vector<std::string> command{"/usr/bin/python3", kMaker, workbookCase, path};
    if (expected) command.push_back(Expected(workbookCase));
    const sys::StartResult run = sys::StartProgram(command, {sys::StartWait::Wait, "", {}});
    EXPECT_TRUE(run.started && run.exitCode == 0) << workbookCase;
    return path;
  }
  std::string Expected(const std::string& workbookCase) const { return m_folder.File(workbookCase + ".expected"); }

  BackCalcResult<std::vector<std::string>> Run(const std::string& path, std::string& step) {
    auto workbook = spreadsheet::Workbook::Open(path);
    EXPECT_TRUE(workbook.ok()) << path;
    return BackCalcLines(workbook.value(), step);
  }
  std::string RunText(const std::string& path) {
    std::string step;
    BackCalcResult<std::vector<std::string>> lines = Run(path, step);
    if (!lines) return "stopped at " + step + ": " + lines.error().message;
    std::string text;
    for (const std::string& line : lines.value()) text += line + "\r\n";
    return text;
  }
  static std::string FileText(const std::string& path) {
    auto bytes = base::ReadBytes(path);
    return bytes ? bytes.value() : "";
  }

  testsupport::ScratchFolder m_folder;
};

TEST_F(BackCalcWorkbookTest, TheExampleGivesTheGoldenTableWhicheverWayTheVolumeTableRuns) {
  const std::string example = RunText(Make("example", true));
  const std::string golden = FileText(Expected("example"));
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(example, golden);
  EXPECT_EQ(RunText(Make("upward")), golden);
  EXPECT_EQ(RunText(Make("date1904")), golden);
}

TEST_F(BackCalcWorkbookTest, ASpreadsheetProgramsXlsGivesTheSameTable) {
  const std::string profile = "-env:UserInstallation=file://" + m_folder.File("office");
  // The dates of both date systems, as a spreadsheet program writes them into an .xls.
  for (const std::string workbookCase : {"example", "date1904"}) {
    const sys::StartResult run = sys::StartProgram({"/usr/bin/soffice", profile, "--headless", "--convert-to", "xls",
                                                    "--outdir", m_folder.Path(), Make(workbookCase, workbookCase == "example")},
                                                   {sys::StartWait::Wait, "", {}});
    const std::string xls = m_folder.File(workbookCase + ".xls");
    if (!run.started || run.exitCode != 0 || !std::filesystem::exists(xls)) {
      GTEST_SKIP() << "no spreadsheet program here to write an .xls";
    }
    EXPECT_EQ(RunText(xls), FileText(Expected("example"))) << workbookCase;
  }
}

TEST_F(BackCalcWorkbookTest, BadWorkbooksStopAtTheirStepWithTheirMessage) {
  struct Case {
    const char* workbookCase;
    const char* step;
    StopBox box;
    int number;
    const char* messageStart;
  } cases[] = {
      // The bold empty cell below the gauge's data is the sheet's last used cell.
      {"formatted", "reading Igage(t)", StopBox::Warning, 0, "Error... Igage(t) must begin on hour 1:00"},
      {"nooutflow", "reading O(t)", StopBox::Numbered, 9, "Error 9 Subscript out of range"},
      {"shortflow", "reading H(t)", StopBox::Numbered, 9, "Error 9 Subscript out of range"},
      {"textcell", "reading Igage(t)", StopBox::Numbered, 13, "Error 13 Type mismatch"},
  };
  for (const Case& c : cases) {
    std::string step;
    BackCalcResult<std::vector<std::string>> lines = Run(Make(c.workbookCase), step);
    ASSERT_FALSE(lines.ok()) << c.workbookCase;
    EXPECT_EQ(step, c.step) << c.workbookCase;
    EXPECT_EQ(lines.error().kind.box, c.box) << c.workbookCase;
    EXPECT_EQ(lines.error().kind.error.number, c.number) << c.workbookCase;
    EXPECT_TRUE(lines.error().message.starts_with(c.messageStart)) << c.workbookCase << ": " << lines.error().message;
  }
  std::string step;
  EXPECT_NE(Run(Make("formatted"), step).error().message.find("#values read =49 "), std::string::npos);
}

TEST_F(BackCalcWorkbookTest, AYearOfHourlyDataInUsUnitsMatchesAnIndependentComputation) {
  const std::string path = Make("year", true);
  std::string step;
  BackCalcResult<std::vector<std::string>> lines = Run(path, step);
  ASSERT_TRUE(lines.ok()) << lines.error().message;
  std::istringstream expected(FileText(Expected("year")));
  ASSERT_EQ(lines->size(), 2u + 365);
  for (size_t day = 1; day <= 365; ++day) {
    double total = 0, difference = 0;
    ASSERT_TRUE(expected >> total >> difference) << day;
    std::vector<std::string> fields;
    std::istringstream line(lines->at(day + 1));
    for (std::string field; line >> field;) fields.push_back(field);
    ASSERT_EQ(fields.size(), 12u) << lines->at(day + 1);
    // Printed to three decimals: within half a unit of the last place, plus the rounding here.
    EXPECT_NEAR(std::stod(fields[10]), total, 0.0005 + 1e-9) << "day " << day;
    EXPECT_NEAR(std::stod(fields[11]), difference, 0.0005 + 1e-9) << "day " << day;
  }
  EXPECT_EQ(lines->at(2).substr(0, 10), "01/01/2001");
  EXPECT_EQ(lines->at(366).substr(0, 10), "12/31/2001");
  EXPECT_EQ(lines->at(366).substr(56, 10), "01/01/2002");
}

// The reader needs columns A and B of a long hourly series and no more, and refuses the rest at
// the cost of a workbook of only the rows it reads.
TEST(BackCalcLinesTest, ASmallWorkbookOfAMillionRowsCostsNoMoreThanTheRowsItNeeds) {
  constexpr int kRows = 262'144;
  testsupport::ExpectAMillionBareRowsCostWhatIsNeeded("Vol(H)", kRows, 10, [](const std::string& path, int rows, int) {
    auto workbook = spreadsheet::Workbook::Open(path);
    if (!workbook) return false;
    std::string step;
    const BackCalcResult<std::vector<std::string>> lines = BackCalcLines(workbook.value(), step);
    if (lines || step != "reading Vol(H)") return false;
    // Of the rows it can read, the heading in A3 names no column; beyond them the sheet is refused.
    const bool refused = lines.error().message.find("has a cell in row 262145, beyond the 262144 rows") !=
                         std::string::npos;
    return refused == (rows > kRows);
  });
}

TEST(TimeOfCellTest, SerialsOfBothDateSystemsAndTheirTexts) {
  using spreadsheet::CellKind;
  using spreadsheet::CellValue;
  // 36892 is 1 January 2001 in the 1900 system; 35430 the same day in the 1904 system.
  const double day = 36892;
  EXPECT_EQ(TimeOfCell({CellKind::Number, 36892.5, {}}, false), day + 0.5);
  EXPECT_EQ(TimeOfCell({CellKind::Number, 35430.5, {}}, true), day + 0.5);
  EXPECT_EQ(TimeOfCell({CellKind::Text, 0, " 36892.25 "}, false), day + 0.25);
  EXPECT_EQ(TimeOfCell({CellKind::Empty, 0, {}}, false), 0.0);
  // Before the 1900 system's false 29 February its serials stand one below the days they mean.
  EXPECT_EQ(TimeOfCell({CellKind::Number, 59, {}}, false), 60.0);  // 28 February 1900
  EXPECT_EQ(TimeOfCell({CellKind::Number, 60, {}}, false), 61.0);  // the false day reads as 1 March
  EXPECT_EQ(TimeOfCell({CellKind::Number, 61, {}}, false), 61.0);
  for (const char* text : {"noon", "2001-01-01", "06:00:00"}) {
    EXPECT_FALSE(TimeOfCell({CellKind::Text, 0, text}, false)) << text;
  }
  EXPECT_FALSE(TimeOfCell({CellKind::Error, 0, "#N/A"}, false));
}

}  // namespace
}  // namespace tez
