// The window-placement dialog: its regions and the automatic arrangement, over plot windows that
// only record where they are put.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/forms/Application.h"
#include "postprocessor/dialogs/frmlocate.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {
namespace {

// 2560 x 1440 px at 15 twips a pixel: wider than 16-bit twips hold.
constexpr int32_t kW = 38400, kH = 21600;

// Takes the place of the real plot windows: it keeps the last font and place given to each window
// and the order of redraws. PlaceOf answers with the recorded place, so what the dialog stores can
// be compared with what it asked for. Reading a window that was never placed would add a map
// entry, so an empty map means that no window was placed or asked about.
class RecordedWindows : public PlacedPlotWindows {
 public:
  void PlaceWindow(int w, const FormFont& font, const FormPlacement& place) override {
    fonts[w] = font;
    places[w] = place;
  }
  FormPlacement PlaceOf(int w) override { return places[w]; }
  void RedrawWindow(int w) override {
    redrawn.push_back(w);
    // Each redraw must find this flag already set, so it is checked during the call and not
    // afterwards.
    EXPECT_EQ(plotCommand.redrawSameFrame, 1);
  }
  std::map<int, FormFont> fonts;
  std::map<int, FormPlacement> places;
  std::vector<int> redrawn;
};

class PlacementDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication();
    ResetProgramState();
    windowForms.screenWidthTwips = kW;
    windowForms.screenHeightTwips = kH;
    windowForms.mainFormFont = {"MS Sans Serif", 8.25F};
    windowForms.plotFormFont = {"Arial", 7.5F};
    form = std::make_unique<frmlocate>();
    // The form only borrows this pointer; windows is declared before form and is therefore
    // destroyed after it.
    form->plotWindows = &windows;
  }

  // Window w in use, its stored place centred on (x, y) twips.
  static void Use(int w, double x, double y, int16_t hydrographFlag = 0) {
    PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
    s.windowType = kAnimation;
    s.hydrographFlag = hydrographFlag;
    s.windowWidth = 200, s.windowHeight = 200;
    s.windowLeft = static_cast<int32_t>(x) - 100, s.windowTop = static_cast<int32_t>(y) - 100;
  }

  static FormPlacement Stored(int w) {
    const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
    return {s.windowLeft, s.windowTop, s.windowWidth, s.windowHeight};
  }

  RecordedWindows windows;
  std::unique_ptr<frmlocate> form;
  frmlocate& dialog() { return *form; }
};

TEST_F(PlacementDialog, ARegionPlacesTheCurrentWindowAndStoresWhereItStands) {
  struct Case {
    const char* region;
    FormPlacement place;
    FormFont font;
  };
  // Places are fractions of the 38400 by 21600 screen: Label2, the upper middle sixth, starts at
  // 12800 and is 12805 wide, 5 twips more than an exact third. Some regions use the main form's
  // font name with a size of their own, while lbl56 and Label9 take the plot form's font
  // unchanged.
  const Case cases[] = {
      {"lblfull", {0, 0, kW, kH}, {"MS Sans Serif", 9.6F}},
      {"lblbottom", {0, kH / 2, kW, kH / 2}, {"MS Sans Serif", 7.8F}},
      {"lbl44", {kW / 2, kH / 2, kW / 2, kH / 2}, {"MS Sans Serif", 6.6F}},
      {"Label2", {kW / 3, 0, kW / 3 + 5, kH / 2}, {"MS Sans Serif", 6.6F}},
      {"lbl56", {0, 2 * kH / 3, kW / 2, kH / 3}, {"Arial", 7.5F}},
      {"Label9", {2 * kW / 3, 0, kW / 3, kH}, {"Arial", 7.5F}},
  };
  programFlags.currentWindow = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    // A click closes the dialog and marks the portfolio as changed, so both are set up again for
    // each region.
    portfolio.portfolioChanged = 0;
    dialog().Show();
    dialog().Region(c.region).Click();
    EXPECT_EQ(windows.places[2], c.place);
    EXPECT_EQ(windows.fonts[2], c.font);
    EXPECT_EQ(Stored(2), c.place);
    EXPECT_EQ(portfolio.portfolioChanged, 1);
    EXPECT_FALSE(dialog().Visible());
  }
}

