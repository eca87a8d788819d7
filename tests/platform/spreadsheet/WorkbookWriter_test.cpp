/*
 * Checks the two workbook writers, one that holds the whole book until Save and one that streams
 * rows until Finish, by reading their files back with an independent Python module. The shared
 * save test runs both through kWriters and looks at links, file modes and leftovers in the folder.
 * The others cover what each writer accepts, silently ignores or reports. Every test that writes
 * successfully does so in a scratch folder of its own.
 */
#include "platform/spreadsheet/WorkbookWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/TextFile.h"
#include "platform/system/Process.h"
#include "tests/support/ScratchFolder.h"

namespace spreadsheet {
namespace {

// The cells of a sheet as another reader (the spreadsheet module of the system's Python) sees
// them: rows of values by repr, blank-separated.
std::string ReadBack(const std::string& book, const std::string& sheet, const std::string& dump) {
  // After -c, Python's arguments count from 1, so the book, sheet and dump follow in that order.
  // The first line of the dump is the list of sheet names, then comes a line for each row without
  // a final newline: a lone 7 reads "Sheet1\n7", an empty cell None, and a text stands in quotes.
  const std::string script =
      "import openpyxl,sys\n"
      "wb=openpyxl.load_workbook(sys.argv[1])\n"
      "ws=wb[sys.argv[2]]\n"
      "open(sys.argv[3],'w').write(','.join(wb.sheetnames)+'\\n'+'\\n'.join(' '.join(repr(c.value) for c in r) for r in ws.iter_rows()))\n";
  const sys::StartResult run = sys::StartProgram({"/usr/bin/python3", "-c", script, book, sheet, dump}, {sys::StartWait::Wait, ""});
  // EXPECT and not ASSERT, because ASSERT needs a function returning void. After a failed run the
  // text read back does not match, so the caller's comparison fails too.
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0);
  std::ifstream in(dump);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> EntriesOf(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A folder is listed in no fixed order, so sorting makes the comparison with a fixed list
  // possible.
  std::sort(names.begin(), names.end());
  return names;
}

// Both ways of writing a workbook, each saving one number to path.
using SaveBook = std::function<base::Status<WorkbookWriteError>(const std::string& path)>;
// Each entry pairs a name for the failure trace with a function, so that both writers must meet
// the same rules for replacing a file.
const std::pair<const char*, SaveBook> kWriters[] = {
    {"WorkbookWriter",
     [](const std::string& path) {
       WorkbookWriter book;
       book.SetNumber("Sheet1", 1, 1, 7);
       return book.Save(path);
     }},
    {"SheetStream",
     [](const std::string& path) {
       SheetStream sheet(path, "Sheet1");
       sheet.SetNumber(1, 1, 7);
       return sheet.Finish();
     }},
};

TEST(WorkbookSave, WritesThroughALinkAndKeepsAReadOnlyFileLeavingNothingBeside) {
  for (const auto& [writer, save] : kWriters) {
    SCOPED_TRACE(writer);
    testsupport::ScratchFolder folder;
    const std::string target = folder.File("real.xlsx");
    const std::string link = folder.File("link.xlsx");
    // These bytes are no workbook, so reading one back later proves that the content was replaced.
    ASSERT_TRUE(base::WriteBytes(target, "an earlier workbook"));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // A relative target is looked up from the link's own folder, so it names the file just
    // written.
    std::filesystem::create_symlink("real.xlsx", link);
    ASSERT_TRUE(save(link).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(ReadBack(target, "Sheet1", folder.File("dump.txt")), "Sheet1\n7");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "the replaced file keeps its mode";
    // The dump lies in the same folder and would otherwise show up in the listing, which is there
    // to reveal temporary files left by the save.
    std::filesystem::remove(folder.File("dump.txt"));
    EXPECT_EQ(EntriesOf(folder.Path()), (std::vector<std::string>{"link.xlsx", "real.xlsx"}));

    const std::string readOnly = folder.File("locked.xlsx");
    ASSERT_TRUE(base::WriteBytes(readOnly, "kept"));
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    // The superuser can open a 0444 file for writing, so the refusal cannot rest on a failed open
    // alone.
    const auto refused = save(readOnly);  // refused even for the superuser
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "Permission denied: " + readOnly);
    EXPECT_EQ(base::ReadBytes(readOnly).value(), "kept");
    ASSERT_EQ(::stat(readOnly.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    // The refused save must clean up as well as the successful one.
    EXPECT_EQ(EntriesOf(folder.Path()), (std::vector<std::string>{"link.xlsx", "locked.xlsx", "real.xlsx"}));
  }
}

TEST(WorkbookWriterTest, NamedSheetsOfNumbersAndTexts) {
  testsupport::ScratchFolder folder;
  WorkbookWriter book;
  EXPECT_TRUE(book.RenameSheet("Sheet1", "ISO Value"));
  book.SetNumber("ISO Value", 1, 1, 12.5);
  // Byte B3 is a superscript three in Windows-1252; the workbook holds it as Unicode, which reads
  // back as the UTF-8 bytes C2 B3.
  book.SetText("ISO Value", 2, 2, "Temp \xB3");  // Windows-1252 text
  book.SetNumber("ISO Value", 2, 1, -3);
  book.SetNumber("ISO Value", 2, 1, 4);  // written again
  book.SetNumber("Sheet1", 1, 1, 9);     // no such sheet any more
  book.SetNumber("ISO Value", 0, 1, 9);  // outside the sheet
  const std::string path = folder.File("book.xlsx");
  // The two calls that hit no cell are dropped without spoiling the save.
  ASSERT_TRUE(book.Save(path).ok());
  // Two rows of two columns: B1 was never set and gives None, and A2 has the later 4 in place of
  // -3.
  EXPECT_EQ(ReadBack(path, "ISO Value", folder.File("dump.txt")), "ISO Value\n12.5 None\n4 'Temp \xC2\xB3'");
}

TEST(WorkbookWriterTest, SheetNamesThatCannotBeAreRefused) {
  WorkbookWriter book;
  // Empty, holding a character not allowed in sheet names, or 34 characters long where 31 is the
  // limit. Sheet1 keeps its name after each refusal, so every round starts from the same book.
  for (const char* name : {"", "a/b", "[x]", "0123456789012345678901234567890123"}) EXPECT_FALSE(book.RenameSheet("Sheet1", name)) << name;
  EXPECT_FALSE(book.RenameSheet("Missing", "Other"));
}

TEST(WorkbookWriterTest, AFolderThatIsNotThereIsReportedWithTheFile) {
  WorkbookWriter book;
  const auto saved = book.Save("/nonexistent-folder/book.xlsx");
  ASSERT_FALSE(saved.ok());
  EXPECT_NE(saved.error().message.find("/nonexistent-folder/book.xlsx"), std::string::npos);
}

}  // namespace
}  // namespace spreadsheet

namespace spreadsheet {
namespace {

TEST(SheetStreamTest, RowsWrittenInTurnAreWhatAnotherReaderSees) {
  testsupport::ScratchFolder folder;
  const std::string path = folder.File("stream.xlsx");
  SheetStream sheet(path, "Export");
  sheet.SetColumnWidth(2, 13);
  sheet.SetText(1, 2, "Temp \xB3");  // Windows-1252 text
  // Rows must come in rising order, but cells within the current row need not: column 3 is set
  // before column 1. Writing to row 3 closes row 2, so the 99 that follows is ignored.
  sheet.SetNumber(2, 3, -3);
  sheet.SetNumber(2, 1, 1);          // a row's cells in any order
  sheet.SetNumber(3, 1, 2);
  sheet.SetNumber(2, 2, 99);         // a row already left
  sheet.SetNumber(0, 1, 9);          // outside the sheet
  sheet.SetNumber(kSheetRows + 1, 1, 9);
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing at the path before it is finished";
  ASSERT_TRUE(sheet.Finish().ok());
  // All rows are as wide as the widest, row 2 with its value in column 3. Its second cell is None,
  // which shows that the late 99 was dropped.
  EXPECT_EQ(ReadBack(path, "Export", folder.File("dump.txt")), "Export\nNone 'Temp \xC2\xB3' None\n1 None -3\n2 None None");
}

TEST(SheetStreamTest, AnUnfinishedOrFailedWorkbookLeavesNothingBehind) {
  testsupport::ScratchFolder folder;
  const std::string path = folder.File("kept.xlsx");
  ASSERT_TRUE(base::WriteBytes(path, "an earlier workbook"));
  {
    // The stream goes out of scope without Finish, which must leave the earlier file as it was.
    SheetStream sheet(path, "Export");
    sheet.SetNumber(1, 1, 5);
  }
  EXPECT_EQ(base::ReadBytes(path).value(), "an earlier workbook");

  SheetStream badName(folder.File("name.xlsx"), "a/b");
  // A constructor returns no status, so a bad sheet name comes to light in Finish.
  EXPECT_FALSE(badName.Finish().ok());
  EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"kept.xlsx"});

  SheetStream noFolder("/nonexistent-folder/book.xlsx", "Export");
  // Setting cells is allowed even when the file cannot be made; the error waits for Finish and
  // names the path.
  noFolder.SetNumber(1, 1, 5);
  const auto finished = noFolder.Finish();
  ASSERT_FALSE(finished.ok());
  EXPECT_NE(finished.error().message.find("/nonexistent-folder/book.xlsx"), std::string::npos);
}

}  // namespace
}  // namespace spreadsheet
