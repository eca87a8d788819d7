/*
 * Checks the path helpers: cutting stored paths into parts, matching and listing names, growing
 * the arrays that hold listings, and finding the running program. The cutting functions work on
 * text alone and accept both slash and backslash, so paths stored on Windows can be handled as
 * they are. The listing tests share a fixture that builds a small folder tree for each test and
 * removes it afterwards. FindFilesWithExt fills a caller's one-based array and returns the count,
 * so entries past that count are not part of the result.
 */
#include "platform/base/Path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

TEST(Path, PartsOfStoredPaths) {
  EXPECT_EQ(base::ToNativePath("C:\\runs\\a.w2p"), "C:/runs/a.w2p");
  // FolderOf keeps the closing separator, so folder and file name join back into the full path;
  // DirOnly leaves it out.
  EXPECT_EQ(base::FolderOf("C:\\runs\\a.w2p"), "C:\\runs\\");
  EXPECT_EQ(base::FolderOf("a.w2p"), "");
  EXPECT_EQ(base::FileNameOf("/x/y\\base.old.w2p"), "base.old.w2p");
  EXPECT_EQ(base::BaseNameOf("/x/base.old.w2p"), "base.old");
  EXPECT_EQ(base::ExtensionOf("/x/base.old.W2P"), ".W2P");
  // A dot in a folder name does not count, since the last part decides.
  EXPECT_EQ(base::ExtensionOf("/x.d/noext"), "");
  // Exactly one separator ends up between the parts, whichever side brings one along and whichever
  // way it leans.
  EXPECT_EQ(base::JoinPath("/a/", "b"), "/a/b");
  EXPECT_EQ(base::JoinPath("/a", "\\b"), "/a/b");
}

TEST(Path, FoldersWithTheirSeparatorAndFolderParts) {
  EXPECT_EQ(base::WithTrailingSeparator("/runs"), "/runs/");
  EXPECT_EQ(base::WithTrailingSeparator("/runs/"), "/runs/");
  EXPECT_EQ(base::WithTrailingSeparator("c:\\runs\\"), "c:\\runs\\");
  // An empty folder stays empty; adding a separator would turn it into the root.
  EXPECT_EQ(base::WithTrailingSeparator(""), "");

  EXPECT_EQ(base::DirOnly("C:\\Runs\\R1\\w2_con.npt"), "C:\\Runs\\R1");
  EXPECT_EQ(base::DirOnly("c:\\x.npt"), "c:");
  EXPECT_EQ(base::DirOnly("c:\\runs\\r1\\"), "c:\\runs\\r1");
  EXPECT_EQ(base::DirOnly("c:\\runs\\\\r.npt"), "c:\\runs");  // one further separator goes
  EXPECT_EQ(base::DirOnly("  /a/b/c.txt  "), "/a/b");  // blanks around the path do not move the cut
  // A file in the root has a folder whose text is empty, which differs from nullopt, the answer
  // for a path with no separator at all.
  EXPECT_EQ(base::DirOnly("/x.npt"), "");
  // The weather tools' variant keeps a path whose last part has no dot, and has no folder of a
  // bare file name.
  EXPECT_EQ(base::DirOnlyOfFile("C:\\Met\\stations"), "C:\\Met\\stations");
  EXPECT_EQ(base::DirOnlyOfFile("C:\\Met\\a.csv"), "C:\\Met");
  EXPECT_EQ(base::DirOnlyOfFile("/m//a.csv"), "/m");
  EXPECT_EQ(base::DirOnlyOfFile("a.csv"), std::nullopt);
  EXPECT_EQ(base::DirOnly("a.txt"), std::nullopt);
  EXPECT_EQ(base::DirOnly(""), std::nullopt);
}

// The pattern must cover the whole name, so "*.w2p" does not match a name that goes on with
// ".bak".
TEST(Path, PatternsIgnoreCase) {
  EXPECT_TRUE(base::MatchesPattern("RUN.W2P", "*.w2p"));
  EXPECT_TRUE(base::MatchesPattern("a.fol", "?.FOL"));
  EXPECT_FALSE(base::MatchesPattern("a.w2p.bak", "*.w2p"));
  EXPECT_TRUE(base::MatchesPattern("anything", "*"));
}

