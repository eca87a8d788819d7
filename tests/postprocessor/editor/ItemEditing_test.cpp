/*
 * Drives the editor's form controls and then checks the global portfolio that the editing
 * functions write. A test sets the controls, calls AddItemClick and hands its result to
 * ShowMessage, so that a refusal ends up in the prompter's list. The item being edited lives in
 * slot kEditSlot until it is stored as a new item or over the selected one. Steps within a test
 * build on each other, so moving one changes the item numbers and window states that later checks
 * rely on.
 */
#include "postprocessor/editor/ItemEditing.h"

#include "platform/base/Prompt.h"
#include "tests/postprocessor/editor/EditorFixture.h"

namespace vesk {
namespace {

using ItemEditingTest = EditorTest;

// Items are numbered in the order they are added: 1 and 2 are Animation, 3 Profile, 4 to 6 Time
// Series and 7 Time-Depth. A step inserted in between shifts all the slots checked after it.
TEST_F(ItemEditingTest, AddItemFillsTheSlotFromTheControls) {
  StartEditor();
  EXPECT_EQ(f().cmdexitadd.Caption(), "Add Item");

  Choose(kAnimation);
  ClickWindow(1);
  // Zeroed after the plot type was chosen, so the 0.1 and 0.001 checked below can only come from
  // AddItemClick filling in a missing factor.
  portfolio.window[1].xScalingFactor = 0;
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  ASSERT_EQ(portfolio.itemCount, 1);
  const PortfolioItem& animation = portfolio.item[1];
  EXPECT_EQ(animation.itemPlotType, kAnimation);
  EXPECT_EQ(animation.itemWindow, 1);
  EXPECT_EQ(animation.itemRunName, "lake");
  EXPECT_EQ(animation.itemPlotOptions[1].Number(), 1);  // the first output day
  EXPECT_EQ(animation.itemFieldSymbolSize, 3);
  EXPECT_FLOAT_EQ(portfolio.window[1].xScalingFactor, 0.1f);
  EXPECT_FLOAT_EQ(portfolio.window[1].yScalingFactor, 0.001f);
  // A window whose factors the plot-type choice set keeps them.
  Choose(kAnimation);
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  EXPECT_EQ(portfolio.item[2].itemWindow, 2);  // the first window without items
  EXPECT_FLOAT_EQ(portfolio.window[2].xScalingFactor, 0.05f);

  // Profile: a day before the first output day is stored as the first output day.
  Choose(kProfile);
  EXPECT_TRUE(Shown(EditorGroup::Day));
  EXPECT_EQ(f().TTEXT.Text(), " 1");
  ClickWindow(3);
  // The list counts from 0 and the stored location position from 1: index 3 is kept as the label
  // "3." in option 1 and as the number 4 in option 3.
  f().lstrivermile.SetListIndex(3);
  // Events are off while the box is written, so its change handler does not act on "-4" before
  // AddItemClick reads it. They must be on again before the next step that relies on a handler.
  programFlags.ignoreEvents = 1;
  f().TTEXT.SetText("-4");
  programFlags.ignoreEvents = 0;
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  const PortfolioItem& profile = portfolio.item[3];
  EXPECT_EQ(profile.itemPlotOptions[1].Text(), "3.");
  EXPECT_EQ(profile.itemPlotOptions[2].Number(), 1);
  EXPECT_EQ(profile.itemPlotOptions[3].Number(), 4);

  // Time Series: a depth is stored negated, an elevation plus 5000, empty boxes as elevation 0.
  struct Case { const char* depth; const char* elevation; double stored; };
  int slot = 4;
  // One stored number serves both boxes: 3.5 in the depth box gives -3.5, and 10 in the elevation
  // box gives 10 + 5000 = 5010. With both empty, 0 + 5000 = 5000 is stored.
  for (const Case c : {Case{"3.5", "", -3.5}, Case{"", "10", 5010}, Case{"", "", 5000}}) {
    Choose(kTimeSeries);
    EXPECT_EQ(f().DTEXT.Text(), "0");
    ClickWindow(4);
    // With events on, a value written to one box would empty the other, and the pair under test
    // might not reach AddItemClick as given.
    programFlags.ignoreEvents = 1;
    f().DTEXT.SetText(c.depth);
    f().ETEXT.SetText(c.elevation);
    programFlags.ignoreEvents = 0;
    base::ShowMessage(AddItemClick(f().EditorWindow()));
    EXPECT_EQ(portfolio.item[slot].itemPlotOptions[2].Number(), c.stored) << c.depth << c.elevation;
    ++slot;
  }
  // Three items now lie in window 4, which marks it as shared with -1.
  EXPECT_EQ(portfolio.window[4].windowShared, -1);

  Choose(kTimeDepth);
  ClickWindow(5);
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  EXPECT_EQ(portfolio.item[7].itemPlotOptions[2].Number(), 0);
  EXPECT_EQ(portfolio.item[7].itemPlotOptions[3].Number(), 1);
}

TEST_F(ItemEditingTest, ZoneItemsOfAVolumeRun) {
  StartEditor(VolumeRun());
  Choose(kAvgConst);
  ClickWindow(2);
  // The item keeps its constituent both as a code and as a list position counted from 1, so index
  // 1 is stored as position 2 beside code 12.
  f().lstconst.SetListIndex(1);  // dissolved oxygen
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  EXPECT_EQ(portfolio.item[1].itemConstituent, 12);
  EXPECT_EQ(portfolio.item[1].itemConstituentPosition, 2);

  Choose(kZoneVolume);
  EXPECT_FALSE(Shown(EditorGroup::Constituent));
  EXPECT_TRUE(Shown(EditorGroup::ZoneCriteria));
  ClickWindow(3);
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  // The constituent list is hidden for this plot type, yet the item still gets a fixed code and
  // position.
  EXPECT_EQ(portfolio.item[2].itemConstituent, 135);
  EXPECT_EQ(portfolio.item[2].itemConstituentPosition, 3);
  // Selecting the zone item enables the zone plot types for the run ending in cell volumes.
  SelectItemLine(2);
  EXPECT_TRUE(f().optvol.Enabled());
  EXPECT_TRUE(f().optavg.Enabled());
}

TEST_F(ItemEditingTest, OnlyItemOfAWindowGetsAutomaticScalesAndASharedOneKeepsItsOwn) {
  StartEditor();
  Add(kProfile, 2);
  Add(kProfile, 3);
  // Cleared after the first two additions, so a 1 found later shows that a following AddItemClick
  // wrote it. Window 2 becomes shared and keeps its 0, while window 3 has a single item and is set
  // back to 1.
  for (int w : {2, 3}) {
    portfolio.window[w].xTitleDefault = 0;
    portfolio.window[w].showLegend = 0;
  }
  Add(kProfile, 2);  // a second item in window 2
  EXPECT_EQ(portfolio.window[2].windowShared, -1);
  EXPECT_EQ(portfolio.window[2].xTitleDefault, 0);
  SelectItemLine(2);  // the only item of window 3, replaced
  // The slot is changed after SelectItemLine, because selecting the line loads item 2 into it and
  // would overwrite an earlier change.
  portfolio.item[kEditSlot].itemUseDefaultColor = 0;
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  EXPECT_EQ(portfolio.window[3].xTitleDefault, 1);
  EXPECT_EQ(portfolio.window[3].showLegend, 1);
  EXPECT_EQ(portfolio.item[2].itemUseDefaultColor, 0);  // a replaced item keeps its own legend
  EXPECT_EQ(portfolio.itemCount, 3);
}

// The two refusals are reached one at a time: first the run name is missing while a window is
// selected, then the name is restored and the window option switched off. Neither attempt may
// store an item.
TEST_F(ItemEditingTest, AddItemMessages) {
  StartEditor();
  runList.currentRunName.clear();
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  runList.currentRunName = "lake";
  f().WindowOption(f().SelectedWindow()).SetValue(false);
  ASSERT_EQ(f().SelectedWindow(), 0);
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  ASSERT_EQ(prompter->messages.size(), 2u);
  EXPECT_EQ(prompter->messages[0].prompt,
            "You must select a data source.\n\r\n\rYou must either provide a data source, or cancel this operation");
  EXPECT_EQ(prompter->messages[1].prompt,
            "You cannot exit without selecting a plot window.\n\r\n\rYou must either provide complete "
            "specifications for the portfolio item or hit the CANCEL button.");
  EXPECT_EQ(prompter->messages[1].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(portfolio.itemCount, 0);
}

TEST_F(ItemEditingTest, SixtyFirstItemIsRefused) {
  StartEditor();
  for (int i = 1; i <= kMaxItems; ++i) Add(kProfile, 1);
  ASSERT_EQ(portfolio.itemCount, kMaxItems);
  EXPECT_EQ(f().cmdexitadd.Caption(), "Add Item");
  // A copy and not a reference, because the next Add changes the edit slot that it is compared
  // with.
  const PortfolioItem edited = portfolio.item[kEditSlot];
  Add(kProfile, 2);
  EXPECT_EQ(portfolio.itemCount, kMaxItems);
  // A single message also shows that the 60 additions before it went through silently.
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt,
            "The portfolio already holds 60 items.\n\r\n\rDelete an item before adding another one.");
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 2);  // the edited item is kept, not stored
  EXPECT_EQ(portfolio.item[kEditSlot].itemRunName, edited.itemRunName);
  // Replacing an item still works with a full portfolio.
  SelectItemLine(5);
  Choose(kTimeSeries);
  base::ShowMessage(AddItemClick(f().EditorWindow()));
  EXPECT_EQ(portfolio.item[5].itemPlotType, kTimeSeries);
}

TEST_F(ItemEditingTest, MoveAndDelete) {
  StartEditor();
  // Each item is placed in the window of its own number, so itemWindow later tells which item
  // ended up in which slot.
  for (int w = 1; w <= 4; ++w) Add(kAnimation, w);
  ASSERT_EQ(portfolio.itemCount, 4);
  portfolio.portfolioChanged = 0;
  // The move functions count lines from 0: index 0 is the first item, which cannot go up, and
  // index 3 the last of four, which cannot go down. The change flag was cleared just before, so a
  // 0 shows that these calls did nothing.
  MoveUpClick(f().EditorWindow(), 0);
  MoveDownClick(f().EditorWindow(), 3);
  MoveDownClick(f().EditorWindow(), 4);  // the "New Item" line
  EXPECT_EQ(portfolio.portfolioChanged, 0);

  MoveDownClick(f().EditorWindow(), 1);  // item 2 becomes item 3
  EXPECT_EQ(portfolio.item[3].itemWindow, 2);
  EXPECT_EQ(portfolio.item[2].itemWindow, 3);
  EXPECT_EQ(ItemLine(), 3);
  EXPECT_EQ(f().cmdexitadd.Caption(), "Replace Item");
  EXPECT_EQ(editorState.selectedItem, 3);
  MoveUpClick(f().EditorWindow(), 2);
  EXPECT_EQ(portfolio.item[2].itemWindow, 2);

  // The Delete key edits a text box that has the focus.
  int key = kDeleteKey;
  SelectItemLine(2);
  f().DTEXT.SetVisible(true);
  f().DTEXT.SetFocus();
  PortfolioKeyDown(f().EditorWindow(), key);
  EXPECT_EQ(portfolio.itemCount, 4);
  // With the focus on the item list the same key deletes the selected item 2. The items behind it
  // move up by one, so the one from window 3 takes slot 2.
  f().tlstitems.SetFocus();
  PortfolioKeyDown(f().EditorWindow(), key);
  ASSERT_EQ(portfolio.itemCount, 3);
  EXPECT_EQ(portfolio.item[2].itemWindow, 3);
  EXPECT_EQ(ItemLine(), 2);  // the former item 3, selected in the editor
  EXPECT_EQ(editorState.selectedItem, 2);
  SelectItemLine(4);  // "New Item": nothing to delete
  PortfolioKeyDown(f().EditorWindow(), key);
  EXPECT_EQ(portfolio.itemCount, 3);
}

// With no item left to take over the selection, the editor goes back to adding.
TEST_F(ItemEditingTest, DeletingTheOnlyItemLeavesNewItem) {
  StartEditor();
  Add(kAnimation, 1);
  SelectItemLine(1);
  f().tlstitems.SetFocus();
  int key = kDeleteKey;
  PortfolioKeyDown(f().EditorWindow(), key);
  EXPECT_EQ(portfolio.itemCount, 0);
  EXPECT_EQ(f().cmdexitadd.Caption(), "Add Item");
  EXPECT_EQ(editorState.editorNewItem, 1);
}

TEST_F(ItemEditingTest, DepthAndElevationBoxesExcludeEachOther) {
  StartEditor();
  Choose(kTimeSeries);
  f().ETEXT.SetText("12");
  EXPECT_EQ(f().DTEXT.Text(), "");
  // A negative depth is replaced by "0", and the write still empties the elevation box and
  // disables PLOT.
  f().DTEXT.SetText("-5");
  EXPECT_EQ(f().DTEXT.Text(), "0");
  EXPECT_EQ(f().ETEXT.Text(), "");
  EXPECT_FALSE(f().cmdgoplot.Enabled());
  // The handler takes the key by reference and sets Enter, code 13, to 0 to swallow it; a digit
  // passes unchanged.
  int enter = 13, other = '7';
  DepthElevationKeyPress(enter);
  DepthElevationKeyPress(other);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(other, '7');
}

TEST_F(ItemEditingTest, ThreeBranchRunListsBranchesAndTheirLocations) {
  StartEditor(ThreeBranchRun());
  Add(kProfile, 1);
  // Loading the stored item fills the branch combo, so the line is selected before the combo is
  // read.
  SelectItemLine(1);
  EXPECT_EQ(Entries(f().combranch), (std::vector<std::string>{"Branch  1:", "Branch  2:", "Branch  3:"}));
  EXPECT_TRUE(Shown(EditorGroup::Branch));
  // Index 1 is branch 2. Choosing it refills the location list with that branch's own locations,
  // selects the first of them and stores the branch number counted from 1.
  f().combranch.SetListIndex(1);
  EXPECT_EQ(Entries(f().lstrivermile), (std::vector<std::string>{"0.", "1.", "2.", "3.", "4."}));
  EXPECT_EQ(f().lstrivermile.ListIndex(), 0);
  EXPECT_EQ(portfolio.item[kEditSlot].itemBranch, 2);
}

TEST_F(ItemEditingTest, OneBranchRunHidesTheBranchCombo) {
  StartEditor();
  Add(kProfile, 1);
  SelectItemLine(1);
  EXPECT_FALSE(Shown(EditorGroup::Branch));
  EXPECT_EQ(f().lstrivermile.ListCount(), 10);
}

}  // namespace
}  // namespace vesk
