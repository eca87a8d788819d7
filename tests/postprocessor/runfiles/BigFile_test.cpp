/*
 * Checks 64-bit reads from run files: splitting an offset into two signed 32-bit halves and back,
 * opening, sizing, reading and closing. The tests write real files into a scratch folder and
 * compare what comes back at, across and past the end of the data. Single values read past the end
 * are filled up with zero bytes, whereas a block read reports its shorter count and leaves the
 * rest of the buffer alone. An open that fails still gives a file object that can be read, with
 * zeros as the result.
 */
#include "postprocessor/runfiles/BigFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/Bytes.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

// An ASSERT that fails here returns from this helper only, which is why it must be void; the
// calling test runs on.
void WriteFile(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_NE(fd, -1);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

// The low half is the lower 32 bits read as a signed number, so 4294967295 splits into -1 and 0.
// Joining must take it as unsigned again, or that pair would come back as -1. 6442450944 is 2^32 +
// 2^31, which sets just the sign bit of the low half.
TEST(BigFileTest, SplitAndJoinOffsets) {
  struct Case {
    int64_t offset;
    int32_t low, high;
  } cases[] = {
      {0, 0, 0},
      {4294967295LL, -1, 0},
      {4294967296LL, 0, 1},
      {6442450944LL, -2147483647 - 1, 1},
      {8589934597LL, 5, 2},
      {2147483647LL, 2147483647, 0},
  };
  for (const Case& c : cases) {
    SplitOffsetParts parts = SplitOffset(c.offset);
    EXPECT_EQ(parts.low, c.low) << c.offset;
    EXPECT_EQ(parts.high, c.high) << c.offset;
    EXPECT_EQ(JoinOffset(c.low, c.high), c.offset);
  }
}

TEST(BigFileTest, ReadsPastTheEndDeliverZeroBytes) {
  testsupport::ScratchFolder folder;
  const std::string path = folder.File("run.w2p");
  WriteFile(path, std::string("\x11\x22\x33\x44\x55\x66", 6));
  OpenedBigFile opened = OpenBigFile(path);
  ASSERT_TRUE(opened.file.IsOpen());
  EXPECT_EQ(opened.size, 6);
  EXPECT_EQ(ReadLongAt(0, opened.file), 0x44332211);
  EXPECT_EQ(ReadLongAt(4, opened.file), 0x6655);  // two real bytes, two zero bytes
  EXPECT_EQ(ReadLongAt(6, opened.file), 0);
  EXPECT_EQ(ReadLongAt(100, opened.file), 0);
  EXPECT_EQ(ReadSingleAt(6, opened.file), 0.f);

  unsigned char buffer[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  int32_t count = 8;
  // The count goes in as the bytes wanted and comes back as the bytes read: 8 asked for at offset
  // 3 of 6 bytes gives 3. It must therefore be set again before the next call.
  ReadBlockAt(opened.file, 3, count, buffer);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(buffer[0], 0x44);
  EXPECT_EQ(buffer[3], 9);  // beyond the bytes read: as it was

  CloseBigFile(opened.file);
  EXPECT_FALSE(opened.file.IsOpen());
  count = 4;
  ReadBlockAt(opened.file, 0, count, buffer);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(GetBigFileSize(opened.file), 0);
}

TEST(BigFileTest, OpenNeverCreatesAndFailsAsHandleMinusOne) {
  testsupport::ScratchFolder folder;
  // The last path is a directory, which a plain read-only open() on POSIX would accept, so it has
  // to be refused separately.
  for (const std::string& path : {folder.File("missing.w2p"), folder.File("no/such/folder/run.w2p"),
                                  folder.Path()}) {
    OpenedBigFile opened = OpenBigFile(path);
    EXPECT_EQ(opened.file.Handle(), -1) << path;
    EXPECT_EQ(opened.size, 0);
    EXPECT_EQ(ReadLongAt(0, opened.file), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("missing.w2p")));
}

TEST(BigFileTest, IsFileEmptyCreatesNothingAndReadsReadOnlyFiles) {
  testsupport::ScratchFolder folder;
  WriteFile(folder.File("zero.w2p"), "");
  WriteFile(folder.File("data.w2p"), "W2V1");
  WriteFile(folder.File("readonly.w2p"), "W2V1");
  ASSERT_EQ(::chmod(folder.File("readonly.w2p").c_str(), 0444), 0);

  EXPECT_EQ(IsFileEmpty(folder.File("zero.w2p")), 1);
  // A missing file counts as empty too, so a result of 1 does not tell a caller that the file
  // exists.
  EXPECT_EQ(IsFileEmpty(folder.File("missing.w2p")), 1);
  EXPECT_FALSE(std::filesystem::exists(folder.File("missing.w2p")));
  EXPECT_EQ(IsFileEmpty(folder.File("data.w2p")), 0);
  EXPECT_EQ(IsFileEmpty(folder.File("readonly.w2p")), 0);
}

// Offsets beyond 32 bits in a sparse file of more than 6 GB; only a few pages hold data.
TEST(BigFileTest, ReadsLandExactlyAtOffsetsBeyondFourGigabytes) {
  testsupport::ScratchFolder folder;
  const std::string path = folder.File("big.w2p");
  const int64_t length = 6LL * 1024 * 1024 * 1024 + 12345;
  // The first mark's four bytes straddle the 4 GiB boundary, the second has the sign bit set in
  // its low half, and the third is the last whole value. Each holds its own offset modulo 1000003,
  // so a read that lands elsewhere gives another number, or 0 from a hole.
  const int64_t marks[] = {4294967295LL, 6442450944LL, length - 4};
  {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_NE(fd, -1);
    ASSERT_EQ(::ftruncate(fd, length), 0);
    for (int64_t mark : marks) {
      std::string bytes;
      base::AppendI32(bytes, static_cast<int32_t>(mark % 1000003));
      ASSERT_EQ(::pwrite(fd, bytes.data(), 4, mark), 4);
    }
    ::close(fd);
  }
  OpenedBigFile opened = OpenBigFile(path);
  ASSERT_TRUE(opened.file.IsOpen());
  EXPECT_EQ(opened.size, length);
  EXPECT_EQ(ReadLongAt(4294967295LL, opened.file), static_cast<int32_t>(4294967295LL % 1000003));
  EXPECT_EQ(ReadLongAt(6442450944LL, opened.file), static_cast<int32_t>(6442450944LL % 1000003));
  EXPECT_EQ(ReadLongAt(length - 4, opened.file), static_cast<int32_t>((length - 4) % 1000003));
  // The split form addresses the same bytes.
  SplitOffsetParts parts = SplitOffset(6442450944LL);
  EXPECT_EQ(ReadLongAt(JoinOffset(parts.low, parts.high), opened.file),
            static_cast<int32_t>(6442450944LL % 1000003));
  EXPECT_EQ(ReadLongAt(length, opened.file), 0);
}

}  // namespace
}  // namespace vesk
