#include "postprocessor/editor/ItemEditing.h"

#include "tests/postprocessor/editor/EditorFixture.h"

namespace vesk {
namespace {

using ItemEditingTest = EditorTest;

TEST_F(ItemEditingTest, AddItemFillsTheSlotFromTheControls) {
  StartEditor();
  EXPECT_EQ(view.addCaption, "Add Item");

  Choose(kAnimation);
  view.ClickWindow(1);
  portfolio.window[1].xScalingFactor = 0;
  AddItemClick(view);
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
  AddItemClick(view);
  EXPECT_EQ(portfolio.item[2].itemWindow, 2);  // the first window without items
  EXPECT_FLOAT_EQ(portfolio.window[2].xScalingFactor, 0.05f);

  // Profile: a day before the first output day is stored as the first output day.
  Choose(kProfile);
  EXPECT_TRUE(view.Shown(EditorGroup::Day));
  EXPECT_EQ(view.day, " 1");
  view.ClickWindow(3);
  view.SetLocationIndex(3);
  programFlags.ignoreEvents = 1;
  view.SetDayText("-4");
  programFlags.ignoreEvents = 0;
  AddItemClick(view);
  const PortfolioItem& profile = portfolio.item[3];
  EXPECT_EQ(profile.itemPlotOptions[1].Text(), "3.");
  EXPECT_EQ(profile.itemPlotOptions[2].Number(), 1);
  EXPECT_EQ(profile.itemPlotOptions[3].Number(), 4);

  // Time Series: a depth is stored negated, an elevation plus 5000, empty boxes as elevation 0.
  struct Case { const char* depth; const char* elevation; double stored; };
  int slot = 4;
  for (const Case c : {Case{"3.5", "", -3.5}, Case{"", "10", 5010}, Case{"", "", 5000}}) {
    Choose(kTimeSeries);
    EXPECT_EQ(view.depth, "0");
    view.ClickWindow(4);
    programFlags.ignoreEvents = 1;
    view.SetDepthText(c.depth);
    view.SetElevationText(c.elevation);
    programFlags.ignoreEvents = 0;
    AddItemClick(view);
    EXPECT_EQ(portfolio.item[slot].itemPlotOptions[2].Number(), c.stored) << c.depth << c.elevation;
    ++slot;
  }
  EXPECT_EQ(portfolio.window[4].windowShared, -1);

  Choose(kTimeDepth);
  view.ClickWindow(5);
  AddItemClick(view);
  EXPECT_EQ(portfolio.item[7].itemPlotOptions[2].Number(), 0);
  EXPECT_EQ(portfolio.item[7].itemPlotOptions[3].Number(), 1);
}

TEST_F(ItemEditingTest, ZoneItemsOfAVolumeRun) {
  StartEditor(VolumeRun());
  Choose(kAvgConst);
  view.ClickWindow(2);
  view.SetConstituentIndex(1);  // dissolved oxygen
  AddItemClick(view);
  EXPECT_EQ(portfolio.item[1].itemConstituent, 12);
  EXPECT_EQ(portfolio.item[1].itemConstituentPosition, 2);

  Choose(kZoneVolume);
  EXPECT_FALSE(view.Shown(EditorGroup::Constituent));
  EXPECT_TRUE(view.Shown(EditorGroup::ZoneCriteria));
  view.ClickWindow(3);
  AddItemClick(view);
  EXPECT_EQ(portfolio.item[2].itemConstituent, 135);
  EXPECT_EQ(portfolio.item[2].itemConstituentPosition, 3);
  // Selecting the zone item enables the zone plot types for the run ending in cell volumes.
  view.SelectItemLine(2);
  EXPECT_TRUE(view.plotTypeEnabled[kZoneVolume]);
  EXPECT_TRUE(view.plotTypeEnabled[kAvgConst]);
}

TEST_F(ItemEditingTest, OnlyItemOfAWindowGetsAutomaticScalesAndASharedOneKeepsItsOwn) {
  StartEditor();
  Add(kProfile, 2);
  Add(kProfile, 3);
  for (int w : {2, 3}) {
    portfolio.window[w].xTitleDefault = 0;
    portfolio.window[w].showLegend = 0;
  }
  Add(kProfile, 2);  // a second item in window 2
  EXPECT_EQ(portfolio.window[2].windowShared, -1);
  EXPECT_EQ(portfolio.window[2].xTitleDefault, 0);
  view.SelectItemLine(2);  // the only item of window 3, replaced
  portfolio.item[kEditSlot].itemUseDefaultColor = 0;
  AddItemClick(view);
  EXPECT_EQ(portfolio.window[3].xTitleDefault, 1);
  EXPECT_EQ(portfolio.window[3].showLegend, 1);
  EXPECT_EQ(portfolio.item[2].itemUseDefaultColor, 0);  // a replaced item keeps its own legend
  EXPECT_EQ(portfolio.itemCount, 3);
}

TEST_F(ItemEditingTest, AddItemMessages) {
  StartEditor();
  view.runName.clear();
  AddItemClick(view);
  view.runName = "lake";
  view.window = 0;
  AddItemClick(view);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].prompt,
            "You must select a data source.\n\r\n\rYou must either provide a data source, or cancel this operation");
  EXPECT_EQ(prompter.messages[1].prompt,
            "You cannot exit without selecting a plot window.\n\r\n\rYou must either provide complete "
            "specifications for the portfolio item or hit the CANCEL button.");
  EXPECT_EQ(prompter.messages[1].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(portfolio.itemCount, 0);
}

TEST_F(ItemEditingTest, SixtyFirstItemIsRefused) {
  StartEditor();
  for (int i = 1; i <= kMaxItems; ++i) Add(kProfile, 1);
  ASSERT_EQ(portfolio.itemCount, kMaxItems);
  EXPECT_EQ(view.addCaption, "Add Item");
  const PortfolioItem edited = portfolio.item[kEditSlot];
  Add(kProfile, 2);
  EXPECT_EQ(portfolio.itemCount, kMaxItems);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt,
            "The portfolio already holds 60 items.\n\r\n\rDelete an item before adding another one.");
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 2);  // the edited item is kept, not stored
  EXPECT_EQ(portfolio.item[kEditSlot].itemRunName, edited.itemRunName);
  // Replacing an item still works with a full portfolio.
  view.SelectItemLine(5);
  Choose(kTimeSeries);
  AddItemClick(view);
  EXPECT_EQ(portfolio.item[5].itemPlotType, kTimeSeries);
}

