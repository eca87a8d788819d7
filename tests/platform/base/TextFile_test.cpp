/*
 * Exercises reading and writing files whole and line by line, on real files in a folder that the
 * fixture makes and deletes. Lines may end in LF or CR LF when read and get CR LF when written by
 * WriteLines. A failure comes back in the result with a kind and a message, so the tests assert
 * that the result is false before they look at its error.
 */
#include "platform/base/TextFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() / ("textfile_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::string Path(const char* name) const { return (m_dir / name).string(); }
  std::filesystem::path m_dir;
};

TEST_F(TextFileTest, ReadsLfAndCrLfLines) {
  ASSERT_TRUE(base::WriteBytes(Path("a.txt"), "one\r\ntwo\nthree"));
  auto lines = base::ReadLines(Path("a.txt"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines.value(), (std::vector<std::string>{"one", "two", "three"}));
  ASSERT_TRUE(base::WriteBytes(Path("b.txt"), "x\r\n\r\n"));
  // A line end closes a line and starts no further one: two ends give two lines, the second empty.
  // In the file above, the last line counts although nothing ends it.
  EXPECT_EQ(base::ReadLines(Path("b.txt")).value(), (std::vector<std::string>{"x", ""}));
}

TEST_F(TextFileTest, WritesCrLfAndReportsAMissingFile) {
  ASSERT_TRUE(base::WriteLines(Path("c.txt"), {"a", "b\xB3"}));
  // The byte B3 comes back as it was given, so writing makes no change of encoding.
  EXPECT_EQ(base::ReadBytes(Path("c.txt")).value(), "a\r\nb\xB3\r\n");
  auto missing = base::ReadLines(Path("none.txt"));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, base::FileError::NotFound);
  EXPECT_FALSE(std::filesystem::exists(Path("none.txt")));
}

TEST_F(TextFileTest, AFailedWriteLeavesTheOldFileWhole) {
  ASSERT_TRUE(base::WriteLines(Path("keep.txt"), {"old"}));
  // A full disk, shown by a file-size limit in a child process (root ignores folder permissions).
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // A write past 4096 bytes raises SIGXFSZ, which would kill the child; with the signal ignored
    // the write fails with an error instead. The limit holds for the whole process, which is why a
    // child takes it.
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The exit status brings the outcome to the parent: 0 for the expected WriteFailed, 1 if the
    // write succeeded, 2 for another error. Leaving by _exit keeps the child from running the exit
    // handlers it copied from the test program.
    auto status = base::WriteBytes(Path("keep.txt"), std::string(100000, 'x'));
    ::_exit(status.ok() ? 1 : status.error().kind == base::FileError::WriteFailed ? 0 : 2);
  }
  int wstatus = 0;
  ::waitpid(child, &wstatus, 0);
  // The exit status means something only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(wstatus));
  EXPECT_EQ(WEXITSTATUS(wstatus), 0);
  EXPECT_EQ(base::ReadBytes(Path("keep.txt")).value(), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 1) << "no temporary file left";
}

TEST_F(TextFileTest, WholeFileReadsRefuseFifosAndFilesOverTheirLimit) {
  ASSERT_EQ(::mkfifo(Path("pipe.txt").c_str(), 0600), 0);
  // Without the refusal this read would wait for a writer for ever.
  auto fifo = base::ReadLines(Path("pipe.txt"));
  ASSERT_FALSE(fifo);
  EXPECT_EQ(fifo.error().kind, base::FileError::NotAFile);
  EXPECT_EQ(fifo.error().message, "Not a regular file (a FIFO): " + Path("pipe.txt"));

  // A sparse file just past the default limit takes no disk space to make.
  {
    std::ofstream(Path("big.txt")) << "x";
    std::filesystem::resize_file(Path("big.txt"), static_cast<uintmax_t>(base::kWholeFileLimit) + 1);
  }
  auto big = base::ReadBytes(Path("big.txt"));
  ASSERT_FALSE(big);
  EXPECT_EQ(big.error().kind, base::FileError::TooLarge);
  EXPECT_EQ(big.error().message,
            "File too large to read (over " + std::to_string(base::kWholeFileLimit) + " bytes): " + Path("big.txt"));

  // The short first line shows that the message counts lines from 1 and names the one that is too
  // long.
  ASSERT_TRUE(base::WriteBytes(Path("endless.txt"), "first\r\n" + std::string(base::kLineLimit + 1, 'x')));
  auto endless = base::ReadLines(Path("endless.txt"));
  ASSERT_FALSE(endless);
  EXPECT_EQ(endless.error().kind, base::FileError::TooLarge);
  EXPECT_EQ(endless.error().message, "Line 2 is longer than the " + std::to_string(base::kLineLimit) +
                                         " characters a line may have: " + Path("endless.txt"));

  ASSERT_TRUE(base::WriteBytes(Path("seven.txt"), "a\r\nbc\r\n"));
  // The limit counts line ends too: 3 bytes for the first line and 4 for the second make 7, which
  // a limit of 7 still admits and 6 does not.
  EXPECT_TRUE(base::ReadLines(Path("seven.txt"), 7));
  auto over = base::ReadLines(Path("seven.txt"), 6);
  ASSERT_FALSE(over);
  EXPECT_EQ(over.error().kind, base::FileError::TooLarge);
}

