// Clicks in the sub-plot boxes of a separated profile window: one sub-plot's title or all
// fifteen, the window's scales with Change all windows kept from the dialog's last use, and the
// window's place.
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/editor/SubPlotBoxEditing.h"

#include "postprocessor/dialogs/SubPlotTitle.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

using vesk::portfolio;

TEST(SubPlotTitleTest, OneSubPlotOrAllFifteen) {
  vesk::PlotWindowSettings s;
  // Titles t1 to t15 are distinct, so a store that reaches the wrong sub-plot shows up.
  for (int k = 1; k <= 15; ++k) s.profileTitle[k] = "t" + std::to_string(k);
  // The two flags are "all sub-plots" and "use the default title". With both off, just slot 3
  // takes the text and its default mark goes to 0.
  vesk::dialogs::StoreSubPlotTitle(s, 3, false, false, "Dam");
  EXPECT_EQ(s.profileTitle[3], "Dam");
  EXPECT_EQ(s.defaultProfileTitle[3], 0);
  EXPECT_EQ(s.profileTitle[4], "t4");
  EXPECT_EQ(s.defaultProfileTitle[4], 1);

  // Going back to the default sets the marks of all fifteen and drops the text passed in. Slot 3
  // therefore still holds "Dam" from the call before.
  vesk::dialogs::StoreSubPlotTitle(s, 3, true, true, "ignored");
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(s.defaultProfileTitle[k], 1);
    EXPECT_EQ(s.profileTitle[k], k == 3 ? "Dam" : "t" + std::to_string(k)) << "the stored titles stay";
  }
  vesk::dialogs::StoreSubPlotTitle(s, 1, true, false, "Same");
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(s.profileTitle[k], "Same");
}

// Clicks on a drawn window. SetUp has to draw window 2 first, because the hit boxes that the tests
// aim at are read from that window's draw cache.
class SubPlotBoxClick : public PlotWindowTest {
 protected:
  // The sample's Profile window 2 drawn with its two profiles in boxes of their own.
  void SetUp() override {
    PlotWindowTest::SetUp();
    ASSERT_TRUE(StartOnSample());
    // Set before the plot command runs, so that this drawing already puts the profiles in separate
    // boxes.
    portfolio.window[2].multiplotFlag = 1;
    Window().cmdgoplot_Click();
    ASSERT_TRUE(Plot(2).Picture1[1]->Visible());
  }
  // The click handler receives just the box number and finds the position in the global pointer,
  // so the pointer is set to the middle of the hit box first. Boxes count from 0: k = 1 is
  // sub-plot 2.
  void ClickAt(const vesk::HitBox& box, int k) {
    vesk::pointer.mouseX = static_cast<float>((box.MinX + box.MaxX) / 2);
    vesk::pointer.mouseY = static_cast<float>((box.MinY + box.MaxY) / 2);
    Plot(2).Picture1_Click(k);
  }
};

TEST_F(SubPlotBoxClick, TheTitleOfTheSecondBoxIsSubPlotTwosAlone) {
  vesk::dialogs::frmtitles& d = forms->frmtitles;
  // The step is queued before the click because it runs while the dialog is shown, inside ClickAt.
  modal->Then([&](forms::Form& shown) {
    EXPECT_EQ(&shown, &d);
    EXPECT_TRUE(d.chkall.Visible());
    EXPECT_EQ(d.chkall.Value(), 0);
    EXPECT_FALSE(d.chkxtitle.Visible());
    EXPECT_FALSE(d.txtytitle.Visible());
    // Unchecking the default makes the typed text count, which ends up as a default mark of 0 for
    // sub-plot 2.
    d.chkplttitle.SetValue(0);
    d.txtplottitle.SetText("North arm");
    d.cmdexittitle.Press();
  });
  ClickAt(vesk::DrawCacheOf(2).hitBoxes.plotTitleBox, 1);
  const vesk::PlotWindowSettings& s = portfolio.window[2];
  EXPECT_EQ(s.profileTitle[2], "North arm");
  EXPECT_EQ(s.defaultProfileTitle[2], 0);
  EXPECT_EQ(s.defaultProfileTitle[1], 1);
  EXPECT_EQ(s.defaultProfileTitle[3], 1);
  // The dialog is back in its whole-window form.
  EXPECT_FALSE(d.chkall.Visible());
  EXPECT_TRUE(d.chkxtitle.Visible());
  EXPECT_TRUE(d.Label3.Visible());
}