TEST(Path, ListsAndResolvesIgnoringCase) {
  // The process number in the name keeps test programs running at the same time out of each
  // other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("path_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Sub");
  std::ofstream(dir / "Sub" / "RUN.W2P") << "x";
  std::ofstream(dir / "b.w2p") << "x";
  std::ofstream(dir / "c.txt") << "x";
  // The listing stays in the folder itself: RUN.W2P matches the pattern but lies in Sub.
  EXPECT_EQ(base::ListFiles(dir.string(), "*.w2p"), (std::vector<std::string>{"b.w2p"}));
  EXPECT_EQ(base::ListFolders(dir.string()), (std::vector<std::string>{"Sub"}));
  // Folder and file parts are both matched regardless of case, and the result carries the spelling
  // found on disk.
  EXPECT_EQ(base::ResolvePath(dir.string() + "\\sub\\run.w2p"), (dir / "Sub" / "RUN.W2P").string());
  // When a part cannot be found the path comes back as it was given, so the caller can still name
  // it in a message.
  EXPECT_EQ(base::ResolvePath(dir.string() + "/none/x"), dir.string() + "/none/x");
  EXPECT_TRUE(base::FileExists((dir / "b.w2p").string()));
  EXPECT_FALSE(base::FileExists(dir.string()));
  EXPECT_TRUE(base::FolderExists(dir.string()));
  std::filesystem::remove_all(dir);
}

// Builds a fresh tree for each test with the entries the listings must tell apart: upper and lower
// case extensions, a folder with a dot in its name, one without, and hidden ones of both sorts.
class FolderListing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(m_dir / "Sub.d");
    std::filesystem::create_directories(m_dir / "plain");
    std::filesystem::create_directories(m_dir / ".hidden");
    for (const char* name : {"a.NPT", "b.npt", ".c.npt", "readme", "x.txt"}) std::ofstream(m_dir / name) << "x";
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::filesystem::path m_dir =
      std::filesystem::temp_directory_path() / ("listing_" + std::to_string(::getpid()));
};

TEST_F(FolderListing, FilesAndFoldersAsFullPathsWithoutHiddenEntries) {
  // Array1 counts from 1, and capacity is the caller's own record of its size. Both are passed on
  // together so that they can grow in step.
  base::Array1<std::string> names(2);
  int capacity = 2;
  std::string folder = "  " + m_dir.string() + "/ ";
  auto files = base::FindFilesWithExt(folder, "*.npt", "files", names, capacity, base::Growth::AfterIndex);
  ASSERT_TRUE(files);
  EXPECT_EQ(folder, m_dir.string());  // the caller's text is tidied
  ASSERT_EQ(files.value(), 2);
  EXPECT_EQ(names[1], (m_dir / "a.NPT").string());
  EXPECT_EQ(names[2], (m_dir / "b.npt").string());

  // Matching folders overwrite the files from the call before, starting again at entry 1.
  auto folders = base::FindFilesWithExt(folder, "*", "directories", names, capacity, base::Growth::AfterIndex);
  ASSERT_TRUE(folders);
  ASSERT_EQ(folders.value(), 2);
  EXPECT_EQ(names[1], (m_dir / "Sub.d").string());
  EXPECT_EQ(names[2], (m_dir / "plain").string());

  // "*." asks for names without an extension.
  auto bare = base::FindFilesWithExt(folder, "*.", "directories", names, capacity, base::Growth::AfterIndex);
  // Sub.d has an extension and .hidden is hidden, which leaves plain alone.
  ASSERT_TRUE(bare);
  ASSERT_EQ(bare.value(), 1);
  EXPECT_EQ(names[1], (m_dir / "plain").string());
}

