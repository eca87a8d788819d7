// New, Open, Save, Save As and the recent entries, against the states the commands leave.
#include <filesystem>

#include "postprocessor/state.h"
#include "postprocessor/portfolio/RunList.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

// Every test begins with the program started and study.fol open as a one-item portfolio. Answers
// to choosers and message boxes must be queued through modal and prompter before the command is
// called, because the command only returns once its dialogs have closed.
class Commands : public AppTest {
 protected:
  // The order matters: the run is written before the portfolios that refer to it, and vesk.ini
  // before Start, which reads it. A failed ASSERT here makes the framework skip the test body, so
  // no test runs on a portfolio that did not load.
  void SetUp() override {
    AppTest::SetUp();
    runs = scratch->File("runs");
    WriteRun(runs, "res1");
    study = scratch->File("study.fol");
    other = scratch->File("other.fol");
    WritePortfolio(study, runs, "res1");
    WritePortfolio(other, runs, "res1");
    // The first entry is the portfolio that Start opens, which is why the tests find portfolioPath
    // equal to study without opening anything.
    WriteText(dataFolder + "/vesk.ini", {study, "SI", "NOSURFER", "-----"});
    ASSERT_TRUE(Start());
    ASSERT_EQ(vesk::portfolio.itemCount, 1);
  }
  vesk::getfile& Chooser() { return forms->getfile; }
  // The chooser's answers: a file picked by name, a typed name, or Cancel.
  void PickFile(const std::string& name) {
    // The step runs later, when the command shows the chooser, so name is captured by value; a
    // reference to the caller's temporary string would no longer be valid by then.
    modal->Then([this, name](forms::Form&) {
      // A name that is not in the list leaves the selection as it was, and the accept button is
      // still pressed, so a misspelt name shows up in the test's later checks and not here.
      for (int i = 0; i < Chooser().lstfiles.ListCount(); ++i)
        if (Chooser().lstfiles.List(i) == name) Chooser().lstfiles.SetListIndex(i);
      Chooser().Command2.Press();
    });
  }
  void TypeName(const std::string& name) {
    // Typing only suits the chooser in its save mode, where txtname is shown; Open goes through
    // PickFile instead.
    modal->Then([this, name](forms::Form&) {
      Chooser().txtname.Type(name);
      Chooser().Command2.Press();
    });
  }
  void CancelChooser() {
    // Command1 is the chooser's Cancel button and Command2 its accept button.
    modal->Then([this](forms::Form&) { Chooser().Command1.Press(); });
  }
  std::string runs, study, other;
};

TEST_F(Commands, NewAsksAboutChangesAndCancelKeepsEverything) {
  // The flag is set by hand, since nothing was edited; it alone decides whether New asks.
  vesk::portfolio.portfolioChanged = 1;
  prompter->AnswerMessage(base::MsgResult::Cancel);
  Window().NEW_Click();
  EXPECT_EQ(vesk::portfolio.itemCount, 1);
  EXPECT_EQ(vesk::portfolio.portfolioPath, study);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);

  prompter->AnswerMessage(base::MsgResult::No);
  // Two values are planted in window 3 to tell apart what New resets and what it leaves: the
  // difference flag goes back to 0, while the window's place on screen survives.
  vesk::portfolio.window[3].differenceFlag = 1;
  vesk::portfolio.window[3].windowLeft = 777;
  Window().NEW_Click();
  EXPECT_EQ(vesk::portfolio.itemCount, 0);
  EXPECT_EQ(vesk::portfolio.portfolioPath, "");
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 0);
  EXPECT_EQ(Window().Caption(), "New Portfolio");
  EXPECT_EQ(vesk::portfolio.window[3].differenceFlag, 0);
  EXPECT_EQ(vesk::portfolio.window[3].windowLeft, 777) << "placement is kept";
  // The item list still holds one row when itemCount is 0, so its row count is not the number of
  // items.
  EXPECT_EQ(Window().tlstitems.ListCount(), 1);
}

TEST_F(Commands, YesWithTheSaveChooserCancelledStopsNewAndOpen) {
  // Without a path, answering Yes cannot save straight away and has to go through the save
  // chooser, which is the step cancelled here.
  vesk::portfolio.portfolioPath.clear();
  vesk::portfolio.portfolioChanged = 1;
  prompter->AnswerMessage(base::MsgResult::Yes);
  CancelChooser();
  Window().NEW_Click();
  EXPECT_EQ(vesk::portfolio.itemCount, 1) << "the unsaved portfolio is not thrown away";
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);

  prompter->AnswerMessage(base::MsgResult::Yes);
  CancelChooser();
  Window().addopen_Click();
  // The captions add up over both commands, one save chooser from New and one from Open. Had Open
  // gone on after the cancelled save, "Open Portfolio File" would follow as a third entry.
  EXPECT_EQ(modal->shownCaptions, (std::vector<std::string>{"Save Portfolio", "Save Portfolio"}))
      << "Open's own chooser is never shown";
  EXPECT_EQ(vesk::portfolio.itemCount, 1);
}

