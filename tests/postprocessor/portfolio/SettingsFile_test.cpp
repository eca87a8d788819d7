/*
 * Checks reading and writing of vesk.ini, the settings file in the data folder. Most tests write
 * exact bytes, read them through ReadSettingsFile and compare the contents, or write contents and
 * compare the resulting bytes. A read has three outcomes: no value when there is no file, contents
 * alone, or contents together with an error. The remaining tests put something unreadable in the
 * file's place, or make a write fail partway, and check that the caller is told.
 */
#include "postprocessor/portfolio/SettingsFile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/base/TextFile.h"
#include "tests/support/CostOf.h"

namespace vesk {
namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  // Uses EXPECT because an ASSERT cannot return from a function with a result; without a value the
  // caller gets default contents and the failure is already recorded.
  SettingsFileContents Read() {
    const std::optional<SettingsFileRead> read = ReadSettingsFile(data.Path(), screen);
    EXPECT_TRUE(read.has_value());
    return read ? read->contents : SettingsFileContents{};
  }

  const ScreenTwips screen{19200, 14400};
  TempFolder data, work;
  // Has to be declared after work, since members are initialised in order and this one writes into
  // that folder. The file must exist because the reader leaves out recent runs whose file is gone.
  const std::string run = work.Write("run.w2p", "x");
};

// Covers the layouts the reader accepts: with or without the FORMSETUP block of left, top, width
// and height, and with units as a word or as two numbers. The word SI also switches kilometres on,
// while the number form sets SI and kilometres separately, so 1 and 0 give SI without kilometres.
// The SURFER word is matched in either case.
TEST_F(SettingsFileTest, ReadsEachFormOfTheSettingsFile) {
  struct Case {
    const char* name;
    std::string text;
    std::string path, units;
    int16_t si, km, surfer;
    std::optional<int32_t> left;  // of the portfolio window; none: it stays where it is
    int recentPortfolios;
    std::vector<std::string> runFiles;
  };
  std::string tenPortfolios;
  for (int k = 1; k <= 10; ++k) tenPortfolios += "p" + std::to_string(k) + ".fol\r\n";
  const std::string gone = work.Path("deleted.w2p");
  // A left edge of 20000 lies beyond the 19200 wide screen, so that placement is dropped while the
  // rest of the file is still used. In the last case the list of portfolios ends at ten without a
  // separator, and the next line is already a run. The later separator, the blank lines and the
  // deleted file are skipped, but the repeated run is kept.
  const Case cases[] = {
      {"placed", "FORMSETUP\r\n 300\r\n 200\r\n 12000\r\n 9000\r\nstudy.fol\r\nSI\r\nNOSURFER\r\n"
                 "a.fol\r\n-----\r\n" + run + "\r\n",
       "study.fol", "SI", 1, 1, 0, 300, 1, {run}},
      {"position off the screen", "FORMSETUP\r\n 20000\r\n 0\r\n 12000\r\n 9000\r\nx.fol\r\n",
       "x.fol", "American", 0, 0, 0, {}, 0, {}},
      {"path first", "D:\\models\\study.fol\r\nAmerican\r\nSURFER\r\n", "D:\\models\\study.fol",
       "American", 0, 0, 1, {}, 0, {}},
      {"unit numbers", "x.fol\r\n 1\r\n 0\r\nsurfer\r\n", "x.fol", "SI", 1, 0, 1, {}, 0, {}},
      {"numbers, not SI", "x.fol\r\n 0\r\n 1\r\n", "x.fol", "American", 0, 1, 0, {}, 0, {}},
      {"ten portfolios, no separator", "x.fol\r\nSI\r\nNOSURFER\r\n" + tenPortfolios + run +
                                            "\r\n-----\r\n\r\n   \r\n" + gone + "\r\n" + run + "\r\n",
       "x.fol", "SI", 1, 1, 0, {}, 10, {run, run}},
  };
  // Declared outside the loop so that the tenth portfolio of the last case can be checked after
  // it.
  SettingsFileContents contents;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.Write("vesk.ini", c.text);
    const std::optional<SettingsFileRead> read = ReadSettingsFile(data.Path(), screen);
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->error.has_value());
    contents = read->contents;
    EXPECT_EQ(contents.portfolioPath, c.path);
    EXPECT_EQ(contents.portfolioUnits, c.units);
    EXPECT_EQ(contents.siUnits, c.si);
    EXPECT_EQ(contents.kmDistances, c.km);
    EXPECT_EQ(contents.surferEnabled, c.surfer);
    EXPECT_EQ(contents.portfolioForm ? std::optional<int32_t>(contents.portfolioForm->left) : std::nullopt,
              c.left);
    EXPECT_EQ(contents.recent.recentPortfolioCount, c.recentPortfolios);
    std::vector<std::string> runFiles;
    for (int i = 1; i <= contents.recent.recentRunFileCount; ++i)
      runFiles.push_back(contents.recent.recentRunFiles[i]);
    EXPECT_EQ(runFiles, c.runFiles);
  }
  EXPECT_EQ(contents.recent.recentPortfolios[10], "p10.fol");
}

