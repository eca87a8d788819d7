/*
 * Covers the comparison of the control files in one folder, first through CompareControlFiles and
 * then on the comparison window alone. In the first fixture the chosen file serves to name the
 * folder; the command reads the control files there into the model's table and opens the window in
 * the frame's child area. A later run that is cancelled or finds nothing leaves that window as it
 * was. The second fixture fills a window from a small table made by hand, so that colours, height
 * and printing can be checked cell by cell. Data rows count from 1 in both the table and the grid,
 * whose row 0 is the header.
 */
#include "interface/shell/ControlFileCompare.h"

#include <gtest/gtest.h>

#include "interface/model.h"
#include "platform/base/Text.h"
#include "platform/forms/Form.h"
#include "platform/forms/MdiArea.h"
#include "platform/system/Process.h"
#include "tests/interface/shell/ShellFixture.h"

namespace tez {
namespace {

using testing::ShellFixture;
namespace fs = std::filesystem;

// The three control files of make_compare.py: two and three algal groups.
const std::string kCompareData = std::string(SOURCE_ROOT) + "/tests/interface/modelfiles/data/compare";
// Data rows without the header: 140 + 81 + 30 + 18 = 269.
constexpr int kRows = 140 + 27 * 3 + 30 + 6 * 3;

class ControlFileCompareTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    m_model.settings.userFolder = m_root.File("user");
    fs::create_directories(m_model.settings.userFolder);
    fs::create_directories(Runs());
    for (const char* name : {"w2_con.npt", "w2_con.run2.npt", "w2_con_b.npt"}) {
      fs::copy_file(kCompareData + "/" + name, Runs() + "/" + name);
    }
    // Does not match w2_con*.npt, so it must add no column, even when it is the file chosen.
    m_root.Write("Lake Runs/notes.txt", "not a control file\r\n");
    m_frame = std::make_unique<forms::Form>("frmMainMDI");
    m_area = std::make_unique<forms::MdiArea>(*m_frame);
  }
  std::string Runs() const { return m_root.File("Lake Runs"); }
  // An empty choice stands for a cancelled dialog. The command creates m_window itself, so it
  // stays null until a comparison succeeds.
  void Compare(std::optional<std::string> chosen) {
    m_prompter.AnswerFile(std::move(chosen));
    CompareControlFiles(m_model, m_window, *m_area);
  }
  std::vector<std::string> JunkLines() const {
    std::vector<std::string> lines =
        base::Split(testing::TestFolder::ReadPath(m_model.settings.userFolder + "/junk.txt"), '\n');
    // The file ends in a line break, so the split leaves an empty last piece that is no line. The
    // other pieces keep their \r, because the split is at \n alone.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
  // The main window's child area, which the comparison window opens in.
  std::unique_ptr<forms::Form> m_frame;
  // Declared between the frame it is built on and the window it holds, so destruction runs window,
  // area, frame.
  std::unique_ptr<forms::MdiArea> m_area;
  std::unique_ptr<frmCompare> m_window;
};

TEST_F(ControlFileCompareTest, TheFolderOfTheChosenFileIsComparedInTheWindow) {
  Compare(Runs() + "/notes.txt");
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  EXPECT_EQ(m_prompter.fileDialogs[0].title, "Select W2 control file to start comparing");
  EXPECT_EQ(m_prompter.fileDialogs[0].filter, "Control files (w2_con*.npt)|w2_con*.npt|All files (*.*)|*.*");
  ASSERT_TRUE(m_window);
  EXPECT_TRUE(m_prompter.messages.empty());
  EXPECT_TRUE(m_area->Holds(m_window->form));
  EXPECT_EQ(m_window->form.Caption(), "Compare W2 Control Files");
  const forms::FlexGrid& grid = *m_window->grdCompare;
  // Two fixed columns and one for each of the three control files.
  EXPECT_EQ(grid.Cols(), 5);
  EXPECT_EQ(grid.Rows(), kRows + 1);
  EXPECT_EQ(grid.FixedCols(), 2);
  EXPECT_EQ(grid.TextMatrix(0, 0), "Input Group");
  EXPECT_EQ(grid.TextMatrix(0, 1), "Variable");
  EXPECT_EQ(grid.TextMatrix(1, 0), "GRID");
  EXPECT_EQ(grid.TextMatrix(1, 2), "       1");
  EXPECT_EQ(grid.ColWidth(0), 1500);
  EXPECT_EQ(grid.ColWidth(4), 900);
  // Three file columns are narrower than the two frames.
  EXPECT_EQ(m_window->form.Width(), 10230);
  EXPECT_EQ(m_model.comparison.compareRowCount, kRows);
  EXPECT_EQ(m_model.compareFolder, Runs());
  EXPECT_EQ(m_model.settings.lastFile, Runs() + "/notes.txt");
  EXPECT_EQ(fs::current_path(), Runs());

  // Export: the header's five texts, an empty line, the rows; then the editor on the file.
  m_window->cmdEditor->Press();
  const std::vector<std::string> lines = JunkLines();
  // The header, the empty line and 269 rows make 271 lines.
  ASSERT_EQ(lines.size(), 2u + kRows);
  // The first \r is also the last character, so no header text carries one of its own.
  EXPECT_EQ(lines[0].find('\r'), lines[0].size() - 1);
  EXPECT_EQ(base::Split(lines[0].substr(0, lines[0].size() - 1), '\t').size(), 5u);
  EXPECT_EQ(lines[1], "\r");
  // compareRows counts from 1, so its first row is the third line of the file.
  EXPECT_EQ(lines[2], m_model.comparison.compareRows[1] + "\r");
  EXPECT_EQ(AwaitStart("xdg-open"), (std::vector<std::string>{Runs(), m_model.settings.userFolder + "/junk.txt"}));

  // A later comparison that is cancelled or finds nothing leaves the table shown, and exported.
  Compare(std::nullopt);
  fs::create_directories(m_root.File("Empty"));
  m_root.Write("Empty/readme.txt", "");
  Compare(m_root.File("Empty/readme.txt"));
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "No w2_con*.npt files found in folder:\r\r" + m_root.File("Empty"));
  m_window->cmdEditor->Press();
  EXPECT_EQ(JunkLines(), lines);
  // Each dialog starts in the folder chosen last.
  EXPECT_EQ(m_prompter.fileDialogs[2].initialFolder, Runs());
  // The fourth dialog: the folder of the run before is remembered although it held nothing to
  // compare.
  Compare(std::nullopt);
  EXPECT_EQ(m_prompter.fileDialogs[3].initialFolder, m_root.File("Empty"));
}

