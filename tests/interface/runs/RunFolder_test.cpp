/*
 * Checks what can be found out about a run from the path of its model program or its folder: the
 * control file beside the program, the plot file that vesk.npt names, and the older plot files a
 * new run would overwrite. Each test that needs files fills a folder of its own.
 */
#include "interface/runs/RunFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/interface/TestFolder.h"
#include "tests/interface/VeskFile.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using testing::TestFolder;

std::vector<std::string> Sorted(std::vector<std::string> paths) {
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(FindControlFile, TakesTheNptWhoseNameHoldsConNpt) {
  TestFolder run;
  run.Write("w2_con_old.npt", "");
  run.Write("bth_wb1.npt", "");
  run.Write("w2_ms.exe", "");
  // w2_con_old.npt contains con but not con.npt, so it does not count.
  EXPECT_EQ(FindControlFile(run.File("w2_ms.exe")), "");
  run.Write("W2_CON.NPT", "");
  EXPECT_EQ(FindControlFile(run.File("w2_ms.exe")), run.File("W2_CON.NPT"));
  // No folder part: no folder to look in, not the current one.
  EXPECT_EQ(FindControlFile("w2_ms.exe"), "");
}

TEST(GetRunPlotFile, ReadsTheRunNameBehindTheLabel) {
  TestFolder run;
  run.Write("w2_con.npt", "");
  run.Write("vesk.npt", testing::VeskFile("  Run1  "));
  auto plot = GetRunPlotFile(run.File("w2_ms.exe"));
  ASSERT_TRUE(plot);
  // The blanks around the name are trimmed, and the path is the run folder plus that name, with no
  // extension.
  EXPECT_EQ(plot->path, run.File("Run1"));
  EXPECT_EQ(plot->notice, "");

  // A folder copied from elsewhere may spell it in capitals.
  fs::rename(run.File("vesk.npt"), run.File("VESK.NPT"));
  ASSERT_TRUE(GetRunPlotFile(run.File("w2_ms.exe")));
  EXPECT_EQ(GetRunPlotFile(run.File("w2_ms.exe"))->path, run.File("Run1"));
}

// Three outcomes are kept apart: a missing vesk.npt is a success with a notice for the user, a
// file without the label is a success with nothing in it, and a label with no line after it is an
// error.
TEST(GetRunPlotFile, MissingOrUnlabelledOrCutShortFiles) {
  TestFolder run;
  run.Write("w2_con.npt", "");
  const std::string model = run.File("w2_ms.exe");
  auto missing = GetRunPlotFile(model);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->path, "");
  EXPECT_EQ(missing->notice,
            "Error...  vesk.npt file not found. \r\r" + run.File("vesk.npt") + "\r\rdoes not exist.");

  run.Write("vesk.npt", "VESK CONTROL FILE\r\nOUTPUT        ON\r\n");
  auto unlabelled = GetRunPlotFile(model);
  ASSERT_TRUE(unlabelled);
  EXPECT_EQ(unlabelled->path, "");
  EXPECT_EQ(unlabelled->notice, "");

  run.Write("vesk.npt", "VESK CONTROL FILE\r\nvesk plot file....VESKFN....\r\n");
  auto cut = GetRunPlotFile(model);
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error().kind, ErrInputPastEnd());
}

TEST(FindOldPlotFiles, MatchesTheRunNameAsANameIgnoringCase) {
  TestFolder run;
  for (const char* name : {"run1.w2p", "run1w1.w2p", "RUN1B.W2P", "run2.w2p", "run1.txt", "r*.w2p"}) run.Write(name, "");
  struct Case {
    const char* runName;
    std::vector<std::string> expected;
  };
  // A file matches when its name begins with the run name and ends in .w2p, so an empty run name
  // takes all five such files. Read as a wildcard, r* would match more than the one file, and run?
  // would find run1.w2p.
  const Case cases[] = {
      {"run1", {"RUN1B.W2P", "run1.w2p", "run1w1.w2p"}},
      {"", {"RUN1B.W2P", "r*.w2p", "run1.w2p", "run1w1.w2p", "run2.w2p"}},
      // Wildcards in a run name are letters like any other.
      {"r*", {"r*.w2p"}},
      {"run?", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& name : c.expected) expected.push_back(run.File(name));
    auto found = FindOldPlotFiles(run.Path(), c.runName);
    ASSERT_TRUE(found) << c.runName;
    EXPECT_EQ(Sorted(found.value()), Sorted(expected)) << c.runName;
  }
}

TEST(OldPlotFilesQuestion, NamesEveryFileAndTakesThePluralForMore) {
  EXPECT_EQ(OldPlotFilesQuestion({"/r/run1.w2p"}),
            "Existing VESK plot file:\r\r/r/run1.w2p\r\rwill be overwritten.\r\rContinue?");
  EXPECT_EQ(OldPlotFilesQuestion({"/r/run1.w2p", "/r/run1w1.w2p"}),
            "Existing VESK plot files:\r\r/r/run1.w2p\r\n/r/run1w1.w2p\r\rwill be overwritten.\r\rContinue?");
}

}  // namespace
}  // namespace tez
