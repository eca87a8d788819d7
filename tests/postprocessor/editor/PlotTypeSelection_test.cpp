#include "postprocessor/editor/PlotTypeSelection.h"

#include "tests/postprocessor/editor/EditorFixture.h"

namespace vesk {
namespace {

using PlotTypeSelectionTest = EditorTest;

TEST_F(PlotTypeSelectionTest, ExclusiveTypeLeavesASharedWindowForTheFirstFreeOne) {
  StartEditor();
  Add(kProfile, 1);
  Add(kProfile, 1);
  ASSERT_EQ(portfolio.window[1].windowShared, -1);
  view.SelectItemLine(2);  // window 1 on, its working type Profile
  ASSERT_EQ(view.window, 1);
  portfolio.window[2].showLegend = 0;
  Choose(kAnimation);
  // The window option switched on by code ran its Click, which moved the edited item.
  EXPECT_EQ(view.window, 2);
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 2);
  EXPECT_EQ(portfolio.window[2].windowType, kAnimation);
  EXPECT_EQ(portfolio.window[2].showLegend, 1);  // the target's settings were reset
  EXPECT_FALSE(view.windowEnabled[1]);
}

TEST_F(PlotTypeSelectionTest, ExclusiveTypeRetypesAWindowWithOneItem) {
  StartEditor();
  Add(kProfile, 1);
  view.SelectItemLine(1);
  Choose(kAnimation);
  EXPECT_EQ(view.window, 1);
  EXPECT_EQ(portfolio.window[1].windowType, kAnimation);
}

TEST_F(PlotTypeSelectionTest, AfterASharedChoiceAnimationStaysAndZoneTypesMove) {
  StartEditor(VolumeRun());
  Add(kProfile, 1);
  Add(kProfile, 1);
  view.SelectItemLine(2);
  Choose(kTimeSeries);  // the shared rule marks window 1 with working type 1
  EXPECT_EQ(portfolio.window[1].windowType, 1);
  Choose(kAnimation);
  EXPECT_EQ(view.window, 1);

  view.SelectItemLine(2);
  Choose(kTimeSeries);
  Choose(kZoneVolume);
  EXPECT_EQ(view.window, 2);
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 2);
}

TEST_F(PlotTypeSelectionTest, NoFreeWindowLeavesNoneChosenAndNoSettingsChanged) {
  StartEditor();
  for (int w = 1; w <= 6; ++w) Add(kProfile, w);
  Add(kProfile, 6);  // window 6 shared
  view.SelectItemLine(7);
  const auto before = portfolio.window;
  Choose(kAnimation);
  EXPECT_EQ(view.window, 0);
  for (int w = 1; w <= 6; ++w) EXPECT_FALSE(view.windowEnabled[w]) << w;
  for (int w = 1; w <= 6; ++w) {
    EXPECT_EQ(portfolio.window[w].showLegend, before[w].showLegend);
    EXPECT_EQ(portfolio.window[w].xScalingFactor, before[w].xScalingFactor);
  }
}

TEST_F(PlotTypeSelectionTest, SharedTypeDisablesAnimationWindowsButTheChosenOne) {
  StartEditor();
  Add(kAnimation, 1);
  Add(kAnimation, 2);
  view.ClickWindow(2);
  Choose(kProfile);
  EXPECT_FALSE(view.windowEnabled[1]);
  EXPECT_TRUE(view.windowEnabled[2]);
  EXPECT_TRUE(view.windowEnabled[3]);
  EXPECT_EQ(portfolio.window[2].windowType, 1);
  EXPECT_FLOAT_EQ(portfolio.window[2].vAxisMax, 0.1f);
}

