#include "postprocessor/portfolio/SettingsFile.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "PortfolioTestState.h"
#include "platform/base/TextFile.h"

namespace vesk {
namespace {

class SettingsFileTest : public PortfolioTest {
 protected:
  void SetUp() override {
    PortfolioTest::SetUp();
    SetScreen(19200, 14400);
    programSettings.portfolioFormLeft = 111;  // where start-up centred the window
    run = work.Write("run.w2p", "x");
  }
  std::string run;
};

TEST_F(SettingsFileTest, ReadsEachFormOfTheSettingsFile) {
  struct Case {
    const char* name;
    std::string text;
    std::string path, units;
    int16_t si, km, surfer;
    int32_t left;  // of the portfolio window afterwards
    int recentPortfolios;
    std::vector<std::string> runFiles;
  };
  std::string tenPortfolios;
  for (int k = 1; k <= 10; ++k) tenPortfolios += "p" + std::to_string(k) + ".fol\r\n";
  const std::string gone = work.Path("deleted.w2p");
  const Case cases[] = {
      {"placed", "FORMSETUP\r\n 300\r\n 200\r\n 12000\r\n 9000\r\nstudy.fol\r\nSI\r\nNOSURFER\r\n"
                 "a.fol\r\n-----\r\n" + run + "\r\n",
       "study.fol", "SI", 1, 1, 0, 300, 1, {run}},
      {"position off the screen", "FORMSETUP\r\n 20000\r\n 0\r\n 12000\r\n 9000\r\nx.fol\r\n",
       "x.fol", "American", 0, 0, 0, 111, 0, {}},
      {"path first", "D:\\models\\study.fol\r\nAmerican\r\nSURFER\r\n", "D:\\models\\study.fol",
       "American", 0, 0, 1, 111, 0, {}},
      {"unit numbers", "x.fol\r\n 1\r\n 0\r\nsurfer\r\n", "x.fol", "SI", 1, 0, 1, 111, 0, {}},
      {"numbers, not SI", "x.fol\r\n 0\r\n 1\r\n", "x.fol", "American", 0, 1, 0, 111, 0, {}},
      {"ten portfolios, no separator", "x.fol\r\nSI\r\nNOSURFER\r\n" + tenPortfolios + run +
                                            "\r\n-----\r\n\r\n   \r\n" + gone + "\r\n" + run + "\r\n",
       "x.fol", "SI", 1, 1, 0, 111, 10, {run, run}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.Write("vesk.ini", c.text);
    programSettings.portfolioFormLeft = 111;
    prompter.messages.clear();
    EXPECT_TRUE(ReadSettingsFile());
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(portfolio.portfolioPath, c.path);
    EXPECT_EQ(portfolio.portfolioUnits, c.units);
    EXPECT_EQ(programSettings.siUnits, c.si);
    EXPECT_EQ(programSettings.kmDistances, c.km);
    EXPECT_EQ(programSettings.surferEnabled, c.surfer);
    EXPECT_EQ(programSettings.portfolioFormLeft, c.left);
    EXPECT_EQ(recentLists.recentPortfolioCount, c.recentPortfolios);
    std::vector<std::string> runFiles;
    for (int i = 1; i <= recentLists.recentRunFileCount; ++i)
      runFiles.push_back(recentLists.recentRunFiles[i]);
    EXPECT_EQ(runFiles, c.runFiles);
  }
  EXPECT_EQ(recentLists.recentPortfolios[10], "p10.fol");
}

TEST_F(SettingsFileTest, ACorruptFileIsReportedAndKeepsWhatWasRead) {
  data.Write("vesk.ini", "FORMSETUP\r\n 300\r\n 200\r\nwide\r\n");
  EXPECT_TRUE(ReadSettingsFile());
  ASSERT_EQ(Messages(), std::vector<std::string>{"Error reading vesk.ini file.\rFile may be corrupt."});
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(portfolio.portfolioPath, "");
  EXPECT_EQ(portfolio.portfolioUnits, "American");
  EXPECT_EQ(programSettings.portfolioFormLeft, 111);
}

TEST_F(SettingsFileTest, NoFileKeepsTheStartValuesAndWritesTheDefaultFile) {
  portfolio.portfolioUnits = "SI";
  EXPECT_FALSE(ReadSettingsFile());
  EXPECT_EQ(portfolio.portfolioUnits, "American");
  programSettings.portfolioFormLeft = 4200;
  programSettings.portfolioFormTop = 3000;
  programSettings.portfolioFormWidth = 12000;
  programSettings.portfolioFormHeight = -5;
  ASSERT_TRUE(WriteSettingsFile());
  EXPECT_EQ(base::ReadBytes(data.Path("vesk.ini")).value(),
            "FORMSETUP\r\n 4200\r\n 3000\r\n 12000\r\n-5\r\n\r\nAmerican\r\nNOSURFER\r\n-----\r\n");
}

TEST_F(SettingsFileTest, TheWrittenFileReadsBackAndKeepsABareNameForTheDataFolder) {
  data.Write("vesk.ini", "FORMSETUP\r\n 300\r\n 200\r\n 12000\r\n 9000\r\nx.fol\r\n 1\r\n 0\r\n"
                         "surfer\r\na.fol\r\nb.fol\r\n-----\r\n" + run + "\r\n");
  ASSERT_TRUE(ReadSettingsFile());
  struct Case {
    std::string path, written;
  };
  const Case cases[] = {
      {data.Path() + "/study.fol", "study.fol"},
      {data.Path() + "/sub/study.fol", data.Path() + "/sub/study.fol"},
      {"/elsewhere/study.fol", "/elsewhere/study.fol"},
  };
  for (const Case& c : cases) {
    portfolio.portfolioPath = c.path;
    ASSERT_TRUE(WriteSettingsFile());
    EXPECT_EQ(base::ReadBytes(data.Path("vesk.ini")).value(),
              "FORMSETUP\r\n 300\r\n 200\r\n 12000\r\n 9000\r\n" + c.written +
                  "\r\nSI\r\nSURFER\r\na.fol\r\nb.fol\r\n-----\r\n" + run + "\r\n");
  }
  // The next start reads kilometres, since the unit line is now "SI".
  ASSERT_TRUE(ReadSettingsFile());
  EXPECT_EQ(programSettings.kmDistances, 1);
  EXPECT_EQ(portfolio.portfolioPath, "/elsewhere/study.fol");
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldSettingsFile) {
  data.Write("vesk.ini", "old settings\r\n");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WriteSettingsFile() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write is reported to the caller";
  EXPECT_EQ(base::ReadBytes(data.Path("vesk.ini")).value(), "old settings\r\n");
}

}  // namespace
}  // namespace vesk
