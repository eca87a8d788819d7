/*
 * Checks which menu commands a plot window offers after a draw, and their captions, check marks
 * and enabled states. Each test sets up window 1, draws it and reads the menu entries recorded by
 * the fake window. The menus follow the plot type, the item count, the run variant and the window
 * flags. Drawing can also correct those flags, so a test that needs a flag again has to set it
 * again.
 */
#include "postprocessor/driver/WindowMenus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

class MenusTest : public DriverTest {
 protected:
  PlotWindowSettings& Settings() { return portfolio.window[1]; }
  bool Shown(const std::string& name) { return window->menus[name].visible; }
};

TEST_F(MenusTest, EachPlotTypeOffersItsOwnCommands) {
  // Columns: plot types 1 to 8; S shown, H hidden (blended colours, one item, no field data).
  const std::map<std::string, std::string> expected = {
      {"options", "SSSSSHHS"},  {"legend", "SSSSSSSH"},   {"optcolor", "SSSSSSSH"},  {"cmdgrid", "SHHHSHHH"},
      {"cmdiso", "HHHHSHHH"},   {"cmdmark", "HHHHSHHH"},  {"doubling", "SHHHSHHH"},  {"Smoothing", "SHHHHHHH"},
      {"cmdsuper", "SHHHHHHH"}, {"animation", "SHHHHHHH"}, {"cmdhydro", "SHHHHHHH"}, {"cmdcont", "SHHHSHHH"},
      {"cmddiscrete", "SHHHSHHH"}, {"withdraw", "HSHHSHHH"}, {"cmdswitch", "HSHHHHHH"}, {"cmdsmall", "SSSSSSSS"},
      {"cmdlarge", "SSSSSSSS"}, {"cmddefault", "SSSSSSSS"}, {"cmdstat", "HHHHHHHH"},   {"cmdsurf", "HHHHHHHH"}};
  // Position type - 1 in each string is the expected state, so "HHHHSHHH" means shown in plot type
  // 5 only. Settings and menus are cleared on every pass, because a state left by the previous
  // type could hide a command that the draw failed to set.
  for (int16_t type = kAnimation; type <= kTraces; ++type) {
    portfolio.window[1] = PlotWindowSettings{};
    window->menus.clear();
    UseWindow(type, 1);
    Draw(0);
    for (const auto& [name, states] : expected) {
      EXPECT_EQ(Shown(name), states[static_cast<size_t>(type - 1)] == 'S') << name << " in plot type " << type;
    }
  }
}

// Levels 0, 2 and 3 read as off, medium and high. An animation names its vertical and horizontal
// smoothing apart, while a time-depth plot has one kind and calls it just Smoothing. The ampersand
// marks the access key and is part of the caption.
TEST_F(MenusTest, CaptionsFollowTheSmoothingLevels) {
  UseWindow(kAnimation, 1);
  Settings().verticalSmoothing = 2;
  Settings().horizontalSmoothing = 3;
  Draw(0);
  EXPECT_EQ(window->menus["doubling"].caption, "&Vertical Smoothing (medium)");
  EXPECT_EQ(window->menus["Smoothing"].caption, "Horizontal &Smoothing (high)");
  EXPECT_EQ(window->menus["cmd5"].caption, "&Medium");
  UseWindow(kTimeDepth, 1);
  Settings().verticalSmoothing = 0;
  programSettings.surferEnabled = 1;
  Draw(0);
  EXPECT_EQ(window->menus["doubling"].caption, "&Smoothing (off)");
  EXPECT_TRUE(Shown("cmdsurf"));
  EXPECT_EQ(window->menus["cmdsurf"].caption, "&Surfer");
}

TEST_F(MenusTest, ProfileMenusFollowFieldDataFormatAndItemCount) {
  UseWindow(kProfile, 1);
  Settings().statisticsFlag = 1;
  Draw(0);
  EXPECT_EQ(Settings().statisticsFlag, 0);  // no item plots field data
  EXPECT_FALSE(Shown("cmdstat"));

  portfolio.item[1].itemPlotFieldData = 1;
  // The draw above cleared the flag because no item had field data, so it must be set again now
  // that one has.
  Settings().statisticsFlag = 1;
  Draw(0);
  EXPECT_TRUE(Shown("cmdstat") && Shown("cmdoverall") && Shown("cmdtable"));
  EXPECT_TRUE(window->menus["cmdstat1"].checked);

  // Separated: Switch Format for at most ten items, no printing, Add 2nd Run without multiday.
  for (const auto& [items, switchable] : std::vector<std::pair<int, bool>>{{10, true}, {11, false}}) {
    UseWindow(kProfile, items);
    Settings().multiplotFlag = 1;
    Draw(0);
    EXPECT_EQ(Shown("cmdswitch"), switchable) << items;
    EXPECT_FALSE(window->menus["cmdPrint"].enabled);
    EXPECT_FALSE(Shown("legend"));
    EXPECT_TRUE(Shown("cmdadd2") && Shown("cmdthreeday"));
  }
  // This goes on from the window of eleven items. The joined conditions ask for both commands to
  // be hidden, not just one of them.
  Settings().multidayFlag = 1;
  Settings().secondProfileFlag = 1;
  Draw(0);
  EXPECT_FALSE(Shown("cmdadd2") || Shown("cmdthreeday"));
  EXPECT_TRUE(window->menus["cmd2nd1"].checked);
}

TEST_F(MenusTest, AnimationMenusFollowTheRunAndItsFlags) {
  UseWindow(kAnimation, 1);
  Settings().cellMarkingFlag = 1;
  Settings().colorType = 1;
  Draw(0);
  EXPECT_TRUE(Shown("cmdselect") && Shown("cmddiff"));
  EXPECT_TRUE(window->menus["cmdselect"].checked);
  EXPECT_FALSE(window->menus["cmddiff"].checked);
  EXPECT_FALSE(Shown("optcolor"));  // banded colours take the colour map
  EXPECT_FALSE(Shown("cmdprofile"));
  // A riverine run has neither zone marking nor difference displays, so both commands go even
  // though marking was switched on above.
  portfolio.item[1].itemFileVariant = kVariantRiverine;
  Draw(0);
  EXPECT_FALSE(Shown("cmdselect") || Shown("cmddiff"));
}

TEST_F(MenusTest, AMissingHydrographFileTurnsThePanelOffAndSaysSoOnce) {
  base::ScriptedPrompter prompter;
  UseWindow(kAnimation, 1);
  Settings().hydrographFlag = 1;
  Settings().hydrographFile = "/nonexistent/flows.npt";
  Draw(0);
  // The first draw clears the flag and the file name, so the second has nothing to open and must
  // not repeat the message.
  Draw(0);
  EXPECT_EQ(Settings().hydrographFlag, 0);
  EXPECT_EQ(Settings().hydrographFile, "");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].prompt.find("/nonexistent/flows.npt"), std::string::npos);
  EXPECT_FALSE(Shown("cmdprofile"));
}

// Whatever the stored setting, drawing either of these two plot types turns cell marking back on.
TEST_F(MenusTest, ZonePlotsAlwaysMarkTheirCells) {
  for (int16_t type : {kZoneVolume, kAvgConst}) {
    UseWindow(type, 1);
    Settings().cellMarkingFlag = 0;
    Draw(0);
    EXPECT_EQ(Settings().cellMarkingFlag, 1) << type;
  }
}

}  // namespace
}  // namespace vesk
