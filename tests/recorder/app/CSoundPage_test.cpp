// The Sound tab: its lists and the settings they choose.
#include "recorder/app/CSoundPage.h"

#include <QWidget>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "recorder/settings/ResourceStrings.h"
#include "tests/recorder/kit/AppFixture.h"

namespace {

using reelsp2::LoadResString;
using reelsp2::settings;

// Each test sets the global settings first and makes the page afterwards, because the page picks
// its rows from the settings as it is built.
class SoundPageTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    forms::EnsureApplication();
    // Made after the application: a form is a widget.
    m_form = std::make_unique<forms::Form>("frmTest");
  }
  std::unique_ptr<reelsp2::CSoundPage> Make(std::vector<std::string> devices) {
    // The device names are copied into the callback, so it can still be called on a later Refresh,
    // when Make has long returned.
    return std::make_unique<reelsp2::CSoundPage>(*m_form, [devices] { return devices; });
  }
  std::unique_ptr<forms::Form> m_form;
};

TEST_F(SoundPageTest, WithoutDevicesOnlyTheDefaultIsListedAndAnUnknownIdSelectsIt) {
  settings.SoundDevID = 0;
  auto page = Make({});
  ASSERT_EQ(page->cboDevice.ListCount(), 1);
  EXPECT_EQ(page->cboDevice.List(0), LoadResString(186));
  EXPECT_EQ(page->cboDevice.ListIndex(), 0);
  // Three devices have no ID 5, so the selection falls back to row 0, the default entry.
  settings.SoundDevID = 5;
  page = Make({"Card A", "Card B", "Card C"});
  EXPECT_EQ(page->cboDevice.ListIndex(), 0);
  // Row 0 is the default, so a row stands for the device ID one lower: row 2 stores 1, and row 0
  // stores -1.
  page->cboDevice.UserSelected(2);
  EXPECT_EQ(settings.SoundDevID, 1);
  page->cboDevice.UserSelected(0);
  EXPECT_EQ(settings.SoundDevID, -1);
}

TEST_F(SoundPageTest, EachListChoosesItsSettingAndAnUnlistedRateShows44100) {
  settings.SoundSampRate = 48000;
  settings.SoundSampSize = 8;
  settings.SoundChannels = 1;
  auto page = Make({"Card A"});
  EXPECT_EQ(page->cboSampleRate.Text(), LoadResString(227));
  EXPECT_EQ(page->cboSampleSize.Text(), LoadResString(220));
  EXPECT_EQ(page->cboChannels.Text(), LoadResString(229));
  page->cboSampleRate.UserSelected(1);
  page->cboSampleSize.UserSelected(1);
  page->cboChannels.UserSelected(1);
  EXPECT_EQ(settings.SoundSampRate, 11025);
  EXPECT_EQ(settings.SoundSampSize, 16);
  EXPECT_EQ(settings.SoundChannels, 2);
  // Refreshing again (Restore Defaults twice) lists each entry once.
  page->Refresh();
  page->Refresh();
  // One device plus the default entry makes 2; a Refresh that did not empty the list first would
  // give more.
  EXPECT_EQ(page->cboDevice.ListCount(), 2);
  EXPECT_EQ(page->cboSampleRate.ListCount(), 4);
  EXPECT_EQ(page->cboChannels.ListCount(), 2);
}

TEST_F(SoundPageTest, UnequalRatesClearAndDisableTheCheckBoxWithoutChangingRecSound) {
  settings.RecSound = 1;
  settings.FPS = 5;
  settings.FPSPlay = 15;
  auto page = Make({});
  EXPECT_EQ(page->chkRecordSound.Value(), 0);
  EXPECT_FALSE(page->chkRecordSound.Enabled());
  EXPECT_EQ(page->lblNote.Caption(), LoadResString(185));
  // The cleared box is display only. The stored 1 has to survive, since it is what ticks the box
  // again once both rates are 5.
  EXPECT_EQ(settings.RecSound, 1);
  settings.FPSPlay = 5;
  page->Refresh();
  EXPECT_EQ(page->chkRecordSound.Value(), 1);
  page->chkRecordSound.SetValue(0);
  EXPECT_EQ(settings.RecSound, 0);
}

}  // namespace
