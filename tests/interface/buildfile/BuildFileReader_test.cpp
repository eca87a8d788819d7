/*
 * Reads build files in two ways: ReadBuildFile4 opens workbook fixtures from disk, and
 * ReadBuildSheet takes a sheet made in memory, a valid one of two branches, eleven columns and
 * five layers that a test alters cell by cell. Both give back a model and a report. A missing
 * value leaves a notice and reading goes on, while an unusable one ends it with an error number, a
 * stage and a message. In the sheet, row 12 + k holds layer k, with a width for each column and
 * the layer's height in the column after the last.
 */
#include "interface/buildfile/BuildFileReader.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/interface/buildfile/BuildSheet.h"
#include "tests/support/BareCellsWorkbook.h"

namespace tez {
namespace {

using testing::BuildSheet;
using testing::Empty;
using testing::ErrorValue;

const std::string kData = SOURCE_ROOT "/tests/platform/spreadsheet/data";
// No workbook is opened under this path by the in-memory tests; it is handed over with the cells
// so that failure messages can name it.
const std::string kPath = "/models/res/test.newbuild.xlsx";
// The last paragraph of the failure messages compared whole below, whichever error or stage comes
// before it.
const std::string kSheetHint =
    "The first thing to check is to make sure there is a worksheet in your Excel spreadsheet named 'BuildFile'.";

// The default of 16384 is the column limit of an .xlsx sheet; a test passes a smaller number to
// act as a narrower format.
BuildFileRead Read(const BuildSheet& cells, int maxColumns = 16384) {
  return ReadBuildSheet(cells.Sheet(), maxColumns, kPath, ModelDescription{});
}

// Looks for an equal notice, its flag included, anywhere in the report; further notices do not
// matter, so tests that allow no others check the count themselves.
bool HasNotice(const BuildFileRead& read, const Notice& notice) {
  for (const Notice& n : read.report.Notices()) {
    if (n == notice) return true;
  }
  return false;
}

// The parameter is the file extension, so each test below runs once on the .xlsx fixture and once
// on the .xls one and expects the same model from both.
class FixtureFormats : public ::testing::TestWithParam<std::string> {};

TEST_P(FixtureFormats, ReadsTheHeaderAndTheGridInStages) {
  std::vector<std::string> statuses;
  // The callback gathers the stages in the order they are announced. The empty text at the end is
  // part of the expected order.
  const BuildFileRead read = ReadBuildFile4(kData + "/twobranch" + GetParam(), ModelDescription{},
                                            [&](const std::string& s) { statuses.push_back(s); });
  ASSERT_TRUE(read.report.ok()) << read.report.Failure().message;
  EXPECT_EQ(statuses, (std::vector<std::string>{kStageSegmentation, kStageColumns, kStageWidths, kStageClosing,
                                                kStageGrid, ""}));
  const BuildFileHeader& h = read.model.buildHeader;
  EXPECT_EQ(h.buildTitle, "Two-branch test reservoir");
  EXPECT_EQ(h.UType, "SI");
  EXPECT_EQ(h.initWse, 105.5);
  EXPECT_EQ(h.elBot, 90);
  // Latitude and longitude stay text, which keeps the final zeros of -93.0500.
  EXPECT_EQ(h.buildLat, "34.123");
  EXPECT_EQ(h.buildLong, "-93.0500");
  const ModelGrid& g = read.model.grid;
  EXPECT_EQ(g.NBr, 2);
  EXPECT_EQ(g.NCol, 11);
  EXPECT_EQ(g.NLay, 5);
  EXPECT_EQ(g.PHIO[2], 1.57);
  EXPECT_EQ(g.DLX[4], 1200);
  EXPECT_EQ(g.NC[3], "2D");
  EXPECT_EQ(g.CWidth(8, 4), 35);
  EXPECT_EQ(g.HLay[3], 2.5);
  // The sheet has no cells for a branch's first and last segment: they come from the widths of
  // layer 2. The code 2D in column 3 is what makes branch 2 end into segment 3.
  EXPECT_EQ(g.US[1], 2);
  EXPECT_EQ(g.US[2], 7);
  EXPECT_EQ(g.DS[2], 10);
  EXPECT_EQ(g.DHS[2], 3);
}

TEST_P(FixtureFormats, TakesFormulasAtTheirComputedValues) {
  // Both formulas must arrive as plain numbers and without a notice, as if the results had been
  // typed in.
  const BuildFileRead read = ReadBuildFile4(kData + "/twobranch" + GetParam(), ModelDescription{});
  ASSERT_TRUE(read.report.ok());
  EXPECT_TRUE(read.report.Notices().empty());
  EXPECT_EQ(read.model.grid.DLX[3], 1000);       // =500*2
  EXPECT_EQ(read.model.grid.CWidth(10, 3), 55);  // =5*11
}

INSTANTIATE_TEST_SUITE_P(Formats, FixtureFormats, ::testing::Values(".xlsx", ".xls"));

TEST(ReadBuildFile4, ConvertsAFeetWorkbookToMetres) {
  // The lengths are divided by 3.2808399, so 328.08399 becomes 100. One value of each kind is
  // checked, since elevations, segment lengths, widths and heights all have to be converted.
  for (const std::string ext : {".xlsx", ".xls"}) {
    const BuildFileRead read = ReadBuildFile4(kData + "/feet" + ext, ModelDescription{});
    ASSERT_TRUE(read.report.ok()) << ext;
    // 328.08399 ft and 32.808399 ft, as the fixture's source gives them; 1e-9 leaves room for the
    // division's last bit.
    EXPECT_NEAR(read.model.buildHeader.initWse, 100, 1e-9) << ext;
    EXPECT_NEAR(read.model.buildHeader.elBot, 10, 1e-9) << ext;
    EXPECT_NEAR(read.model.grid.DLX[1], 1000, 1e-9) << ext;
    EXPECT_NEAR(read.model.grid.CWidth(2, 2), 10, 1e-9) << ext;
    EXPECT_NEAR(read.model.grid.HLay[1], 1, 1e-9) << ext;
  }
}

TEST(ReadBuildFile4, RefusesWorkbooksItCannotUse) {
  // The stage is given here as the text of the message, not by a constant, so a change in the
  // wording shows up.
  struct Case {
    std::string file;
    int number;
    std::string stage, description;
  };
  const Case cases[] = {
      {"nobuildsheet.xlsx", 9, "reading geom builder file...", "no sheet named 'BuildFile'"},
      {"nobuildsheet.xls", 9, "reading geom builder file...", "no sheet named 'BuildFile'"},
      {"absent.xlsx", 53, "reading geom builder file...", "File not found"},
      {"notaworkbook.xlsx", 1004, "reading geom builder file...", "neither an .xlsx nor an .xls"},
      {"toolarge.xlsx", 7, "reading geom builder file...", "beyond the 10012 rows that can be read"},
      // The sheet "BUILDFILE" is found; its bottom elevation is #N/A.
      {"errorcell.xlsx", 13, "reading segmentation control...", "Type mismatch"},
      {"errorcell.xls", 13, "reading segmentation control...", "Type mismatch"},
  };
  for (const Case& c : cases) {
    const std::string path = kData + "/" + c.file;
    const BuildFileRead read = ReadBuildFile4(path, ModelDescription{});
    ASSERT_FALSE(read.report.ok()) << c.file;
    const auto& failure = read.report.Failure();
    EXPECT_EQ(failure.kind.number, c.number) << c.file;
    // The description is searched for a part because it can carry details beyond the wording of
    // the case; the message after it is compared whole, built from the description actually
    // returned.
    EXPECT_NE(failure.kind.description.find(c.description), std::string::npos) << failure.kind.description;
    EXPECT_EQ(failure.message, ErrorText(failure.kind) + msgBreak + "reading or using Excel build file: " + msgBreak +
                                   path + msgBreak + "while " + c.stage + "." + msgBreak + kSheetHint);
  }
}

// The reader needs a Build File's rows and no more, and refuses the rest at the cost of a workbook
// of only the rows it reads.
TEST(ReadBuildFile4, ASmallWorkbookOfAMillionRowsCostsNoMoreThanTheRowsItNeeds) {
  // Layer k stands in row 12 + k and the model allows 10000 layers, so row 10012 is the last that
  // can be of use and 10013 the first that is refused. The callback returns true when the refusal
  // is the expected one, with error 7 and that row in its text.
  testsupport::ExpectAMillionBareRowsCostWhatIsNeeded("BuildFile", 10'013, 10, [](const std::string& path, int, int) {
    const BuildFileRead read = ReadBuildFile4(path, ModelDescription{});
    return !read.report.ok() && read.report.Failure().kind.number == 7 &&
           read.report.Failure().kind.description.find("has a cell in row 10013, beyond the 10012 rows") !=
               std::string::npos;
  });
}

TEST(ReadBuildSheet, ConvertsLengthsOnlyWhenTheUnitsAreUS) {
  // The comparison is exact in case, so "us" leaves the lengths alone, while "USA" counts as US
  // because its first two characters are kept. A blank before the US also leaves the lengths
  // unconverted.
  struct Case {
    std::string cell, UType;
    bool feet;
  };
  const Case cases[] = {
      {"US", "US", true}, {"us", "us", false}, {"SI", "SI", false}, {"USA", "US", true}, {" US", "U ", false},
  };
  for (const Case& c : cases) {
    BuildSheet cells;
    // The same two numbers are used in each case: converted they are 100 and 10, otherwise they
    // must come through unchanged.
    cells.Set(3, 6, c.cell).Set(5, 1, 328.08399).Set(14, 2, 32.808399);
    const BuildFileRead read = Read(cells);
    ASSERT_TRUE(read.report.ok()) << c.cell;
    EXPECT_EQ(read.model.buildHeader.UType, c.UType);
    EXPECT_NEAR(read.model.buildHeader.initWse, c.feet ? 100 : 328.08399, 1e-9) << c.cell;
    EXPECT_NEAR(read.model.grid.CWidth(2, 2), c.feet ? 10 : 32.808399, 1e-9) << c.cell;
  }
}

TEST(ReadBuildSheet, AnnouncesEachMissingValueAndGoesOn) {
  // Some cases use an empty cell and others a text of blanks, since both count as missing. Each
  // begins from a fresh valid sheet, so the notice can come only from the one cell changed.
  struct Case {
    int row, column;
    testing::Value value;
    Notice notice;
  };
  const Case cases[] = {
      {3, 4, Empty{}, {"column multiplier (colmult) not found."}},
      {3, 5, std::string("  "), {"layer multiplier (laymult) not found."}},
      {3, 6, Empty{}, {"units descriptor not found."}},
      {5, 1, Empty{}, {"initial water surface elevation not found."}},
      {5, 2, std::string(" "), {"bottom elevation not found."}},
      {5, 3, Empty{}, {"latitude not found."}},
      {5, 4, Empty{}, {"longitude not found."}},
      {7, 3, Empty{}, {"PHIO for a segment appears to be missing (column=3)."}},
      {9, 3, std::string(" "), {"DLX for a segment appears to be missing (column=3)."}},
      {11, 3, Empty{}, {"junction code for a segment appears to be missing (column=3)."}},
      {17, 3, Empty{}, {"column width appears to be missing (column=3 layer=5)."}},
  };
  for (const Case& c : cases) {
    BuildSheet cells;
    cells.Set(c.row, c.column, c.value);
    const BuildFileRead read = Read(cells);
    EXPECT_TRUE(read.report.ok()) << c.notice.text;
    EXPECT_TRUE(HasNotice(read, c.notice)) << c.notice.text;
  }
  // The branch count's box has no icon; without it layer 2's branches are more than 0.
  BuildSheet noBranches;
  // The missing count is announced first and the reading goes on with 0 branches, until the
  // branches found in layer 2 exceed it and end the run with error 9.
  const BuildFileRead read = Read(noBranches.Set(3, 1, Empty{}));
  ASSERT_FALSE(read.report.Notices().empty());
  EXPECT_EQ(read.report.Notices().front(), (Notice{"#branches not found.", true}));
  EXPECT_EQ(read.report.Failure().kind.number, 9);
  // A missing height is 0 without a message; a missing length is 0.
  BuildSheet noHeight;
  // Cell (13, 12) is the height of layer 1 and (9, 2) the length of column 2. Only the length is
  // announced, hence the single notice.
  const BuildFileRead heightless = Read(noHeight.Set(13, 12, Empty{}).Set(9, 2, Empty{}));
  ASSERT_TRUE(heightless.report.ok());
  EXPECT_EQ(heightless.model.grid.HLay[1], 0);
  EXPECT_EQ(heightless.model.grid.DLX[2], 0);
  EXPECT_EQ(heightless.report.Notices().size(), 1u);
}

TEST(ReadBuildSheet, FailsWhereAValueCannotBeUsedAndNamesTheStage) {
  struct Case {
    std::string what;
    std::function<void(BuildSheet&)> change;
    int number;
    std::string stage;
  };
  // The inner function captures by value because it is called after this one has returned and its
  // parameters are gone.
  const auto set = [](int row, int column, testing::Value value) {
    return [=](BuildSheet& s) { s.Set(row, column, value); };
  };
  // Error 13 stands for a value of the wrong type, 6 for a number too large for its integer and 9
  // for a place or size out of range. So 1e10 columns give 6, being above 2147483647, while 200000
  // fit the integer but pass the model's 100000 and give 9. A multiplier of 40000 is above the
  // 16-bit limit of 32767 and gives 6.
  const Case cases[] = {
      {"rows end before the last layer", [](BuildSheet& s) { s.CutAfterRow(16); }, 9, kStageWidths},
      {"no heights column",
       [](BuildSheet& s) {
         // All five heights have to go: with nothing left in column 12 the read stops with error
         // 9, whereas a single empty height reads as 0.
         for (int k = 1; k <= 5; ++k) s.Erase(12 + k, 12);
       },
       9, kStageWidths},
      {"rows end before the junction codes", [](BuildSheet& s) { s.CutAfterRow(10); }, 9, kStageColumns},
      {"an elevation with a unit", set(5, 1, std::string("12.5 m")), 13, kStageSegmentation},
      {"a length with a unit", set(9, 2, std::string("12.5 m")), 13, kStageColumns},
      {"#N/A as latitude", set(5, 3, ErrorValue{"#N/A"}), 13, kStageSegmentation},
      {"#N/A as a width", set(15, 2, ErrorValue{"#N/A"}), 13, kStageWidths},
      {"#N/A as a junction code", set(11, 2, ErrorValue{"#N/A"}), 13, kStageColumns},
      {"no columns", set(3, 2, 0.0), 9, kStageColumns},
      {"columns in words", set(3, 2, std::string("eleven")), 13, kStageColumns},
      {"columns beyond 32 bits", set(3, 2, 1e10), 6, kStageColumns},
      {"columns beyond the model", set(3, 2, 200000.0), 9, kStageColumns},
      {"layers beyond the model", set(3, 3, 20000.0), 9, kStageWidths},
      {"fewer branches than layer 2 holds", set(3, 1, 1.0), 9, kStageGrid},
      {"a multiplier beyond 16 bits", set(3, 4, 40000.0), 6, kStageGrid},
      {"a multiplier in words", set(3, 5, std::string("two")), 13, kStageGrid},
      {"multipliers asking for a grid beyond the model's cells",
       [](BuildSheet& s) { s.Set(3, 4, 300.0).Set(3, 5, 400.0); }, 9, kStageGrid},
  };
  for (const Case& c : cases) {
    BuildSheet cells;
    c.change(cells);
    const BuildFileRead read = Read(cells);
    ASSERT_FALSE(read.report.ok()) << c.what;
    EXPECT_EQ(read.report.Failure().kind.number, c.number) << c.what;
    // The stage is checked too, because the same number can come from several places: a sheet cut
    // after row 10 and one cut after row 16 both give 9.
    EXPECT_EQ(read.report.Failure().where, c.stage) << c.what;
  }
  // The whole message of a short used range.
  BuildSheet shortRange;
  const BuildFileRead read = Read(shortRange.CutAfterRow(16));
  EXPECT_EQ(read.report.Failure().message,
            "Error 9 Subscript out of range: row 17, column 1 is outside the sheet's used range" + msgBreak +
                "reading or using Excel build file: " + msgBreak + kPath + msgBreak +
                "while reading cwidth() and hlay()...." + msgBreak + kSheetHint);
  // Seven segments by three interior layers, refined 300 by 400: a sheet of 17 rows asks for
  // 2.5 million cells.
  BuildSheet refined;
  // Boundary columns and layers are not multiplied: 7 x 300 + 4 = 2104 columns and 3 x 400 + 2 =
  // 1202 layers. Each is within its own limit, but their product of 2529008 passes the 1000000
  // cells, so the product must be checked as well.
  EXPECT_EQ(Read(refined.Set(3, 4, 300.0).Set(3, 5, 400.0)).report.Failure().kind.description,
            "Subscript out of range: the refined grid of 2104 columns by 1202 layers is beyond the model's 100000 "
            "columns, 10000 layers or 1000000 cells");
}

TEST(ReadBuildSheet, RefusesAnXlsBuildFileNeedingMoreColumnsThanItsFormatHolds) {
  // Eleven columns and the heights need 12 sheet columns.
  EXPECT_TRUE(Read(BuildSheet(), 12).report.ok());
  // One column short is enough for a refusal, and the heights count towards the need; a check of
  // the eleven segment columns alone would let this sheet through.
  const BuildFileRead read = Read(BuildSheet(), 11);
  ASSERT_FALSE(read.report.ok());
  EXPECT_EQ(read.report.Failure().kind.description,
            "Subscript out of range: 11 columns and the layer heights need 12 sheet columns, beyond the 11 of this "
            "workbook's format; save it as .xlsx");
}

TEST(ReadBuildSheet, KeepsValuesAsTheyAreWrittenAndTakesLeadingNumbersForWidths) {
  BuildSheet cells;
  // Numbers in text fields become text, 12 as a title and 0 as a junction code, and a text "2"
  // serves as the branch count.
  cells.Set(1, 1, 12.0).Set(3, 1, std::string("2")).Set(5, 3, 0.25).Set(11, 1, 0.0);
  // Widths and heights take the number at the start of a text, so "12.5 m" is 12.5 and "abc" is 0.
  // Elevations and segment lengths are stricter: the same "12.5 m" there is a type mismatch.
  cells.Set(14, 2, std::string("12.5 m")).Set(15, 3, std::string("abc")).Set(15, 12, std::string("3 m"));
  const BuildFileRead read = Read(cells);
  ASSERT_TRUE(read.report.ok());
  EXPECT_EQ(read.model.buildHeader.buildTitle, "12");
  EXPECT_EQ(read.model.buildHeader.buildLat, "0.25");
  EXPECT_EQ(read.model.buildHeader.buildLong, "-93.0500");
  EXPECT_EQ(read.model.grid.NBr, 2);
  EXPECT_EQ(read.model.grid.NC[1], "0");
  EXPECT_EQ(read.model.grid.CWidth(2, 2), 12.5);
  EXPECT_EQ(read.model.grid.CWidth(3, 3), 0);
  EXPECT_EQ(read.model.grid.HLay[3], 3);
}

TEST(ReadBuildSheet, RefinesTheGridAndKeepsTheBranchesOfTheGridAsRead) {
  BuildSheet cells;
  const BuildFileRead read = Read(cells.Set(3, 4, 2.0).Set(3, 5, 2.0));
  ASSERT_TRUE(read.report.ok());
  // Four boundary columns and two boundary layers stay single, which gives 7 x 2 + 4 = 18 columns
  // and 3 x 2 + 2 = 8 layers. The branch limits still count in the eleven columns of the sheet, so
  // code that uses them with the refined grid must not take them for refined columns.
  EXPECT_EQ(read.model.grid.NCol, (11 - 4) * 2 + 4);
  EXPECT_EQ(read.model.grid.NLay, (5 - 2) * 2 + 2);
  EXPECT_EQ(read.model.grid.US[2], 7);
  EXPECT_EQ(read.model.grid.DS[2], 10);
}

}  // namespace
}  // namespace tez
