// The colour legend and the velocity key of the two-dimensional windows: which legends can be
// edited, the blended legend in the scale dialog, the band dialog copied to like windows, and the
// key.
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/editor/ColorLegendEditing.h"

#include "platform/base/Numbers.h"
#include "postprocessor/dialogs/ColorBandTable.h"
#include "postprocessor/editor/EditClickedPlotElement.h"
#include "postprocessor/editor/VelocityKeyEditing.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

using vesk::portfolio;

// The three windows start as copies of one item, so they differ only in window number and colour
// type. That lets the tests tell which windows a "change all" reaches.
class ColorLegendClick : public PlotWindowTest {
 protected:
  // Animation windows 1, 3 and 5 on the sample's run; 1 and 3 banded, 5 blended.
  void SetUp() override {
    PlotWindowTest::SetUp();
    ASSERT_TRUE(StartOnSample());
    vesk::CopyPortfolioItem(1, 4);
    portfolio.item[4].itemWindow = 3;
    vesk::CopyPortfolioItem(1, 6);
    portfolio.item[6].itemWindow = 5;
    // The colour types are set before the plot command, so the windows are first drawn with them.
    for (int w : {1, 3}) portfolio.window[w].colorType = 1;
    Window().cmdgoplot_Click();
    ASSERT_EQ(portfolio.window[5].windowType, vesk::kAnimation);
  }
  std::vector<int> drawn;
  // Notes each window number in order and then really redraws it, so a test can check both who was
  // redrawn and the result.
  std::function<void(int)> redraw = [this](int k) {
    drawn.push_back(k);
    forms->RedrawPlotWindow(k);
  };
};

// A plot-file run's legend can be edited, but for a command-file run the limit lies between
// constituents 17 and 18. The context is worked out from the item on each call, so no redraw is
// needed between the checks.
TEST_F(ColorLegendClick, TheLegendOfAPlotFileRunOrOfAnEarlyCommandRunConstituentIsEditable) {
  EXPECT_TRUE(vesk::ClickContextOf(1).colorLegendEditable);
  vesk::PortfolioItem& item = portfolio.item[vesk::DrawCacheOf(1).mainItem];
  item.itemModelType = vesk::kCommandFileRun;
  item.itemConstituent = 17;
  EXPECT_TRUE(vesk::ClickContextOf(1).colorLegendEditable);
  item.itemConstituent = 18;
  EXPECT_FALSE(vesk::ClickContextOf(1).colorLegendEditable);
}

TEST_F(ColorLegendClick, TheBlendedLegendOpensWithItsValuesAndChangeAllReachesBlendedWindowsOnly) {
  // Window 1 joins window 5 as a blended window, which leaves window 3 as the banded one that must
  // stay as it was.
  portfolio.window[1].colorType = 0;
  vesk::PlotWindowSettings& s = portfolio.window[1];
  const vesk::PlotWindowSettings banded = portfolio.window[3];
  vesk::dialogs::frmscale& d = forms->frmscale;
  // The script runs while the dialog is open, after it has been filled, so the captions and first
  // values can be checked before new ones are typed. Top 30 and bottom 0 run downwards, so the
  // step of -5 is valid.
  modal->Then([&](forms::Form&) {
    EXPECT_EQ(d.lblscale.Caption(), "Color Legend");
    EXPECT_EQ(d.lblmin.Caption(), "Top");
    EXPECT_EQ(d.lblmax.Caption(), "Bottom");
    EXPECT_EQ(d.chkscale.Value(), 0);
    EXPECT_EQ(d.txtmin.Text(), base::NumberTextSingle(s.colorLegendMin));
    d.txtmin.SetText("30");
    d.txtmax.SetText("0");
    d.txtstep.SetText("-5");
    d.chkall.SetValue(1);
    d.cmdscaledone.Press();
  });
  vesk::EditColorLegend(1, *forms);
  EXPECT_EQ(s.colorLegendDefault, 0);
  EXPECT_FLOAT_EQ(s.colorLegendMin, 30);
  EXPECT_FLOAT_EQ(s.colorLegendStep, -5);
  EXPECT_FLOAT_EQ(portfolio.window[5].colorLegendMax, 0);
  EXPECT_EQ(portfolio.window[5].colorLegendDefault, 0);
  EXPECT_EQ(portfolio.window[3].colorLegendMin, banded.colorLegendMin) << "a banded window keeps its legend";
  EXPECT_EQ(portfolio.portfolioChanged, 1);

  // Top above bottom with a rising step: the legend goes back to its defaults, this window only.
  portfolio.portfolioChanged = 0;
  // The limits are still 30 and 0, so a step of 5 could never reach the bottom. The edit is
  // refused with one message, and the portfolio is not marked as changed.
  modal->Then([&](forms::Form&) {
    d.txtstep.SetText("5");
    d.cmdscaledone.Press();
  });
  vesk::EditColorLegend(1, *forms);
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt,
            "When top number is greater than bottom number step must be < 0.\rDefaults will be used.");
  prompter->messages.clear();
  EXPECT_EQ(s.colorLegendDefault, 1);
  EXPECT_EQ(portfolio.window[5].colorLegendDefault, 0);
  EXPECT_EQ(portfolio.portfolioChanged, 0);
}

