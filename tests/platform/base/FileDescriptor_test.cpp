/*
 * Checks the owning wrapper around a POSIX descriptor: streaming and positioned transfers,
 * gathered writes, opening for reading, and moves. Transfers return a byte count together with an
 * error number, and the tests look at both, since a short count at the end of a file is no error.
 * Files and FIFOs live in a scratch folder made by each test that needs one.
 */
#include "platform/base/FileDescriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ScratchFolder.h"

namespace {

TEST(FileDescriptor, ReadGathersEveryPieceOfAStreamUpToItsEnd) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  base::FileDescriptor reader(ends[0]);
  // A pipe hands over what has been written so far: one read call sees only a piece.
  std::thread writer([fd = ends[1]] {
    // The thread owns the write end, and leaving this scope closes it. That close is what the
    // reader sees as the end of the stream; without it Read would keep waiting, because only 8 of
    // the 16 bytes asked for ever come.
    base::FileDescriptor out(fd);
    for (const char* piece : {"abc", "defg", "h"}) {
      EXPECT_EQ(out.Write(piece, std::char_traits<char>::length(piece)).bytes, std::char_traits<char>::length(piece));
      ::usleep(2000);
    }
  });
  char buffer[16] = {};
  const base::Transfer got = reader.Read(buffer, sizeof buffer);
  writer.join();
  EXPECT_EQ(got.error, 0);
  EXPECT_EQ(std::string(buffer, got.bytes), "abcdefgh");
}

TEST(FileDescriptor, WritesAndReadsAtOffsetsAndReportsErrors) {
  testsupport::ScratchFolder scratch;
  const std::string path = scratch.File("f.bin");
  base::FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_TRUE(fd.IsOpen());
  // Writing 4 bytes at offset 4 of an empty file leaves a gap of 4 zero bytes in front, hence the
  // size of 8.
  EXPECT_EQ(fd.WriteAt(4, "wxyz", 4).bytes, 4u);
  EXPECT_EQ(fd.Size(), 8);
  char buffer[8] = {};
  // Eight bytes are asked for at offset 6 of an 8-byte file, so the last two come back.
  const base::Transfer tail = fd.ReadAt(6, buffer, sizeof buffer);
  EXPECT_EQ(tail.error, 0);  // the end of the file is no error
  EXPECT_EQ(std::string(buffer, tail.bytes), "yz");
  EXPECT_EQ(fd.ReadAt(-1, buffer, 1).error, EINVAL);
  EXPECT_EQ(fd.ReadAt(100, buffer, 1).bytes, 0u);
  EXPECT_EQ(fd.Close(), 0);
  EXPECT_FALSE(fd.IsOpen());
  // After Close the object stays usable and reports EBADF instead of touching a number the system
  // may have given out again.
  EXPECT_EQ(fd.Write("a", 1).error, EBADF);
  EXPECT_EQ(fd.Size(), -1);

  base::FileDescriptor readOnly(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  EXPECT_NE(readOnly.Write("a", 1).error, 0);
}

TEST(FileDescriptor, AGatheredWriteLaysEveryPieceInOrderBeyondTheSystemsPieceLimit) {
  testsupport::ScratchFolder scratch;
  const std::string path = scratch.File("g.bin");
  base::FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_TRUE(fd.IsOpen());
  // More pieces than one call takes, empty ones among them, each of its own length and bytes.
  std::vector<std::string> texts;
  // Lengths cycle from 0 to 6, so every seventh piece is empty. The 2500 pieces hold 7497 bytes,
  // and the changing letters expose a piece that is lost, doubled or out of place.
  for (int i = 0; i < 2500; ++i) texts.push_back(std::string(size_t(i % 7), char('a' + i % 26)));
  std::vector<base::WritePiece> pieces;
  std::string expected;
  for (const std::string& t : texts) {
    // Each piece points into a string in texts without owning it, so texts must stay unchanged
    // until the last write.
    pieces.push_back({t.data(), t.size()});
    expected += t;
  }
  const base::Transfer put = fd.WriteAt(3, pieces);
  EXPECT_EQ(put.error, 0);
  EXPECT_EQ(put.bytes, expected.size());
  // The buffer starts as question marks, so the three zero bytes expected in front must really
  // have come from the gap before offset 3.
  std::string back(expected.size() + 3, '?');
  EXPECT_EQ(fd.ReadAt(0, back.data(), back.size()).bytes, back.size());
  EXPECT_EQ(back, std::string(3, '\0') + expected);
  EXPECT_EQ(fd.WriteAt(-1, pieces).error, EINVAL);
  EXPECT_EQ(fd.WriteAt(0, std::span<const base::WritePiece>{}).bytes, 0u);

  base::FileDescriptor readOnly(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  const base::Transfer refused = readOnly.WriteAt(0, pieces);
  EXPECT_NE(refused.error, 0);
  EXPECT_EQ(refused.bytes, 0u);
}

TEST(FileDescriptor, OpeningForReadingRefusesWhatIsNotARegularFile) {
  testsupport::ScratchFolder scratch;
  const std::string fifo = scratch.File("pipe.w2p");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto opened = base::OpenForReading(fifo);  // returns at once: no writer is waited for
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().kind, base::FileError::NotAFile);
  EXPECT_EQ(opened.error().message, "Not a regular file (a FIFO): " + fifo);
  auto folder = base::OpenForReading(scratch.Path());
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().kind, base::FileError::NotAFile);
  // A missing path is told apart from a path of the wrong kind.
  auto missing = base::OpenForReading(scratch.File("none"));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, base::FileError::NotFound);
  EXPECT_FALSE(base::OpenForReading(scratch.File("none")));  // and still not created
}

TEST(FileDescriptor, MovingHandsOverTheDescriptor) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  base::FileDescriptor a(ends[0]);
  base::FileDescriptor b(std::move(a));
  EXPECT_FALSE(a.IsOpen());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_EQ(b.Get(), ends[0]);
  base::FileDescriptor c(ends[1]);
  c = std::move(b);  // c's own descriptor is closed
  // The number is no longer open in the process, which shows that the assignment closed it and did
  // not merely forget it.
  EXPECT_EQ(::fcntl(ends[1], F_GETFD), -1);
  EXPECT_EQ(c.Get(), ends[0]);
}

}  // namespace