// The word "wide" stands where the width is expected. Left and top were read by then, but an
// incomplete placement is not handed out, and the fields after it keep their defaults.
TEST_F(SettingsFileTest, ACorruptFileIsReportedAndKeepsWhatWasRead) {
  data.Write("vesk.ini", "FORMSETUP\r\n 300\r\n 200\r\nwide\r\n");
  const std::optional<SettingsFileRead> read = ReadSettingsFile(data.Path(), screen);
  ASSERT_TRUE(read.has_value());
  ASSERT_TRUE(read->error.has_value());
  EXPECT_EQ(read->error->kind, SettingsFileError::Corrupt);
  EXPECT_EQ(read->error->message, "Error reading vesk.ini file.\rFile may be corrupt.");
  EXPECT_EQ(read->contents.portfolioPath, "");
  EXPECT_EQ(read->contents.portfolioUnits, "American");
  EXPECT_FALSE(read->contents.portfolioForm.has_value());

  // The unit line read before a bad number stays.
  data.Write("vesk.ini", "x.fol\r\n 1\r\nmany\r\n");
  const std::optional<SettingsFileRead> partial = ReadSettingsFile(data.Path(), screen);
  ASSERT_TRUE(partial.has_value() && partial->error.has_value());
  EXPECT_EQ(partial->contents.portfolioPath, "x.fol");
  EXPECT_EQ(partial->contents.siUnits, 1);
}

// Opening a FIFO without a writer can block, and /dev/zero never ends, so the reader has to refuse
// these by file type. An ordinary file whose line has no end is stopped by the line limit instead.
TEST_F(SettingsFileTest, ASettingsFileThatIsNoFileOrOneEndlessLineIsReportedNamingIt) {
  const std::string path = data.Path("vesk.ini");
  const std::string endless = "Line 1 is longer than the " + std::to_string(base::kLineLimit) +
                              " characters a line may have: " + path;
  struct Case {
    const char* what;
    // Returns void because ASSERT_EQ, used in the FIFO case, leaves its function with a plain
    // return.
    std::function<void()> make;
    std::string reason;
  } cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "Not a regular file (a FIFO): " + path},
      {"a device", [&] { std::filesystem::create_symlink("/dev/zero", path); }, "Not a regular file (a device): " + path},
      {"a folder", [&] { std::filesystem::create_directory(path); }, "Not a regular file (a folder): " + path},
      // 255 MB of one line, sparse: no disk space taken.
      {"one endless line",
       [&] {
         std::ofstream(path) << "x";
         std::filesystem::resize_file(path, uintmax_t(255) << 20);
       },
       endless},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left at the path. For the symbolic link this removes the link
    // and not the device behind it.
    std::filesystem::remove_all(path);
    c.make();
    // The read is measured as well as checked: the limits of one CPU second and 64 MB are far
    // below what holding the 255 MB line would take.
    const testsupport::Cost cost = testsupport::CostOf([&] {
      const std::optional<SettingsFileRead> read = ReadSettingsFile(data.Path(), screen);
      return read && read->error && read->error->kind == SettingsFileError::CannotRead &&
             read->error->message == "Error reading vesk.ini file.\r" + c.reason && read->error->where == path &&
             read->contents.portfolioPath.empty();
    });
    EXPECT_TRUE(cost.finished);
    EXPECT_LT(cost.cpuSeconds, 1.0);
    EXPECT_LT(cost.peakBytes, int64_t(64) << 20);
  }
}

