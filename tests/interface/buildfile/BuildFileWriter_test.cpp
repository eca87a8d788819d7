/*
 * Turns a model into build file rows, writes them as tabbed text and as a workbook, and checks the
 * result from outside and from inside. A Python module reads the workbook's cells to show that
 * numbers are stored as numbers, and the program's own reader takes exported workbooks back, so
 * that writer and reader must agree on the layout. The rows are made once and handed to both
 * writers, which is why the two outputs can be compared cell by cell. The last test puts folders
 * in the way of the files to get the write errors.
 */
#include "interface/buildfile/BuildFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interface/buildfile/BuildFileReader.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "interface/modelfiles/FieldWriters.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/system/Process.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

const std::string kModels = SOURCE_ROOT "/tests/interface/modelfiles/data";

// A grid of ncol columns and nlay layers in which every value has its own pattern: lengths
// 100 + column, orientations column / 8, widths 10 x column + layer / 4 in the wet cells of
// layers 2 to nlay - 1, heights 1 + layer / 2.
ModelDescription PatternModel(int ncol, int nlay) {
  // The branch fields are left to the caller, because the pattern has no opinion on them. A test
  // that reads the export back as a valid model must set them and clear the widths of the boundary
  // columns.
  ModelDescription m;
  ModelGrid& g = m.grid;
  g.NWB = 1;
  g.NCol = g.IMX = ncol;
  g.NLay = g.KMX = nlay;
  const auto n = static_cast<size_t>(ncol), l = static_cast<size_t>(nlay);
  g.DLX = g.ELWS = g.PHI0 = base::Array1<double>(n);
  g.CWidth.Resize(n, l);
  g.HLay = base::Array1<double>(l);
  for (size_t i = 1; i <= n; ++i) {
    g.DLX[i] = 100 + static_cast<double>(i);
    g.PHI0[i] = static_cast<double>(i) / 8;
    g.ELWS[i] = 200 + static_cast<double>(i) / 4;
    // Quarters and eighths are exact in binary and short in decimal, so the tests can compare
    // texts and values without a tolerance: column 3, layer 2 is 30 + 0.5 = 30.5.
    for (size_t k = 2; k < l; ++k) g.CWidth(i, k) = 10.0 * static_cast<double>(i) + static_cast<double>(k) / 4;
  }
  for (size_t k = 1; k <= l; ++k) g.HLay[k] = 1 + static_cast<double>(k) / 2;
  g.LAT = base::Array1<double>(1, 40.25);
  g.LONG = base::Array1<double>(1, -111.5);
  g.EBOT = base::Array1<double>(1, 180);
  g.BS = base::Array1<double>(1, 1);
  // The TAB is there on purpose: written as it stands, it would split the title into two cells of
  // the text file.
  m.control.bathTitle = "Pattern\treservoir";
  return m;
}

// The cells of a sheet as the system's Python spreadsheet module reads them: one line a row, each
// cell as "type:value".
std::string OpenpyxlCells(const std::string& book, const std::string& dump) {
  // The first line is the name of the first sheet and the rest are rows. The module gives all rows
  // the width of the sheet, so the bars of empty cells at the end of shorter rows are stripped;
  // empty cells further left keep theirs and hold their place.
  const std::string script =
      "import openpyxl,sys\n"
      "wb=openpyxl.load_workbook(sys.argv[1])\n"
      "ws=wb['BuildFile']\n"
      "out=[wb.sheetnames[0]]\n"
      "for r in ws.iter_rows():\n"
      "  out.append('|'.join('' if c.value is None else type(c.value).__name__+':'+str(c.value) for c in r).rstrip('|'))\n"
      "open(sys.argv[2],'w').write('\\n'.join(out))\n";
  sys::StartOptions wait;
  // The dump is read right after the start returns, so the script has to be finished by then.
  wait.wait = sys::StartWait::Wait;
  const sys::StartResult run = sys::StartProgram({"/usr/bin/python3", "-c", script, book, dump}, wait);
  // EXPECT and not ASSERT, since the fatal form returns without a value and cannot stand in a
  // function that returns a string.
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0);
  return testing::TestFolder::ReadPath(dump);
}

