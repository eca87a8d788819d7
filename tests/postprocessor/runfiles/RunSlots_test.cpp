// The run readers by item slot: each slot's records are found with its own file's values, also
// while another slot holds a run laid out differently.
#include <gtest/gtest.h>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/state.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

class RunSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }

  // Ten segments by ten layers and three output times whose surface elevations are base + n.
  static testsupport::PlotFileLayout Run(float base) {
    testsupport::PlotFileLayout layout = testsupport::SimpleRun(10, 10, 3);
    for (size_t n = 0; n < layout.outputs.size(); ++n) {
      layout.outputs[n].time.surfaceElevation = base + float(n + 1);
      layout.outputs[n].cells = {std::vector<float>(100, base + 0.5f * float(n + 1))};
    }
    return layout;
  }

  testsupport::ScratchFolder folder;
};

TEST_F(RunSlotsTest, DifferenceRunInTheEditSlotIsReadAtItsOwnOffsets) {
  testsupport::PlotFileLayout main = Run(100);
  testsupport::PlotFileLayout difference = Run(200);
  difference.recordHeaderLength = 16;  // read last, unlike the main run
  difference.extendedHeader = true;
  difference.recordLength = 480;
  testsupport::WritePlotFile(folder.File("main.w2p"), main);
  testsupport::WritePlotFile(folder.File("difference.w2p"), difference);
  ASSERT_TRUE(ReadPlotFileHeader(folder.File("main.w2p"), 1).ok());
  ASSERT_TRUE(ReadPlotFileHeader(folder.File("difference.w2p"), kEditSlot).ok());
  EXPECT_EQ(runs.runHandle[1], (RunHandle{0, 400, 1, testsupport::TimeRecordOffset(main, 4)}));
  EXPECT_EQ(runs.runHandle[kEditSlot], (RunHandle{16, 480, 1, testsupport::TimeRecordOffset(difference, 4)}));

  const OpenedBigFile mainFile = OpenBigFile(folder.File("main.w2p"));
  const OpenedBigFile differenceFile = OpenBigFile(folder.File("difference.w2p"));
  base::CellArray1<float> cells(10, 10), differenceCells(10, 10);
  for (int64_t n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(ReadOutputRecord(runs.runHandle[1], n, mainFile.file, sharedDrawData.recordBits).ok());
    ASSERT_TRUE(ReadOutputRecord(runs.runHandle[kEditSlot], n, differenceFile.file, sharedDrawData.differenceRecordBits).ok());
    EXPECT_EQ(sharedDrawData.recordBits.surfaceElevation, 100.f + float(n));
    EXPECT_EQ(sharedDrawData.differenceRecordBits.surfaceElevation, 200.f + float(n));
    ASSERT_TRUE(ReadArrayRecord(runs.runHandle[1], n, 1, mainFile.file, cells).ok());
    ASSERT_TRUE(ReadArrayRecord(runs.runHandle[kEditSlot], n, 1, differenceFile.file, differenceCells).ok());
    EXPECT_EQ(cells(10, 10), 100.f + 0.5f * float(n));
    EXPECT_EQ(differenceCells(1, 1), 200.f + 0.5f * float(n));
  }
}

TEST_F(RunSlotsTest, DayLookupsOfASlotStopAtTheLastOutputTimeOfItsFile) {
  // A damaged last time: output 3 claims day 1e8, and the end day agrees, so nothing lowers it.
  testsupport::PlotFileLayout layout = Run(0);
  layout.outputs[2].time.day = 1e8f;
  layout.endDay = 1e8f;
  testsupport::WritePlotFile(folder.File("run.w2p"), layout);
  ASSERT_TRUE(ReadPlotFileHeader(folder.File("run.w2p"), 2).ok());
  ASSERT_EQ(runs.runHeader[2].runTimes[kEndDayColumn], 1e8);

  EXPECT_EQ(RecordForDay(2, 2), 2);
  EXPECT_EQ(RecordForDay(4, 2), 4);  // one past the last is still tried, as for any run
  EXPECT_EQ(RecordForDay(5e7, 2), 0);
  EXPECT_EQ(NearestOutputDay(5e6, 2).n, 3);
  EXPECT_EQ(NearestOutputDay(5e6, 2).outDay, 3);
}

}  // namespace
}  // namespace vesk
