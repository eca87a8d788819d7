#include "platform/base/TextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() / ("textfile_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override {
    ::chmod(m_dir.c_str(), 0755);
    std::filesystem::remove_all(m_dir);
  }
  std::string Path(const char* name) const { return (m_dir / name).string(); }
  std::filesystem::path m_dir;
};

TEST_F(TextFileTest, ReadsLfAndCrLfLines) {
  ASSERT_TRUE(base::WriteBytes(Path("a.txt"), "one\r\ntwo\nthree"));
  auto lines = base::ReadLines(Path("a.txt"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines.value(), (std::vector<std::string>{"one", "two", "three"}));
  ASSERT_TRUE(base::WriteBytes(Path("b.txt"), "x\r\n\r\n"));
  EXPECT_EQ(base::ReadLines(Path("b.txt")).value(), (std::vector<std::string>{"x", ""}));
}

TEST_F(TextFileTest, WritesCrLfAndReportsAMissingFile) {
  ASSERT_TRUE(base::WriteLines(Path("c.txt"), {"a", "b\xB3"}));
  EXPECT_EQ(base::ReadBytes(Path("c.txt")).value(), "a\r\nb\xB3\r\n");
  auto missing = base::ReadLines(Path("none.txt"));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, base::FileError::NotFound);
  EXPECT_FALSE(std::filesystem::exists(Path("none.txt")));
}

TEST_F(TextFileTest, AFailedWriteLeavesTheOldFileWhole) {
  ASSERT_TRUE(base::WriteLines(Path("keep.txt"), {"old"}));
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ::chmod(m_dir.c_str(), 0555);
  auto status = base::WriteLines(Path("keep.txt"), {"new"});
  ::chmod(m_dir.c_str(), 0755);
  EXPECT_FALSE(status);
  EXPECT_EQ(base::ReadBytes(Path("keep.txt")).value(), "old\r\n");
}

TEST_F(TextFileTest, AnUncommittedWriterLeavesNoTrace) {
  {
    base::LineFileWriter writer(Path("w.txt"));
    writer.Line("x");
  }
  EXPECT_FALSE(std::filesystem::exists(Path("w.txt")));
  EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}

}  // namespace
