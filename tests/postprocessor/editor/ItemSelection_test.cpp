#include "postprocessor/editor/ItemSelection.h"

#include "postprocessor/dialogs/TimeSelection.h"
#include "tests/postprocessor/editor/EditorFixture.h"

namespace vesk {
namespace {

using ItemSelectionTest = EditorTest;

TEST_F(ItemSelectionTest, EmptyPortfolioStartsAnAnimationItemInWindowOne) {
  StartEditor();
  EXPECT_EQ(view.addCaption, "Add Item");
  EXPECT_EQ(view.plotType, kAnimation);
  EXPECT_EQ(view.window, 1);
  EXPECT_EQ(editorState.editorNewItem, 1);
  EXPECT_EQ(portfolio.item[kEditSlot].itemRunName, "lake");  // the selected run was read again
  EXPECT_TRUE(view.plotEnabled);
}

TEST_F(ItemSelectionTest, NewItemCopiesTheLastItemIntoTheFirstFreeWindow) {
  StartEditor();
  Add(kProfile, 1);
  Add(kProfile, 1);
  Add(kProfile, 2);
  // The refresh selected "New Item": a copy of item 3 placed in window 3.
  EXPECT_EQ(view.addCaption, "Add Item");
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 3);
  EXPECT_EQ(portfolio.item[kEditSlot].itemPlotType, kProfile);
  for (int w = 3; w <= 6; ++w) Add(kAnimation, w);
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 6);  // every window used: the last item's
}

TEST_F(ItemSelectionTest, ProfileItemDisablesAnimationWindows) {
  StartEditor();
  Add(kAnimation, 1);
  Add(kProfile, 2);
  view.SelectItemLine(2);
  EXPECT_EQ(view.addCaption, "Replace Item");
  EXPECT_FALSE(view.windowEnabled[1]);
  for (int w = 2; w <= 6; ++w) EXPECT_TRUE(view.windowEnabled[w]) << w;
  EXPECT_EQ(view.window, 2);
  EXPECT_EQ(view.plotType, kProfile);
  EXPECT_EQ(view.day, " 1");
}

TEST_F(ItemSelectionTest, TimeSeriesBoxesFromTheStoredVerticalPosition) {
  StartEditor();
  Add(kTimeSeries, 1);
  struct Case { double stored; const char* depth; const char* elevation; };
  for (const Case c : {Case{5010, "", " 10"}, Case{-3.5, " 3.5", ""}, Case{0, " 0", ""}}) {
    portfolio.item[1].itemPlotOptions[2] = c.stored;
    view.SelectItemLine(1);
    EXPECT_EQ(view.depth, c.depth) << c.stored;
    EXPECT_EQ(view.elevation, c.elevation) << c.stored;
  }
  EXPECT_TRUE(view.plotEnabled);  // writing the boxes while loading disables nothing
}

TEST_F(ItemSelectionTest, VariantTwoRunSelectsByConstituentCode) {
  testsupport::PlotFileLayout drv = OneBranchRun();
  drv.tag = "DRV1";
  drv.constituentCodes = {12};
  StartEditor(drv);
  Add(kTimeSeries, 1);
  ASSERT_EQ(portfolio.item[1].itemFileVariant, 2);
  struct Case { int16_t code; int entry; };
  for (const Case c : {Case{12, 0}, Case{22, 1}, Case{25, 2}, Case{5, -1}}) {
    portfolio.item[1].itemConstituent = c.code;
    view.SelectItemLine(1);
    EXPECT_EQ(view.constituentIndex, c.entry) << c.code;
  }
}

TEST_F(ItemSelectionTest, DayPickerOffersTheOutputDaysWithTheirDates) {
  testsupport::PlotFileLayout run = OneBranchRun();
  run.intervalDays = 0;
  run.intervalHours = 6;
  StartEditor(run);
  Add(kProfile, 1);
  view.SelectItemLine(1);
  RunHeader& header = runs.runHeader[kEditSlot];
  header.runTimes[kFirstDayColumn] = 60;
  header.runTimes[kEndDayColumn] = 61;
  portfolio.item[kEditSlot].itemStartDate = {1998, 3, 1};

  // Typing into the Day box of a Profile item changes nothing; Enter is swallowed for any type.
  int key = '5';
  DayBoxKeyPress(view, key);
  EXPECT_EQ(key, 0);
  programFlags.ignoreEvents = 1;
  view.SetDayText("60.3");
  programFlags.ignoreEvents = 0;
  view.time.whileShown = [](FakeTimeView& dialog) {
    EXPECT_EQ(dialog.slider, 2);  // 60.25 lies within a quarter step of 60.3
    EXPECT_EQ(dialog.sliderMax, 5);
    EXPECT_EQ(dialog.firstDate, "03/01/98 00:00");
    EXPECT_EQ(dialog.lastDate, "03/02/98 00:00");
    dialog.Type("60.8");
    EXPECT_EQ(dialog.slider, 4);
    EXPECT_EQ(dialog.dateLabel, "03/01/98 18:00");
  };
  DayBoxClick(view);
  const TimeDialogState& t = timeSelection.times;
  ASSERT_EQ(t.outputTimeCount, 5);
  EXPECT_EQ(t.outputTimes[5], 61);
  EXPECT_EQ(view.day, "60.75");
  EXPECT_FALSE(view.plotEnabled);

  view.time.whileShown = [](FakeTimeView& dialog) { dialog.Type("03/02/98"); };
  DayBoxClick(view);
  EXPECT_EQ(view.day, "61.");

  programFlags.ignoreEvents = 1;
  view.SetDayText("60.4");
  programFlags.ignoreEvents = 0;
  view.time.whileShown = [](FakeTimeView& dialog) { EXPECT_EQ(dialog.slider, 1); };
  DayBoxClick(view);
}

TEST_F(ItemSelectionTest, DayPickerOfARunWithoutAnIntervalOffersItsFirstDay) {
  StartEditor();
  Add(kProfile, 1);
  view.SelectItemLine(1);
  auto& times = runs.runHeader[kEditSlot].runTimes;
  struct Case { double days, hours; };
  for (const Case c : {Case{0, 0}, Case{1e-12, 0}, Case{-1, 0}}) {
    times[kIntervalDaysColumn] = c.days;
    times[kIntervalHoursColumn] = c.hours;
    view.time.whileShown = [](FakeTimeView& dialog) { EXPECT_TRUE(dialog.sliderVisible); };
    DayBoxClick(view);
    EXPECT_GE(timeSelection.times.outputTimeCount, 1) << c.days;
    EXPECT_LE(timeSelection.times.outputTimeCount, kMaxOutputTimes);
    EXPECT_EQ(view.day, "1.");
  }
  // A command-file run steps by its own interval, which its reader may leave at 0.
  portfolio.item[kEditSlot].itemModelType = kCommandFileRun;
  times[kCommandRunIntervalColumn] = 0;
  DayBoxClick(view);
  EXPECT_EQ(timeSelection.times.outputTimeCount, 1);
}

}  // namespace
}  // namespace vesk