TEST_F(PlotTypeSelectionTest, ControlsAndEditedItemByType) {
  StartEditor();
  Choose(kProfile);
  EXPECT_TRUE(view.Shown(EditorGroup::Location));
  EXPECT_FALSE(view.Shown(EditorGroup::Depth));
  EXPECT_EQ(portfolio.item[kEditSlot].itemPlotOptions[2].Number(), 1);
  EXPECT_FALSE(view.plotEnabled);

  Choose(kTimeSeries);
  EXPECT_TRUE(view.Shown(EditorGroup::Depth) && view.Shown(EditorGroup::Elevation));
  EXPECT_FALSE(view.Shown(EditorGroup::Day));
  EXPECT_EQ(view.depth, "0");
  EXPECT_EQ(view.elevation, "");

  view.autoprofileEnabled = true;
  portfolio.item[kEditSlot].itemBranch = 3;
  Choose(kDamReleases);
  EXPECT_FALSE(view.autoprofileEnabled);  // also in an empty portfolio
  EXPECT_FALSE(view.Shown(EditorGroup::Branch));
  EXPECT_EQ(portfolio.item[kEditSlot].itemBranch, 1);

  // A selection inside the refilled list is kept, one beyond it goes back to the first entry.
  Choose(kTimeSeries);
  view.SetConstituentIndex(4);  // elevation, only in the Time Series list
  Choose(kProfile);
  EXPECT_EQ(view.constituentIndex, 0);
  view.SetConstituentIndex(2);
  Choose(kTimeDepth);
  EXPECT_EQ(view.constituentIndex, 2);
  EXPECT_EQ(portfolio.item[kEditSlot].itemConstituent, 23);
  EXPECT_EQ(portfolio.item[kEditSlot].itemConstituentPosition, 3);

  // While events are muted a choice only restores the run-choice controls.
  const int restored = view.runControlsRestored;
  programFlags.ignoreEvents = 1;
  PlotTypeClick(view, kAnimation);
  programFlags.ignoreEvents = 0;
  EXPECT_EQ(view.runControlsRestored, restored + 1);
  EXPECT_EQ(editorState.editorPlotType, kTimeDepth);
}

TEST_F(PlotTypeSelectionTest, ColorDepthWarningOnceAndOnlyOnAPoorDisplay) {
  StartEditor();
  Choose(kAnimation);
  EXPECT_TRUE(prompter.messages.empty());
  colorScale.exactGreyLevels = 16;
  Choose(kTimeDepth);
  Choose(kAnimation);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, kColorDepthWarning);
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(colorScale.colorDepthWarned, 1);
}

TEST_F(PlotTypeSelectionTest, AlgaeEntryOnlyForACompleteCommandRun) {
  StartEditor();
  portfolio.item[kEditSlot].itemModelType = kCommandFileRun;
  Choose(kAnimation);
  EXPECT_EQ(view.constituents.size(), 17u);
  view.commandRunSelected = true;
  Choose(kTimeDepth);
  ASSERT_EQ(view.constituents.size(), 18u);
  EXPECT_EQ(view.constituents.back(), "Algae limiting factor");
  Choose(kProfile);
  EXPECT_EQ(view.constituents.size(), 17u);
}

TEST_F(PlotTypeSelectionTest, WindowWithAnItemKeepsItsSettings) {
  StartEditor();
  Add(kProfile, 1);
  portfolio.window[1].xScaleDefault = 0;
  portfolio.window[3].xScaleDefault = 0;
  portfolio.window[2].criteriaLegend = "mine";  // the new item starts in window 2
  view.ClickWindow(1);
  EXPECT_EQ(portfolio.window[1].xScaleDefault, 0);
  view.ClickWindow(3);
  EXPECT_EQ(portfolio.window[3].xScaleDefault, 1);
  EXPECT_FLOAT_EQ(portfolio.window[3].vAxisStep, 0.02f);
  EXPECT_EQ(portfolio.window[3].criteriaLegend, "mine");  // the criteria go with the item
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 3);
  EXPECT_EQ(portfolio.window[3].windowType, 1);
}

}  // namespace
}  // namespace vesk
