/*
 * Drives SampleFileIO on real files: positions beyond 4 GB, growing and cutting, and the texts of
 * its failures. The constructor, Write and Close throw FileIOFailure, while TruncateAt answers
 * false. The failing write runs in a child process, so the file-size limit it needs does not touch
 * the other tests.
 */
#include "recorder/engine/SampleFileIO.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "AviTestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

class SampleFileIOTest : public ::testing::Test {
 protected:
  // Must stay before m_dir, which is initialised from it.
  testsupport::ScratchFolder m_folder;
  const std::string m_dir = m_folder.Path();
};

TEST_F(SampleFileIOTest, WritesAt64BitPositionsAndSetsTheLength) {
  const std::string path = m_dir + "/big.avi";
  reelsp2::SampleFileIO file(path);
  // 4294967306, which a 32-bit position would cut to 10.
  const int64_t beyond4G = (int64_t(1) << 32) + 10;
  file.WriteAt(beyond4G, "tail", 4);
  EXPECT_EQ(file.Tell(), beyond4G + 4);
  EXPECT_EQ(file.GetSize(), beyond4G + 4);

  // Growing allocates the space; shrinking cuts.
  ASSERT_TRUE(file.TruncateAt(beyond4G + 4 + (1 << 20)));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // st_blocks counts units of 512 bytes. A file merely made longer would leave a hole here and few
  // blocks.
  EXPECT_GE(int64_t(st.st_blocks) * 512, int64_t(1) << 20) << "the grown part is allocated";
  EXPECT_EQ(file.Tell(), beyond4G + 4) << "the file pointer stays";
  file.Seek(6);
  file.Write("ab", 2);
  // Cuts at the file pointer, which is 6 + 2 = 8 after the write.
  file.Truncate();
  EXPECT_EQ(file.GetSize(), 8);
  file.Close();
  EXPECT_EQ(testkit::ReadFile(path), std::string(6, '\0') + "ab");
}

TEST_F(SampleFileIOTest, FailuresAreThrownAsTheirTexts) {
  reelsp2::SampleFileIO file(m_dir + "/x.avi");
  file.Close();
  try {
    file.Write("x", 1);
    FAIL();
  } catch (const reelsp2::FileIOFailure& f) {
    EXPECT_STREQ(f.what(), "File write failure");
  }
  try {
    file.Close();
    FAIL();
  } catch (const reelsp2::FileIOFailure& f) {
    EXPECT_STREQ(f.what(), "File close failure");
  }
  EXPECT_FALSE(file.TruncateAt(10));
  try {
    reelsp2::SampleFileIO missing(m_dir + "/no/such/folder/x.avi");
    FAIL();
  } catch (const reelsp2::FileIOFailure& f) {
    EXPECT_STREQ(f.what(), "File open failure");
  }
}

TEST_F(SampleFileIOTest, AFailedWriteLeavesThePointerBehindTheBytesWritten) {
  const std::string path = m_dir + "/limited.avi";
  // A file-size limit lets the first 1000 bytes through and refuses the rest.
  const int code = testkit::InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error; otherwise the signal would
    // end the child.
    rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    reelsp2::SampleFileIO file(path);
    const std::string bytes(1500, 'b');
    try {
      file.Write(bytes.data(), 1500);
      // The child's exit code tells the outcome: 1 for no exception, 2 for a wrong text or
      // position.
      return 1;
    } catch (const reelsp2::FileIOFailure& f) {
      return std::string(f.what()) == "File write failure" && file.Tell() == 1000 ? 0 : 2;
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(testkit::ReadFile(path), std::string(1000, 'b'));
}

}  // namespace
