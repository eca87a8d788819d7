/*
 * Checks what choosing a plot type does to the edited item, its window and the editor's controls.
 * Each test opens the editor, seeds items with Add, selects an item line or clicks a window where
 * one matters, and then calls Choose. The outcome is read from two places that must agree: the
 * global portfolio, where kEditSlot is the item being edited, and the form returned by f(). The
 * central distinction is between exclusive types such as Animation, which cannot join a window
 * shared by several items, and shared types such as Profile or Time Series.
 */
#include "postprocessor/editor/PlotTypeSelection.h"

#include "platform/base/Prompt.h"
#include "tests/postprocessor/editor/EditorFixture.h"

namespace vesk {
namespace {

using PlotTypeSelectionTest = EditorTest;

TEST_F(PlotTypeSelectionTest, ExclusiveTypeLeavesASharedWindowForTheFirstFreeOne) {
  StartEditor();
  Add(kProfile, 1);
  Add(kProfile, 1);
  // Two items in window 1 make windowShared -1. The rest of the test depends on that, so a
  // different value stops it here.
  ASSERT_EQ(portfolio.window[1].windowShared, -1);
  SelectItemLine(2);  // window 1 on, its working type Profile
  ASSERT_EQ(f().SelectedWindow(), 1);
  // Cleared by hand so that the 1 found after the choice can only come from a reset of window 2's
  // settings.
  portfolio.window[2].showLegend = 0;
  Choose(kAnimation);
  // The window option switched on by code ran its Click, which moved the edited item.
  EXPECT_EQ(f().SelectedWindow(), 2);
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 2);
  EXPECT_EQ(portfolio.window[2].windowType, kAnimation);
  EXPECT_EQ(portfolio.window[2].showLegend, 1);  // the target's settings were reset
  // Window 1 still holds two Profile items, so it is not offered while Animation is the chosen
  // type.
  EXPECT_FALSE(f().WindowOption(1).Enabled());
}

// The counterpart of the shared case: window 1 holds nothing but the selected item, so no other
// item is affected and the window takes the new type in place.
TEST_F(PlotTypeSelectionTest, ExclusiveTypeRetypesAWindowWithOneItem) {
  StartEditor();
  Add(kProfile, 1);
  SelectItemLine(1);
  Choose(kAnimation);
  EXPECT_EQ(f().SelectedWindow(), 1);
  EXPECT_EQ(portfolio.window[1].windowType, kAnimation);
}

TEST_F(PlotTypeSelectionTest, AfterASharedChoiceAnimationStaysAndZoneTypesMove) {
  StartEditor(VolumeRun());
  Add(kProfile, 1);
  Add(kProfile, 1);
  SelectItemLine(2);
  Choose(kTimeSeries);  // the shared rule marks window 1 with working type 1
  EXPECT_EQ(portfolio.window[1].windowType, 1);
  Choose(kAnimation);
  EXPECT_EQ(f().SelectedWindow(), 1);

  SelectItemLine(2);
  Choose(kTimeSeries);
  Choose(kZoneVolume);
  EXPECT_EQ(f().SelectedWindow(), 2);
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 2);
}

TEST_F(PlotTypeSelectionTest, NoFreeWindowLeavesNoneChosenAndNoSettingsChanged) {
  StartEditor();
  // Fills all six windows, after which the seventh item shares window 6. Item 7 can then neither
  // find an empty window nor retype its own.
  for (int w = 1; w <= 6; ++w) Add(kProfile, w);
  Add(kProfile, 6);  // window 6 shared
  SelectItemLine(7);
  // A copy, not a reference, since it has to hold the values from before the choice.
  const auto before = portfolio.window;
  Choose(kAnimation);
  // Selected window 0 means that no option is on. No window was taken, so none of the six may have
  // had its settings reset either.
  EXPECT_EQ(f().SelectedWindow(), 0);
  for (int w = 1; w <= 6; ++w) EXPECT_FALSE(f().WindowOption(w).Enabled()) << w;
  for (int w = 1; w <= 6; ++w) {
    EXPECT_EQ(portfolio.window[w].showLegend, before[w].showLegend);
    EXPECT_EQ(portfolio.window[w].xScalingFactor, before[w].xScalingFactor);
  }
}

TEST_F(PlotTypeSelectionTest, SharedTypeDisablesAnimationWindowsButTheChosenOne) {
  StartEditor();
  Add(kAnimation, 1);
  Add(kAnimation, 2);
  // Window 2 becomes the chosen one, which is why it stays enabled below although it holds an
  // Animation item just as window 1 does.
  ClickWindow(2);
  Choose(kProfile);
  EXPECT_FALSE(f().WindowOption(1).Enabled());
  EXPECT_TRUE(f().WindowOption(2).Enabled());
  EXPECT_TRUE(f().WindowOption(3).Enabled());
  EXPECT_EQ(portfolio.window[2].windowType, 1);
  EXPECT_FLOAT_EQ(portfolio.window[2].vAxisMax, 0.1f);
}

