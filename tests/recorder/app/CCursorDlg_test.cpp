// The Other-options tab offscreen: its settings, the mouse-hook rule and the frames' cursor.
#include "recorder/app/CCursorDlg.h"

#include "DialogFixture.h"

namespace {

using reelsp2::settings;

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
  EXPECT_EQ(sets, 3);
  page.sldClickVolume.SetValue(0);
  EXPECT_EQ(resets, 1);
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
    EXPECT_EQ(white, record == 1);
  }
}

}  // namespace
