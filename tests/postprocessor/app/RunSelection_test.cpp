// Choosing a folder, a run and a recent run file in the portfolio window's run panel, and the
// constituent lists built for a run.
#include <filesystem>

#include "postprocessor/state.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

// The tests drive the run panel through its controls: setting a folder or a list row fires the
// same handlers as a user's choice. The results are read from the shared run list, recent lists
// and the item in the edit slot.
class RunChoice : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(Start());
    // The runs are written after Start, which does no harm because a folder is listed only when a
    // test chooses it.
    folder = scratch->File("runs");
    WriteRun(folder, "Lake");
    WriteRun(folder, "other");
    std::filesystem::create_directories(scratch->File("empty"));
  }
  std::string folder;
};

TEST_F(RunChoice, AFolderListsItsRunsAndAChosenRunFillsTheEditor) {
  vesk::frmadd& f = Window();
  f.dirbox1.SetPath(folder);
  ASSERT_EQ(f.lstadd.ListCount(), 2);
  EXPECT_EQ(f.lstadd.ListIndex(), -1);
  EXPECT_FALSE(f.lstrivermile.Visible()) << "a new listing hides the run's fields";

  // Choosing the row reads the run into the edit slot and fills the constituent and location lists
  // from it.
  f.lstadd.SetListIndex(0);
  EXPECT_EQ(vesk::runList.currentRunName, "Lake");
  EXPECT_EQ(vesk::recentLists.recentRunFiles[1], folder + "/Lake.w2p");
  EXPECT_TRUE(f.oldrunlist.Visible());
  EXPECT_EQ(vesk::portfolio.item[vesk::kEditSlot].itemRunName, "Lake");
  // Constituents 1 and 12 of the run, then temperature and the two velocities.
  ASSERT_EQ(f.lstconst.ListCount(), 5);
  const auto& codes = vesk::constituentList.constituentListCodes;
  // The codes count from 1 and the list rows from 0, so row k belongs to codes[k + 1].
  EXPECT_EQ(codes[1], 1);
  EXPECT_EQ(codes[2], 12);
  EXPECT_EQ(codes[5], 24);
  EXPECT_EQ(f.lstconst.ListIndex(), 0);
  EXPECT_EQ(vesk::portfolio.item[vesk::kEditSlot].itemConstituent, 1);
  // One location per segment of branch 1 (2..7), and no branch list for one branch.
  EXPECT_EQ(f.lstrivermile.ListCount(), 6);
  EXPECT_FALSE(f.combranch.Visible());
  EXPECT_EQ(f.DTEXT.Text(), "0");
  EXPECT_EQ(f.TTEXT.Text(), " 1");

  f.dirbox1.SetPath(scratch->File("empty"));
  EXPECT_EQ(f.lstadd.ListCount(), 0);
  EXPECT_EQ(vesk::runList.currentRunName, "") << "a new listing forgets the chosen run";
}

TEST_F(RunChoice, ARecentRunFileGoesToItsFolderAndChoosesTheRunIgnoringCase) {
  // Only the run's name differs in case, not the folder. The name stored afterwards is the one
  // found in the listing, "Lake".
  vesk::recentLists.recentRunFiles[1] = folder + "/LAKE.w2p";
  vesk::recentLists.recentRunFileCount = 1;
  Window().RefreshRecentRunList();
  Window().oldrunlist.SetListIndex(0);
  EXPECT_EQ(Window().dirbox1.Path(), folder);
  EXPECT_EQ(Window().lstadd.ListIndex(), 0);
  EXPECT_EQ(vesk::runList.currentRunName, "Lake");
  EXPECT_EQ(Window().oldrunlist.ListIndex(), -1) << "the combo's choice is cleared";
}

TEST_F(RunChoice, ConstituentListsByModeAndFileVariant) {
  using namespace vesk;
  // The header of slot 5 is filled by hand so that no run file is needed; runTimes[5] is set to
  // match the three codes below.
  RunHeader& header = runs.runHeader[5];
  header.runTimes[5] = 3;
  header.constituentCode[1] = 1;
  header.constituentCode[2] = 2;
  header.constituentCode[3] = 12;
  struct Case {
    int16_t variant;
    int mode;
    std::vector<int16_t> codes;
  } cases[] = {
      {1, 1, {1, 2, 12, 22, 23, 24}},
      {1, 2, {1, 2, 12, 22}},
      {1, 3, {1, 2, 12, 22, 23, 24, 25}},
      {2, 1, {1, 2, 12, 22}},
      {2, 3, {1, 2, 12, 22, 25}},
  };
  // The run's own codes come first and the derived ones follow. For variant 1, mode 1 adds 22, 23
  // and 24, mode 2 only 22, and mode 3 all of these and 25. Variant 2 has no 23 or 24 in either
  // mode tried.
  for (const Case& c : cases) {
    portfolio.item[5].itemFileVariant = c.variant;
    Window().FillRunConstituentList(5, c.mode);
    ASSERT_EQ(Window().lstconst.ListCount(), static_cast<int>(c.codes.size())) << c.variant << "/" << c.mode;
    for (size_t k = 0; k < c.codes.size(); ++k) EXPECT_EQ(constituentList.constituentListCodes[k + 1], c.codes[k]);
    EXPECT_EQ(Window().lstconst.ListIndex(), -1) << "nothing is selected";
  }
  // This reads the list left by the last case, variant 2 in mode 3, where row 4 is code 25. A case
  // added after it would change what is checked here.
  EXPECT_EQ(Window().lstconst.List(4), "Elevation\tft") << "variant 2's own elevation entry";
  EXPECT_EQ(Window().lstconst.List(0), builtInTables.constituents.w2ConstListText[1]);
}

TEST_F(RunChoice, AConstituentClickStoresItsCodeAndResetsTheWindowsDefaults) {
  using namespace vesk;
  RunHeader& header = runs.runHeader[kEditSlot];
  header.runTimes[5] = 3;
  header.constituentCode[1] = 1;
  header.constituentCode[2] = 2;
  header.constituentCode[3] = 12;
  portfolio.item[kEditSlot].itemModelType = kPlotFileRun;
  // Mode 3 lists 1, 2, 12, 22 and so on, so row 3 used below is code 22 at position 4.
  Window().FillRunConstituentList(kEditSlot, 3);
  Window().optprofile.SetValue(true);
  // The option buttons count from 0, so button 1 selects window 2, the window whose defaults the
  // click resets.
  Window().Optwindow[1]->SetValue(true);
  // The scale flag and the plot button are set opposite to what the click should leave, so that
  // its effect can be seen.
  portfolio.window[2].xScaleDefault = 0;
  Window().cmdgoplot.SetEnabled(true);

  Window().lstconst.SetListIndex(3);
  EXPECT_EQ(portfolio.item[kEditSlot].itemConstituent, 22);
  EXPECT_EQ(portfolio.item[kEditSlot].itemConstituentPosition, 4);
  EXPECT_EQ(portfolio.window[2].xScaleDefault, 1);
  EXPECT_FALSE(Window().cmdgoplot.Enabled());

  Window().cmdgoplot.SetEnabled(true);
  // With events muted the row still changes, but the handler must neither store code 1 nor disable
  // the button.
  programFlags.ignoreEvents = 1;
  Window().lstconst.SetListIndex(0);
  programFlags.ignoreEvents = 0;
  EXPECT_EQ(portfolio.item[kEditSlot].itemConstituent, 22) << "muted: nothing changes";
  EXPECT_TRUE(Window().cmdgoplot.Enabled());
}

}  // namespace
}  // namespace vesktest