// One editor session walks through several types, and each step starts from the state the previous
// one left. Reordering the choices would change what the later expectations mean.
TEST_F(PlotTypeSelectionTest, ControlsAndEditedItemByType) {
  StartEditor();
  Choose(kProfile);
  EXPECT_TRUE(Shown(EditorGroup::Location));
  EXPECT_FALSE(Shown(EditorGroup::Depth));
  EXPECT_EQ(portfolio.item[kEditSlot].itemPlotOptions[2].Number(), 1);
  EXPECT_FALSE(f().cmdgoplot.Enabled());

  Choose(kTimeSeries);
  EXPECT_TRUE(Shown(EditorGroup::Depth) && Shown(EditorGroup::Elevation));
  EXPECT_FALSE(Shown(EditorGroup::Day));
  EXPECT_EQ(f().DTEXT.Text(), "0");
  EXPECT_EQ(f().ETEXT.Text(), "");

  // The button and branch 3 are set by hand so that the choice of Dam Releases has something to
  // undo: the button goes off and the branch returns to 1.
  f().cmdauto1.SetEnabled(true);
  portfolio.item[kEditSlot].itemBranch = 3;
  Choose(kDamReleases);
  EXPECT_FALSE(f().cmdauto1.Enabled());  // also in an empty portfolio
  EXPECT_FALSE(Shown(EditorGroup::Branch));
  EXPECT_EQ(portfolio.item[kEditSlot].itemBranch, 1);

  // A selection inside the refilled list is kept, one beyond it goes back to the first entry.
  Choose(kTimeSeries);
  f().lstconst.SetListIndex(4);  // elevation, only in the Time Series list
  Choose(kProfile);
  EXPECT_EQ(f().lstconst.ListIndex(), 0);
  // Index 2 exists in the Time Depth list too and survives the refill. The stored position counts
  // from 1, so list index 2 becomes position 3.
  f().lstconst.SetListIndex(2);
  Choose(kTimeDepth);
  EXPECT_EQ(f().lstconst.ListIndex(), 2);
  EXPECT_EQ(portfolio.item[kEditSlot].itemConstituent, 23);
  EXPECT_EQ(portfolio.item[kEditSlot].itemConstituentPosition, 3);

  // While events are muted a choice only restores the run-choice controls.
  for (forms::Control* control : std::initializer_list<forms::Control*>{&f().Drive1, &f().lstadd, &f().dirbox1})
    control->SetVisible(false);
  programFlags.ignoreEvents = 1;
  base::ShowMessage(PlotTypeClick(f().EditorWindow(), kAnimation));
  programFlags.ignoreEvents = 0;
  EXPECT_TRUE(f().Drive1.Visible() && f().lstadd.Visible() && f().dirbox1.Visible());
  // The muted click asked for Animation, yet the editor's type is still the Time Depth chosen
  // before it.
  EXPECT_EQ(editorState.editorPlotType, kTimeDepth);
}

TEST_F(PlotTypeSelectionTest, ColorDepthWarningOnceAndOnlyOnAPoorDisplay) {
  StartEditor();
  Choose(kAnimation);
  EXPECT_TRUE(prompter->messages.empty());
  // The first Animation choice passed without a message on the fixture's display. From here on the
  // display counts as poor, and Time Depth is chosen in between so that Animation is a new choice
  // again.
  colorScale.exactGreyLevels = 16;
  Choose(kTimeDepth);
  Choose(kAnimation);
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt, kColorDepthWarning);
  EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(colorScale.colorDepthWarned, 1);
}

TEST_F(PlotTypeSelectionTest, AlgaeEntryOnlyForACompleteCommandRun) {
  StartEditor();
  portfolio.item[kEditSlot].itemModelType = kCommandFileRun;
  Choose(kAnimation);
  // The item's model type alone does not add the algae entry: the list stays at 17 until the run
  // list's own entry is marked as a command run as well.
  EXPECT_EQ(f().lstconst.ListCount(), 17);
  // The run list's entry names a command file whose fifth file exists.
  runList.runListIsCommandRun[f().lstadd.ListIndex() + 1] = 1;
  // The list box index counts from 0 and the run list from 1, hence the + 1 above. The type is
  // chosen again because the constituent list is refilled by a choice.
  Choose(kTimeDepth);
  ASSERT_EQ(f().lstconst.ListCount(), 18);
  EXPECT_EQ(f().lstconst.List(17), "Algae limiting factor");
  // The run is still complete, but the Profile list goes without the algae entry, so the plot type
  // matters as well as the run.
  Choose(kProfile);
  EXPECT_EQ(f().lstconst.ListCount(), 17);
}

TEST_F(PlotTypeSelectionTest, WindowWithAnItemKeepsItsSettings) {
  StartEditor();
  Add(kProfile, 1);
  // Windows 1 and 3 get the same non-default value. Window 1 has an item and keeps it when
  // clicked, while window 3 is empty and is reset to 1.
  portfolio.window[1].xScaleDefault = 0;
  portfolio.window[3].xScaleDefault = 0;
  portfolio.window[2].criteriaLegend = "mine";  // the new item starts in window 2
  ClickWindow(1);
  EXPECT_EQ(portfolio.window[1].xScaleDefault, 0);
  ClickWindow(3);
  EXPECT_EQ(portfolio.window[3].xScaleDefault, 1);
  EXPECT_FLOAT_EQ(portfolio.window[3].vAxisStep, 0.02f);
  EXPECT_EQ(portfolio.window[3].criteriaLegend, "mine");  // the criteria go with the item
  EXPECT_EQ(portfolio.item[kEditSlot].itemWindow, 3);
  EXPECT_EQ(portfolio.window[3].windowType, 1);
}

}  // namespace
}  // namespace vesk