// Three branches over 40 columns: the downstream end of branch 2 and the upstream end of branch 3
// meet at column 12, and branch 3 ends into column 30.
ModelDescription ThreeBranches() {
  ModelDescription m = PatternModel(40, 20);
  ModelGrid& g = m.grid;
  g.NBr = 3;
  g.US = base::Array1<double>(3);
  g.DS = g.UHS = g.DHS = g.US;
  // The branches cover columns 2 to 11, 14 to 23 and 26 to 38, with two boundary columns between
  // neighbours. The C arrays count from 0 and the model's from 1, hence b - 1.
  const double us[] = {2, 14, 26}, ds[] = {11, 23, 38};
  for (size_t b = 1; b <= 3; ++b) {
    g.US[b] = us[b - 1];
    g.DS[b] = ds[b - 1];
  }
  g.DHS[2] = 12;
  g.UHS[3] = 12;
  g.DHS[3] = 30;
  return m;
}

// Splits at the line feed alone, so each line keeps its carriage return for the tests to check.
// The empty piece after the last line feed is dropped and not counted as a line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines = base::Split(text, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

TEST(BuildFileWriterTest, WritesOneTabbedLineARowAndTheSameCellsIntoTheWorkbookSheet) {
  testing::TestFolder folder;
  const BuildFileCells rows = BuildFileRows(ThreeBranches(), 1);
  ASSERT_TRUE(WriteBuildFileText(folder.File("BuildFile.txt"), rows).ok());
  ASSERT_TRUE(WriteBuildFileWorkbook(folder.File("BuildFile.xlsx"), rows).ok());

  const std::string text = folder.Read("BuildFile.txt");
  const std::vector<std::string> lines = Lines(text);
  // Twelve rows of headings and segment data, then one for each of the 20 layers.
  ASSERT_EQ(lines.size(), 32u);
  for (const std::string& line : lines) ASSERT_TRUE(line.ends_with('\r'));
  EXPECT_EQ(lines[0], "Pattern reservoir\r");  // its TAB made a blank: the title is one cell
  EXPECT_EQ(lines[1], "#br\t#col\t#lay\tcolmult\tlaymult\tunits\r");
  EXPECT_EQ(lines[2], "3\t40\t20\t1\t1\tSI\r");
  // The surface of segment 2, the first active segment of waterbody 1: 200 + 2 / 4.
  EXPECT_EQ(lines[4], "200.5\t180\t40.25\t-111.5\r");
  for (size_t row : {7u, 9u, 11u}) EXPECT_EQ(base::Split(lines[row - 1], '\t').size(), 40u) << row;
  // Layer rows have one cell more than the segment rows: the height after the 40 widths.
  for (size_t row = 13; row <= 32; ++row) EXPECT_EQ(base::Split(lines[row - 1], '\t').size(), 41u) << row;
  // The carriage return is cut off first, or the code of column 40 would be "0\r" and fail the
  // comparison.
  const std::vector<std::string> codes = base::Split(lines[10].substr(0, lines[10].size() - 1), '\t');
  for (size_t i = 1; i <= 40; ++i) {
    // Column 12 is named by two branches, and its single cell is expected to hold the code of
    // branch 3.
    EXPECT_EQ(codes[i - 1], i == 12 ? "3U" : i == 30 ? "3D" : "0") << "column " << i;
  }
  EXPECT_EQ(base::Split(lines[6], '\t')[3], "0.5");     // orientation of column 4
  EXPECT_EQ(base::Split(lines[8], '\t')[0], "101");     // length of column 1
  EXPECT_EQ(base::Split(lines[13], '\t')[2], "30.5");   // column 3, layer 2
  EXPECT_EQ(base::Split(lines[12], '\t')[40], "1.5\r");  // height of layer 1

  // Another program reads the workbook's cells as the text file's, numbers as numbers.
  std::string expected = "BuildFile";
  // Builds the dump the Python script should give from the same rows. An empty cell adds its bar
  // before it is skipped, so the later cells stay in their columns.
  for (const std::vector<std::string>& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string& t = row[c];
      line += c == 0 ? "" : "|";
      if (t.empty()) continue;
      const bool number = base::IsNumberText(t);
      const double value = number ? base::ReadNumber(t) : 0;
      // Python reports a whole number as int and others as float: 101 is expected as "int:101" and
      // 30.5 as "float:30.5". A number stored as text would appear as "str:" and fail here.
      const bool whole = value == static_cast<double>(static_cast<long long>(value));
      line += (!number ? "str:" : whole ? "int:" : "float:") + t;
    }
    expected += "\n" + line;
  }
  EXPECT_EQ(OpenpyxlCells(folder.File("BuildFile.xlsx"), folder.File("cells.txt")), expected);
}

