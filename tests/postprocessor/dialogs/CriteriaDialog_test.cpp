/*
 * Runs the criteria dialog's functions against a real form, with the run, window and flags held in
 * global state. FillCriteriaLists turns a run slot into list entries, then FillCriteriaControls
 * selects among those entries from the window's stored criteria, so the lists must be filled
 * first. Later edits go through the form's handlers, which write the criteria and legend back to
 * the window either at once or on OK, depending on the default legend box. Tests that play the
 * user set ignoreEvents to 0 before touching a control.
 */
#include "postprocessor/dialogs/CriteriaDialog.h"

#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/dialogs/frmcriteria.h"
#include "postprocessor/portfolio/BuiltInTables.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

constexpr int16_t kTracer = 1, kSuspendedSolids = 2, kOxygen = 12;

class CriteriaDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    BuildBuiltInTables(builtInTables, "");
    // The handlers receive only the form, so the window they store into comes from this shared
    // value. It must match Window() and the 2 passed to FillCriteriaControls.
    programFlags.currentWindow = 2;
    // The run in slot 61 offers Tracer, Susp. solids and dissolved oxygen.
    RunHeader& run = runs.runHeader[kEditSlot];
    // Constituent codes are stored from index 1, so a count of 3 covers slots 1 to 3.
    run.runTimes[kConstituentCountColumn] = 3;
    run.constituentCode[1] = kTracer;
    run.constituentCode[2] = kSuspendedSolids;
    run.constituentCode[3] = kOxygen;
    portfolio.item[kEditSlot].itemFileVariant = 1;
  }
  PlotWindowSettings& Window() { return portfolio.window[2]; }
  // The form is a member: the application must exist before it.
  bool application = (forms::EnsureApplication(), true);
  // GoogleTest builds the fixture before calling SetUp, so the form's constructor runs before the
  // state is reset and must not depend on the tables built there.
  dialogs::frmcriteria form;
};

TEST_F(CriteriaDialogTest, ListsHoldTheRunsConstituentsThenDerivedCodes) {
  FillCriteriaLists(form, kEditSlot);
  // Three constituents of the run plus the derived codes 22, 23 and 24 make six. List positions
  // count from 0 but criteriaConstituentCodes from 1, so List(5) belongs to code slot 6.
  ASSERT_EQ(form.lstconst.ListCount(), 6);
  EXPECT_EQ(form.lstconst3.ListCount(), 6);
  EXPECT_EQ(form.lstconst.List(0), builtInTables.constituents.w2ConstListText[kTracer]);
  EXPECT_EQ(form.lstconst2.List(5), builtInTables.constituents.w2ConstListText[24]);
  const int16_t codes[] = {kTracer, kSuspendedSolids, kOxygen, 22, 23, 24};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(form.criteriaConstituentCodes[k], codes[k - 1]);

  portfolio.item[kEditSlot].itemFileVariant = 2;  // "DRV1": temperature alone
  // Refilling the same form must replace the old entries: three constituents and one derived code
  // give 4, where appending would give 10.
  FillCriteriaLists(form, kEditSlot);
  EXPECT_EQ(form.lstconst.ListCount(), 4);
  EXPECT_EQ(form.criteriaEntryCount, 4);
}

TEST_F(CriteriaDialogTest, CriteriaTextsOfTheItemListAndTheDefaultLegend) {
  PlotWindowSettings& s = Window();
  s.criteriaConstituent1 = kTracer;
  s.criteriaLowerBound1 = 10;
  s.criteriaUpperBound1 = 20;
  s.criteriaConstituent3 = kSuspendedSolids;
  s.criteriaLowerBound3 = 0.5f;
  s.criteriaUpperBound3 = 6;
  // Criterion 2 has code 0, so it is left out together with its comma.
  EXPECT_EQ(FormatCriteriaText(2), "10<Tracer<20,0.5<Susp. solids<6");
  // Bounds in the text keep six significant digits, so 12.34567 becomes 12.3457.
  s.criteriaUpperBound1 = 12.34567f;
  s.criteriaLowerBound1 = 3;
  EXPECT_EQ(FormatCriteriaText(2), "3<Tracer<12.3457,0.5<Susp. solids<6");
  // Code 0 alone switches a criterion off; the bounds still hold numbers here and are ignored.
  s.criteriaConstituent1 = s.criteriaConstituent3 = 0;
  EXPECT_EQ(FormatCriteriaText(2), "");

  // Opened with criteria 1 and 3 on and the default legend on, the legend is rebuilt at once.
  s.criteriaConstituent1 = kTracer;
  s.criteriaLowerBound1 = 10;
  s.criteriaUpperBound1 = 20;
  s.criteriaConstituent3 = kSuspendedSolids;
  s.criteriaDefaultLegend = 1;
  FillCriteriaLists(form, kEditSlot);
  FillCriteriaControls(form, 2, true);
  EXPECT_TRUE(form.CriterionChecked(1));
  EXPECT_FALSE(form.CriterionChecked(2));
  // Suspended solids is the run's second constituent, hence index 1 in a list counted from 0.
  EXPECT_EQ(form.ListIndex(3), 1);
  EXPECT_EQ(form.MinimumText(3), "0.5");
  // The boxes format numbers differently from the legend: 20 shows as "20." here but as "20" in
  // the text below.
  EXPECT_EQ(form.MaximumText(1), "20.");
  EXPECT_EQ(s.criteriaLegend, "Zone:10<Tracer<20,0.5<Susp. solids<6");
  EXPECT_EQ(form.LegendText(), s.criteriaLegend);
  EXPECT_TRUE(form.txtlegend.Locked());
}

