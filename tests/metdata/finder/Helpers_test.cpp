/*
 * Covers text and file helpers: cutting paths apart, padding numbers to a fixed width, splitting
 * comma lines, and listing a folder. Helpers that can fail return a result carrying an error
 * message. The listing tests work on real files in a TempFolder and also check the path, list and
 * size that the call changes in place.
 */
#include "metdata/finder/Helpers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace wendlor {
namespace {

TEST(PathHelpers, SplitPathsKeepingTheirCase) {
  // A last part without a dot counts as a folder: c:\temp\readme has no file name and is its own
  // folder, though its base name is still README. Only the last extension is cut, so
  // met.iswo.723140.1995.npt keeps its inner dots.
  struct Case { const char* path; const char* fileName; const char* folder; const char* baseUpper; };
  const Case cases[] = {
      {"C:\\Data\\Run1\\W2_CON.NPT", "W2_CON.NPT", "C:\\Data\\Run1", "W2_CON"},
      {"c:\\data\\run1", "", "c:\\data\\run1", "RUN1"},
      {"C:\\Data\\Run1", "", "C:\\Data\\Run1", "RUN1"},
      {"c:\\x.npt", "x.npt", "c:", "X"},
      {"/home/Lake/w2_con.npt", "w2_con.npt", "/home/Lake", "W2_CON"},
      {"c:\\temp\\met.iswo.723140.1995.npt", "met.iswo.723140.1995.npt", "c:\\temp", "MET.ISWO.723140.1995"},
      {"c:\\temp\\readme", "", "c:\\temp\\readme", "README"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileNameOnly(c.path), c.fileName);
    auto folder = DirOnly(c.path);
    ASSERT_TRUE(folder.ok());
    EXPECT_EQ(folder.value(), c.folder);
    EXPECT_EQ(BaseNameUpper(c.path), c.baseUpper);
  }
  EXPECT_EQ(FileNameOnly("file.txt"), "file.txt");
}

TEST(PathHelpers, DirOnlyOfABareFileNameGivesItsMessage) {
  auto folder = DirOnly("a.txt");
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.error().kind, PathError::NoFolder);
  EXPECT_EQ(folder.error().message,
            "DirOnly: VB Error 5... Probably no directory found in path.   DP,X=/ a.txt / a.txt / ");
}

// Short values are padded on the left. A value that is too long gives up decimals: 12.123456 has
// nine characters for a width of 8, so it keeps three decimals and becomes 12.123 with two blanks
// before it.
TEST(PadField, RightAlignsAndNeverWritesAWrongValue) {
  struct Case { int width; const char* value; const char* padded; };
  const Case cases[] = {
      {8, "12.5", "    12.5"},
      {8, "12345678", "12345678"},
      {8, "-100.0000", "   -100."},
      {16, "1.2345", "          1.2345"},
      {2, "7", " 7"},
      {8, "12.123456", "  12.123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto field = PadField(c.width, c.value);
    ASSERT_TRUE(field.ok());
    EXPECT_EQ(field.value(), c.padded);
  }
  // The whole part alone has nine digits, so dropping decimals cannot make it fit, and the call
  // fails instead of cutting digits.
  auto tooWide = PadField(8, "123456789.1234");
  ASSERT_FALSE(tooWide.ok());
  EXPECT_EQ(tooWide.error().kind, FieldError::TooWide);
  EXPECT_NE(tooWide.error().message.find("123456789.1234"), std::string::npos);
}

TEST(SplitCommaFields, StoresTrimmedFieldsUpToTheLimit) {
  base::Array1<std::string> fields(43, "old");
  EXPECT_EQ(SplitCommaFields("a, b,,c", 43, fields), 4);
  EXPECT_EQ(fields[1], "a");
  EXPECT_EQ(fields[2], "b");
  EXPECT_EQ(fields[3], "");
  EXPECT_EQ(fields[4], "c");
  EXPECT_EQ(fields[5], "old");

  base::Array1<std::string> two(43, "old");
  EXPECT_EQ(SplitCommaFields("a, b,,c", 2, two), 2);
  EXPECT_EQ(two[2], "b");
  EXPECT_EQ(two[3], "old");

  base::Array1<std::string> edge(3, "old");
  // Empty text still counts as one empty field, and a trailing comma adds another after x.
  EXPECT_EQ(SplitCommaFields("", 43, edge), 1);
  EXPECT_EQ(edge[1], "");
  EXPECT_EQ(SplitCommaFields("x,", 43, edge), 2);
  EXPECT_EQ(edge[2], "");
  // A line with more fields than the array holds stops at its bound.
  EXPECT_EQ(SplitCommaFields("1,2,3,4,5", 43, edge), 3);
  EXPECT_EQ(edge[3], "3");
}

TEST(FindFilesWithExt, ListsMatchingFilesAndGrowsTheList) {
  TempFolder folder;
  // One file more than the list's 1000 slots forces a growth step, which takes the size to 1010.
  // The upper-case extension must still match *.zip, and the folder sub.zip must not be counted.
  for (int k = 0; k < 1001; ++k) folder.Write("St" + std::to_string(10000 + k) + ".ZIP", {});
  folder.Write("notes.txt", {});
  std::filesystem::create_directory(folder.File("sub.zip"));

  std::string path = "  " + folder.Path() + "/ ";
  int size = 1000;
  base::Array1<std::string> list(1000);
  auto listed = base::FindFilesWithExt(path, "*.zip", "files", list, size, base::Growth::ByStep);
  EXPECT_EQ(path, folder.Path());
  EXPECT_EQ(ListedCount(listed), 1001);
  EXPECT_EQ(size, 1010);
  EXPECT_EQ(list.Upper(), 1010u);
  EXPECT_EQ(list[1], folder.File("St10000.ZIP"));  // the real case, so the path opens
}

TEST(FindFilesWithExt, ListsFoldersTidiesTheFolderTextAndRejectsAnUnknownMode) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("cd1"));
  std::filesystem::create_directory(folder.File("cd2.old"));
  folder.Write("file", {});

  std::string path = folder.Path() + " [label] /";
  int size = 20;
  base::Array1<std::string> list(20, "kept");
  // The pattern *. takes names without a dot, so cd1 is listed and cd2.old is not; file is left
  // out because it is no folder.
  auto folders = base::FindFilesWithExt(path, "*.", "directories", list, size, base::Growth::ByStep);
  EXPECT_EQ(path, folder.Path());
  ASSERT_EQ(ListedCount(folders), 1);
  EXPECT_EQ(list[1], folder.File("cd1"));

  EXPECT_EQ(ListedCount(base::FindFilesWithExt(path, "*.zip", "files", list, size, base::Growth::ByStep)), 0);
  // Slots past the count keep their old text, so callers must go by the count.
  EXPECT_EQ(list[2], "kept");

  auto unknown = base::FindFilesWithExt(path, "*", "everything", list, size, base::Growth::ByStep);
  EXPECT_EQ(ListedCount(unknown), 0);
  ASSERT_FALSE(unknown.ok());
  EXPECT_EQ(unknown.error().message, "Error... no FindWhat in FindFileWithExt!!!");
}

}  // namespace
}  // namespace wendlor