TEST_F(TextFileTest, AnUncommittedWriterLeavesNoTrace) {
  {
    base::LineFileWriter writer(Path("w.txt"));
    writer.Line("x");
  }
  EXPECT_FALSE(std::filesystem::exists(Path("w.txt")));
  EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}

TEST_F(TextFileTest, LinesReadAPieceAtATimeAreTheLinesOfTheWholeFile) {
  // The reader takes the file in pieces of 64 KiB: line ends that straddle a piece's end.
  const std::string filler(65535 - 4, 'a');
  // In the case with CR and LF apart, "abc\n" and the 65531 filler bytes make 65535, so CR is the
  // last byte of the first 65536 and LF the first of the next piece.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"no last line end", "one\r\ntwo\nthree"},
      {"empty lines", "x\r\n\r\n\n"},
      {"CR and LF in two pieces", "abc\n" + filler + "\r\nnext\r\n"},
      {"a line across pieces", std::string(100000, 'b') + "\r\n" + std::string(70000, 'c')},
      {"many short lines", [] {
         std::string b;
         for (int n = 0; n < 50000; ++n) b += std::to_string(n) + " 1.5 -3\r\n";
         return b;
       }()},
      {"a line as long as a line may be", std::string(base::kLineLimit, 'd') + "\r\nlast"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(base::WriteBytes(Path("p.txt"), c.bytes));
    std::vector<std::string> seen;
    EXPECT_TRUE(base::ForEachFileLine(Path("p.txt"), [&](std::string_view line) {
      // A string_view owns no characters, so the line is copied to be compared after the reading
      // has ended.
      seen.emplace_back(line);
      return true;
    })) << c.what;
    EXPECT_EQ(seen, base::ReadLines(Path("p.txt")).value()) << c.what;
  }

  // The visit ends the reading; a missing file and an endless line are errors.
  ASSERT_TRUE(base::WriteBytes(Path("q.txt"), "1\n2\n3\n"));
  int visits = 0;
  // The first visit returns true and the second false, so the third line is never handed over.
  // Ending early this way counts as success.
  EXPECT_TRUE(base::ForEachFileLine(Path("q.txt"), [&](std::string_view) { return ++visits < 2; }));
  EXPECT_EQ(visits, 2);
  const auto missing = base::ForEachFileLine(Path("none.txt"), [](std::string_view) { return true; });
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, base::FileError::NotFound);
  // The first text is one character too long but does end; the second never ends and runs over by
  // more than a whole piece, so the limit must also hold while no line end has been found.
  for (const std::string& endless : {"ok\n" + std::string(base::kLineLimit + 1, 'e') + "\n",
                                     "ok\n" + std::string(base::kLineLimit + 70000, 'e')}) {
    ASSERT_TRUE(base::WriteBytes(Path("r.txt"), endless));
    visits = 0;
    // This visit always asks for more, so only the reader can stop. One visit means that "ok" was
    // handed over and no part of the long line was.
    const auto refused = base::ForEachFileLine(Path("r.txt"), [&](std::string_view) { return ++visits > 0; });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, base::FileError::TooLarge);
    EXPECT_NE(refused.error().message.find("Line 2 "), std::string::npos) << refused.error().message;
    EXPECT_EQ(visits, 1);
  }
}

}  // namespace
