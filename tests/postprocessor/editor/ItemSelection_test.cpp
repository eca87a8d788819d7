/*
 * Checks how a line chosen in the item list fills the edit slot and the controls. A line with an
 * item loads that item, and the line after the last prepares a new one. Tests therefore write to a
 * stored item before SelectItemLine, but to slot kEditSlot after it, since loading overwrites the
 * slot. For the day picker, a function queued with modal->Then works the dialog, so it must be
 * queued before DayBoxClick opens it.
 */
#include "postprocessor/editor/ItemSelection.h"

#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/dialogs/TimeSelection.h"
#include "tests/postprocessor/editor/EditorFixture.h"

namespace vesk {
namespace {

using ItemSelectionTest = EditorTest;

TEST_F(ItemSelectionTest, EmptyPortfolioStartsAnAnimationItemInWindowOne) {
  StartEditor();
  EXPECT_EQ(f().cmdexitadd.Caption(), "Add Item");
  EXPECT_EQ(f().SelectedPlotType(), kAnimation);
  EXPECT_EQ(f().SelectedWindow(), 1);
  EXPECT_EQ(editorState.editorNewItem, 1);
  EXPECT_EQ(portfolio.item[kEditSlot].itemRunName, "lake");  // the selected run was read
  EXPECT_EQ(portfolio.window[1].windowType, kAnimation);

  // "New Item" chosen again reads the selected run once more; that run choice disables PLOT as
  // every run choice does. Without a selected run PLOT stays enabled.
  portfolio.item[kEditSlot].itemRunName.clear();
  f().RefreshItemList();
  EXPECT_EQ(portfolio.item[kEditSlot].itemRunName, "lake");
  EXPECT_FALSE(f().cmdgoplot.Enabled());
  // The run is deselected with events off, so the list's own handler does not run. The refresh
  // then finds no run to read, and PLOT is left enabled.
  programFlags.ignoreEvents = 1;
  f().lstadd.SetListIndex(-1);
  programFlags.ignoreEvents = 0;
  f().RefreshItemList();
  EXPECT_TRUE(f().cmdgoplot.Enabled());
}

// Windows 1 and 2 hold items, so 3 is the first free one. The loop then fills 3 to 6 in rising
// order, which makes 6 the window of the last item when none is free.
TEST_F(ItemSelectionTest, NewItemCopiesTheLastItemIntoTheFirstFreeWindow) {
  StartEditor();
  Add(kProfile, 1);
  Add(kProfile, 1);
  Add(kProfile, 2);
  // The refresh selected "New Item": a copy of item 3 placed in window 3.
  EXPECT_EQ(f().cmdexitadd.Caption(), "Add Item");
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 3);
  EXPECT_EQ(portfolio.item[kEditSlot].itemPlotType, kProfile);
  for (int w = 3; w <= 6; ++w) Add(kAnimation, w);
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 6);  // every window used: the last item's
}

TEST_F(ItemSelectionTest, ProfileItemDisablesAnimationWindows) {
  StartEditor();
  Add(kAnimation, 1);
  Add(kProfile, 2);
  SelectItemLine(2);
  EXPECT_EQ(f().cmdexitadd.Caption(), "Replace Item");
  // Window 1 already holds an Animation item, which cannot share with a Profile. Window 2 holds
  // the selected item itself and the others are empty, so they stay open.
  EXPECT_FALSE(f().WindowOption(1).Enabled());
  for (int w = 2; w <= 6; ++w) EXPECT_TRUE(f().WindowOption(w).Enabled()) << w;
  EXPECT_EQ(f().SelectedWindow(), 2);
  EXPECT_EQ(f().SelectedPlotType(), kProfile);
  EXPECT_EQ(f().TTEXT.Text(), " 1");
}

TEST_F(ItemSelectionTest, TimeSeriesBoxesFromTheStoredVerticalPosition) {
  StartEditor();
  Add(kTimeSeries, 1);
  struct Case { double stored; const char* depth; const char* elevation; };
  // Reverses the storage rule: 5010 - 5000 gives elevation 10, and -3.5 gives depth 3.5. A plain 0
  // is read as a depth. The leading space of each number stands in the place of a sign.
  for (const Case c : {Case{5010, "", " 10"}, Case{-3.5, " 3.5", ""}, Case{0, " 0", ""}}) {
    // Written straight into the stored item, so each case tests loading alone and does not depend
    // on how AddItemClick stores the number.
    portfolio.item[1].itemPlotOptions[2] = c.stored;
    SelectItemLine(1);
    EXPECT_EQ(f().DTEXT.Text(), c.depth) << c.stored;
    EXPECT_EQ(f().ETEXT.Text(), c.elevation) << c.stored;
  }
  EXPECT_TRUE(f().cmdgoplot.Enabled());  // writing the boxes while loading disables nothing
}

// The run's tag makes it variant 2, whose list here holds its own constituent 12 followed by 22
// and 25, at indexes 0 to 2. Code 5 is not in that list, so nothing is selected.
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
    SelectItemLine(1);
    EXPECT_EQ(f().lstconst.ListIndex(), c.entry) << c.code;
  }
}