TEST_F(ControlFileCompareTest, ABrokenFileStopsTheComparisonWithItsMessage) {
  // The name fits the pattern, so this file is read along with the three good ones. It ends after
  // its first line, and that one failure stops the whole comparison, not just its own column.
  m_root.Write("Lake Runs/w2_con_cut.npt", "GRID         NWB     NBR     IMX     KMX\r\n");
  Compare(Runs() + "/w2_con.npt");
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "Error 62 Input past end of file: " + Runs() + "/w2_con_cut.npt\r\ropening W2 input file.");
  EXPECT_FALSE(m_window);
  EXPECT_EQ(m_model.comparison.compareRowCount, 0);
}

TEST_F(ControlFileCompareTest, OnlyTheFirstSixteenColumnsWidenTheWindow) {
  for (int k = 1; k <= 12; ++k) {
    fs::copy_file(kCompareData + "/w2_con.npt", Runs() + "/w2_con.r" + std::to_string(k) + ".npt");
  }
  Compare(Runs() + "/w2_con.npt");
  ASSERT_TRUE(m_window);
  // The three files of SetUp and the twelve copies make fifteen, plus the two fixed columns.
  EXPECT_EQ(m_window->grdCompare->Cols(), 17);
  // Sixteen columns count: the two fixed ones and fourteen files, 1500 + 1200 + 12600 + 355 + 600
  // = 16255. By the same sum three files need only 6355, which is why the first test finds the
  // minimum width of 10230.
  EXPECT_EQ(m_window->form.Width(), 1500 + 1200 + 14 * 900 + 355 + 600);
  EXPECT_EQ(m_window->grdCompare->Width(), 1500 + 1200 + 14 * 900 + 355);
}

class CompareWindowTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    m_window = std::make_unique<frmCompare>(m_model.settings);
    ComparisonTable table;
    table.header = {"Input Group", "Variable", "a", "b", "c"};
    for (const char* row : {"G\tNUM\t1.0\t1\tx", "G\tBLANK\t \t5\t", "G\tZERO\t\t0\t0", "G\tCASE\ton\tON\ton",
                            "G\tLEAD\t 5\t5\t5"}) {
      // The rows count from 1, so the count is raised first, the array resized to it, and the row
      // stored at that index.
      ++table.compareRowCount;
      table.compareRows.Resize(table.compareRowCount);
      table.compareRows[table.compareRowCount] = row;
    }
    m_window->Fill(table);
  }
  forms::FlexGrid& Grid() { return *m_window->grdCompare; }
  // The colours from row 1 down, leaving out the header; with this fixture's table that gives
  // five.
  std::vector<uint32_t> Column(int col) {
    std::vector<uint32_t> colors;
    for (int r = 1; r < Grid().Rows(); ++r) colors.push_back(Grid().CellBackColor(r, col));
    return colors;
  }
  std::unique_ptr<frmCompare> m_window;
};