TEST_F(PlacementDialog, CancelChangesNothingAndEndsTheClick) {
  Use(1, 500, 500);
  const FormPlacement before = Stored(1);
  programFlags.currentWindow = 1;
  dialog().Show();
  dialog().cmdcancelloc.Press();
  EXPECT_EQ(plotClick.clickHandled, 1);
  EXPECT_EQ(portfolio.portfolioChanged, 0);
  EXPECT_EQ(Stored(1), before);
  EXPECT_TRUE(windows.places.empty());
  EXPECT_FALSE(dialog().Visible());
}

TEST_F(PlacementDialog, TwoWindowsAreStackedOrSideBySideByTheirPanels) {
  // Neither window has a panel, so the two halves are stacked; further down, flag 1 on window 1
  // puts them side by side.
  Use(1, 1000, 20000);
  Use(4, 1000, 1000);
  dialog().cmdauto_Click();
  EXPECT_EQ(Stored(4), (FormPlacement{0, 0, kW, kH / 2})) << "window 4 lies nearer the top";
  EXPECT_EQ(Stored(1), (FormPlacement{0, kH / 2, kW, kH / 2}));
  EXPECT_EQ(windows.fonts[1], (FormFont{"MS Sans Serif", 7.8F}));
  EXPECT_EQ(windows.redrawn, (std::vector<int>{1, 4}));

  Use(1, 1000, 20000, 2);  // the panel alone does not count
  dialog().cmdauto_Click();
  EXPECT_EQ(Stored(1).width, kW);
  // The centre of the screen, (19200, 10800), is 9600 twips from the middle of either half. Window
  // 1 is served first and takes the left one, so window 4 gets the right half although it lies
  // nearer the left.
  Use(1, kW / 2.0, kH / 2.0, 1);
  Use(4, 1000, 1000);
  dialog().cmdauto_Click();
  EXPECT_EQ(Stored(1), (FormPlacement{0, 0, kW / 2, kH})) << "a tie goes to the lower slot";
  EXPECT_EQ(Stored(4), (FormPlacement{kW / 2, 0, kW / 2, kH}));
  EXPECT_EQ(portfolio.portfolioChanged, 1);
}

TEST_F(PlacementDialog, FiveWindowsLeaveTheSixthSlotEmptyAndAreServedInWindowOrder) {
  // All five in the bottom-right corner, where slot 6 would be: each takes the nearest slot still
  // free, slot 3 (17405 twips off) before slot 5 (19933), 2, 4 and 1.
  for (int w = 1; w <= 5; ++w) Use(w, kW - 10, kH - 10);
  dialog().cmdauto_Click();
  // Distances run between centres: slot 3 has its centre at (32000, 5400), which is 6390 across
  // and 16190 up from (38390, 21590), or 17405 in a straight line. Window 1 chooses first, so it
  // gets this slot, and each later window picks from what is left.
  EXPECT_EQ(Stored(1), (FormPlacement{2 * kW / 3, 0, kW / 3, kH / 2})) << "slot 6 is not offered";
  EXPECT_EQ(Stored(2), (FormPlacement{kW / 3, kH / 2, kW / 3, kH / 2}));
  EXPECT_EQ(Stored(3), (FormPlacement{kW / 3, 0, kW / 3, kH / 2}));
  EXPECT_EQ(Stored(4), (FormPlacement{0, kH / 2, kW / 3, kH / 2}));
  EXPECT_EQ(Stored(5), (FormPlacement{0, 0, kW / 3, kH / 2}));
  EXPECT_EQ(windows.fonts[5], windowForms.plotFormFont);
  EXPECT_EQ(windows.places[5], Stored(5));
}

// A single window gets the same place and font as the region lblfull gives. The flag pointerMoved
// is raised before the call to show that the arrangement clears it.
TEST_F(PlacementDialog, OneWindowGoesFullScreen) {
  Use(3, 100, 100);
  programFlags.currentWindow = 3;
  pointer.pointerMoved = 1;
  dialog().cmdauto_Click();
  EXPECT_EQ(Stored(3), (FormPlacement{0, 0, kW, kH}));
  EXPECT_EQ(windows.fonts[3], (FormFont{"MS Sans Serif", 9.6F}));
  EXPECT_EQ(pointer.pointerMoved, 0);
}

}  // namespace
}  // namespace vesk::dialogs
