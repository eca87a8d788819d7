/*
 * Checks the functions that take paths apart, grow one-based arrays and list a folder's entries.
 * FindFilesWithExt ties these together: it writes full paths into the caller's array from index 1,
 * enlarges that array as needed, and returns the count, the capacity and a failure flag through
 * its arguments. Errors come back as a status with a message, and the prompter stays empty because
 * the caller shows it.
 */
#include "interface/modelfiles/PathHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Prompt.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

TEST(PathHelpers, TakePathsApart) {
  struct Case {
    std::string path, folder, file, baseName;
  };
  // Both kinds of slash part a path, and blanks around it are dropped. The folder comes without
  // its last slash, so a file at the root gives an empty folder that is still a success. Only the
  // last dot of the file name counts: "archive.tar.gz" gives "archive.tar", ".profile" gives an
  // empty base name, and the dot in the folder "a.b" is ignored.
  const Case cases[] = {
      {"C:\\Runs\\R1\\W2_Con.npt", "C:\\Runs\\R1", "W2_Con.npt", "W2_Con"},
      {"c:\\w2_con.npt", "c:", "w2_con.npt", "w2_con"},
      {"c:\\runs\\r1\\", "c:\\runs\\r1", "", ""},
      {"  C:\\A\\B.TXT  ", "C:\\A", "B.TXT", "B"},
      {"/home/m/run one/w2_con.npt", "/home/m/run one", "w2_con.npt", "w2_con"},
      {"/w2_con.npt", "", "w2_con.npt", "w2_con"},
      {"c:\\a.b\\file", "c:\\a.b", "file", "file"},
      {"d:\\x\\archive.tar.gz", "d:\\x", "archive.tar.gz", "archive.tar"},
      {"d:\\x\\.profile", "d:\\x", ".profile", ""},
  };
  base::ScriptedPrompter prompter;
  for (const Case& c : cases) {
    auto folder = DirOnly(c.path);
    ASSERT_TRUE(folder.ok()) << c.path;
    EXPECT_EQ(folder.value(), c.folder) << c.path;
    EXPECT_EQ(FileOnly(c.path), c.file) << c.path;
    EXPECT_EQ(BaseNameOnly(c.path), c.baseName) << c.path;
  }
  EXPECT_TRUE(prompter.messages.empty());
}

// A name without any slash is an error, unlike "/w2_con.npt", whose folder is empty but known.
TEST(PathHelpers, DirOnlyOfABareNameFailsWithItsMessage) {
  base::ScriptedPrompter prompter;
  auto folder = DirOnly("w2_con.npt");
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.error().kind, PathError::NoFolder);
  EXPECT_EQ(folder.error().message,
            "DirOnly: Error 5 Invalid procedure call or argument\r\r... Probably no directory found in path.   DP,X=/ "
            "w2_con.npt / w2_con.npt / ");
  EXPECT_TRUE(prompter.messages.empty()) << "the caller shows the message, without an icon";
}

// An index equal to the capacity still fits and changes nothing. Index 4 does not, so the array
// grows to 4 + 10 = 14 and keeps its elements; capacity and array must stay in step.
TEST(PathHelpers, EnsureArraySizeGrowsOnlyPastTheCapacity) {
  base::Array1<std::string> names(3);
  names[3] = "kept";
  int capacity = 3;
  base::EnsureArraySize(3, capacity, names, 10, base::Growth::AfterIndex);
  EXPECT_EQ(capacity, 3);
  EXPECT_EQ(names.Upper(), 3u);
  base::EnsureArraySize(4, capacity, names, 10, base::Growth::AfterIndex);
  EXPECT_EQ(capacity, 14);
  EXPECT_EQ(names.Upper(), 14u);
  EXPECT_EQ(names[3], "kept");
}

class FindFilesWithExtTest : public ::testing::Test {
 protected:
  // Makes an empty folder or a file with one character; the listing looks at names and kinds.
  void Make(const std::string& name, bool folder = false) {
    if (folder) {
      std::filesystem::create_directories(m_folder.File(name));
    } else {
      m_folder.Write(name, "x");
    }
  }
  testing::TestFolder m_folder;
  base::ScriptedPrompter m_prompter;
};

