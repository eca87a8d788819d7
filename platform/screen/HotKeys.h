#pragma once
// System-wide hot keys: passive grabs of keys on the root window of the X display, on a
// connection of their own. A key is named by its virtual-key code and modifier flags as the stored
// settings hold them; each grab is made with NumLock and CapsLock both on and off, so that the key
// works whatever the lock keys show.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Result.h"
#include "platform/screen/Display.h"

namespace screen {

// Modifier flags of a hot key.
inline constexpr uint32_t kModAlt = 1;
inline constexpr uint32_t kModControl = 2;
inline constexpr uint32_t kModShift = 4;
inline constexpr uint32_t kModWin = 8;

// The X key symbol of a virtual-key code (letters, digits, function keys, the keypad, the
// editing and arrow keys and the punctuation keys); 0 when it has none.
uint32_t KeySymOfVirtualKey(uint32_t virtualKey);
// The virtual-key code of a key symbol, by the same table (keypad Enter is Enter); 0 when none.
uint32_t VirtualKeyOfKeySym(uint32_t keysym);

class HotKeys {
 public:
  // pressed runs on a thread of the object's own, with the id of the key pressed.
  static base::Result<std::unique_ptr<HotKeys>, ScreenError> Open(std::function<void(int id)> pressed);
  ~HotKeys();
  HotKeys(const HotKeys&) = delete;
  HotKeys& operator=(const HotKeys&) = delete;

  // Takes the key for id, in place of what id held. False, with nothing of it held, when another
  // client holds the key (the server's refusal of each grab is awaited) or this keyboard has no
  // such key.
  bool Register(int id, uint32_t modifiers, uint32_t virtualKey);
  // Releases what id holds; nothing when it holds nothing.
  void Unregister(int id);

 private:
  struct Impl;
  explicit HotKeys(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m;
};

}  // namespace screen
