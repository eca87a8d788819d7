// The colour legend and the velocity key of the two-dimensional windows: which legends can be
// edited, the blended legend's checks, the band dialog copied to like windows, and the key.
#include "postprocessor/editor/ColorLegendEditing.h"

#include "postprocessor/dialogs/ColorBandTable.h"
#include "postprocessor/editor/VelocityKeyEditing.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

using vesk::portfolio;

TEST(ColorLegendEntryTest, TheSignOfTheStepFollowsTheLegendsDirection) {
  const struct {
    const char *top, *bottom, *step, *problem;
  } cases[] = {
      {"30", "0", "-5", ""},
      {"0", "30", "5", ""},
      {"30", "0", "5", "When top number is greater than bottom number step must be < 0."},
      {"0", "30", "-5", "When top number is less than bottom number step must be > 0."},
      {"10", "10", "1", "Top number cannot be equal to bottom number."},
      {"10", "10", "-1", "Top number cannot be equal to bottom number."},
      {"0", "10", "0", "Scale step cannot be 0"},
      {"0", "10", "0.1", "Scale step is too small."},
      {"10", "0", "-0.1", "Scale step is too small."},
      {"0", "100", "2", ""},
      {"", "10", "1", "One of the scale parameters contains an invalid character."},
      {"0", "ten", "1", "One of the scale parameters contains an invalid character."},
      {" 1E1 ", "0", "-.5", ""},
  };
  for (const auto& c : cases) {
    const vesk::ColorLegendEntry e = vesk::ReadColorLegendEntry(c.top, c.bottom, c.step);
    EXPECT_EQ(e.problem, c.problem) << c.top << " " << c.bottom << " " << c.step;
  }
  const vesk::ColorLegendEntry e = vesk::ReadColorLegendEntry(" 1E1 ", "0", "-.5");
  EXPECT_EQ(e.top, 10);
  EXPECT_EQ(e.bottom, 0);
  EXPECT_EQ(e.step, -0.5);
}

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
    for (int w : {1, 3}) portfolio.window[w].colorType = 1;
    Window().cmdgoplot_Click();
    ASSERT_EQ(portfolio.window[5].windowType, vesk::kAnimation);
  }
};

TEST_F(ColorLegendClick, TheLegendOfAPlotFileRunOrOfAnEarlyCommandRunConstituentIsEditable) {
  EXPECT_TRUE(vesk::ColorLegendEditable(1));
  vesk::PortfolioItem& item = portfolio.item[vesk::driverState.windowMainItem[1]];
  item.itemModelType = vesk::kCommandFileRun;
  item.itemConstituent = 17;
  EXPECT_TRUE(vesk::ColorLegendEditable(1));
  item.itemConstituent = 18;
  EXPECT_FALSE(vesk::ColorLegendEditable(1));
}

TEST_F(ColorLegendClick, ChangeAllWindowsCopiesTheBandsToBandedWindowsOfTheSamePlotTypeOnly) {
  const vesk::PlotWindowSettings blended = portfolio.window[5];
  prompter->AnswerInput("2");
  modal->Then([&](forms::Form&) {
    forms->frmcscale.chkall.SetValue(1);
    forms->frmcscale.chkdefault.SetValue(0);
    forms->frmcscale.cmdadd.Press();
  });
  vesk::EditColorBands(forms->frmcscale, 1);
  EXPECT_EQ(vesk::BreaksInUse(portfolio.window[1]), 5);
  EXPECT_EQ(portfolio.window[3].bandValue, portfolio.window[1].bandValue);
  EXPECT_EQ(portfolio.window[3].bandActive, portfolio.window[1].bandActive);
  EXPECT_EQ(portfolio.window[3].bandColor, portfolio.window[1].bandColor);
  EXPECT_EQ(portfolio.window[3].useDefaultBands, 0);
  EXPECT_EQ(portfolio.window[5], blended);
  EXPECT_EQ(vesk::programFlags.currentWindow, 1) << "the clicked window is drawn last";
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 1);

  // Opened again, Change all windows is unchecked.
  modal->Then([&](forms::Form&) { EXPECT_EQ(forms->frmcscale.chkall.Value(), 0); });
  vesk::EditColorBands(forms->frmcscale, 1);
}

TEST_F(ColorLegendClick, TheVelocityKeyOpensItsDialogOnlyWhileTheArrowsAndLegendShow) {
  vesk::PlotWindowSettings& s = portfolio.window[1];
  vesk::driverState.hitBoxes[1].velKeyBox = {10, 20, 10, 20};
  vesk::pointer.mouseX = 20, vesk::pointer.mouseY = 10;
  s.arrowOption = 0;
  EXPECT_FALSE(vesk::EditVelocityKey(forms->frmvscale, 1));
  s.arrowOption = 1;
  s.showLegend = 0;
  EXPECT_FALSE(vesk::EditVelocityKey(forms->frmvscale, 1));
  s.showLegend = 1;
  vesk::startup.animationRunning = 1;
  EXPECT_FALSE(vesk::EditVelocityKey(forms->frmvscale, 1));
  vesk::startup.animationRunning = 0;
  vesk::pointer.mouseX = 20.01f;
  EXPECT_FALSE(vesk::EditVelocityKey(forms->frmvscale, 1));
  EXPECT_TRUE(modal->shownCaptions.empty());

  vesk::pointer.mouseX = 20;
  modal->Then([&](forms::Form&) {
    forms->frmvscale.txtxscale.SetText("0.5");
    forms->frmvscale.txtyscale.SetText("3");
  });
  EXPECT_TRUE(vesk::EditVelocityKey(forms->frmvscale, 1));
  EXPECT_EQ(modal->shownCaptions, std::vector<std::string>{"Edit Velocity Scale"});
  EXPECT_FLOAT_EQ(s.xScalingFactor, 0.5f);
  EXPECT_EQ(vesk::plotCommand.redrawSameFrame, 1) << "the caller redraws at the frame shown";
}

}  // namespace
}  // namespace vesktest