TEST_F(CompareWindowTest, HighlightMarksTheRowsWhereTheSecondColumnDiffers) {
  // A click on one data cell selects its whole column, whichever row is hit: rows 3 and 1 do
  // equally well here.
  Grid().ClickCell(3, 2);
  Grid().ClickCell(1, 3);
  EXPECT_EQ(Column(2), std::vector<uint32_t>(5, kSelectedColor));
  m_window->cmdVisDiff->Press();
  EXPECT_TRUE(m_prompter.messages.empty());
  // 1.0 = 1; " " vs 5 differ; "" vs 0 differ; on vs ON differ; " 5" = 5.
  EXPECT_EQ(Column(3), (std::vector<uint32_t>{kSelectedColor, kDifferentColor, kDifferentColor, kDifferentColor,
                                              kSelectedColor}));
  EXPECT_EQ(Column(2), std::vector<uint32_t>(5, kSelectedColor));
  // A click on a yellow cell unselects the whole column.
  Grid().ClickCell(2, 3);
  EXPECT_EQ(Column(3), std::vector<uint32_t>(5, kUnselectedColor));
  // Clicks on the fixed columns select nothing.
  Grid().ClickCell(1, 0);
  Grid().ClickCell(0, 3);
  EXPECT_EQ(Grid().CellBackColor(1, 0), forms::FlexGrid::kDefaultCellColor);
  EXPECT_EQ(Column(3), std::vector<uint32_t>(5, kUnselectedColor));
}

TEST_F(CompareWindowTest, HighlightNeedsExactlyTwoSelectedColumns) {
  // One column is selected at the first press. That press leaves it selected, so the two further
  // clicks make three for the second press.
  Grid().ClickCell(1, 2);
  m_window->cmdVisDiff->Press();
  Grid().ClickCell(1, 3);
  Grid().ClickCell(1, 4);
  m_window->cmdVisDiff->Press();
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "You must have 2 columns selected (not more or less).");
  EXPECT_EQ(m_prompter.messages[1].prompt, "You have more than 2 columns selected.  Unselect additional column(s).");
  EXPECT_EQ(m_prompter.messages[1].icon, base::MsgIcon::Exclamation);
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(Column(c), std::vector<uint32_t>(5, kSelectedColor)) << c;
  // A press that stops with a message must still leave the grid's redrawing switched on.
  EXPECT_TRUE(Grid().Redraw());
}

TEST_F(CompareWindowTest, TheGridFitsTheWindowsHeightInWholeRows) {
  // The height is what remains of the window after 1800, rounded down to whole steps of a row
  // height plus 2. At 2000 only 200 would remain, so the minimum of 1000 applies.
  const double step = Grid().RowHeight() + 2;
  m_window->form.SetHeight(7000);
  EXPECT_EQ(Grid().Height(), std::floor((7000 - 1800) / step) * step);
  m_window->form.SetHeight(2000);
  EXPECT_EQ(Grid().Height(), 1000);
}

TEST_F(CompareWindowTest, PrintingGivesTheHeaderAndEveryRowAfterAQuestion) {
  const std::string pdf = m_root.File("table.pdf");
  // Sends the print to a file, so that its absence after No and its text after Yes can both be
  // checked.
  m_window->printTo.pdfPath = pdf;
  m_prompter.AnswerMessage(base::MsgResult::No);
  m_window->cmdPrint->Press();
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "You are about to print a table that has 5 lines.  Continue?");
  EXPECT_EQ(m_prompter.messages[0].buttons, base::MsgButtons::YesNo);
  EXPECT_FALSE(fs::exists(pdf));
  m_prompter.AnswerMessage(base::MsgResult::Yes);
  m_window->cmdPrint->Press();
  ASSERT_TRUE(fs::exists(pdf));
  // Turns the PDF back into text; the rows searched for have single blanks where the table has
  // tabs.
  const sys::StartResult run =
      sys::StartProgram({"/usr/bin/pdftotext", "-layout", pdf, m_root.File("table.txt")}, {sys::StartWait::Wait, "", {}});
  ASSERT_EQ(run.exitCode, 0);
  const std::string text = testing::TestFolder::ReadPath(m_root.File("table.txt"));
  EXPECT_NE(text.find("Input Group Variable a b c"), std::string::npos) << text;
  for (const char* row : {"G NUM 1.0 1 x", "G CASE on ON on", "G LEAD 5 5 5"}) {
    EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
  }
}

}  // namespace
}  // namespace tez
