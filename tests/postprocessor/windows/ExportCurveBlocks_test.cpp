/*
 * Checks how the curves in a window's side file, window2.tmp for window 2, are exported from the
 * data folder. Depending on exportToExcel, the same call either builds a workbook with a pair of
 * columns per curve or copies the side file to a .dat file and asks whether to open it. The tests
 * write the side file into a scratch folder, run the export and read the result back. A replaced
 * opener records the paths, so no outside program is started.
 */
#include "postprocessor/windows/ExportCurveBlocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/spreadsheet/Workbook.h"
#include "postprocessor/state.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

// Two curves and a block of field data, with 3, 2 and 4 points so that the blocks end on different
// rows. A curve's title follows its "----New Line" mark, while "---Field data:" is mark and title
// in one.
const std::vector<std::string> kSideFile = {
    "----New Line", "Temp at km 12", "1 10.5", "2 11.5", "3 12.5",
    "----New Line", "Temp at km 20", "1 20", "2 21",
    "---Field data:", "5 1", "6 2", "7 3", "8 4",
};

class ExportCurveBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the settings below, so that the reset cannot undo them.
    ResetProgramState();
    programSettings.dataFolder = folder.Path();
    // The opener is shared by the whole program and the replacement refers to this fixture, so
    // TearDown has to put the old one back.
    saved = ExportOpener();
    ExportOpener() = [this](const std::string& path) {
      opened.push_back(path);
      return true;
    };
  }
  void TearDown() override { ExportOpener() = saved; }
  void WriteSideFile() { ASSERT_TRUE(base::WriteLines(folder.File("window2.tmp"), kSideFile)); }

  testsupport::ScratchFolder folder;
  base::ScriptedPrompter prompter;
  std::vector<std::string> opened;
  std::function<bool(const std::string&)> saved;
};

TEST_F(ExportCurveBlocksTest, TheSpreadsheetGetsOneBlockOfColumnsPerCurve) {
  WriteSideFile();
  plotCommand.exportToExcel = 1;
  ExportCurveBlocks(2);
  ASSERT_EQ(opened, std::vector<std::string>{folder.File("window2.xlsx")});
  EXPECT_TRUE(prompter.messages.empty());
  auto book = spreadsheet::Workbook::Open(opened[0]);
  ASSERT_TRUE(book.ok());
  auto sheet = book->ReadSheet("Export");
  ASSERT_TRUE(sheet.ok());
  auto text = [&](int row, int column) { return std::string(sheet->Cell(row, column).text); };
  // Gives -1, which does not occur in the data, for a cell that is not numeric; a number stored as
  // text therefore fails.
  auto number = [&](int row, int column) {
    const spreadsheet::CellValue cell = sheet->Cell(row, column);
    return cell.kind == spreadsheet::CellKind::Number ? cell.number : -1.0;
  };
  EXPECT_EQ(text(1, 1), "Temp at km 12");
  EXPECT_EQ(text(1, 3), "Temp at km 20");
  EXPECT_EQ(text(1, 5), "---Field data:");
  // A2:B4, C2:D3 and E2:F5, numbers in numeric cells.
  EXPECT_EQ(number(2, 1), 1);
  EXPECT_EQ(number(4, 2), 12.5);
  EXPECT_EQ(number(2, 3), 1);
  EXPECT_EQ(number(3, 4), 21);
  EXPECT_EQ(number(2, 5), 5);
  EXPECT_EQ(number(5, 6), 4);
  // The longest block sets the last row, a title and four points, and three blocks of two columns
  // make six columns.
  EXPECT_EQ(sheet->LastRow(), 5);
  EXPECT_EQ(sheet->LastColumn(), 6);
  // The first curve ends in row 4, so the cell below it must stay empty and not be filled with
  // zero.
  EXPECT_EQ(sheet->Cell(5, 2).kind, spreadsheet::CellKind::Empty);
}

TEST_F(ExportCurveBlocksTest, ExportToFileCopiesTheSideFileByteForByte) {
  WriteSideFile();
  // The answer is queued before the export, which asks its question during the call.
  prompter.AnswerMessage(base::MsgResult::No);
  ExportCurveBlocks(2);
  EXPECT_EQ(base::ReadBytes(folder.File("window2.dat")).value(), base::ReadBytes(folder.File("window2.tmp")).value());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Data saved in file: " + folder.File("window2.dat") + "\nOpen file in Notepad?");
  EXPECT_TRUE(opened.empty()) << "No leaves it unopened";
  prompter.AnswerMessage(base::MsgResult::Yes);
  ExportCurveBlocks(2);
  // One path after two exports: the first was answered No and added nothing.
  EXPECT_EQ(opened, std::vector<std::string>{folder.File("window2.dat")});
}

TEST_F(ExportCurveBlocksTest, WithoutASideFileTheLastExportStays) {
  // An older export is put in place to show that a missing side file is noticed before the target
  // is overwritten.
  ASSERT_TRUE(base::WriteLines(folder.File("window2.dat"), {"earlier"}));
  ExportCurveBlocks(2);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].prompt.find("window2.tmp"), std::string::npos);
  EXPECT_EQ(base::ReadLines(folder.File("window2.dat")).value(), std::vector<std::string>{"earlier"});
}

}  // namespace
}  // namespace vesk
