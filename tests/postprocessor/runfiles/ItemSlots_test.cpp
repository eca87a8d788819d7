/*
 * Checks that copying a slot carries over the item, the run header and the run handle together,
 * and that reading a file into a slot uses the program's own settings. SetUp fills slots 1 to
 * kEditSlot with values derived from the slot number, so a field that was not copied still shows
 * the number of its old slot. The tests work on the global portfolio and runs tables, which is why
 * each starts from a reset state.
 */
#include "postprocessor/runfiles/ItemSlots.h"

#include <gtest/gtest.h>

#include "postprocessor/state.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

class PortfolioItemCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    for (int slot = 1; slot <= kEditSlot; ++slot) Fill(slot);
  }
  // Every slot different in its item fields and in every kind of header table.
  static void Fill(int slot) {
    PortfolioItem& item = portfolio.item[slot];
    RunHeader& header = runs.runHeader[slot];
    item.itemRunName = "run" + std::to_string(slot);
    item.itemPlotOptions[2] = PlotOption::FromText("day " + std::to_string(slot));
    item.itemStartDate = {1990 + slot, 1, 1};
    // The high indices are filled on purpose: a copy that stops early in a table leaves the
    // target's old value there.
    item.itemBranchVolume[100] = float(slot);
    header.runDisplayName = item.itemRunName;
    header.branchCount = 3;
    // Goes on past the branch count of 3, so that a copy limited to the branches in use is
    // noticed: entry 20 of slot 3 must arrive as 320.
    for (int b = 1; b <= kMaxBranches; ++b) header.branchUpstreamSegment[b] = slot * 100 + b;
    header.tributaryLocation[20][20] = float(slot);
    header.pumpLabel[10] = "pump" + std::to_string(slot);
    header.riverLayerThickness[500] = float(slot);
    header.runTimes[14] = slot;
    runs.runHandle[slot] = {int16_t(slot), int64_t{slot} * 100, slot, int64_t{slot} * 1000};
  }
};

TEST_F(PortfolioItemCopyTest, CopyIsIndependentOfItsSource) {
  const PortfolioItem item3 = portfolio.item[3];
  const RunHeader header3 = runs.runHeader[3];
  CopyPortfolioItem(3, 7);
  EXPECT_EQ(portfolio.item[7], item3);
  EXPECT_EQ(runs.runHeader[7], header3);
  EXPECT_EQ(runs.runHandle[7], (RunHandle{3, 300, 3, 3000}));
  EXPECT_EQ(runs.runHeader[7].branchUpstreamSegment[20], 320);  // all 20 entries of a 3-branch run

  portfolio.item[7].itemRunName = "changed";
  runs.runHeader[7].layerDepth[1] = 99;
  runs.runHeader[7].tributaryLocation[20][20] = 99;
  EXPECT_EQ(portfolio.item[3], item3);
  EXPECT_EQ(runs.runHeader[3], header3);
}

TEST_F(PortfolioItemCopyTest, SwapThroughTheEditSlotLeavesItHoldingTheMovedItem) {
  const PortfolioItem item4 = portfolio.item[4], item5 = portfolio.item[5];
  // Slot 5 is saved first because the second copy overwrites it. Slot 61 is only read in the last
  // step and so still holds item 5 afterwards.
  CopyPortfolioItem(5, 61);
  CopyPortfolioItem(4, 5);
  CopyPortfolioItem(61, 4);
  EXPECT_EQ(portfolio.item[4], item5);
  EXPECT_EQ(portfolio.item[5], item4);
  EXPECT_EQ(portfolio.item[61], item5);
  EXPECT_EQ(runs.runHeader[61].runDisplayName, "run5");
  EXPECT_EQ(runs.runHandle[4].recordHeaderLength, 5);
  EXPECT_EQ(runs.runHandle[5].recordHeaderLength, 4);
}

TEST_F(PortfolioItemCopyTest, CopyToTheEditSlotAndBackReproducesTheItem) {
  const PortfolioItem item9 = portfolio.item[9];
  const RunHeader header9 = runs.runHeader[9];
  CopyPortfolioItem(9, 61);
  CopyPortfolioItem(61, 9);
  // Copying a slot onto itself must leave it unchanged.
  CopyPortfolioItem(9, 9);
  EXPECT_EQ(portfolio.item[9], item9);
  EXPECT_EQ(runs.runHeader[9], header9);
}

TEST_F(PortfolioItemCopyTest, SlotReadUsesTheProgramsConversionSwitchAndRecordHeader) {
  testsupport::ScratchFolder folder;
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(10, 10, 2);
  layout.recordHeaderLength = 16;
  const std::string path = folder.File("run.w2p");
  testsupport::WritePlotFile(path, layout);
  // The slot form of the reader takes no conversion argument, so the switch comes from the program
  // flags; the branch-shift variant below shows that it was on.
  programFlags.autoConvert = 1;
  ASSERT_TRUE(ReadPlotFileHeader(path, 0).ok());
  EXPECT_EQ(runs.runHandle[0].recordHeaderLength, 16);
  EXPECT_EQ(portfolio.item[0].itemFileVariant, kVariantBranchShift);
  EXPECT_EQ(runs.runHeader[0].runDisplayName, "");  // slot 0's run name
  // The outputs lie on days 1 and 2. Day 2.1 is within a quarter interval of output 2, and day 1.4
  // is nearer to 1 than to 2.
  EXPECT_EQ(RecordForDay(2.1, 0), 2);
  EXPECT_EQ(NearestOutputDay(1.4, 0).outDay, 1);
}

}  // namespace
}  // namespace vesk
