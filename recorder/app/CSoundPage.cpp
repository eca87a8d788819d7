/*
 * Shows the sound settings on their tab and stores the user's choices in the global settings as
 * soon as they are made. Refresh carries the settings into the controls, and the Click handlers
 * carry them back. Both directions share ignoreEvents, which is set while code changes the
 * controls, so that the handlers store nothing then.
 */
#include "recorder/app/CSoundPage.h"

#include "platform/forms/ScopedFlag.h"
#include "platform/sound/WaveInput.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

// List positions index this table directly, so its order must match the strings that Refresh loads
// into cboSampleRate.
constexpr int32_t kSampleRates[] = {8000, 11025, 22050, 44100};

void Fill(forms::ComboBox& list, std::initializer_list<int> strings) {
  list.Clear();
  for (int id : strings) list.AddItem(LoadResString(id));
}

}  // namespace

CSoundPage::CSoundPage(forms::Container& dialog, std::function<std::vector<std::string>()> deviceNames)
    : TabPage(dialog, LoadResString(144), "Sound_Parameters"),
      chkRecordSound(Window(), "&Record sound"),
      lblNote(Window(), ""),
      lblDevice(Window(), "Device:"),
      lblChannels(Window(), "Channels:"),
      lblSampleSize(Window(), "Sample size:"),
      lblSampleRate(Window(), "Sample rate:"),
      cboDevice(Window()),
      cboChannels(Window()),
      cboSampleSize(Window()),
      cboSampleRate(Window()),
      m_deviceNames(deviceNames ? std::move(deviceNames) : sound::CaptureDeviceNames) {
  Window().SetTwipsPerUnit(15);
  chkRecordSound.Move(12, 10, 380, 20);
  lblNote.Move(30, 32, 362, 34);
  forms::Label* labels[] = {&lblDevice, &lblChannels, &lblSampleSize, &lblSampleRate};
  forms::ComboBox* lists[] = {&cboDevice, &cboChannels, &cboSampleSize, &cboSampleRate};
  for (int i = 0; i < 4; ++i) {
    labels[i]->Move(12, 80 + i * 30, 100, 18);
    lists[i]->Move(112, 76 + i * 30, i == 0 ? 280 : 140, 24);
  }
  chkRecordSound.Click = [this] {
    if (!ignoreEvents) settings.RecSound = chkRecordSound.Value();
  };
  cboDevice.Click = [this] {
    // The first entry stands before the devices and is stored as -1; the first device, entry 1, is
    // stored as 0.
    if (!ignoreEvents) settings.SoundDevID = cboDevice.ListIndex() - 1;
  };
  cboChannels.Click = [this] {
    if (!ignoreEvents) settings.SoundChannels = cboChannels.ListIndex() + 1;
  };
  cboSampleSize.Click = [this] {
    if (!ignoreEvents) settings.SoundSampSize = cboSampleSize.ListIndex() == 0 ? 8 : 16;
  };
  cboSampleRate.Click = [this] {
    // With nothing selected the index is negative and must not reach the table.
    if (!ignoreEvents && cboSampleRate.ListIndex() >= 0) {
      settings.SoundSampRate = kSampleRates[cboSampleRate.ListIndex()];
    }
  };
  Refresh();
}

void CSoundPage::Refresh() {
  forms::ScopedFlag guard(ignoreEvents, true);
  const std::vector<std::string> devices = m_deviceNames();
  cboDevice.Clear();
  cboDevice.AddItem(LoadResString(186));
  for (const std::string& name : devices) cboDevice.AddItem(name);
  // A stored number without a device, such as 2 when there are two, shows the first entry. The
  // setting itself is kept.
  const bool known = settings.SoundDevID >= 0 && size_t(settings.SoundDevID) < devices.size();
  cboDevice.SetListIndex(known ? settings.SoundDevID + 1 : 0);
  Fill(cboChannels, {229, 230});
  cboChannels.SetListIndex(settings.SoundChannels == 1 ? 0 : 1);
  Fill(cboSampleSize, {220, 221});
  cboSampleSize.SetListIndex(settings.SoundSampSize == 8 ? 0 : 1);
  Fill(cboSampleRate, {224, 225, 226, 227});
  // Starts at the last entry, so the loop needs to look for the other three only; an unlisted rate
  // such as 12000 shows as 44100.
  int rate = 3;
  for (int i = 0; i < 3; ++i) {
    if (settings.SoundSampRate == kSampleRates[i]) rate = i;
  }
  cboSampleRate.SetListIndex(rate);
  ShowRecordSound(settings.FPS == settings.FPSPlay);
}

void CSoundPage::ShowRecordSound(bool ratesEqual) {
  // Without the guard, clearing the box below could run its Click handler and overwrite RecSound
  // with 0.
  forms::ScopedFlag guard(ignoreEvents, true);
  chkRecordSound.SetValue(ratesEqual && settings.RecSound != 0 ? 1 : 0);
  chkRecordSound.SetEnabled(ratesEqual);
  lblNote.SetCaption(LoadResString(ratesEqual ? 184 : 185));
}

}  // namespace reelsp2
