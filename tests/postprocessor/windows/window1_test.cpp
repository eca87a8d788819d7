// The menus of the plot window as designed, and every menu item the plot driver sets by name.
#include <set>
#include <string>

#include "platform/base/Prompt.h"
#include "postprocessor/driver/WindowMenus.h"
#include "postprocessor/state.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

using PlotWindowMenus = AppTest;

// Passes every menu call to the window and keeps the names asked for.
class NameRecorder : public vesk::PlotWindowTarget {
 public:
  // Keeps a reference, so the window must outlive the recorder.
  explicit NameRecorder(vesk::window1& window) : m_window(window) {}
  graphics::Surface& Canvas() override { return m_window.Canvas(); }
  // Moves, sizes, Show and Hide are dropped: only the menu calls matter here, and the window stays
  // as it was.
  void SetTop(double) override {}
  void SetLeft(double) override {}
  void SetWidth(double) override {}
  void SetHeight(double) override {}
  void HideSubPlotBoxes() override { m_window.HideSubPlotBoxes(); }
  void HideMapHolder() override {}
  // The name is kept before the window is called, so one that the window lacks is still recorded
  // for the check at the end.
  void SetMenuVisible(const std::string& name, bool visible) override { Keep(name), m_window.SetMenuVisible(name, visible); }
  void SetMenuEnabled(const std::string& name, bool enabled) override { Keep(name), m_window.SetMenuEnabled(name, enabled); }
  void SetMenuChecked(const std::string& name, bool checked) override { Keep(name), m_window.SetMenuChecked(name, checked); }
  void SetMenuCaption(const std::string& name, const std::string& caption) override {
    Keep(name), m_window.SetMenuCaption(name, caption);
  }
  void Show() override {}
  void Hide() override {}
  // A set, because the driver asks for the same names on many passes; its size counts distinct
  // names.
  std::set<std::string> names;

 private:
  void Keep(const std::string& name) { names.insert(name); }
  vesk::window1& m_window;
};

TEST_F(PlotWindowMenus, EveryItemTheDriverSetsIsOnTheWindowWithItsDesignCaption) {
  ASSERT_TRUE(Start());
  vesk::window1& window = forms->PlotWindow(1);
  // Compared before the driver runs, since it can change captions through SetMenuCaption. The
  // match is exact, down to the & marks and the space that ends "Use &Date in Legend ".
  const std::pair<const char*, const char*> designed[] = {
      {"cmdPrint", "&Print"}, {"options", "&Options"}, {"legend", "&Legend"}, {"optcolor", "&Color"},
      {"cmdswitch", "Switch &Format"}, {"cmdthreeday", "&Yesterday/Tomorrow"}, {"cmdthreeday2", "This Window"},
      {"cmdstat", "&Statistics"}, {"cmdstat1", "This Window"}, {"cmdoverall", "Overall Statistics"},
      {"cmdtable", "Statistics Table"}, {"cmddatel", "Use &Date in Legend "}, {"cmdsmall", "Small Font"},
      {"cmdlarge", "Large Font"}, {"cmddefault", "Default Font"}, {"cmdgrid", "Show Grid"}, {"dash1", "-"},
      {"dash2", "-"}, {"dash3", "-"}, {"cmdcont", "Blended"}, {"cmddiscrete", "Banded"},
      {"doubling", "&Vertical Smoothing (off)"}, {"cmd3", "&3x"}, {"cmd5", "&5x"}, {"cmd7", "&7x"},
      {"Smoothing", "Horizontal &Smoothing (off)"}, {"cmdsuper", "Supersmooth"}, {"cmdoutlet", "&Outlets"},
      {"withdraw", "&Withdrawal"}, {"cmdtrib", "&Tributary Locations"}, {"cmdadd2", "&Add 2nd Run"},
      {"cmd2nd1", "This Window"}, {"cmdmark", "Mark Zones..."}, {"animation", "&Animation"}, {"cmddate", "&Date"},
      {"cmdvel", "&Vectors"}, {"cmdselect", "&Mark Zones..."}, {"cmddiff", "Difference..."},
      {"cmdprofile", "&Reservoir"}, {"cmdhydro", "&Hydrograph..."}, {"cmdsurf", "&Surfer"}, {"cmddata", "&Export"},
      {"cmdiso", "Iso Line"}, {"showgrid", "Grid"}};
  for (const auto& [name, caption] : designed) {
    const forms::MenuItem* item = window.Menu(name);
    // Stops the test on a missing item, as the next line reads through the pointer.
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->Caption(), caption) << name;
  }
  EXPECT_TRUE(window.legend.Checked());
  EXPECT_FALSE(window.cmdsurf.Visible());

  NameRecorder recorder(window);
  // Set only after cmdsurf was found hidden, so that check sees the window as designed.
  vesk::programSettings.surferEnabled = 1;
  // Runs through every type value from kAnimation to kTraces, both ends included, with multiplot
  // off and on, so that items set for just one combination are reached too. One recorder serves
  // all passes and gathers their names.
  for (int16_t type = vesk::kAnimation; type <= vesk::kTraces; ++type) {
    for (int16_t multiplot : {int16_t{0}, int16_t{1}}) {
      vesk::PlotWindowSettings& s = vesk::portfolio.window[1];
      s.windowType = type;
      s.multiplotFlag = multiplot;
      s.statisticsFlag = 1;
      vesk::SetFirstMenuStates(1, recorder);
      base::ShowMessage(vesk::ConfigureWindowMenus(1, recorder));
      vesk::RestrictMultiplotMenus(1, recorder);
    }
  }
  // EXPECT instead of ASSERT, so one run lists every name the window lacks.
  for (const std::string& name : recorder.names) EXPECT_NE(window.Menu(name), nullptr) << name;
  // Guards the loop above, which would pass on an empty set: at least 41 distinct names must have
  // been recorded.
  EXPECT_GT(recorder.names.size(), 40u);
}

}  // namespace
}  // namespace vesktest
