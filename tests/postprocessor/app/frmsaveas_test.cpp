// "Save Portfolio As....": placed and sized as designed, centred on the screen at start-up, with
// every control inside the dialog.
#include "platform/forms/Screen.h"
#include "postprocessor/app/frmsaveas.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

using SaveAsDialog = AppTest;

// The control lies inside its container's inner area.
void ExpectInside(const forms::Control& control, double innerWidth, double innerHeight, const char* name) {
  EXPECT_GE(control.Left(), 0) << name;
  EXPECT_GE(control.Top(), 0) << name;
  EXPECT_LE(control.Left() + control.Width(), innerWidth) << name;
  EXPECT_LE(control.Top() + control.Height(), innerHeight) << name;
}

TEST_F(SaveAsDialog, StartUpCentresItOnTheScreenAtItsDesignedSize) {
  ASSERT_TRUE(Start());
  vesk::frmsaveas& d = forms->frmsaveas;
  EXPECT_EQ(d.Caption(), "Save Portfolio As....");
  // The designed size is the inner area; the frame adds its borders and caption.
  EXPECT_DOUBLE_EQ(d.ScaleWidth(), 9705);
  EXPECT_DOUBLE_EQ(d.ScaleHeight(), 6855);
  EXPECT_EQ(d.Left(), (forms::Screen::Width() - d.Width()) / 2);
  EXPECT_EQ(d.Top(), (forms::Screen::Height() - d.Height()) / 2);
  EXPECT_GE(d.Left(), 0);
  EXPECT_GE(d.Top(), 0);
  EXPECT_LE(d.Left() + d.Width(), forms::Screen::Width());
  EXPECT_LE(d.Top() + d.Height(), forms::Screen::Height());

  // OK and Cancel at the lower right, and every other control, within the dialog.
  const double width = d.ScaleWidth(), height = d.ScaleHeight();
  ExpectInside(d.Label5, width, height, "Label5");
  ExpectInside(d.Frame2, width, height, "Frame2");
  ExpectInside(d.Frame1, width, height, "Frame1");
  ExpectInside(d.cmdcancel, width, height, "cmdcancel");
  ExpectInside(d.OK, width, height, "OK");
  EXPECT_EQ(d.OK.Left(), 8160);
  EXPECT_EQ(d.OK.Top(), 6120);
  EXPECT_LT(d.cmdcancel.Left() + d.cmdcancel.Width(), d.OK.Left());
  ExpectInside(d.lblfilename, d.Frame2.ScaleWidth(), d.Frame2.ScaleHeight(), "lblfilename");
  for (const auto& [control, name] : std::initializer_list<std::pair<const forms::Control*, const char*>>{
           {&d.Label3, "Label3"}, {&d.txtpath, "txtpath"}, {&d.Label4, "Label4"}, {&d.txtname, "txtname"},
           {&d.lstmodels, "lstmodels"}})
    ExpectInside(*control, d.Frame1.ScaleWidth(), d.Frame1.ScaleHeight(), name);

  EXPECT_EQ(d.Label3.Caption(), "Location of Run:");
  EXPECT_EQ(d.Label4.Caption(), "Run Name:");
  EXPECT_EQ(d.cmdcancel.Caption(), "Cancel");
  EXPECT_TRUE(d.Font().bold);
  EXPECT_FALSE(d.txtpath.Font().bold);
  EXPECT_EQ(d.Label5.Font().name, "Arial");
  EXPECT_DOUBLE_EQ(d.Label5.Font().size, 7.5);
}

}  // namespace
}  // namespace vesktest
