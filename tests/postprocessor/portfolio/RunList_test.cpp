/*
 * Checks the listing of runs in a folder and the lists of recently used files. The listing tests
 * build real files in scratch folders, scan them and compare the 1-based result arrays with the
 * expected names, kinds and marks. The recent-list tests push names one after another into the
 * same object, so each expectation depends on the pushes before it. The path-shortening test
 * touches no files and passes in its own text-width function.
 */
#include "postprocessor/portfolio/RunList.h"

#include <gtest/gtest.h>

#include <vector>

#include "TempFolder.h"

namespace vesk {
namespace {

struct Listed {
  std::string name;
  double kind;
  int16_t marked;
  bool operator==(const Listed&) const = default;
};

// Turns the parallel arrays into one vector so that a single comparison covers order, count and
// content. Slots run from 1 to runListCount; slot 0 is not used.
std::vector<Listed> Entries(const RunListing& list) {
  std::vector<Listed> entries;
  for (int k = 1; k <= list.runListCount; ++k)
    entries.push_back({list.runListNames[k], list.runListKinds[k], list.runListIsCommandRun[k]});
  return entries;
}

std::ostream& operator<<(std::ostream& out, const Listed& e) {
  return out << e.name << "/" << e.kind << "/" << e.marked;
}

TEST(RunList, ListsCompleteCommandFilesThenNonEmptyPlotFiles) {
  TempFolder runs, program;
  const std::string f1 = runs.Write("files/one.npt", "1"), f3 = runs.Write("files/three.npt", "3"),
                    f4 = runs.Write("files/four.npt", "4"), f5 = runs.Write("files/five.npt", "5");
  program.Write("data/grid.npt", "grid");
  // The same file with backslashes: UPPER.CMD is listed only if the scan accepts either separator
  // in the paths it checks.
  std::string windowsF1 = f1;
  for (char& c : windowsF1)
    if (c == '/') c = '\\';
  const std::string four = f1 + "\r\nany\r\n" + f3 + "\r\n" + f4 + "\r\n";
  runs.Write("a.cmd", four);
  runs.Write("UPPER.CMD", windowsF1 + "\r\nany\r\n" + f3 + "\r\n" + f4 + "\r\n");
  runs.Write("base.old.cmd", four);
  // Three lines are one too few, so this file is not listed. The second line may hold any text,
  // but a first, third, fourth or fifth line has to name an existing file.
  runs.Write("short.cmd", f1 + "\r\nany\r\n" + f3 + "\r\n");
  runs.Write("missing.cmd", f1 + "\r\nany\r\n" + runs.Path("files/none.npt") + "\r\n" + f4 + "\r\n");
  runs.Write("five.cmd", four + f5 + "\r\n");
  runs.Write("badfive.cmd", four + runs.Path("files/none.npt") + "\r\n");
  // The $$$ prefix stands for the program folder, so this resolves to the data/grid.npt written
  // there.
  runs.Write("dollar.cmd", "$$$\\data\\grid.npt\r\nany\r\n" + f3 + "\r\n" + f4 + "\r\n");
  runs.Write("blank.cmd", "");
  runs.Write("b.w2p", "data");
  runs.Write("base.old.w2p", "data");
  runs.Write("RUN.W2P", "data");
  runs.Write("empty.w2p", "");

  RunListing list;
  ListRunsInDirectory(runs.Path(), program.Path(), list);
  // Command files (kind 1) come before plot files (kind 2), with capitals ahead of small letters
  // within each kind. Only the last extension is cut, and base.old appears once per kind. The mark
  // is 1 just for five.cmd, whose fifth line names an existing file.
  const std::vector<Listed> expected = {
      {"UPPER", 1, 0},    {"a", 1, 0},        {"base.old", 1, 0}, {"dollar", 1, 0},
      {"five", 1, 1},     {"RUN", 2, 0},      {"b", 2, 0},        {"base.old", 2, 0},
  };
  EXPECT_EQ(Entries(list), expected);
}

TEST(RunList, AMissingFolderListsNothing) {
  RunListing list;
  // A count left from an earlier scan must be cleared even when the folder cannot be listed.
  list.runListCount = 3;
  ListRunsInDirectory("/nonexistent/runs", "/nonexistent", list);
  EXPECT_EQ(list.runListCount, 0);
}

TEST(RunList, AFullFolderListsTheFirstTwoHundred) {
  TempFolder runs;
  for (int k = 0; k < 210; ++k) runs.Write("r" + std::to_string(1000 + k) + ".w2p", "x");
  RunListing list;
  ListRunsInDirectory(runs.Path(), runs.Path(), list);
  EXPECT_EQ(list.runListCount, 200);
  EXPECT_EQ(list.runListNames[200], "r1199");
}

// After p1 to p11 the ten slots hold p11 down to p2. Pushing p5 again moves it to slot 1 and
// shifts p11 to slot 2, with the count still 10.
TEST(RecentLists, PushesKeepOneCopyAtTheTopAndDropTheOldest) {
  RecentLists lists;
  for (int k = 1; k <= 11; ++k) PushRecentPortfolio(lists, "p" + std::to_string(k));
  EXPECT_EQ(lists.recentPortfolioCount, 10);
  EXPECT_EQ(lists.recentPortfolios[1], "p11");
  EXPECT_EQ(lists.recentPortfolios[10], "p2");
  PushRecentPortfolio(lists, "p5");
  EXPECT_EQ(lists.recentPortfolioCount, 10);
  EXPECT_EQ(lists.recentPortfolios[1], "p5");
  EXPECT_EQ(lists.recentPortfolios[2], "p11");
  int copies = 0;
  for (int i = 1; i <= 10; ++i) copies += lists.recentPortfolios[i] == "p5";
  EXPECT_EQ(copies, 1);

  // A list read from the settings file may hold duplicates; a push removes every copy.
  RecentLists runs;
  runs.recentRunFiles[1] = "x.w2p";
  runs.recentRunFiles[2] = "y.w2p";
  runs.recentRunFiles[3] = "x.w2p";
  runs.recentRunFileCount = 3;
  runs.lastRunFile = "x.w2p";
  PushRecentRunFile(runs);
  EXPECT_EQ(runs.recentRunFileCount, 2);
  EXPECT_EQ(runs.recentRunFiles[1], "x.w2p");
  EXPECT_EQ(runs.recentRunFiles[2], "y.w2p");
  // Sixteen pushes onto a list capped at 15 leave r16 in slot 1 and r2 in slot 15; r1, x.w2p and
  // y.w2p have dropped off.
  for (int k = 1; k <= 16; ++k) {
    runs.lastRunFile = "r" + std::to_string(k);
    PushRecentRunFile(runs);
  }
  EXPECT_EQ(runs.recentRunFileCount, 15);
  EXPECT_EQ(runs.recentRunFiles[15], "r2");
}

TEST(RecentLists, FitPathToRunComboCutsTheFolderFromTheRight) {
  // One twip per character keeps the expected texts easy to read.
  auto width = [](const std::string& text) { return static_cast<double>(text.size()); };
  struct Case {
    std::string path;
    double combo;
    std::string shown;
  };
  const std::string longPath = "D:\\models\\reservoir\\runs\\2004\\base\\base.w2p";
  // The file name is kept whole even if it is too wide: at 10 the result still has 12 characters.
  // At 30 the 43-character path shrinks to 24, losing the end of its folder part. A path without a
  // folder has nothing to cut.
  const Case cases[] = {
      {"C:\\a\\run.w2p", 20, "C:\\a\\run.w2p"},
      {longPath, 30, "D:\\models\\re...\\base.w2p"},
      {longPath, 10, "...\\base.w2p"},
      {"nofolder.w2p", 5, "nofolder.w2p"},
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    FitPathToRunCombo(path, c.combo, width);
    EXPECT_EQ(path, c.shown) << c.path;
  }
}

}  // namespace
}  // namespace vesk