TEST_F(FolderListing, EverythingBelowAtAnyDepthRelativeWithoutFollowingLinks) {
  std::filesystem::create_directories(m_dir / "Sub.d" / "deep");
  std::ofstream(m_dir / "Sub.d" / "deep" / "f") << "x";
  // If links were followed, f would turn up a second time as link/deep/f. The link itself appears
  // in neither list.
  std::filesystem::create_directory_symlink(m_dir / "Sub.d", m_dir / "link");
  auto files = base::ListFilesBelow(m_dir.string());
  auto folders = base::ListFoldersBelow(m_dir.string());
  std::sort(files.begin(), files.end());
  // Hidden entries are included here, unlike in FindFilesWithExt.
  EXPECT_EQ(files, (std::vector<std::string>{".c.npt", "Sub.d/deep/f", "a.NPT", "b.npt", "readme", "x.txt"}));
  // A folder must come before the folders inside it, so that a caller can create them in list
  // order. This has to be checked before the sort below, which would bring about that order by
  // itself.
  EXPECT_LT(std::find(folders.begin(), folders.end(), "Sub.d") - folders.begin(),
            std::find(folders.begin(), folders.end(), "Sub.d/deep") - folders.begin());
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (std::vector<std::string>{".hidden", "Sub.d", "Sub.d/deep", "plain"}));
  EXPECT_TRUE(base::ListFilesBelow((m_dir / "none").string()).empty());
}

TEST_F(FolderListing, ADriveListEntryIsCutBeforeItsLabel) {
  base::Array1<std::string> names(1);
  int capacity = 1;
  // The bracketed label, the blank before it and the separator after it are all cut, and the
  // caller's text is left as the bare folder.
  std::string folder = m_dir.string() + " [system] \\";
  auto files = base::FindFilesWithExt(folder, "readme", "files", names, capacity, base::Growth::ByStep);
  ASSERT_TRUE(files);
  EXPECT_EQ(folder, m_dir.string());
  EXPECT_EQ(files.value(), 1);
}

TEST_F(FolderListing, AnUnknownKindListsNothingAndSaysSo) {
  base::Array1<std::string> names(1, "kept");
  int capacity = 1;
  std::string folder = m_dir.string();
  // The accepted word is "files", so the singular is an unknown kind. The error comes back without
  // the array being touched.
  auto result = base::FindFilesWithExt(folder, "*", "file", names, capacity, base::Growth::ByStep);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, base::ListingError::UnknownKind);
  EXPECT_EQ(result.error().message, "Error... no FindWhat in FindFileWithExt!!!");
  EXPECT_EQ(names[1], "kept");
}

// AfterIndex grows to the index plus the step, 101 + 10 = 111, while ByStep adds whole steps until
// the index fits: 10, 20, 30 for index 30. Nothing changes while the index is within the capacity,
// including when it equals it.
TEST(EnsureArraySize, GrowsPastTheIndexOrByTheStepKeepingElements) {
  struct Case {
    base::Growth growth;
    int index, capacity, expected;
  };
  // tez's rule: 101 entries into room for 100 leave room for 111; wendlor's: 1001 into 1000
  // leave 1010.
  const Case cases[] = {{base::Growth::AfterIndex, 101, 100, 111}, {base::Growth::ByStep, 1001, 1000, 1010},
                        {base::Growth::AfterIndex, 5, 10, 10},     {base::Growth::ByStep, 10, 10, 10},
                        {base::Growth::ByStep, 30, 10, 30}};
  for (const Case& c : cases) {
    base::Array1<int> array(static_cast<size_t>(c.capacity), 7);
    int capacity = c.capacity;
    base::EnsureArraySize(c.index, capacity, array, 10, c.growth);
    EXPECT_EQ(capacity, c.expected) << c.index;
    EXPECT_EQ(array.Upper(), static_cast<size_t>(c.expected)) << c.index;
    EXPECT_EQ(array[1], 7);
  }
  // A caller whose record runs ahead of its array gets the array grown, not overrun.
  base::Array1<int> small(3);
  // The record says 20 but the array holds 3, so index 15 looks as if it fits. The array has to be
  // brought up to the recorded 20.
  int claimed = 20;
  base::EnsureArraySize(15, claimed, small, 10, base::Growth::ByStep);
  EXPECT_EQ(small.Upper(), 20u);
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
  const std::string path = base::ProgramPath("ignored");
  EXPECT_TRUE(base::FileExists(path));
  // The argument is a fallback and plays no part here, since the system can name the running
  // program; an empty one gives the same folder.
  EXPECT_EQ(base::ProgramFolder("ignored"), std::filesystem::path(path).parent_path().string());
  EXPECT_TRUE(base::FileExists(base::ProgramFolder("") + "/" + base::FileNameOf(path)));
}

}  // namespace