TEST(BuildFileWriterTest, TheExportReadsBackAsTheModelItWasWrittenFrom) {
  ModelDescription model;
  model.control.controlFilePath = kModels + "/two_wb/w2_con.npt";
  W2ConRead read = ReadW2Con(model, "createxls");
  ASSERT_TRUE(read.report.ok()) << read.report.Failure().message;
  const ModelGrid& g = read.model.grid;
  testing::TestFolder folder;
  const BuildFileCells rows = BuildFileRows(read.model, 2);
  // Waterbody 2 begins at segment 8, whose surface stands for the whole new model.
  ASSERT_NE(g.ELWS[8], g.ELWS[2]);
  EXPECT_EQ(rows[4][0], DefaultNumberText(g.ELWS[8]));
  ASSERT_TRUE(WriteBuildFileWorkbook(folder.File("BuildFile.xlsx"), rows).ok());

  // The reader starts from an empty model, so what is compared below can have come only through
  // the workbook.
  const BuildFileRead back = ReadBuildFile4(folder.File("BuildFile.xlsx"), ModelDescription{});
  ASSERT_TRUE(back.report.ok()) << back.report.Failure().message;
  EXPECT_TRUE(back.report.Notices().empty());
  const ModelGrid& b = back.model.grid;
  // The sizes must agree before anything else is compared, because the loops take their limits
  // from g and use them on b as well.
  ASSERT_EQ(b.NBr, g.NBr);
  ASSERT_EQ(b.NCol, g.NCol);
  ASSERT_EQ(b.NLay, g.NLay);
  for (size_t jb = 1; jb <= 3; ++jb) {
    EXPECT_EQ(b.US[jb], g.US[jb]) << jb;
    EXPECT_EQ(b.DS[jb], g.DS[jb]) << jb;
    EXPECT_EQ(b.UHS[jb], g.UHS[jb]) << jb;
    EXPECT_EQ(b.DHS[jb], g.DHS[jb]) << jb;
  }
  // Values written in 15 digits come back exactly for the fixture's two-decimal values.
  for (size_t i = 1; i <= static_cast<size_t>(g.NCol); ++i) {
    EXPECT_EQ(b.DLX[i], g.DLX[i]) << i;
    // The two readers keep the orientations in different fields: PHI0 for the control file's model
    // and PHIO for the build file's.
    EXPECT_EQ(b.PHIO[i], g.PHI0[i]) << i;
    for (size_t k = 1; k <= static_cast<size_t>(g.NLay); ++k) EXPECT_EQ(b.CWidth(i, k), g.CWidth(i, k)) << i << "," << k;
  }
  for (size_t k = 1; k <= static_cast<size_t>(g.NLay); ++k) EXPECT_EQ(b.HLay[k], g.HLay[k]) << k;
  EXPECT_EQ(back.model.buildHeader.initWse, g.ELWS[8]);
  EXPECT_EQ(back.model.buildHeader.elBot, g.EBOT[2]);
  EXPECT_EQ(back.model.buildHeader.buildTitle, read.model.control.bathTitle);
}