TEST_F(FindFilesWithExtTest, ListsMatchingFilesRegardlessOfCaseAsFullPaths) {
  // The names mix upper and lower case and include a dot file. That file is left out although its
  // ending matches, and so is the folder sub.npt made below.
  for (const char* name : {"w2_con.npt", "BTH.NPT", "Graph.Npt", "readme.txt", ".hidden.npt"}) Make(name);
  Make("sub.npt", true);
  std::string folder = m_folder.Path();
  int count = -1, capacity = 0, failed = -1;
  base::Array1<std::string> names;
  EXPECT_TRUE(FindFilesWithExt(folder, "*.npt", count, names, capacity, "files", failed).ok());
  EXPECT_EQ(failed, 0);
  ASSERT_EQ(count, 3);
  // The array grew at the first entry, from 0 to 1 + 10 = 11, and had room for the other two.
  EXPECT_EQ(capacity, 11);
  EXPECT_EQ(names[1], folder + "/BTH.NPT");
  EXPECT_EQ(names[2], folder + "/Graph.Npt");
  EXPECT_EQ(names[3], folder + "/w2_con.npt");
}

TEST_F(FindFilesWithExtTest, ListsSubFoldersOnlyAndCutsADriveListEntry) {
  Make("run1", true);
  Make("Run2", true);
  Make(".cache", true);
  Make("file.npt");
  // The text after the path imitates a drive list entry. The call cuts it from the caller's own
  // string, so the paths below are built from the plain folder.
  std::string folder = m_folder.Path() + " [system]";
  int count = 0, capacity = 0, failed = 0;
  base::Array1<std::string> names;
  EXPECT_TRUE(FindFilesWithExt(folder, "*", count, names, capacity, "directories", failed).ok());
  EXPECT_EQ(folder, m_folder.Path());
  ASSERT_EQ(count, 2);
  // Capitals sort before small letters, so Run2 comes before run1 despite the numbers.
  EXPECT_EQ(names[1], folder + "/Run2");
  EXPECT_EQ(names[2], folder + "/run1");
}

TEST_F(FindFilesWithExtTest, GrowsTheCallersArrayTenPastTheCount) {
  // Starting at 1001 gives the names equal length, so they sort in number order and f1101 is the
  // last.
  for (int i = 1; i <= 101; ++i) Make("f" + std::to_string(1000 + i) + ".npt");
  std::string folder = m_folder.Path();
  int count = 0, capacity = 100, failed = 0;
  base::Array1<std::string> names(100);
  EXPECT_TRUE(FindFilesWithExt(folder, "*.npt", count, names, capacity, "files", failed).ok());
  EXPECT_EQ(count, 101);
  // Entry 101 is the first beyond the 100 places, which makes the new size 101 + 10 = 111. The
  // places behind the last entry stay empty.
  EXPECT_EQ(capacity, 111);
  EXPECT_EQ(names.Upper(), 111u);
  EXPECT_EQ(names[101], folder + "/f1101.npt");
  EXPECT_EQ(names[102], "");
}

TEST_F(FindFilesWithExtTest, UnknownKindFailsAndListsNothing) {
  Make("a.npt");
  std::string folder = m_folder.Path();
  // Both results start at 5 so that their reset to 0 shows even though the call fails.
  int count = 5, capacity = 0, failed = 5;
  base::Array1<std::string> names;
  base::Status<PathError> status = FindFilesWithExt(folder, "*.npt", count, names, capacity, "folders", failed);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(failed, 0);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().kind, PathError::UnknownKind);
  EXPECT_EQ(status.error().message, "Error... no FindWhat in FindFileWithExt!!!");
  EXPECT_TRUE(m_prompter.messages.empty()) << "the caller shows the message";
}

}  // namespace
}  // namespace tez