TEST_F(CriteriaDialogTest, NoCriterionLeavesZoneAndEndsCellMarking) {
  PlotWindowSettings& s = Window();
  // Starts at 1 so that the 0 expected below can only come from filling the controls.
  s.cellMarkingFlag = 1;
  s.criteriaDefaultLegend = 1;
  FillCriteriaLists(form, kEditSlot);
  FillCriteriaControls(form, 2, true);
  EXPECT_EQ(s.criteriaLegend, "Zone");
  EXPECT_EQ(s.cellMarkingFlag, 0);
}

TEST_F(CriteriaDialogTest, CriterionTheRunLacksIsDroppedEvenOnCancel) {
  PlotWindowSettings& s = Window();
  // Code 7 has no list entry to select, so filling the controls already clears the stored code.
  // Cancel has no older value to bring back.
  s.criteriaConstituent1 = 7;  // not in the run
  s.criteriaDefaultLegend = 0;
  FillCriteriaLists(form, kEditSlot);
  FillCriteriaControls(form, 2, true);
  programFlags.ignoreEvents = 0;
  CriteriaCancelClick(form);
  EXPECT_FALSE(form.CriterionChecked(1) || form.CriterionChecked(2) || form.CriterionChecked(3));
  EXPECT_EQ(s.criteriaConstituent1, 0);
}

TEST_F(CriteriaDialogTest, CheckingACriterionSelectsTheFirstEntry) {
  FillCriteriaLists(form, kEditSlot);
  FillCriteriaControls(form, 2, false);
  programFlags.ignoreEvents = 0;
  form.SetCriterionChecked(2, true);
  EXPECT_EQ(form.ListIndex(2), 0);
  form.SetCriterionChecked(2, false);
  EXPECT_EQ(form.ListIndex(2), -1);
  form.SetListIndex(3, 2);  // choosing from a list checks its box
  EXPECT_TRUE(form.CriterionChecked(3));
}

TEST_F(CriteriaDialogTest, CancelKeepsCriteriaOnlyWhileTheDefaultLegendIsOff) {
  PlotWindowSettings& s = Window();
  s.criteriaDefaultLegend = 0;
  FillCriteriaLists(form, kEditSlot);
  FillCriteriaControls(form, 2, true);
  programFlags.ignoreEvents = 0;
  // Index 2 is the third entry, oxygen. With the default legend off, the choice and the bound stay
  // in the controls, so the window still holds 0 after Cancel.
  form.SetListIndex(1, 2);
  form.SetMinimumText(1, "4");
  CriteriaCancelClick(form);
  EXPECT_EQ(s.criteriaConstituent1, 0);
  EXPECT_EQ(s.criteriaLowerBound1, 0);

  form.SetDefaultLegendChecked(true);  // stores at once from now on
  form.SetMinimumText(1, "4.5");
  // Cancel did not reset the controls earlier, so the oxygen chosen above is still selected and
  // gets stored along with 4.5, and this second Cancel does not take it back.
  CriteriaCancelClick(form);
  EXPECT_EQ(s.criteriaConstituent1, kOxygen);
  EXPECT_EQ(s.criteriaLowerBound1, 4.5f);
  EXPECT_EQ(s.criteriaDefaultLegend, 1);

  CriteriaOkClick(form);
  // With the box off again, the edits below reach the window only through the OK that follows.
  form.SetDefaultLegendChecked(false);
  form.SetListIndex(1, -1);
  form.SetMaximumText(2, "abc");
  CriteriaOkClick(form);
  EXPECT_EQ(s.criteriaConstituent1, 0);
  EXPECT_EQ(s.criteriaUpperBound2, 0);  // not a number reads as 0
}

TEST_F(CriteriaDialogTest, BlankLegendBecomesDots) {
  FillCriteriaLists(form, kEditSlot);
  FillCriteriaControls(form, 2, true);
  programFlags.ignoreEvents = 0;
  form.SetLegendText("   ");
  EXPECT_EQ(form.LegendText(), "...");
  EXPECT_EQ(Window().criteriaLegend, "...");
}

TEST_F(CriteriaDialogTest, TheOpenerLearnsWhichButtonClosedTheDialog) {
  Window().cellMarkingFlag = 1;
  forms::ModalScript script;
  bool hidden = false;
  // The step is queued before ShowModal because that call returns only once the dialog is closed;
  // the step runs while it is open.
  script.Then([&](forms::Form&) {
    form.Command1.Press();
    hidden = !form.Visible();
  });
  EXPECT_EQ(form.ShowModal(), CriteriaClose::Cancel);
  EXPECT_TRUE(hidden) << "Cancel closes the dialog";
  EXPECT_EQ(Window().cellMarkingFlag, 1) << "what Cancel undoes is the opener's business";
  // The same form is shown a second time, so the result must come from the new press and not from
  // the earlier Cancel.
  script.Then([&](forms::Form&) { form.Command2.Press(); });
  EXPECT_EQ(form.ShowModal(), CriteriaClose::OK);
}

}  // namespace
}  // namespace vesk
