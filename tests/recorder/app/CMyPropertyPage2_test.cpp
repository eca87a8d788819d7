// The Screen-area tab offscreen: the area typed into its fields, their refusals, the window
// behaviour and the area the next recording takes.
#include "recorder/app/CMyPropertyPage2.h"

#include "DialogFixture.h"
#include "recorder/app/PageFields.h"
#include "tests/recorder/engine/AviTestKit.h"

namespace {

using reelsp2::settings;

// Types into the fields of the tab and checks what is stored, what is shown again and what the
// next recording grabs. A field is judged when it loses the focus: a good value goes to the
// settings, a bad one brings a message and the stored value returns to the field.
TEST_F(DialogTest, AWidthOrHeightIsRoundedToAMultipleOf4AndOneThatComesToNothingIsRefused) {
  auto dialog = Make();
  reelsp2::CMyPropertyPage2& page = *dialog->screenAreaPage;
  settings.SizeMult4 = 1;
  // The order matters, since a refused entry shows the value kept from the case before: 323 stores
  // 324, and the rest fall back to it. 322 lies halfway and goes down to 320; 1 and 2 round to 0
  // and are refused.
  const struct {
    const char* typed;
    int32_t stored;
    bool refused;
  } kCases[] = {{"321", 320, false}, {"322", 320, false}, {"323", 324, false}, {"1", 324, true},
                {"2", 324, true},    {"0", 324, true},    {"-8", 324, true},   {"12.5", 324, true},
                {"wide", 324, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    const size_t before = m_prompter.messages.size();
    for (forms::TextBox* box : {&page.txtWidth, &page.txtHeight}) {
      box->SetText(c.typed);
      box->LostFocus();
      EXPECT_EQ(box->Text(), std::to_string(c.stored));
    }
    EXPECT_EQ(settings.Width, c.stored);
    EXPECT_EQ(settings.Height, c.stored);
    // Width and height are each refused with a message of their own, hence 2.
    EXPECT_EQ(m_prompter.messages.size(), before + (c.refused ? 2 : 0));
  }
  // Without the rounding a width of 1 is valid.
  settings.SizeMult4 = 0;
  page.txtWidth.SetText("1");
  page.txtWidth.LostFocus();
  EXPECT_EQ(settings.Width, 1);
  // The rounding rule itself, as the picks use it.
  EXPECT_EQ(reelsp2::AreaSize(0), std::nullopt);
}

TEST_F(DialogTest, TheWindowBehaviourIsTheIdOfItsButtonAndAValueWithoutOneBecomes1048) {
  auto dialog = Make();
  reelsp2::CMyPropertyPage2& page = *dialog->screenAreaPage;
  page.opt1047.SetValue(true);
  EXPECT_EQ(settings.WndHide, 1047);
  page.opt1050.SetValue(true);
  EXPECT_EQ(settings.WndHide, 1050);
  // No button has this id, so Refresh corrects the setting itself and not just the display.
  settings.WndHide = 1049;
  page.Refresh();
  EXPECT_EQ(settings.WndHide, 1048);
  EXPECT_TRUE(page.opt1048.Value());
  EXPECT_FALSE(page.opt1050.Value());
  page.chkShowRect.SetValue(0);
  page.chkBlinkRect.SetValue(1);
  page.chkLayered.SetValue(0);
  EXPECT_EQ(settings.ShowRect, 0);
  EXPECT_EQ(settings.BlinkRect, 1);
  EXPECT_EQ(settings.UseLayeredCapture, 0);
}

TEST_F(DialogTest, TheNextRecordingTakesTheAreaTypedIntoTheTab) {
  auto dialog = Make();
  reelsp2::CMyPropertyPage2& page = *dialog->screenAreaPage;
  // 8 and 4 are multiples of 4 already, so they come through whether rounding is on or off.
  const std::pair<forms::TextBox*, const char*> typed[] = {
      {&page.txtLeft, "40"}, {&page.txtTop, "24"}, {&page.txtWidth, "8"}, {&page.txtHeight, "4"}};
  for (const auto& [box, text] : typed) {
    box->SetText(text);
    box->LostFocus();
  }
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  dialog->Engine().OnSingleShot();
  dialog->OnCommand(reelsp2::kCmdStartStop);
  ASSERT_FALSE(m_screen->grabs.empty());
  // The last grab starts at the typed left and top.
  EXPECT_EQ(m_screen->grabs.back(), std::make_pair(40, 24));
  const std::string probe = avitest::ProbeVideo(settings.AVIFileName);
  // The line end keeps "width=8" from matching a longer number such as 80.
  EXPECT_NE(probe.find("width=8\n"), std::string::npos) << probe;
  EXPECT_NE(probe.find("height=4\n"), std::string::npos) << probe;
}

}  // namespace
