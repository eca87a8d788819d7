/*
 * Drives the zone criteria command of the plot editor: it opens the criteria dialog for the
 * selected window, and what is chosen there goes back into that window's settings. The fixture
 * prepares a run and selects Zone Volume in window 2. A test then changes the settings, queues a
 * step with WhileShown and starts the command. The queueing must come first, because the step runs
 * while the dialog is up.
 */
#include "postprocessor/editor/ZoneCriteriaCommand.h"

#include "postprocessor/app/ProgramForms.h"
#include "tests/postprocessor/editor/EditorFixture.h"

namespace vesk {
namespace {

class ZoneCriteriaCommandTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    testsupport::PlotFileLayout run = VolumeRun();
    run.segments = 7;
    // The branch covers segments 2 to 5. Each is 1000 long, which puts the edges at 0, 1, 2, 3 and
    // 4 in the dialog's lists.
    run.upstreamSegments = {2};
    run.downstreamSegments = {5};
    run.segmentLengths.assign(7, 1000.f);
    StartEditor(run);
    Choose(kZoneVolume);
    ClickWindow(2);
  }
  PlotWindowSettings& Settings() { return portfolio.window[2]; }
  // The step that answers "Set Criteria" while it is shown.
  void WhileShown(std::function<void(dialogs::frmcriteria&)> step) {
    // The cast to a reference throws if some other form is shown, so a wrong dialog cannot pass
    // unnoticed.
    modal->Then([step](forms::Form& form) { step(dynamic_cast<dialogs::frmcriteria&>(form)); });
  }
};

TEST_F(ZoneCriteriaCommandTest, LimitListsOfTheChosenBranch) {
  Settings().zoneDownstreamSegment = 0;  // outside the branch: the whole branch is taken
  Settings().zoneUpstreamSegment = 0;
  Settings().criteriaConstituent1 = 1;  // Tracer, which the run offers
  Settings().cellMarkingFlag = 1;
  WhileShown([](dialogs::frmcriteria& dialog) {
    EXPECT_TRUE(dialog.lstrmi1.Visible() && dialog.lstrmi2.Visible());
    EXPECT_EQ(Entries(dialog.lstrmi1), (std::vector<std::string>{"0.", "1.", "2.", "3."}));
    EXPECT_EQ(Entries(dialog.lstrmi2), (std::vector<std::string>{"1.", "2.", "3.", "US Boundary"}));
    // Entry i of either list stands for segment i + 2. Indexes 0 and 3 are therefore segments 2
    // and 5, the whole branch.
    EXPECT_EQ(dialog.lstrmi1.ListIndex(), 0);
    EXPECT_EQ(dialog.lstrmi2.ListIndex(), 3);
    // Index 1 is "1." in the first list and "2." in the second, the two edges of segment 3. Both
    // stored limits are thus 3.
    dialog.SetDownstreamIndex(1);
    dialog.SetUpstreamIndex(1);
    CriteriaCancelClick(dialog);  // the limits are stored by OK and Cancel alike
  });
  ZoneCriteriaClick(f().EditorWindow());
  EXPECT_EQ(modal->shownCaptions, std::vector<std::string>{"Set Criteria"});
  EXPECT_EQ(Settings().zoneDownstreamSegment, 3);
  EXPECT_EQ(Settings().zoneUpstreamSegment, 3);
  EXPECT_EQ(programFlags.currentWindow, 2);
  EXPECT_EQ(Settings().cellMarkingFlag, 1) << "Cancel from the editor leaves zone marking alone";
  EXPECT_EQ(portfolio.portfolioChanged, 1);
  EXPECT_EQ(programFlags.ignoreEvents, 0);
}

TEST_F(ZoneCriteriaCommandTest, DefaultLegendIsRebuiltAndStoredCriteriaKept) {
  // Criterion 2 is stored beforehand, with DO between 5 and 8, and criterion 1 is added in the
  // dialog. The rebuilt legend must list both, in the order of their numbers.
  Settings().criteriaConstituent2 = 12;
  Settings().criteriaLowerBound2 = 5;
  Settings().criteriaUpperBound2 = 8;
  Settings().criteriaDefaultLegend = 1;
  Settings().zoneDownstreamSegment = 3;
  Settings().zoneUpstreamSegment = 4;
  WhileShown([](dialogs::frmcriteria& dialog) {
    // The reverse mapping of the limits: stored segments 3 and 4 select entries 1 and 2.
    EXPECT_EQ(dialog.lstrmi1.ListIndex(), 1);
    EXPECT_EQ(dialog.lstrmi2.ListIndex(), 2);
    EXPECT_TRUE(dialog.CriterionChecked(2));
    EXPECT_EQ(dialog.lstconst.ListCount(), 6);  // three constituents, then 22 to 24
    dialog.SetListIndex(1, 0);                  // criterion 1 on Tracer, 0 to 100
    CriteriaOkClick(dialog);
  });
  ZoneCriteriaClick(f().EditorWindow());
  EXPECT_EQ(Settings().criteriaLegend, "Zone:0<Tracer<100,5<DO<8");
  EXPECT_EQ(Settings().criteriaConstituent1, 1);
  EXPECT_EQ(Settings().zoneUpstreamSegment, 4);
}

}  // namespace
}  // namespace vesk