TEST_F(Commands, OpenLoadsTheChosenFileAndPutsItOnTop) {
  // Both portfolios lie in the scratch folder, so the chooser that starts in study.fol's folder
  // already lists other.fol.
  PickFile("other.fol");
  Window().addopen_Click();
  EXPECT_EQ(modal->shownCaptions, std::vector<std::string>{"Open Portfolio File"});
  EXPECT_EQ(vesk::fileDialog.fileDialogFolder, scratch->Path() + "/") << "starts in the current portfolio's folder";
  EXPECT_EQ(vesk::portfolio.portfolioPath, other);
  EXPECT_EQ(Window().Caption(), "Portfolio: " + other);
  // The count is 1 and not 2 because the portfolio opened at start-up was not pushed. The recent
  // list counts from 1, with the newest entry in slot 1.
  EXPECT_EQ(vesk::recentLists.recentPortfolioCount, 1);
  EXPECT_EQ(vesk::recentLists.recentPortfolios[1], other);
  EXPECT_TRUE(Window().old1.Visible());
  EXPECT_EQ(Window().old1.Caption(), other);

  CancelChooser();
  Window().addopen_Click();
  EXPECT_EQ(vesk::portfolio.portfolioPath, other) << "a cancelled chooser changes nothing";
}

TEST_F(Commands, RecentEntryAsksAboutChangesFirstAndOpensWithoutMove) {
  // Each push goes on top, so after these two other is in slot 1 and study in slot 2; old1 and
  // old2 show them in that order once the menu is refreshed.
  PushRecentPortfolio(vesk::recentLists, study);
  PushRecentPortfolio(vesk::recentLists, other);
  Window().RefreshRecentPortfolioMenu();
  // Only the path is changed, with no load, so that a later change back to study can come only
  // from the recent entry.
  vesk::portfolio.portfolioPath = other;
  vesk::portfolio.portfolioChanged = 1;
  prompter->AnswerMessage(base::MsgResult::Cancel);
  Window().old2.Choose();
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(vesk::portfolio.portfolioPath, other) << "Cancel keeps the changed portfolio";
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);

  prompter->AnswerMessage(base::MsgResult::No);
  Window().old2.Choose();
  EXPECT_EQ(vesk::portfolio.portfolioPath, study);
  // A push would have moved study to slot 1. Because the order stands, old1 still means other in
  // the step below.
  EXPECT_EQ(vesk::recentLists.recentPortfolios[1], other) << "the entry keeps its place";

  vesk::portfolio.portfolioChanged = 0;
  Window().old1.Choose();
  // No answer is queued for this step; the total stays at the two questions asked before it.
  EXPECT_EQ(prompter->messages.size(), 2u) << "an unchanged portfolio is left without a question";
  EXPECT_EQ(vesk::portfolio.portfolioPath, other);
}

TEST_F(Commands, SaveOfANamedPortfolioWritesAndPushes) {
  // The file from SetUp is deleted so that finding it afterwards proves that Save wrote it.
  std::filesystem::remove(study);
  vesk::portfolio.portfolioChanged = 1;
  Window().addsave_Click();
  EXPECT_TRUE(std::filesystem::exists(study));
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 0);
  EXPECT_EQ(vesk::recentLists.recentPortfolios[1], study);
  EXPECT_TRUE(modal->shownNames.empty());
}

TEST_F(Commands, AFailedSaveKeepsTheChangesMarkedAndPushesNothing) {
  // The parent folders do not exist, so the writer cannot create the file.
  vesk::portfolio.portfolioPath = scratch->File("missing/folder/study.fol");
  vesk::portfolio.portfolioChanged = 1;
  Window().addsave_Click();
  ASSERT_EQ(prompter->messages.size(), 1u) << "the writer reports the failure";
  EXPECT_EQ(prompter->messages[0].prompt,
            "Error while writing portfolio file\rDisk may be full or write protected, or filename is invalid");
  EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::Exclamation);
  // With the path emptied, the next Save takes the route of a first save and asks for a name, and
  // does not retry the path that failed.
  EXPECT_EQ(vesk::portfolio.portfolioPath, "") << "the portfolio counts as never saved";
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);
  EXPECT_EQ(vesk::recentLists.recentPortfolioCount, 0);
  EXPECT_FALSE(Window().addline2.Visible());
}