TEST_F(ItemSelectionTest, DayPickerOffersTheOutputDaysWithTheirDates) {
  testsupport::PlotFileLayout run = OneBranchRun();
  run.intervalDays = 0;
  run.intervalHours = 6;
  StartEditor(run);
  Add(kProfile, 1);
  SelectItemLine(1);
  // The header is changed in the edit slot, which the picker reads. A step of 6 hours is 0.25 day,
  // so days 60 to 61 give the five times 60, 60.25, 60.5, 60.75 and 61, with day 60 falling on the
  // start date.
  RunHeader& header = runs.runHeader[kEditSlot];
  header.runTimes[kFirstDayColumn] = 60;
  header.runTimes[kEndDayColumn] = 61;
  portfolio.item[kEditSlot].itemStartDate = {1998, 3, 1};

  // Typing into the Day box of a Profile item changes nothing; Enter is swallowed for any type.
  int key = '5';
  DayBoxKeyPress(f().EditorWindow(), key);
  EXPECT_EQ(key, 0);
  programFlags.ignoreEvents = 1;
  f().TTEXT.SetText("60.3");
  programFlags.ignoreEvents = 0;
  modal->Then([](forms::Form& form) {
    auto& dialog = dynamic_cast<dialogs::frmtime&>(form);
    EXPECT_EQ(dialog.tscroll.Value(), 2);  // 60.25 lies within a quarter step of 60.3
    EXPECT_EQ(dialog.tscroll.Max(), 5);
    EXPECT_EQ(dialog.lblt1b.Caption(), "03/01/98 00:00");
    EXPECT_EQ(dialog.lblt2b.Caption(), "03/02/98 00:00");
    // Emptied first so that the typed characters form the whole entry.
    dialog.txttime.SetText("");
    // 60.8 is 0.05 away from 60.75, the fourth time, which is 18 hours into the first day.
    dialog.txttime.Type("60.8");
    EXPECT_EQ(dialog.tscroll.Value(), 4);
    EXPECT_EQ(dialog.lbltime2.Caption(), "03/01/98 18:00");
    dialog.cmdok.Press();
  });
  DayBoxClick(f().EditorWindow());
  const TimeDialogState& t = timeSelection.times;
  ASSERT_EQ(t.outputTimeCount, 5);
  EXPECT_EQ(t.outputTimes[5], 61);
  EXPECT_EQ(f().TTEXT.Text(), "60.75");
  EXPECT_FALSE(f().cmdgoplot.Enabled());

  modal->Then([](forms::Form& form) {
    auto& dialog = dynamic_cast<dialogs::frmtime&>(form);
    dialog.txttime.SetText("");
    // A date without a time means its midnight, which is day 61, the last output time.
    dialog.txttime.Type("03/02/98");
    dialog.cmdok.Press();
  });
  DayBoxClick(f().EditorWindow());
  EXPECT_EQ(f().TTEXT.Text(), "61.");

  programFlags.ignoreEvents = 1;
  // 60.4 is 0.15 from 60.25 and 0.1 from 60.5, both more than a quarter step of 0.0625, so the
  // scroll bar starts at the first time.
  f().TTEXT.SetText("60.4");
  programFlags.ignoreEvents = 0;
  modal->Then([](forms::Form& form) { EXPECT_EQ(dynamic_cast<dialogs::frmtime&>(form).tscroll.Value(), 1); });
  DayBoxClick(f().EditorWindow());
  EXPECT_EQ(modal->shownCaptions, (std::vector<std::string>(3, "Select Time")));
}

TEST_F(ItemSelectionTest, DayPickerOfARunWhoseTimesCannotBeListedSaysSoAndStaysClosed) {
  StartEditor();
  Add(kProfile, 1);
  SelectItemLine(1);
  programFlags.ignoreEvents = 1;
  f().TTEXT.SetText("1.");
  programFlags.ignoreEvents = 0;
  // A reference into the edit slot, so each case changes the header that DayBoxClick reads.
  auto& times = runs.runHeader[kEditSlot].runTimes;
  struct Case {
    const char* what;
    int16_t modelType;
    double last, days, hours, commandInterval;
  };
  // Each case must be refused before a list is built: 4e9 days in steps of 0.001 hour would be
  // about 9.6e13 times. The last case has a valid interval of one day in the ordinary columns, but
  // a command-file run takes its step from its own column, which is 0.
  const Case cases[] = {
      {"no interval", kPlotFileRun, 10, 0, 0, 1},
      {"a tiny interval", kPlotFileRun, 10, 1e-12, 0, 1},
      {"a negative interval", kPlotFileRun, 10, -1, 0, 1},
      {"a corrupt header asking for billions of times", kPlotFileRun, 4e9, 0, 0.001, 1},
      {"a command-file run its reader left without an interval", kCommandFileRun, 10, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    portfolio.item[kEditSlot].itemModelType = c.modelType;
    times[kEndDayColumn] = c.last;
    times[kIntervalDaysColumn] = c.days;
    times[kIntervalHoursColumn] = c.hours;
    times[kCommandRunIntervalColumn] = c.commandInterval;
    // Emptied for each case, so that the count of one below belongs to this case alone.
    prompter->messages.clear();
    DayBoxClick(f().EditorWindow());
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_NE(prompter->messages[0].prompt.find("cannot be listed"), std::string::npos);
    // No form was opened, and the Day box keeps its text.
    EXPECT_TRUE(modal->shownNames.empty());
    EXPECT_EQ(f().TTEXT.Text(), "1.");
  }
}

}  // namespace
}  // namespace vesk
