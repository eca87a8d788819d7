#pragma once
// The recorder's four system-wide hot keys: 1 start/stop, 2 pause/resume, 3 single frame, 4 pan
// lock, with the keys of the Keys settings.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "recorder/settings/RecorderSettings.h"

namespace reelsp2 {

class CReelspanDlg;

// A hot key's settings and the string of its capture dialog's title.
struct HotKeySetting {
  int id;
  int titleString;
  int32_t RecorderSettings::*key;
  int32_t RecorderSettings::*modifiers;
  std::string RecorderSettings::*description;
};
// Ids 1 to 4 in order.
std::span<const HotKeySetting> HotKeySettings();

// Takes and releases keys for the main dialog; the keys pressed reach it as hot-key ids.
class IHotKeyGrabber {
 public:
  virtual ~IHotKeyGrabber() = default;
  // False when another program holds the key.
  virtual bool Register(int id, uint32_t modifiers, uint32_t virtualKey) = 0;
  virtual void Unregister(int id) = 0;
};

// The keys of the X display; pressed runs on a thread of the grabber's own. Without a display
// every key is refused.
std::unique_ptr<IHotKeyGrabber> OpenHotKeyGrabber(std::function<void(int id)> pressed);

// Ids 1 to 4 in order, each whose key is not 0. A key that cannot be taken is told (its
// description and string 116) and stops the registration, unless the window is hidden: then the
// next id follows without a word. Id 3 is only tried, then released: it is taken while paused.
void RegisterHotKeys(CReelspanDlg& dialog);
void UnregisterHotKeys(CReelspanDlg& dialog);

}  // namespace reelsp2