TEST_F(Commands, FirstSaveAsksForANameInTheFirstRunsFolderAndDoesNotPush) {
  vesk::portfolio.portfolioPath.clear();
  vesk::portfolio.portfolioChanged = 1;
  // The name is typed without an extension; the chooser's folder and ".fol" are added, giving
  // runs/fresh.fol.
  TypeName("fresh");
  Window().addsave_Click();
  EXPECT_EQ(modal->shownCaptions, std::vector<std::string>{"Save Portfolio"});
  // A portfolio without a path has no folder of its own to start in, so the folder of the first
  // item's run is used.
  EXPECT_EQ(Chooser().dirbox1.Path(), runs);
  EXPECT_EQ(vesk::portfolio.portfolioPath, runs + "/fresh.fol");
  EXPECT_TRUE(std::filesystem::exists(runs + "/fresh.fol"));
  EXPECT_EQ(Window().Caption(), "Portfolio: " + runs + "/fresh.fol");
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 0);
  // This differs from saving a portfolio that already has a path, which does push it.
  EXPECT_EQ(vesk::recentLists.recentPortfolioCount, 0);
  EXPECT_FALSE(Chooser().txtname.Visible()) << "the chooser is put back in pick mode";

  vesk::portfolio.portfolioPath.clear();
  vesk::portfolio.portfolioChanged = 1;
  CancelChooser();
  Window().addsave_Click();
  EXPECT_EQ(vesk::portfolio.portfolioPath, "");
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);
}

TEST_F(Commands, SaveAndSaveAsDoNothingForAnEmptyPortfolio) {
  // Only the count is cleared and item 1 keeps its old contents, so the commands must go by
  // itemCount. The path is emptied as well, since a Save that went on would then have to show its
  // chooser and be noticed.
  vesk::portfolio.itemCount = 0;
  vesk::portfolio.portfolioPath.clear();
  Window().addsave_Click();
  Window().addsaveas_Click();
  EXPECT_TRUE(modal->shownNames.empty());
}

TEST_F(Commands, SaveAsListsEachDistinctRunOnceAndCancelRestores) {
  using namespace vesk;
  portfolio.itemCount = 4;
  const char* names[] = {"res1", "res2", "res1", "res3"};
  for (int i = 1; i <= 4; ++i) {
    // The first pass copies item 1 onto itself and gives it the name it already has, so the later
    // copies start from an unchanged item.
    portfolio.item[i] = portfolio.item[1];
    portfolio.item[i].itemRunName = names[i - 1];
  }
  portfolio.item[4].itemFolder = scratch->File("elsewhere") + "/";
  modal->Then([this](forms::Form&) {
    frmsaveas& dialog = forms->frmsaveas;
    // List rows count from 0, so row 1 is the second distinct run, res2.
    dialog.lstmodels.SetListIndex(1);
    EXPECT_EQ(dialog.txtname.Text(), "res2");
    dialog.txtname.SetText("renamed");
    dialog.cmdcancel.Press();
  });
  Window().addsaveas_Click();
  frmsaveas& dialog = forms->frmsaveas;
  ASSERT_EQ(dialog.lstmodels.ListCount(), 3);
  EXPECT_EQ(dialog.lstmodels.List(1), runs + "/renamed") << "the entry followed the edit";
  // The four items map to entries 1, 2, 1 and 3: item 3 shares res1 with item 1, and item 4 opens
  // the third entry. These entry numbers count from 1, unlike the list's rows.
  EXPECT_EQ(saveAsBackup.saveAsRunIndex[3], 1) << "items of one run share one entry";
  EXPECT_EQ(saveAsBackup.saveAsRunIndex[4], 3);
  // The edit had reached the list row but must not remain in the items once the dialog is
  // cancelled.
  EXPECT_EQ(portfolio.item[2].itemRunName, "res2") << "Cancel restores the run names";
  EXPECT_EQ(portfolio.portfolioPath, study);
}

TEST_F(Commands, SaveAsOkWritesUnderTheNewNameAndPushes) {
  using namespace vesk;
  portfolio.portfolioChanged = 1;
  const std::string renamed = scratch->File("renamed.fol");
  // The path is changed while the dialog is open, because OK saves to whatever portfolioPath holds
  // when it is pressed.
  modal->Then([this, renamed](forms::Form&) {
    portfolio.portfolioPath = renamed;  // as the file name box leaves it
    forms->frmsaveas.OK.Press();
  });
  Window().addsaveas_Click();
  EXPECT_TRUE(std::filesystem::exists(renamed));
  EXPECT_EQ(portfolio.portfolioChanged, 0);
  EXPECT_EQ(recentLists.recentPortfolios[1], renamed);
  EXPECT_EQ(portfolio.itemCount, 1);
}

TEST_F(Commands, SaveAsOkWithAFailedWriteKeepsThePortfolioInMemory) {
  using namespace vesk;
  portfolio.portfolioChanged = 1;
  modal->Then([this](forms::Form&) {
    portfolio.portfolioPath = scratch->File("missing/folder/renamed.fol");
    forms->frmsaveas.OK.Press();
  });
  Window().addsaveas_Click();
  EXPECT_EQ(prompter->messages.size(), 1u) << "the writer reports the failure";
  EXPECT_EQ(portfolio.itemCount, 1) << "nothing is reloaded over the unsaved portfolio";
  EXPECT_EQ(portfolio.portfolioChanged, 1);
  // The push depends on the write succeeding, so a path that could not be written never becomes a
  // recent entry.
  EXPECT_EQ(recentLists.recentPortfolioCount, 0);
}

}  // namespace
}  // namespace vesktest
