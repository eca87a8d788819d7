/*
 * Follows a base run as it becomes a new run folder: the base folder's programs and inputs are
 * listed, cards of an input file are read and replaced, and the remaining files are added under
 * the new run's name. The fixture puts a small base run on disk, and the tests compare bytes,
 * lines and names in a second folder. The new run is called after that folder in lower case, so
 * Run2 gives run2. A rewritten portfolio is also opened with the post-processor's loader, because
 * matching text alone would not show that it still loads.
 */
#include "interface/runs/NewRunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "tests/interface/VeskFile.h"
#include "tests/postprocessor/portfolio/PortfolioTest.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  auto bytes = base::ReadBytes(path);
  return bytes ? bytes.value() : "";
}
void Put(const std::string& path, const std::string& bytes) { ASSERT_TRUE(base::WriteBytes(path, bytes)); }

std::vector<std::string> LinesOf(const std::string& path) {
  auto lines = base::ReadLines(path);
  return lines ? lines.value() : std::vector<std::string>{};
}

// A base run "base1" with two model programs, its control file, vesk.npt, a tributary file that
// names a further file, a pre-processor and two portfolios written by the post-processor's own
// writer: study.fol with an item of base1 and one of run base10 in folder base10; other.fol with
// a base1 item in a window titled "Temperature of BASE1 runs".
class NewRunFolderTest : public vesk::PortfolioTest {
 protected:
  // Names mix capitals and small letters because the copies are expected in lower case, as
  // TTR_Data.csv becomes ttr_data.csv. The name base10 begins with base1, so a rewrite that
  // matched just the start of a name would move its item too.
  void SetUp() override {
    PortfolioTest::SetUp();
    fs::create_directories(Base());
    fs::create_directories(work.Path("base10"));
    Put(Base() + "/W2_MS.EXE", "model program for Windows");
    Put(Base() + "/w2.exe", "model program");
    Put(Base() + "/W2_Con.npt", "GRID         NWB\r\n               1\r\n\r\nTIME CON  TMSTRT\r\n          90.0\r\n");
    Put(Base() + "/vesk.npt", testing::VeskFile("base1"));
    Put(Base() + "/ttr_tr1.npt", "Tributary temperature\r\nTTR_Data.csv\r\n");
    Put(Base() + "/TTR_Data.csv", "1,2\r\n");
    Put(Base() + "/pre.exe", "checker");
    SavePortfolio("study.fol", {{Base() + "/", "Base1"}, {work.Path("base10") + "/", "base10"}}, "Lake study");
    SavePortfolio("other.fol", {{Base() + "/", "base1"}}, "Temperature of BASE1 runs");
  }
  std::string Base() const { return work.Path("base1"); }
  // SetUp does not create this folder; AddRemainingFiles has to make it.
  std::string Output() const { return work.Path("Run2"); }

  // Write saves what lies in memory, so items and window are filled before it. Items count from 1,
  // hence n + 1. Only the count is cleared at the end; the old slots remain until the next call
  // overwrites those it uses.
  void SavePortfolio(const std::string& name, const std::vector<std::pair<std::string, std::string>>& items,
                     const std::string& title) {
    memory.itemCount = static_cast<int16_t>(items.size());
    for (size_t n = 0; n < items.size(); ++n) {
      vesk::PortfolioItem& item = memory.item[n + 1];
      item.itemWindow = 1;
      item.itemFolder = items[n].first;
      item.itemRunName = items[n].second;
      item.itemModelType = vesk::kPlotFileRun;
      item.itemPlotType = vesk::kAnimation;
      item.itemBranch = 1;
      item.itemConstituent = 1;
      item.itemPlotOptions[1] = 1;
    }
    memory.window[1].windowType = vesk::kAnimation;
    memory.window[1].plotTitle = title;
    ASSERT_TRUE(Write(Base() + "/" + name));
    memory.itemCount = 0;
  }
};

