/*
 * Compares a run with the difference run of its plot window, both written as small plot files, and
 * checks what follows from each kind of mismatch. Errors go to List1 and switch the difference
 * off, while warnings go to List2 and leave it on. Whether the report is shown depends on the kind
 * and on showCompatibilityReport. A run that cannot be read counts as an error but gives only the
 * reader's message.
 */
#include "postprocessor/dialogs/CompatibilityCheck.h"

#include <gtest/gtest.h>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/state.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/run_slots.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

using Lines = std::vector<std::string>;

Lines Items(const forms::ListBox& list) {
  Lines lines;
  for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
  return lines;
}

class CompatibilityCheckTest : public ::testing::Test {
 protected:
  // The base run's header goes into slot 1 before any check, and item 1 is tied to window 3, whose
  // difference is switched on. That is the flag the tests then expect to be kept or cleared.
  void SetUp() override {
    ResetProgramState();
    testsupport::WritePlotFile(folder.File("base.w2p"), testsupport::SimpleRun(12, 6, 5));
    ASSERT_TRUE(ReadPlotFileHeader(folder.File("base.w2p"), 1));
    portfolio.itemCount = 1;
    portfolio.item[1].itemWindow = 3;
    portfolio.item[1].itemPlotOptions[1] = 1;
    programFlags.currentWindow = 3;
    portfolio.window[3].differenceFlag = 1;
  }
  void Check(const testsupport::PlotFileLayout& layout, int16_t justChosen) {
    // The name has a dot inside it, so the display name "other.run" shows that only the last
    // extension is removed.
    portfolio.window[3].differenceFile = folder.File("other.run.w2p");
    testsupport::WritePlotFile(portfolio.window[3].differenceFile, layout);
    compatibility.showCompatibilityReport = justChosen;
    CheckRunCompatibility(form, 1);
  }
  size_t Shown() const { return script.shownCaptions.size(); }
  testsupport::ScratchFolder folder;
  // The form is a member: the application must exist before it.
  bool application = (forms::EnsureApplication(), true);
  dialogs::frmcheck form;
  forms::ModalScript script;  // a shown report is closed at once
};

TEST_F(CompatibilityCheckTest, DifferentSegmentCountsSwitchTheDifferenceOff) {
  // The base run has 12 segments and this one 14. The message lists the base run first.
  Check(testsupport::SimpleRun(14, 6, 5), 0);
  EXPECT_EQ(compatibility.runMismatch, 1);
  EXPECT_EQ(Items(form.List1), (Lines{"Number of segments does not match  12, 14", "Branch structure does not match"}));
  EXPECT_EQ(Shown(), 1u);  // shown also while drawing
  EXPECT_EQ(portfolio.window[3].differenceFlag, 0);
  // The header of the difference run is read into kEditSlot, apart from the base run in slot 1.
  EXPECT_EQ(runs.runHeader[kEditSlot].runDisplayName, "other.run");
}

TEST_F(CompatibilityCheckTest, AnUnreadableDifferenceRunShowsTheReadersMessageAndSwitchesTheDifferenceOff) {
  base::ScriptedPrompter prompter;
  portfolio.window[3].differenceFile = folder.File("gone.w2p");
  // The check is called directly because the helper would create the file that has to be missing
  // here.
  CheckRunCompatibility(form, 1);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt,
            "Fatal Error reading geometry in file: " + folder.File("gone.w2p") + "\rCould not open file");
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(compatibility.runMismatch, 1);
  EXPECT_EQ(portfolio.window[3].differenceFlag, 0);
  EXPECT_EQ(Shown(), 0u);
}

TEST_F(CompatibilityCheckTest, DifferentEndDaysOnlyWarnWhenJustChosen) {
  // The runs differ only in their last argument, 5 against 3. That is a warning, so with 0 the
  // report stays hidden, and with 1 the same finding is shown.
  Check(testsupport::SimpleRun(12, 6, 3), 0);
  EXPECT_EQ(compatibility.runMismatch, 0);
  EXPECT_EQ(form.List1.ListCount(), 0);
  EXPECT_EQ(Items(form.List2), Lines{"Run lengths do not match"});
  EXPECT_EQ(Shown(), 0u);
  Check(testsupport::SimpleRun(12, 6, 3), 1);
  EXPECT_EQ(Shown(), 1u);
  EXPECT_EQ(portfolio.window[3].differenceFlag, 1);
}

TEST_F(CompatibilityCheckTest, PlainAgainstRiverineRun) {
  testsupport::PlotFileLayout riverine = testsupport::SimpleRun(12, 6, 5);
  // The tag makes this a riverine file, which also needs its river arrays: one value for each of
  // the 12 segments and the 6 layers.
  riverine.tag = "RVV1";
  riverine.riverFirst.assign(12, 1.f);
  riverine.riverLengths.assign(12, 1.f);
  riverine.riverThird.assign(12, 1.f);
  riverine.riverLayers.assign(6, 1.f);
  Check(riverine, 0);
  // Further mismatches may follow in the list, so only its first line is checked.
  ASSERT_GT(form.List1.ListCount(), 0);
  EXPECT_EQ(form.List1.List(0), "Files types do not match");
  EXPECT_EQ(portfolio.window[3].differenceFlag, 0);
}

TEST_F(CompatibilityCheckTest, UnreadableDifferenceRunCountsAsAnError) {
  base::ScriptedPrompter prompter;
  portfolio.window[3].differenceFile = folder.File("missing.w2p");
  CheckRunCompatibility(form, 1);
  EXPECT_EQ(compatibility.runMismatch, 1);
  EXPECT_EQ(portfolio.window[3].differenceFlag, 0);
  // The report form stays closed, since the reader has already told the user what went wrong.
  EXPECT_EQ(Shown(), 0u);
  EXPECT_EQ(prompter.messages.size(), 1u);  // the reader's own message
}

}  // namespace
}  // namespace vesk