TEST(BuildFileWriterTest, AGridOfFiveColumnsReadsBackWithoutASeventhCellInItsThirdRow) {
  // The widest layer row has 5 widths and a height, six cells, which is just the six of row 3.
  // With no wider row to stretch it, the sheet ends at column 6, and the reader must not need a
  // seventh.
  ModelDescription m = PatternModel(5, 4);
  m.grid.NBr = 1;
  m.grid.US = base::Array1<double>(1, 2);
  m.grid.DS = base::Array1<double>(1, 4);
  m.grid.UHS = m.grid.DHS = base::Array1<double>(1, 0);
  // Without this the pattern would leave widths of 10.5 and 50.5 in layer 2 at columns 1 and 5,
  // and the branch would no longer stand out as columns 2 to 4.
  for (size_t k = 1; k <= 4; ++k) m.grid.CWidth(1, k) = m.grid.CWidth(5, k) = 0;  // the boundary columns
  testing::TestFolder folder;
  ASSERT_TRUE(WriteBuildFileWorkbook(folder.File("small.xlsx"), BuildFileRows(m, 1)).ok());
  const BuildFileRead back = ReadBuildFile4(folder.File("small.xlsx"), ModelDescription{});
  ASSERT_TRUE(back.report.ok()) << back.report.Failure().message;
  EXPECT_EQ(back.model.grid.NCol, 5);
  EXPECT_EQ(back.model.grid.DS[1], 4);
  EXPECT_EQ(back.model.grid.CWidth(3, 2), 30.5);
}

TEST(BuildFileWriterTest, AValueTheModelNeverReceivedIsAnEmptyCellThatTheReaderReportsMissing) {
  ModelDescription m = PatternModel(6, 4);
  // The lengths now end one short of NCol, which stays 6. The writer must leave a gap and neither
  // read past the array nor put a 0 there, because a 0 would read back as a real length.
  m.grid.DLX.Resize(5);  // no bathymetry covered column 6
  const BuildFileCells rows = BuildFileRows(m, 1);
  EXPECT_EQ(rows[8][5], "");
  testing::TestFolder folder;
  ASSERT_TRUE(WriteBuildFileWorkbook(folder.File("gap.xlsx"), rows).ok());
  const BuildFileRead back = ReadBuildFile4(folder.File("gap.xlsx"), ModelDescription{});
  // The notice alone is looked for; the pattern's boundary columns still have widths and no
  // branches are set, so nothing is claimed about the rest of the read.
  bool reported = false;
  for (const Notice& n : back.report.Notices()) reported |= n.text == "DLX for a segment appears to be missing (column=6).";
  EXPECT_TRUE(reported);
}

TEST(BuildFileWriterTest, NamesTheWorkbookByTheSpreadsheetVersionAndReportsWhatCannotBeWritten) {
  // Versions 11 and 12 are the two sides of the change from .xls to .xlsx.
  EXPECT_EQ(BuildFileWorkbookName(11), "BuildFile.xls");
  EXPECT_EQ(BuildFileWorkbookName(12), "BuildFile.xlsx");
  EXPECT_EQ(BuildFileWorkbookName(16), "BuildFile.xlsx");
  testing::TestFolder folder;
  // A folder that already has the file's name makes the write fail without any change of
  // permissions. The text writer then reports a path access error and the workbook writer error
  // 1004, so a caller must be ready for different kinds.
  fs::create_directories(folder.File("BuildFile.txt"));
  fs::create_directories(folder.File("BuildFile.xlsx"));
  const BuildFileCells rows = BuildFileRows(PatternModel(4, 3), 1);
  const auto text = WriteBuildFileText(folder.File("BuildFile.txt"), rows);
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error().kind, ErrPathAccess());
  const auto book = WriteBuildFileWorkbook(folder.File("BuildFile.xlsx"), rows);
  ASSERT_FALSE(book.ok());
  EXPECT_EQ(book.error().kind.number, 1004);
}

}  // namespace
}  // namespace tez