TEST_F(NewRunFolderTest, TheRemainingFilesMakeARunNamedAfterItsFolder) {
  ASSERT_TRUE(AddRemainingFiles(Base() + " ", Output() + "/", "w2.exe"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Output())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // ttr_data.csv comes along because ttr_tr1.npt names it. Of the two model programs only the one
  // asked for is copied, so w2_ms.exe is absent, while the pre-processor is carried over without
  // being asked for.
  EXPECT_EQ(names, (std::vector<std::string>{"other.fol", "pre.exe", "study.fol", "ttr_data.csv", "ttr_tr1.npt",
                                             "vesk.npt", "w2.exe", "w2_con.npt"}));
  // vesk.npt names the new run in its tenth line; every other byte is the base run's.
  std::string expected = testing::VeskFile("base1");
  // 13 is the length of the old text with its four blanks; the new text is one character shorter,
  // so the rest of the file moves up by one.
  expected.replace(expected.find("Wb 1    base1"), 13, "Wb 1    run2");
  EXPECT_EQ(Read(Output() + "/vesk.npt"), expected);
  EXPECT_EQ(LinesOf(Output() + "/vesk.npt")[9], "Wb 1    run2");

  // Only the base run's item moves to the new folder; the item of base10 stays.
  const std::vector<std::string> study = LinesOf(Output() + "/study.fol");
  const std::vector<std::string> before = LinesOf(Base() + "/study.fol");
  // The line counts must match before the two files are compared by index. Just two lines may
  // differ, the folder and the run name of the first item, and that item is recognised although it
  // spells its run Base1.
  ASSERT_EQ(study.size(), before.size());
  std::vector<std::string> changed;
  for (size_t i = 0; i < study.size(); ++i) {
    if (study[i] != before[i]) changed.push_back(study[i]);
  }
  EXPECT_EQ(changed, (std::vector<std::string>{"LOCATION OF FILES  :" + Output() + "/", "RUN NAME           :run2"}));
  const std::vector<std::string> other = LinesOf(Output() + "/other.fol");
  // The base name is found in capitals and in the middle of a longer title.
  EXPECT_NE(std::find(other.begin(), other.end(), "PLOT TITLE         :Temperature of run2 runs"), other.end());

  // The post-processor's loader opens the copy with its items in the new folder.
  WriteRun(Output(), "run2");
  WriteRun(work.Path("base10"), "base10");
  const vesk::LoadedPortfolio loaded = Load(Output() + "/study.fol");
  ASSERT_FALSE(loaded.failure.has_value()) << loaded.failure->message;
  ASSERT_EQ(loaded.portfolio.itemCount, 2);
  EXPECT_EQ(loaded.portfolio.item[1].itemFolder, Output() + "/");
  EXPECT_EQ(loaded.portfolio.item[1].itemRunName, "run2");
  EXPECT_EQ(loaded.portfolio.item[2].itemFolder, work.Path("base10") + "/");
  EXPECT_EQ(loaded.portfolio.item[2].itemRunName, "base10");

  // Again: files already there stay, the model program and the portfolios are copied anew.
  Put(Output() + "/w2_con.npt", "changed in step 8\r\n");
  // This time the other program is asked for, and w2_ms.exe finds W2_MS.EXE. Overwriting the
  // control file here would lose the changes made to its cards.
  ASSERT_TRUE(AddRemainingFiles(Base(), Output(), "w2_ms.exe"));
  EXPECT_EQ(Read(Output() + "/w2_con.npt"), "changed in step 8\r\n");
  EXPECT_EQ(Read(Output() + "/w2_ms.exe"), "model program for Windows");
  EXPECT_EQ(LinesOf(Output() + "/vesk.npt")[9], "Wb 1    run2");
}

TEST_F(NewRunFolderTest, StepNineRefusesTheBaseFolderAndReportsAMissingVeskFile) {
  auto same = AddRemainingFiles(Base(), " " + Base(), "w2.exe");
  ASSERT_FALSE(same);
  EXPECT_EQ(same.error().message,
            "Output folder cannot be the base folder!\r\rBase folder = " + Base() + "\r\rOutput Folder = " + Base());
  EXPECT_FALSE(fs::exists(Output()));
  fs::remove(Base() + "/vesk.npt");
  auto noVesk = AddRemainingFiles(Base(), Output(), "w2.exe");
  ASSERT_FALSE(noVesk);
  EXPECT_TRUE(noVesk.error().message.starts_with("Error 53 File not found")) << noVesk.error().message;
  EXPECT_NE(noVesk.error().message.find("\r\rwhile creating run folder.\r\rBase folder = "), std::string::npos);
  // The missing vesk.npt is noticed before the model program is copied, so the failed attempt
  // leaves no program in the new folder.
  EXPECT_FALSE(fs::exists(Output() + "/w2.exe"));
}

TEST_F(NewRunFolderTest, TheListsOfTheBaseFolder) {
  auto listing = ListRunFolder(Base());
  ASSERT_TRUE(listing);
  ASSERT_EQ(listing->executables.size(), 2u);
  // The fields executable and inputFile are indexes of the preselected entries. With both programs
  // present w2.exe is chosen; once it is gone, w2_ms.exe at index 0 is. The pre-processor is not
  // offered as a model program.
  EXPECT_EQ(listing->executables[listing->executable], "w2.exe");
  EXPECT_EQ(listing->inputFiles[listing->inputFile], "w2_con.npt");
  fs::remove(Base() + "/w2.exe");
  listing = ListRunFolder(Base());
  EXPECT_EQ(listing->executables, std::vector<std::string>{"w2_ms.exe"});
  EXPECT_EQ(listing->executable, 0);
  EXPECT_TRUE(ListRunFolder(work.Path("base10"))->executables.empty());
}

TEST_F(NewRunFolderTest, ALinuxRunFolderListsItsModelBuildAndItsInputs) {
  // Only the model programs: no Windows build, a runnable Linux build beside a control file.
  fs::remove(Base() + "/w2.exe");
  fs::remove(Base() + "/W2_MS.EXE");
  auto listing = ListRunFolder(Base());
  ASSERT_TRUE(listing);
  EXPECT_TRUE(listing->executables.empty());
  EXPECT_EQ(listing->executable, -1);
  // An index of -1 means no choice, as for executable above; cast to size_t it would become a huge
  // value, so it is ruled out first.
  ASSERT_GE(listing->inputFile, 0);
  EXPECT_EQ(listing->inputFiles[static_cast<size_t>(listing->inputFile)], "w2_con.npt");

  Put(Base() + "/W2_Linux", "model program for Linux");
  // The execute permission tells the two new files apart: W2_Linux is given it below and gets
  // listed, w2_notes is not.
  Put(Base() + "/w2_notes", "not a program");
  fs::permissions(Base() + "/W2_Linux", fs::perms::owner_exec, fs::perm_options::add);
  listing = ListRunFolder(Base());
  ASSERT_TRUE(listing);
  EXPECT_EQ(listing->executables, std::vector<std::string>{"w2_linux"});
  EXPECT_EQ(listing->executable, 0);

  // Step 9 copies it runnable.
  ASSERT_TRUE(AddRemainingFiles(Base(), Output(), "w2_linux"));
  EXPECT_EQ(Read(Output() + "/w2_linux"), "model program for Linux");
  EXPECT_NE(fs::status(Output() + "/w2_linux").permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(NewRunFolderTest, AChangedCardReplacesEveryBlockOfItsHeaderAndKeepsTheRest) {
  const std::string source = Base() + "/qin_br1.npt";
  Put(source, "Inflow\r\nQIN HEAD\r\n  1 2\r\n  3 4\r\n\r\nOTHER\r\n  5\r\n\r\nQIN HEAD again\r\n  6\r\n");
  const CardHeaders headers = ReadCardHeaders(source, "qin_br1.npt");
  EXPECT_EQ(headers.failure, "");
  // The third line, trimmed, is the first header, and after it come the lines that follow a blank
  // one. This file does not end in a blank line, so there is no failure text.
  EXPECT_EQ(headers.headers, (std::vector<std::string>{"1 2", "OTHER", "QIN HEAD again"}));
  // QIN HEAD matches two blocks by their beginning; the later one is returned, without its closing
  // line end.
  EXPECT_EQ(LoadCard(source, "QIN HEAD").value(), "QIN HEAD again\r\n  6");
  fs::create_directories(Output());
  const std::string target = Output() + "/qin_br1.npt";
  ASSERT_TRUE(WriteModifiedFile(source, target, " QIN HEAD ", "QIN HEAD\r\n  9\r\n  9\r\n  9"));
  // Both matching blocks are replaced, the one with two rows and the one with a single row, and
  // each now has three. The chosen header is trimmed before it is matched.
  EXPECT_EQ(Read(target), "Inflow\r\nQIN HEAD\r\n  9\r\n  9\r\n  9\r\n\r\nOTHER\r\n  5\r\n\r\n"
                          "QIN HEAD\r\n  9\r\n  9\r\n  9\r\n");
  // Refused: no header chosen, and the input file as its own target.
  for (const auto& [to, header] : {std::pair{target, std::string()}, std::pair{source, std::string("OTHER")}}) {
    auto refused = WriteModifiedFile(source, to, header, "x");
    EXPECT_FALSE(refused) << to;
  }
  EXPECT_TRUE(Read(source).starts_with("Inflow\r\nQIN HEAD\r\n  1 2"));
}

TEST_F(NewRunFolderTest, AControlFileEndingInABlankLineKeepsTheHeadersFoundBefore) {
  Put(Base() + "/w2_con.npt", "W2 v4.0\r\n\r\nGRID         NWB\r\n               1\r\n\r\n");
  const CardHeaders headers = ReadCardHeaders(Base() + "/w2_con.npt", "w2_con.npt");
  // The blank last line makes the reader look for one more header and run into the end; GRID,
  // found before that, is still returned beside the failure.
  EXPECT_EQ(headers.headers, std::vector<std::string>{"GRID         NWB"});
  EXPECT_EQ(headers.failure, "Error 62 Input past end of file\r\rloading headers from file: \r\r" + Base() +
                                 "/w2_con.npt\r\rMake sure to remove blank lines from end of a control file");
}

TEST(RewritePortfolioTest, OnlyValuesChangeEvenForAShortBaseName) {
  // The key "X-AXIS TITLE" holds the base name "a"; only the value of a line can change.
  const std::string bytes = "PLOT TITLE         :A title\r\nX-AXIS TITLE       :Flow\n";
  // The title takes the output folder's name in lower case, so B becomes b. The second line ends
  // in a bare line feed and keeps it.
  EXPECT_EQ(RewritePortfolio(bytes, "/runs/a", "/runs/B"), "PLOT TITLE         :b title\r\nX-AXIS TITLE       :Flow\n");
  // A trailing separator on the output folder gives one separator in the folder line.
  EXPECT_EQ(RewritePortfolio("LOCATION OF FILES  :/runs/a/\r\nRUN NAME           :A\r\n", "/runs/a", "/runs/Case B/"),
            "LOCATION OF FILES  :/runs/Case B/\r\nRUN NAME           :case b\r\n");
}

}  // namespace
}  // namespace tez
