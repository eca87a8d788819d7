// The AVI-file tab offscreen: the rates and their coupling with the Sound tab, the refused
// numbers, the compressor list and what the next recording takes from the tab.
#include "recorder/app/CMyPropertyPage3.h"

#include "DialogFixture.h"
#include "platform/media/VideoEncoder.h"
#include "recorder/settings/ResourceStrings.h"
#include "tests/recorder/engine/AviTestKit.h"

namespace {

using reelsp2::LoadResString;
using reelsp2::settings;

// Types rates, ranges and a compressor into the tab and follows them to the settings, to the Sound
// tab and into a recorded file. Two routes matter: typing raises the change handling at once,
// which copies the capture rate and switches the sound check box, while losing the focus validates
// the field and stores it. A refused value brings a message and the stored one returns to the
// field. One test uses a prompter of its own to make a second field lose the focus while the first
// refusal is showing.
TEST_F(DialogTest, ACaptureRateTypedIsCopiedToPlaybackAndUnequalRatesDisableTheSoundCheckBox) {
  settings.RecSound = 1;
  auto dialog = Make();
  reelsp2::CMyPropertyPage3& page = *dialog->aviFilePage;
  reelsp2::CSoundPage& sound = *dialog->soundPage;
  // The field is emptied first, so that Type leaves 15 and does not add to the old text.
  page.txtCaptureRate.SetText("");
  page.txtCaptureRate.Type("15");
  EXPECT_EQ(page.txtPlaybackRate.Text(), "15");
  page.txtCaptureRate.LostFocus();
  EXPECT_EQ(settings.FPS, 15.0);
  EXPECT_EQ(settings.FPSPlay, 15.0);
  EXPECT_TRUE(sound.chkRecordSound.Enabled());
  EXPECT_EQ(sound.chkRecordSound.Value(), 1);

  page.txtPlaybackRate.SetText("");
  page.txtPlaybackRate.Type("30");
  // Capture is 15 and playback 30, so sound is ruled out before the field is even left.
  EXPECT_FALSE(sound.chkRecordSound.Enabled());
  EXPECT_EQ(sound.chkRecordSound.Value(), 0);
  EXPECT_EQ(sound.lblNote.Caption(), LoadResString(185));
  page.txtPlaybackRate.LostFocus();
  EXPECT_EQ(settings.FPSPlay, 30.0);
  // The check box shows 0 but the setting keeps the user's 1, which is what lets the tick return
  // when the rates are equal again.
  EXPECT_EQ(settings.RecSound, 1);

  page.txtPlaybackRate.SetText("");
  page.txtPlaybackRate.Type("15");
  EXPECT_TRUE(sound.chkRecordSound.Enabled());
  EXPECT_EQ(sound.chkRecordSound.Value(), 1);
  EXPECT_EQ(sound.lblNote.Caption(), LoadResString(184));
}

// A shown box takes the keyboard focus from the field that has it.
class FocusTakingPrompter : public base::ScriptedPrompter {
 public:
  // Runs inside the next message, in place of the focus change a real box would cause.
  std::function<void()> focusLost;
  base::MsgResult Message(const base::MessageRequest& request) override {
    // Emptied before it is called, so a second message raised from within the callback does not
    // run it again.
    if (auto lost = std::exchange(focusLost, nullptr)) lost();
    return ScriptedPrompter::Message(request);
  }
};

TEST_F(DialogTest, ACaptureRateOfZeroIsRefusedOnceThoughItsBoxTakesTheFocusFromThePlaybackRate) {
  auto dialog = Make();
  reelsp2::CMyPropertyPage3& page = *dialog->aviFilePage;
  settings.FPS = settings.FPSPlay = 10;
  page.Refresh();
  FocusTakingPrompter prompter;
  page.txtCaptureRate.SetText("");
  page.txtCaptureRate.Type("0");
  // The copied 0 is what makes the case: both fields now hold a rate that would be refused.
  ASSERT_EQ(page.txtPlaybackRate.Text(), "0");
  // The user goes on to the playback rate, which holds the copied rate when the refusal shows.
  prompter.focusLost = [&] { page.txtPlaybackRate.LostFocus(); };
  // Leaving the field raises the refusal, and during it the playback field loses the focus with
  // its 0. Only one message may result, and both fields go back to 10.
  page.txtCaptureRate.LostFocus();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Please enter a frame rate above 0 frames per second.");
  EXPECT_EQ(page.txtCaptureRate.Text(), "10");
  EXPECT_EQ(page.txtPlaybackRate.Text(), "10");
  page.txtPlaybackRate.LostFocus();
  EXPECT_EQ(prompter.messages.size(), 1u) << "the playback rate put back is no rate to refuse";
  EXPECT_EQ(settings.FPS, 10.0);
  EXPECT_EQ(settings.FPSPlay, 10.0);
}

TEST_F(DialogTest, ARateOfZeroOrLessAndNumbersOutOfRangeAreRefusedAndTheSettingKept) {
  auto dialog = Make();
  reelsp2::CMyPropertyPage3& page = *dialog->aviFilePage;
  settings.FPS = settings.FPSPlay = 10;
  settings.CursFrame = 3;
  settings.KeyFrames = 50;
  page.Refresh();
  // Zero, a negative number, a word and an empty field are all refused alike.
  for (const char* rate : {"0", "-5", "fast", ""}) {
    SCOPED_TRACE(rate);
    const size_t before = m_prompter.messages.size();
    page.txtCaptureRate.SetText(rate);
    page.txtCaptureRate.LostFocus();
    EXPECT_EQ(settings.FPS, 10.0);
    EXPECT_EQ(page.txtCaptureRate.Text(), "10");
    EXPECT_EQ(page.txtPlaybackRate.Text(), "10");
    page.txtPlaybackRate.SetText(rate);
    page.txtPlaybackRate.LostFocus();
    EXPECT_EQ(settings.FPSPlay, 10.0);
    // One refusal for each of the two fields.
    EXPECT_EQ(m_prompter.messages.size(), before + 2);
  }
  // Each case carries a pointer to its own setting, so one loop serves both fields. Together with
  // the 100 accepted below, 0 and 101 mark the interval's limits from outside.
  const struct {
    forms::TextBox* box;
    const char* typed;
    int32_t kept;
    const int32_t* setting;
  } kRanges[] = {{&page.txtInterval, "0", 3, &settings.CursFrame},
                 {&page.txtInterval, "101", 3, &settings.CursFrame},
                 {&page.txtKeyFrames, "101", 50, &settings.KeyFrames},
                 {&page.txtKeyFrames, "-1", 50, &settings.KeyFrames}};
  for (const auto& r : kRanges) {
    SCOPED_TRACE(r.typed);
    r.box->SetText(r.typed);
    r.box->LostFocus();
    EXPECT_EQ(*r.setting, r.kept);
    // The wording tells a range refusal from the one for a rate.
    EXPECT_NE(m_prompter.messages.back().prompt.find("between"), std::string::npos);
  }
  page.txtInterval.SetText("100");
  page.txtInterval.LostFocus();
  EXPECT_EQ(settings.CursFrame, 100);
}

TEST_F(DialogTest, TheCompressorListHasTheAutomaticChoiceFirstUncompressedLastAndKeepsAnUnknownCode) {
  // Set before the dialog is made, so that the list is first filled with a code it does not know.
  settings.Compressor = int32_t(media::FourCC("ZZZZ"));
  auto dialog = Make();
  reelsp2::CMyPropertyPage3& page = *dialog->aviFilePage;
  forms::ComboBox& list = page.cboCompressor;
  ASSERT_GE(list.ListCount(), 2);
  EXPECT_EQ(list.List(0), LoadResString(134));
  EXPECT_EQ(list.List(list.ListCount() - 1), LoadResString(135));
  EXPECT_EQ(list.ListIndex(), 0);
  // The list shows its first entry, yet the unknown code stays stored until the user selects
  // something.
  EXPECT_EQ(settings.Compressor, int32_t(media::FourCC("ZZZZ")));
  // Compares every pair once to show that no entry appears twice.
  for (int i = 0; i < list.ListCount(); ++i) {
    for (int j = i + 1; j < list.ListCount(); ++j) EXPECT_NE(list.List(i), list.List(j));
  }
  EXPECT_FALSE(page.cmdConfigure.Enabled());
  list.UserSelected(list.ListCount() - 1);
  EXPECT_EQ(settings.Compressor, int32_t(media::FourCC("DIB ")));
  // The 24-bit limit fills the list again, with each entry once.
  const int count = list.ListCount();
  page.chk24Bit.SetValue(1);
  EXPECT_EQ(settings.MaxBpp, 24);
  // The limit may remove entries but adds none.
  EXPECT_LE(list.ListCount(), count);
  EXPECT_EQ(list.List(list.ListCount() - 1), LoadResString(135));
  // The selection follows the uncompressed entry to its new place at the end of the refilled list.
  EXPECT_EQ(list.ListIndex(), list.ListCount() - 1);
  page.chk24Bit.SetValue(0);
  EXPECT_EQ(settings.MaxBpp, 0);
  // Lifting the limit brings back as many entries as before.
  EXPECT_EQ(list.ListCount(), count);
}

TEST_F(DialogTest, TheNextRecordingTakesTheFileCompressorAndRatesOfTheTab) {
  // Starts from the automatic choice, so the "DIB " found in the file must come from the tab.
  settings.Compressor = 0;
  auto dialog = Make();
  reelsp2::CMyPropertyPage3& page = *dialog->aviFilePage;
  const std::string file = m_dir + "/from-the-tab.avi";
  page.txtFileName.SetText(file);
  page.txtFileName.LostFocus();
  page.cboCompressor.UserSelected(page.cboCompressor.ListCount() - 1);
  // The capture rate is entered first because it is copied to the playback field and could
  // otherwise replace the 7. The two differ so that the file shows which one it took.
  page.txtCaptureRate.SetText("0.07");
  page.txtCaptureRate.LostFocus();
  page.txtPlaybackRate.SetText("7");
  page.txtPlaybackRate.LostFocus();
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  dialog->Engine().OnSingleShot();
  dialog->OnCommand(reelsp2::kCmdStartStop);
  const capturetest::AviFrames frames = capturetest::ReadAviFrames(file);
  ASSERT_EQ(frames.chunks.size(), 1u);
  // 56 bytes is the size of an AVI stream header, so the offsets read below lie within it.
  ASSERT_EQ(frames.strh.size(), 56u);
  // Offset 4 holds the code of the stream's handler.
  EXPECT_EQ(avitest::FccAt(frames.strh, 4), "DIB ");
  // The rate is at offset 24 and the scale at 20; their quotient is frames per second, 7 and not
  // 0.07.
  const double rate = double(avitest::U32At(frames.strh, 24)) / avitest::U32At(frames.strh, 20);
  EXPECT_NEAR(rate, 7.0, 1e-6);  // the stream's rate over its scale is the playback rate
  EXPECT_NE(avitest::ProbeVideo(file).find("codec_name=rawvideo"), std::string::npos);
}

}  // namespace
