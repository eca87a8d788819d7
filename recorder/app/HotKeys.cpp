/*
 * Takes and releases the recorder's system-wide keys. RegisterHotKeys walks the kHotKeys table,
 * reads the keys from the global settings and asks the dialog's grabber for them;
 * UnregisterHotKeys gives them back. The grabber made by OpenHotKeyGrabber passes both requests on
 * to the X display.
 */
#include "recorder/app/HotKeys.h"

#include "platform/base/Prompt.h"
#include "platform/screen/HotKeys.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

class XHotKeyGrabber : public IHotKeyGrabber {
 public:
  // keys may be null, when no display could be opened: Register then returns false and Unregister
  // does nothing.
  explicit XHotKeyGrabber(std::unique_ptr<screen::HotKeys> keys) : m_keys(std::move(keys)) {}
  bool Register(int id, uint32_t modifiers, uint32_t virtualKey) override {
    return m_keys != nullptr && m_keys->Register(id, modifiers, virtualKey);
  }
  void Unregister(int id) override {
    if (m_keys != nullptr) m_keys->Unregister(id);
  }

 private:
  std::unique_ptr<screen::HotKeys> m_keys;
};

// Holds member pointers instead of values, so that a registration uses the settings as they are at
// that moment.
constexpr HotKeySetting kHotKeys[] = {
    {1, 110, &RecorderSettings::StartKey, &RecorderSettings::StartMod, &RecorderSettings::StartDesc},
    {2, 109, &RecorderSettings::PauseKey, &RecorderSettings::PauseMod, &RecorderSettings::PauseDesc},
    {3, 111, &RecorderSettings::SingleShotKey, &RecorderSettings::SingleShotMod, &RecorderSettings::SingleShotDesc},
    {4, 128, &RecorderSettings::LockPanKey, &RecorderSettings::LockPanMod, &RecorderSettings::LockPanDesc},
};

}  // namespace

std::span<const HotKeySetting> HotKeySettings() { return kHotKeys; }

std::unique_ptr<IHotKeyGrabber> OpenHotKeyGrabber(std::function<void(int id)> pressed) {
  auto keys = screen::HotKeys::Open(std::move(pressed));
  return std::make_unique<XHotKeyGrabber>(keys ? std::move(keys.value()) : nullptr);
}

void RegisterHotKeys(CReelspanDlg& dialog) {
  IHotKeyGrabber& grabber = dialog.HotKeyGrabber();
  for (const HotKeySetting& k : kHotKeys) {
    const int32_t key = settings.*k.key;
    if (key == 0) continue;
    if (!grabber.Register(k.id, uint32_t(settings.*k.modifiers), uint32_t(key))) {
      if (dialog.windowHidden != 0) continue;
      base::MsgBox(settings.*k.description + "\n" + LoadResString(116), base::MsgButtons::OK, base::MsgIcon::None,
                   applicationName);
      // Keys taken earlier in the loop stay registered.
      return;
    }
    if (k.id == 3) grabber.Unregister(3);
  }
}

void UnregisterHotKeys(CReelspanDlg& dialog) {
  // Also reaches ids that were skipped or already released, so a grabber must accept those.
  for (const HotKeySetting& k : kHotKeys) dialog.HotKeyGrabber().Unregister(k.id);
}

}  // namespace reelsp2
