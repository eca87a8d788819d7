// The Other-options tab offscreen: its settings, the mouse-hook rule and the frames' cursor.
#include "recorder/app/CCursorDlg.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "DialogFixture.h"
#include "platform/forms/FormsImpl.h"

namespace {

using reelsp2::settings;

// Moves the tab's controls as a user would and checks that each change reaches the shared settings
// and, from there, the mouse hook, the recorded frames or the colour swatches. The hook test
// replaces the page's two callbacks with counters before it touches a control. The recording test
// starts paused, takes one single shot and stops, so its file holds one frame to examine.
TEST_F(DialogTest, TheHookIsHeldWhileStarburstsOrClickSoundsWantItAndAStarSizeOutsideTheRangeIsRefused) {
  auto dialog = Make();
  reelsp2::CCursorDlg& page = *dialog->otherOptionsPage;
  int sets = 0, resets = 0;
  page.SetMouseHook = [&] { ++sets; };
  page.ResetMouseHook = [&] { ++resets; };
  page.chkStarburst.SetValue(1);
  EXPECT_EQ(settings.AddStarburst, 1);
  EXPECT_EQ(sets, 1);
  page.sldClickVolume.SetValue(40);
  EXPECT_EQ(settings.ClickVolume, 40);
  page.chkStarburst.SetValue(0);
  // Starburst on, volume 40 and starburst off each call SetMouseHook, making 3: the last one still
  // does because the volume is above 0.
  EXPECT_EQ(sets, 3);
  page.sldClickVolume.SetValue(0);
  // Only now does neither setting want the hook.
  EXPECT_EQ(resets, 1);
  // Sizes are checked when the field loses the focus. 3 and 33 are refused with one message each
  // and 6 is put back; 32 is taken.
  for (const char* size : {"3", "33", "big"}) {
    page.txtStarSize.SetText(size);
    page.txtStarSize.LostFocus();
    EXPECT_EQ(settings.StarSize, 6) << size;
    EXPECT_EQ(page.txtStarSize.Text(), "6");
  }
  EXPECT_EQ(m_prompter.messages.size(), 3u);
  page.txtStarSize.SetText("32");
  page.txtStarSize.LostFocus();
  EXPECT_EQ(settings.StarSize, 32);
}

TEST_F(DialogTest, TheNextRecordingDrawsTheCursorOnlyWhileItsCheckBoxIsOn) {
  auto dialog = Make();
  m_screen->pointer = {4, 4};
  for (const int record : {0, 1}) {
    SCOPED_TRACE(record);
    dialog->otherOptionsPage->chkRecordCursor.SetValue(record);
    EXPECT_EQ(settings.RecordCursor, record);
    dialog->OnCommand(reelsp2::kCmdPauseResume);
    dialog->Engine().OnSingleShot();
    dialog->OnCommand(reelsp2::kCmdStartStop);
    const capturetest::AviFrames frames = capturetest::ReadAviFrames(settings.AVIFileName);
    ASSERT_EQ(frames.chunks.size(), 1u);
    // The fake screen fills each grab with its number; the cursor is white.
    const bool white = frames.chunks[0].find('\xFF') != std::string::npos;
    // With the box off no byte of the frame may be 0xFF.
    EXPECT_EQ(white, record == 1);
  }
}

TEST_F(DialogTest, AColourDialogOpensOnTheClickColourAndOnlyOkChangesIt) {
  auto dialog = Make();
  reelsp2::CCursorDlg& page = *dialog->otherOptionsPage;
  // The answers are used in order: nullopt is a cancelled dialog, the next one an OK.
  m_prompter.AnswerColor(std::nullopt);
  m_prompter.AnswerColor(0x00FF00);
  page.cmdRClickColor.Press();
  EXPECT_EQ(settings.RClickColor, 16711680);
  page.cmdRClickColor.Press();
  EXPECT_EQ(settings.RClickColor, 0x00FF00);
  EXPECT_EQ(page.cmdRClickColor.Color(), 0x00FF00u);
  // Both dialogs opened on the same colour, since the cancelled one had changed nothing.
  EXPECT_EQ(m_prompter.colorDialogs, (std::vector<uint32_t>{16711680, 16711680}));
  m_prompter.AnswerColor(0x123456);
  page.cmdLClickColor.Press();
  EXPECT_EQ(m_prompter.colorDialogs.back(), 255u);
  EXPECT_EQ(settings.LClickColor, 0x123456);
}

TEST_F(DialogTest, TheSwatchWithTheFocusIsFramedInBlack) {
  auto dialog = Make();
  dialog->Show();
  dialog->SelectTabPage(4);
  reelsp2::CCursorDlg& page = *dialog->otherOptionsPage;
  QWidget* swatch = page.cmdLClickColor.Handle().widget.data();
  // Grabs the swatch anew at each call, so it sees the state of that moment.
  const auto corner = [&] { return swatch->grab().toImage().pixelColor(0, 0); };
  EXPECT_EQ(corner(), QColor(255, 0, 0)) << "filled with the colour";
  dialog->Activate();
  // Activation and focus are handled through the event queue, which has to run before the swatch
  // can be checked.
  RunPosted();
  page.cmdLClickColor.SetFocus();
  RunPosted();
  ASSERT_TRUE(swatch->hasFocus());
  EXPECT_EQ(corner(), QColor(0, 0, 0)) << "a black frame";
  // A point further in keeps the fill, so only the border has turned black.
  EXPECT_EQ(swatch->grab().toImage().pixelColor(5, 5), QColor(255, 0, 0));
}

}  // namespace