TEST_F(ItemEditingTest, MoveAndDelete) {
  StartEditor();
  for (int w = 1; w <= 4; ++w) Add(kAnimation, w);
  ASSERT_EQ(portfolio.itemCount, 4);
  portfolio.portfolioChanged = 0;
  MoveUpClick(view, 0);
  MoveDownClick(view, 3);
  MoveDownClick(view, 4);  // the "New Item" line
  EXPECT_EQ(portfolio.portfolioChanged, 0);

  MoveDownClick(view, 1);  // item 2 becomes item 3
  EXPECT_EQ(portfolio.item[3].itemWindow, 2);
  EXPECT_EQ(portfolio.item[2].itemWindow, 3);
  EXPECT_EQ(view.itemLine, 3);
  EXPECT_EQ(view.addCaption, "Replace Item");
  EXPECT_EQ(editorState.selectedItem, 3);
  MoveUpClick(view, 2);
  EXPECT_EQ(portfolio.item[2].itemWindow, 2);

  // The Delete key edits a text box that has the focus.
  int key = kDeleteKey;
  view.SelectItemLine(2);
  view.textBoxFocused = true;
  PortfolioKeyDown(view, key);
  EXPECT_EQ(portfolio.itemCount, 4);
  view.textBoxFocused = false;
  PortfolioKeyDown(view, key);
  ASSERT_EQ(portfolio.itemCount, 3);
  EXPECT_EQ(portfolio.item[2].itemWindow, 3);
  EXPECT_EQ(view.itemLine, 2);  // the former item 3, selected in the editor
  EXPECT_EQ(editorState.selectedItem, 2);
  view.SelectItemLine(4);      // "New Item": nothing to delete
  PortfolioKeyDown(view, key);
  EXPECT_EQ(portfolio.itemCount, 3);
}

TEST_F(ItemEditingTest, DeletingTheOnlyItemLeavesNewItem) {
  StartEditor();
  Add(kAnimation, 1);
  view.SelectItemLine(1);
  int key = kDeleteKey;
  PortfolioKeyDown(view, key);
  EXPECT_EQ(portfolio.itemCount, 0);
  EXPECT_EQ(view.addCaption, "Add Item");
  EXPECT_EQ(editorState.editorNewItem, 1);
}

TEST_F(ItemEditingTest, DepthAndElevationBoxesExcludeEachOther) {
  StartEditor();
  Choose(kTimeSeries);
  view.SetElevationText("12");
  EXPECT_EQ(view.depth, "");
  view.SetDepthText("-5");
  EXPECT_EQ(view.depth, "0");
  EXPECT_EQ(view.elevation, "");
  EXPECT_FALSE(view.plotEnabled);
  int enter = 13, other = '7';
  DepthElevationKeyPress(enter);
  DepthElevationKeyPress(other);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(other, '7');
}

TEST_F(ItemEditingTest, ThreeBranchRunListsBranchesAndTheirLocations) {
  StartEditor(ThreeBranchRun());
  Add(kProfile, 1);
  view.SelectItemLine(1);
  EXPECT_EQ(view.branches, (std::vector<std::string>{"Branch  1:", "Branch  2:", "Branch  3:"}));
  EXPECT_TRUE(view.Shown(EditorGroup::Branch));
  view.SetBranchIndex(1);
  EXPECT_EQ(view.locations, (std::vector<std::string>{"0.", "1.", "2.", "3.", "4."}));
  EXPECT_EQ(view.locationIndex, 0);
  EXPECT_EQ(portfolio.item[kEditSlot].itemBranch, 2);
}

TEST_F(ItemEditingTest, OneBranchRunHidesTheBranchCombo) {
  StartEditor();
  Add(kProfile, 1);
  view.SelectItemLine(1);
  EXPECT_FALSE(view.Shown(EditorGroup::Branch));
  EXPECT_EQ(view.locations.size(), 10u);
}

}  // namespace
}  // namespace vesk