TEST_F(SettingsFileTest, NoFileReadsNothingAndTheStartValuesWriteTheDefaultFile) {
  EXPECT_FALSE(ReadSettingsFile(data.Path(), screen).has_value());
  SettingsFileContents contents;
  EXPECT_EQ(contents.portfolioUnits, "American");
  contents.portfolioForm = FormPlacement{4200, 3000, 12000, -5};
  ASSERT_TRUE(WriteSettingsFile(data.Path(), contents));
  // A number that is not negative is written with a leading blank, where -5 has its sign. The
  // empty line is the empty portfolio path, which keeps its place so that the lines after it are
  // not misread.
  EXPECT_EQ(base::ReadBytes(data.Path("vesk.ini")).value(),
            "FORMSETUP\r\n 4200\r\n 3000\r\n 12000\r\n-5\r\n\r\nAmerican\r\nNOSURFER\r\n-----\r\n");
}

TEST_F(SettingsFileTest, TheWrittenFileReadsBackAndKeepsABareNameForTheDataFolder) {
  data.Write("vesk.ini", "FORMSETUP\r\n 300\r\n 200\r\n 12000\r\n 9000\r\nx.fol\r\n 1\r\n 0\r\n"
                         "surfer\r\na.fol\r\nb.fol\r\n-----\r\n" + run + "\r\n");
  SettingsFileContents contents = Read();
  struct Case {
    std::string path, written;
  };
  // Only a portfolio directly in the data folder is shortened to its name; one in a subfolder or
  // elsewhere keeps the full path.
  const Case cases[] = {
      {data.Path() + "/study.fol", "study.fol"},
      {data.Path() + "/sub/study.fol", data.Path() + "/sub/study.fol"},
      {"/elsewhere/study.fol", "/elsewhere/study.fol"},
  };
  for (const Case& c : cases) {
    contents.portfolioPath = c.path;
    ASSERT_TRUE(WriteSettingsFile(data.Path(), contents));
    // Unit numbers and the lower-case surfer from the file read above come back in the word form,
    // and both recent lists are unchanged.
    EXPECT_EQ(base::ReadBytes(data.Path("vesk.ini")).value(),
              "FORMSETUP\r\n 300\r\n 200\r\n 12000\r\n 9000\r\n" + c.written +
                  "\r\nSI\r\nSURFER\r\na.fol\r\nb.fol\r\n-----\r\n" + run + "\r\n");
  }
  // The next start reads kilometres, since the unit line is now "SI".
  contents = Read();
  EXPECT_EQ(contents.kmDistances, 1);
  EXPECT_EQ(contents.portfolioPath, "/elsewhere/study.fol");
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldSettingsFile) {
  data.Write("vesk.ini", "old settings\r\n");
  // The size limit applies to a whole process, so a child takes it on and the test's own files
  // stay unaffected.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Eight bytes are fewer than the default settings need, so the write fails partway. With
    // SIGXFSZ ignored, the failure arrives as a write error instead of ending the child.
    rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WriteSettingsFile(data.Path(), SettingsFileContents{}) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit code to judge. The code is 0 when WriteSettingsFile
  // reported failure and 1 when it claimed success.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write is reported to the caller";
  EXPECT_EQ(base::ReadBytes(data.Path("vesk.ini")).value(), "old settings\r\n");
}

}  // namespace
}  // namespace vesk
