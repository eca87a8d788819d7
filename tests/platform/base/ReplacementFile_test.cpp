/*
 * Exercises saving through base::WriteBytes and base::StreamedLineFile in a real folder. The tests
 * look at the saved file and also at what else lies in the folder, because a temporary file left
 * behind is as much a failure as wrong bytes. The fixture makes the folder before a test and
 * deletes it with its contents afterwards.
 */
#include "platform/base/ReplacementFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/TextFile.h"

namespace {

namespace fs = std::filesystem;

class ReplacementFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number in the name keeps test processes that run at the same time out of one
    // another's folder.
    m_dir = fs::temp_directory_path() / ("replacement_" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    // Deleting entries needs write and search permission on the folder itself, so the owner gets
    // these back before the removal.
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(m_dir);
  }
  std::string Path(const std::string& name) const { return (m_dir / name).string(); }
  void Make(const std::string& name, const std::string& bytes) { std::ofstream(Path(name)) << bytes; }
  fs::path m_dir;
};

TEST_F(ReplacementFileTest, AStaleTemporaryOfAnEarlierSaveGoesAtTheNextSave) {
  Make("w2_con.npt", "old");
  Make(".w2_con.npt.Ab3xYz", "left by a killed save");
  Make(".w2_con.npt.Fresh1", "a save still at work");
  Make(".w2_con.npt.too_long", "not one of ours");
  Make(".other.npt.Ab3xYz", "another file's");
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Fresh1 keeps its present time, so only its age tells it from Ab3xYz. The name too_long is as
  // old but has eight characters at the end instead of six.
  for (const char* name : {".w2_con.npt.Ab3xYz", ".w2_con.npt.too_long", ".other.npt.Ab3xYz"})
    fs::last_write_time(Path(name), hourAgo);

  ASSERT_TRUE(base::WriteBytes(Path("w2_con.npt"), "new"));
  EXPECT_EQ(base::ReadBytes(Path("w2_con.npt")).value(), "new");
  EXPECT_FALSE(fs::exists(Path(".w2_con.npt.Ab3xYz")));
  for (const char* kept : {".w2_con.npt.Fresh1", ".w2_con.npt.too_long", ".other.npt.Ab3xYz"})
    EXPECT_TRUE(fs::exists(Path(kept))) << kept;
}

TEST_F(ReplacementFileTest, ASaveOverASymbolicLinkWritesThroughToItsTarget) {
  fs::create_directory(m_dir / "models");
  Make("models/w2_con.npt", "old");
  // A relative link target counts from the folder the link is in, not from the current folder.
  fs::create_symlink("models/w2_con.npt", m_dir / "link.npt");
  fs::create_symlink("models/new.npt", m_dir / "dangling.npt");

  ASSERT_TRUE(base::WriteBytes(Path("link.npt"), "new"));
  // Renaming a new file onto the link's own path would replace the link with a plain file and
  // leave the target old.
  EXPECT_TRUE(fs::is_symlink(Path("link.npt")));
  EXPECT_EQ(base::ReadBytes(Path("models/w2_con.npt")).value(), "new");

  // A link to a file not made yet makes that file.
  ASSERT_TRUE(base::WriteBytes(Path("dangling.npt"), "made"));
  EXPECT_TRUE(fs::is_symlink(Path("dangling.npt")));
  EXPECT_EQ(base::ReadBytes(Path("models/new.npt")).value(), "made");
}

TEST_F(ReplacementFileTest, AReadOnlyFileIsKeptAndTheSaveRefused) {
  Make("w2_con.npt", "old");
  // A rename asks for write permission on the folder, not on the file it replaces, so the refusal
  // must come from looking at the file itself.
  fs::permissions(Path("w2_con.npt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto saved = base::WriteBytes(Path("w2_con.npt"), "new");
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().kind, base::FileError::CannotOpen);
  EXPECT_EQ(saved.error().message, "Permission denied: " + Path("w2_con.npt"));
  EXPECT_EQ(base::ReadBytes(Path("w2_con.npt")).value(), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), {}), 1) << "no temporary file left";
}

TEST_F(ReplacementFileTest, AStreamedFileAppearsOnlyWhenCommitted) {
  {
    base::StreamedLineFile file(Path("met.npt"));
    for (int k = 0; k < 100000; ++k) file.Line("line " + std::to_string(k));
  }
  EXPECT_TRUE(fs::is_empty(m_dir));
  base::StreamedLineFile file(Path("met.npt"));
  for (int k = 0; k < 100000; ++k) file.Line("line " + std::to_string(k));
  ASSERT_TRUE(file.Commit());
  auto lines = base::ReadLines(Path("met.npt"));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 100000u);
  EXPECT_EQ(lines->back(), "line 99999");
}

}  // namespace
