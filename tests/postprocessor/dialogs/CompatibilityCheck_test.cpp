#include "postprocessor/dialogs/CompatibilityCheck.h"

#include <gtest/gtest.h>

#include "platform/base/Prompt.h"

#include "postprocessor/state.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/run_slots.h"
#include "tests/postprocessor/dialogs/FakeDialogViews.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

using Lines = std::vector<std::string>;

class CompatibilityCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    testsupport::WritePlotFile(folder.File("base.w2p"), testsupport::SimpleRun(12, 6, 5));
    ASSERT_TRUE(ReadPlotFileHeader(folder.File("base.w2p"), 1));
    portfolio.itemCount = 1;
    portfolio.item[1].itemWindow = 3;
    portfolio.item[1].itemPlotOptions[1] = 1;
    programFlags.currentWindow = 3;
    driverState.windowMainItem[3] = 1;
    portfolio.window[3].differenceFlag = 1;
  }
  void Check(const testsupport::PlotFileLayout& layout, int16_t justChosen) {
    portfolio.window[3].differenceFile = folder.File("other.run.w2p");
    testsupport::WritePlotFile(portfolio.window[3].differenceFile, layout);
    compatibility.showCompatibilityReport = justChosen;
    CheckRunCompatibility(view);
  }
  testsupport::ScratchFolder folder;
  FakeCompatibilityView view;
};

TEST_F(CompatibilityCheckTest, DifferentSegmentCountsSwitchTheDifferenceOff) {
  Check(testsupport::SimpleRun(14, 6, 5), 0);
  EXPECT_EQ(compatibility.runMismatch, 1);
  EXPECT_EQ(view.errors, (Lines{"Number of segments does not match  12, 14", "Branch structure does not match"}));
  EXPECT_EQ(view.shown, 1);  // shown also while drawing
  EXPECT_EQ(portfolio.window[3].differenceFlag, 0);
  EXPECT_EQ(runs.runHeader[kEditSlot].runDisplayName, "other.run");
}

TEST_F(CompatibilityCheckTest, DifferentEndDaysOnlyWarnWhenJustChosen) {
  Check(testsupport::SimpleRun(12, 6, 3), 0);
  EXPECT_EQ(compatibility.runMismatch, 0);
  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(view.warnings, Lines{"Run lengths do not match"});
  EXPECT_EQ(view.shown, 0);
  Check(testsupport::SimpleRun(12, 6, 3), 1);
  EXPECT_EQ(view.shown, 1);
  EXPECT_EQ(portfolio.window[3].differenceFlag, 1);
}

TEST_F(CompatibilityCheckTest, PlainAgainstRiverineRun) {
  testsupport::PlotFileLayout riverine = testsupport::SimpleRun(12, 6, 5);
  riverine.tag = "RVV1";
  riverine.riverFirst.assign(12, 1.f);
  riverine.riverLengths.assign(12, 1.f);
  riverine.riverThird.assign(12, 1.f);
  riverine.riverLayers.assign(6, 1.f);
  Check(riverine, 0);
  ASSERT_FALSE(view.errors.empty());
  EXPECT_EQ(view.errors.front(), "Files types do not match");
  EXPECT_EQ(portfolio.window[3].differenceFlag, 0);
}

TEST_F(CompatibilityCheckTest, UnreadableDifferenceRunCountsAsAnError) {
  base::ScriptedPrompter prompter;
  portfolio.window[3].differenceFile = folder.File("missing.w2p");
  CheckRunCompatibility(view);
  EXPECT_EQ(compatibility.runMismatch, 1);
  EXPECT_EQ(portfolio.window[3].differenceFlag, 0);
  EXPECT_EQ(view.shown, 0);
  EXPECT_EQ(prompter.messages.size(), 1u);  // the reader's own message
}

}  // namespace
}  // namespace vesk
