/*
 * Checks reading of workbooks in the .xlsx and .xls formats from fixture files, and the sheet
 * builder and the limits of the .xls reading child directly. Most tests go through ReadSheetOf,
 * which opens a file and takes one sheet, and then compare single cells with ExpectNumber and
 * ExpectText. Rows and columns count from 1. A sheet stands on its own once read: the helper
 * returns it after its workbook is gone.
 */
#include "platform/spreadsheet/Workbook.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "platform/spreadsheet/WorkbookSource.h"

namespace spreadsheet {
namespace {

const std::string kData = TEST_DATA_DIR;

Sheet ReadSheetOf(const std::string& file, std::string_view name) {
  auto workbook = Workbook::Open(kData + "/" + file);
  // The error is asked for only when there is one, so the message is built without touching it on
  // success.
  EXPECT_TRUE(workbook.ok()) << file << ": " << (workbook.ok() ? "" : workbook.error().message);
  auto sheet = workbook->ReadSheet(name);
  EXPECT_TRUE(sheet.ok()) << file << ": " << (sheet.ok() ? "" : sheet.error().message);
  return std::move(sheet.value());
}

void ExpectNumber(const Sheet& sheet, int row, int column, double value) {
  const CellValue cell = sheet.Cell(row, column);
  EXPECT_EQ(cell.kind, CellKind::Number) << "row " << row << " column " << column;
  // Compared without tolerance, which works because the values used in these tests, such as 105.5
  // and 40000.5, are exact in binary.
  EXPECT_EQ(cell.number, value) << "row " << row << " column " << column;
}

void ExpectText(const Sheet& sheet, int row, int column, std::string_view text) {
  const CellValue cell = sheet.Cell(row, column);
  EXPECT_EQ(cell.kind, CellKind::Text) << "row " << row << " column " << column;
  EXPECT_EQ(cell.text, text) << "row " << row << " column " << column;
}

// The workbooks of data/make_fixtures.py, written by a spreadsheet program in both formats.
class BothFormats : public testing::TestWithParam<std::string> {};

TEST_P(BothFormats, ReadsTheUsedRangeOfTheNamedSheetIgnoringCase) {
  auto workbook = Workbook::Open(kData + "/twobranch" + GetParam());
  ASSERT_TRUE(workbook.ok());
  EXPECT_EQ(workbook->SheetNames(), (std::vector<std::string>{"Notes", "BuildFile"}));
  // The older format ends at 256 columns, the newer at 16384.
  EXPECT_EQ(workbook->MaxColumns(), GetParam() == ".xls" ? 256 : 16384);
  const Sheet sheet = ReadSheetOf("twobranch" + GetParam(), "BUILDFILE");
  // The lookup ignores case, but the sheet reports its name as stored and not as asked for.
  EXPECT_EQ(sheet.Name(), "BuildFile");
  EXPECT_EQ(sheet.LastRow(), 17);
  EXPECT_EQ(sheet.LastColumn(), 12);
  // The title's rich-text runs make one text.
  ExpectText(sheet, 1, 1, "Two-branch test reservoir");
  ExpectNumber(sheet, 3, 2, 11);
  ExpectText(sheet, 3, 6, "SI");
  ExpectNumber(sheet, 5, 1, 105.5);
  // A number typed as text stays text and keeps its trailing zeros.
  ExpectText(sheet, 5, 4, "-93.0500");
  ExpectText(sheet, 11, 3, "2D");
  ExpectNumber(sheet, 15, 12, 2.5);
  // Empty inside the used range, and beyond it.
  EXPECT_EQ(sheet.Cell(5, 5).kind, CellKind::Empty);
  // One row below the last, 17, and in the next line one column right of the last, 12: asking
  // there gives an empty cell and no failure.
  EXPECT_EQ(sheet.Cell(18, 1).kind, CellKind::Empty);
  EXPECT_EQ(sheet.Cell(1, 13).kind, CellKind::Empty);
  EXPECT_FALSE(sheet.Contains(18, 1));
  EXPECT_FALSE(sheet.Contains(0, 1));
}

TEST_P(BothFormats, GivesFormulasTheirComputedValuesAndErrorsTheirText) {
  const Sheet sheet = ReadSheetOf("twobranch" + GetParam(), "BuildFile");
  ExpectNumber(sheet, 9, 3, 1000);   // =500*2
  ExpectNumber(sheet, 15, 10, 55);   // =5*11
  const Sheet withError = ReadSheetOf("errorcell" + GetParam(), "BuildFile");
  // An error is a kind of its own, so that a reader cannot take its text for an ordinary one.
  const CellValue error = withError.Cell(5, 2);  // =NA()
  EXPECT_EQ(error.kind, CellKind::Error);
  EXPECT_EQ(error.text, "#N/A");
}

// The value is the file extension, appended to each fixture's name; two tests and two extensions
// make four runs.
INSTANTIATE_TEST_SUITE_P(Formats, BothFormats, testing::Values(".xlsx", ".xls"));

TEST(XlsWorkbook, GivesTheFormulaResultsOfTheOlderFormat) {
  const Sheet sheet = ReadSheetOf("formulas.biff5.xls", "BuildFile");
  ExpectText(sheet, 1, 1, "BIFF5 formulas");
  ExpectNumber(sheet, 3, 1, 1000);  // =500*2
  ExpectNumber(sheet, 3, 2, 12.5);
  const CellValue error = sheet.Cell(4, 1);  // =NA()
  EXPECT_EQ(error.kind, CellKind::Error);
  EXPECT_EQ(error.text, "#N/A");
  ExpectText(sheet, 4, 2, "joined");  // ="joined"
}

TEST(XlsWorkbook, GivesDatesAndTimesAsTheirDaySerials) {
  // As an .xlsx gives them: 6 July 2009 is day 40000, noon half a day, 18:00 three quarters.
  const Sheet sheet = ReadSheetOf("dates.xls", "Dates");
  // The whole part counts days and the fraction is the time of day: 0.75 of 24 hours is 18:00, and
  // a time without a date has no whole part.
  ExpectNumber(sheet, 1, 1, 40000);
  ExpectNumber(sheet, 1, 2, 40000.5);
  ExpectNumber(sheet, 1, 3, 0.75);
  ExpectNumber(sheet, 1, 4, 40000);
}

TEST(XlsxWorkbook, PlacesRowsAndCellsWithoutReferencesAfterTheOnesBefore) {
  const Sheet sheet = ReadSheetOf("norefs.xlsx", "BuildFile");
  EXPECT_EQ(sheet.LastRow(), 4);
  EXPECT_EQ(sheet.LastColumn(), 4);  // the boolean after C3
  ExpectText(sheet, 1, 1, "no refs");  // an inline string
  ExpectNumber(sheet, 3, 1, 2);
  ExpectNumber(sheet, 3, 3, 3);
  // A boolean comes back as text, one column right of the cell before it.
  ExpectText(sheet, 3, 4, "TRUE");
  // A cell without a value still takes up its column, so the 7 is expected in column 2.
  EXPECT_EQ(sheet.Cell(4, 1).kind, CellKind::Empty);  // a cell element without a value
  ExpectNumber(sheet, 4, 2, 7);
}

TEST(Workbook, RefusesWhatItCannotRead) {
  struct Case {
    std::string file;
    WorkbookError error;
    std::string message;
  };
  // The message is only a part of the full one. The oversized sheet reaches row 1048576 and column
  // 16384, over 17 thousand million cells, so its range is refused and not allocated.
  const Case cases[] = {
      {"absent.xlsx", WorkbookError::NotFound, "file not found"},
      {"notaworkbook.xlsx", WorkbookError::NotAWorkbook, "neither an .xlsx nor an .xls workbook"},
      {"truncated.xlsx", WorkbookError::Corrupt, "archive cannot be opened"},
      {"truncated.xls", WorkbookError::Corrupt, "the .xls workbook cannot be read"},
      {"badxml.xlsx", WorkbookError::Corrupt, "sheet 'BuildFile' cannot be read"},
      {"badref.xlsx", WorkbookError::Corrupt, "cell reference 1A"},
      {"toolarge.xlsx", WorkbookError::TooLarge, "reaches row 1048576, column 16384, beyond the 10000000 cells"},
      {"twobranch.xlsx", WorkbookError::NoSuchSheet, "no sheet named 'Missing'"},
      {"twobranch.xls", WorkbookError::NoSuchSheet, "no sheet named 'Missing'"},
      // The library's fault ends only the child that reads the file.
      {"faults_reader.xls", WorkbookError::Corrupt, "the .xls workbook cannot be read"},
      {"overreads_reader.xls", WorkbookError::Corrupt, "the .xls workbook cannot be read"},
      // Small files that would inflate far beyond any Build File.
      {"hugetext.xlsx", WorkbookError::TooLarge, "longer than the 1 MB"},
      {"manytexts.xlsx", WorkbookError::TooLarge, "beyond the 16 MB"},
      {"deepnesting.xlsx", WorkbookError::TooLarge, "deeper than the 256 levels"},
  };
  for (const Case& c : cases) {
    auto workbook = Workbook::Open(kData + "/" + c.file);
    // Some files fail on opening and others only when the sheet is read; both errors end up in one
    // result. Only the cases for a missing sheet ask for a name that is not there.
    const auto read = workbook.ok() ? workbook->ReadSheet(c.error == WorkbookError::NoSuchSheet ? "Missing" : "BuildFile")
                                    : base::Result<Sheet, WorkbookError>(workbook.error());
    ASSERT_FALSE(read.ok()) << c.file;
    EXPECT_EQ(read.error().kind, c.error) << c.file;
    EXPECT_NE(read.error().message.find(c.message), std::string::npos) << c.file << ": " << read.error().message;
  }
}

// A cell of a column passed over still uses its row: the readers read down to the last used row.
TEST(SheetBuilder, PassesOverColumnsBeyondTheReadersBoundsKeepingTheirRowsAndRefusesRowsAndCellsBeyond) {
  // Ten rows, three columns and twelve cells, small enough for each bound to be passed with a few
  // calls.
  const SheetBounds bounds{10, 3, 12};
  Sheet::Builder skips("s", {}, bounds);
  ASSERT_TRUE(skips.Set(1, 1, CellKind::Number, 1));
  ASSERT_TRUE(skips.Set(2, 4, CellKind::Number, 9));  // a note beside what the reader reads
  ASSERT_TRUE(skips.Touch(3, 5));                      // formatted only, beside and below
  // Column 4 is passed over before its row matters, so row 11 causes no refusal here, while the
  // same row in column 1 is refused below.
  ASSERT_TRUE(skips.Set(11, 4, CellKind::Number, 9));  // a note below the rows read
  ASSERT_TRUE(skips.Touch(11, 1));                     // formatted only, below them
  auto skipped = std::move(skips).Finish();
  ASSERT_TRUE(skipped.ok());
  // Row 3 comes from the touched cell in column 5: its column is passed over, but its row counts.
  // Row 11 does not, and column 1 is the only one with a value taken.
  EXPECT_EQ(skipped->LastRow(), 3);
  EXPECT_EQ(skipped->LastColumn(), 1);
  EXPECT_EQ(skipped->Cell(2, 4).kind, CellKind::Empty);

  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> cells;
    std::string message;
  };
  // The range is counted as a full rectangle: cells in row 5 and column 3 make 15, over the 12,
  // though only two were set. Repeats count as well, so the thirteenth value for the same cell is
  // one too many.
  const Case cases[] = {
      {"a row beyond", {{1, 1}, {11, 1}},
       "sheet 's' cannot be read: it has a cell in row 11, beyond the 10 rows that can be read"},
      {"a used range beyond", {{1, 1}, {5, 3}},
       "sheet 's' cannot be read: it reaches row 5, column 3, beyond the 12 cells that can be read"},
      {"a cell given again and again", std::vector<std::pair<int, int>>(13, {1, 1}),
       "sheet 's' cannot be read: it reaches row 1, column 1, beyond the 12 cells that can be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet::Builder builder("s", {}, bounds);
    bool taken = true;
    // Only the result of the last cell is kept, since the earlier ones are within the bounds.
    for (const auto& [row, column] : c.cells) taken = builder.Set(row, column, CellKind::Number, 1);
    EXPECT_FALSE(taken);
    EXPECT_TRUE(builder.BeyondBounds());
    EXPECT_FALSE(builder.Set(1, 1, CellKind::Number, 1)) << "nothing more is taken";
    const auto refused = std::move(builder).Finish();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, WorkbookError::TooLarge);
    // The message still names the cell that broke the bound, not the one tried afterwards.
    EXPECT_EQ(refused.error().message, c.message);
  }
}

// The child that reads an .xls workbook gets its limits: an allocation beyond a gigabyte fails, one
// well within it does not, and the processor time is bounded.
TEST(XlsWorkbook, TheReadingChildIsLimitedInMemoryAndTime) {
  // The limits hold for a whole process, so they are set in a child and the test program keeps its
  // own.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    LimitXlsReadingChild();
    rlimit cpu{};
    ::getrlimit(RLIMIT_CPU, &cpu);
    // Maps memory without touching it, so only the limit on address space decides and no real
    // memory is used up.
    auto maps = [](int64_t bytes) {
      void* at = ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (at == MAP_FAILED) return false;
      ::munmap(at, size_t(bytes));
      return true;
    };
    // Half the limit leaves room for what the process has mapped already; one and a half times the
    // limit cannot fit in any case. The exit code carries the verdict, and _exit keeps the child
    // from running the test program's own cleanup.
    const bool limited = cpu.rlim_cur == rlim_t(kChildCpuSeconds) && maps(kChildAddressSpace / 2) &&
                         !maps(kChildAddressSpace + (kChildAddressSpace / 2));
    ::_exit(limited ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code, so this must hold before the code is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SheetBuilder, KeepsTheLastValueOfACellGivenTwice) {
  Sheet::Builder builder("s", std::make_shared<const std::vector<std::string>>(1, "shared"));
  ASSERT_TRUE(builder.Set(2, 3, CellKind::Number, 1));
  // The last argument is an index into the shared texts given to the builder, here its only entry.
  // The text takes the place of the number.
  ASSERT_TRUE(builder.Set(2, 3, CellKind::Text, 0, 0));
  // Row 0 and column 16385 lie outside any sheet. They are turned away without ending the build,
  // unlike a passed bound: Finish still succeeds, and the used range stays at row 2 and column 3.
  EXPECT_FALSE(builder.Set(0, 1, CellKind::Number, 1));
  EXPECT_FALSE(builder.Touch(1, 16385));
  const Sheet sheet = std::move(builder).Finish().value();
  EXPECT_EQ(sheet.LastRow(), 2);
  EXPECT_EQ(sheet.LastColumn(), 3);
  ExpectText(sheet, 2, 3, "shared");
}

}  // namespace
}  // namespace spreadsheet