TEST_F(SubPlotBoxClick, TheTitleOfBoxFifteenHasNoSlotAndOpensNothing) {
  // Cleared first, so that a 0 afterwards shows that this click changed nothing.
  vesk::portfolio.portfolioChanged = 0;
  // Box 15 would be sub-plot 16, one beyond the fifteen titles a window has.
  ClickAt(vesk::DrawCacheOf(2).hitBoxes.plotTitleBox, 15);
  EXPECT_TRUE(modal->shownNames.empty()) << modal->shownNames.front();
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 0);
}

TEST_F(SubPlotBoxClick, TheXAxisOpensTheWindowsScaleWithChangeAllKeptFromItsLastUse) {
  vesk::dialogs::frmscale& d = forms->frmscale;
  // Stands for the dialog's last use. The step below must still find it on.
  d.chkall.SetValue(1);
  const vesk::PlotWindowSettings before = portfolio.window[2];
  modal->Then([&](forms::Form& shown) {
    EXPECT_EQ(&shown, &d);
    EXPECT_EQ(d.lblscale.Caption(), "X-Axis");
    EXPECT_EQ(d.chkall.Value(), 1);
    EXPECT_EQ(d.chkscale.Value(), 0) << "opened on the computed scale as typed values";
    d.chkall.SetValue(0);
    d.cmdscaledone.Press();
  });
  ClickAt(vesk::DrawCacheOf(2).hitBoxes.xAxisBox, 0);
  // A reference, so the expectations after the second dialog see the new values without fetching
  // the settings again.
  const vesk::PlotWindowSettings& s = portfolio.window[2];
  EXPECT_EQ(s.xScaleDefault, 0) << "OK at once fixes the scale shown";
  EXPECT_FLOAT_EQ(s.xMin, before.xMin);
  EXPECT_FLOAT_EQ(s.xMax, before.xMax);
  EXPECT_EQ(vesk::plotCommand.redrawSameFrame, 0);

  // A step of 0 goes back to the computed scale.
  modal->Then([&](forms::Form&) {
    d.txtstep.SetText("0");
    d.cmdscaledone.Press();
  });
  // The message comes up while the dialog is being closed, so its answer has to be ready before
  // the click.
  prompter->AnswerMessage(base::MsgResult::OK);
  ClickAt(vesk::DrawCacheOf(2).hitBoxes.xAxisBox, 0);
  EXPECT_EQ(s.xScaleDefault, 1);
  ASSERT_FALSE(prompter->messages.empty());
  EXPECT_EQ(prompter->messages.back().prompt, "Scale step must be > 0.\rDefaults will be used.");
  prompter->messages.clear();
}

TEST_F(SubPlotBoxClick, AnywhereElseOpensTheWindowsPlace) {
  // The middle of this box lies about a billion units to the negative side, where no title or axis
  // box can contain the pointer.
  vesk::HitBox empty{-1e9, -1e9 + 1, -1e9, -1e9 + 1};
  modal->Then([&](forms::Form& shown) { EXPECT_EQ(&shown, &forms->frmlocate); });
  ClickAt(empty, 0);
  EXPECT_EQ(modal->shownNames, std::vector<std::string>{"frmlocate"});
  EXPECT_EQ(vesk::plotCommand.redrawSameFrame, 0);
  // Opening the place dialog leaves window 2 marked as plotted.
  EXPECT_EQ(vesk::driverState.windowPlotted[2], 1);
}

}  // namespace
}  // namespace vesktest