TEST_F(ColorLegendClick, ChangeAllWindowsCopiesTheBandsToBandedWindowsOfTheSamePlotTypeOnly) {
  const vesk::PlotWindowSettings blended = portfolio.window[5];
  // The Add button asks for the new break value, so the answer must be queued before the dialog
  // opens.
  prompter->AnswerInput("2");
  modal->Then([&](forms::Form&) {
    forms->frmcscale.chkall.SetValue(1);
    forms->frmcscale.chkdefault.SetValue(0);
    forms->frmcscale.cmdadd.Press();
  });
  vesk::EditColorLegend(1, *forms);
  EXPECT_EQ(vesk::BreaksInUse(portfolio.window[1]), 5);
  EXPECT_EQ(portfolio.window[3].bandValue, portfolio.window[1].bandValue);
  EXPECT_EQ(portfolio.window[3].bandActive, portfolio.window[1].bandActive);
  EXPECT_EQ(portfolio.window[3].bandColor, portfolio.window[1].bandColor);
  EXPECT_EQ(portfolio.window[3].useDefaultBands, 0);
  // The whole settings record is compared, so a change to any part of the blended window would
  // fail.
  EXPECT_EQ(portfolio.window[5], blended);

  // The clicked window is drawn last; opened again, Change all windows is unchecked.
  modal->Then([&](forms::Form&) { EXPECT_EQ(forms->frmcscale.chkall.Value(), 0); });
  // Called directly so that the recording callback is used. The earlier edit went through the
  // forms and left the list empty, so it holds this redraw alone: window 1, as the box is
  // unchecked.
  vesk::EditColorBands(forms->frmcscale, 1, redraw);
  EXPECT_EQ(drawn, std::vector<int>{1});
}

TEST_F(ColorLegendClick, ALegendOfAnotherColourTypeLeavesTheClickToTheVelocityKeyUnderIt) {
  vesk::PlotWindowSettings& s = portfolio.window[1];
  // Type 2 is neither blended (0) nor banded (1), so the colour legend has no dialog to open for
  // it.
  s.colorType = 2;
  s.showLegend = 1;
  s.arrowOption = 1;
  vesk::WindowHitBoxes& boxes = vesk::DrawCacheOf(1).hitBoxes;
  // Boxes left by the draw are cleared, so only the two set next can catch the click. Both cover
  // 10 to 20 each way, and the click at 15, 15 falls inside both.
  boxes = vesk::WindowHitBoxes{};
  boxes.colorLegendBox = {10, 20, 10, 20};
  boxes.velKeyBox = {10, 20, 10, 20};
  vesk::pointer.mouseX = 15;
  vesk::pointer.mouseY = 15;
  vesk::pointer.altKeyDown = 0;
  int w = 1;
  vesk::EditClickedPlotElement(w, *forms);
  EXPECT_EQ(modal->shownCaptions, std::vector<std::string>{"Edit Velocity Scale"});
}

TEST_F(ColorLegendClick, TheVelocityKeyOpensItsDialogAndTheRedrawKeepsTheFrame) {
  // The script only fills in the two fields and presses no button, yet the values are expected in
  // the settings once the dialog returns.
  modal->Then([&](forms::Form&) {
    forms->frmvscale.txtxscale.SetText("0.5");
    forms->frmvscale.txtyscale.SetText("3");
  });
  vesk::EditVelocityKey(1, *forms);
  EXPECT_EQ(modal->shownCaptions, std::vector<std::string>{"Edit Velocity Scale"});
  EXPECT_FLOAT_EQ(portfolio.window[1].xScalingFactor, 0.5f);
  EXPECT_FLOAT_EQ(portfolio.window[1].yScalingFactor, 3);
  EXPECT_EQ(vesk::plotCommand.redrawSameFrame, 1) << "the caller redraws at the frame shown";
}

}  // namespace
}  // namespace vesktest
