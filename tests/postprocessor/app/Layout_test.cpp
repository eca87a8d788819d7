// The portfolio window keeps its minimum size and places its controls by its layout table.
#include "postprocessor/state.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

using Layout = AppTest;

TEST_F(Layout, ASizeBelowTheMinimumSnapsBackAndLaysOutOnce) {
  ASSERT_TRUE(Start());
  int layouts = 0;  // each layout repaints the item list, which selects its New Item line
  Window().tlstitems.Click = [&] { ++layouts; };
  Window().Move(0, 0, 9000, 6000);  // one size change from code
  EXPECT_EQ(Window().Width(), 12000);
  EXPECT_EQ(Window().Height(), 8500);
  EXPECT_EQ(layouts, 1) << "the snap itself runs no nested layout";
}

TEST_F(Layout, ControlsArePlacedByTheTable) {
  ASSERT_TRUE(Start());
  vesk::frmadd& f = Window();
  f.Move(0, 0, 15000, 9000);
  // Inner size in form units of 15 twips: 1000 - 8 = 992 wide; 600 - 51 = 549 high.
  ASSERT_DOUBLE_EQ(f.ScaleWidth(), 992);
  ASSERT_DOUBLE_EQ(f.ScaleHeight(), 549);
  EXPECT_DOUBLE_EQ(f.tlstitems.Width(), 972.16);
  EXPECT_DOUBLE_EQ(f.tlstheader.Width(), 972.16);
  EXPECT_DOUBLE_EQ(f.cmdgoplot.Left(), 8 + 972.16 - 89);
  EXPECT_DOUBLE_EQ(f.cmdexitadd.Left(), f.cmdgoplot.Left() - 120);
  EXPECT_DOUBLE_EQ(f.lstconst.Left(), 8 + 972.16 - 209);
  EXPECT_DOUBLE_EQ(f.Frame3D2.Left(), f.lstconst.Left() - 56);
  EXPECT_DOUBLE_EQ(f.Frame3D1.Left(), f.lstconst.Left() - 176);
  EXPECT_DOUBLE_EQ(f.lstrivermile.Left(), f.lstconst.Left() + 56);
  EXPECT_DOUBLE_EQ(f.DTEXT.Left(), f.lstconst.Left() + 168);
  EXPECT_DOUBLE_EQ(f.Frame3D3.Width(), f.Frame3D1.Left() - 15);
  EXPECT_DOUBLE_EQ(f.Frame3D3.Height(), 600 - 282);
  EXPECT_DOUBLE_EQ(f.Line1.X2(), 992);
  EXPECT_DOUBLE_EQ(f.lstconst.Height(), 549 - 458 + 69);
  EXPECT_DOUBLE_EQ(f.lblbranch.Top(), 192 + 160 + 19);
  EXPECT_DOUBLE_EQ(f.cmdcrit.Top(), 192 + 160 + 89);
  EXPECT_DOUBLE_EQ(f.TTEXT.Top(), f.cmdcrit.Top());
  // The run-list panel's children in twips, from its inner width and its bottom.
  const double inner = f.Frame3D3.ScaleWidth();
  EXPECT_DOUBLE_EQ(f.dirbox1.Width(), inner * 2175 / 5715);
  EXPECT_DOUBLE_EQ(f.lstadd.Left(), f.dirbox1.Width() + 120 + 200);
  EXPECT_DOUBLE_EQ(f.lstadd.Width(), inner * 3040 / 5715);
  EXPECT_DOUBLE_EQ(f.oldrunlist.Top(), (192 + 318) * 15 - 4395);
  EXPECT_DOUBLE_EQ(f.Drive1.Top(), (192 + 318) * 15 - 5115);
  EXPECT_DOUBLE_EQ(f.dirbox1.Height(), f.Drive1.Top() - 240 - 100);
  EXPECT_DOUBLE_EQ(f.Drive1.Width(), f.oldrunlist.Width());
}

TEST_F(Layout, TheStartSizeAndAMinimisedWindowLeaveEveryControlWhereItWas) {
  ASSERT_TRUE(Start());
  vesk::frmadd& f = Window();
  const double before = f.cmdgoplot.Left();
  f.SetHeight(static_cast<int32_t>(vesk::startup.portfolioFormStartHeight));
  f.SetWidth(static_cast<int32_t>(vesk::startup.portfolioFormStartWidth));
  EXPECT_DOUBLE_EQ(f.cmdgoplot.Left(), before);
  f.SetState(forms::WindowState::Minimized);
  EXPECT_DOUBLE_EQ(f.cmdgoplot.Left(), before);
  EXPECT_EQ(f.Width(), static_cast<int32_t>(vesk::startup.portfolioFormStartWidth));
}

}  // namespace
}  // namespace vesktest
