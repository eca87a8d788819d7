#pragma once
// The keys pressed and released anywhere on the X display, seen as XInput 2 raw events on a
// connection of their own, and the few keys this client takes for itself by synchronous passive
// grabs: a grabbed press holds the keyboard until the owner says whether the key goes on to the
// window that has the focus (replayed) or is swallowed. Only grabbed keys can be swallowed. Nothing
// here blocks: the owner watches the descriptor on its own thread and takes the events when it is
// ready.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Result.h"
#include "platform/screen/Display.h"

namespace screen {

// Virtual-key codes of the modifier keys, left and right.
inline constexpr uint32_t kVkLeftShift = 160;
inline constexpr uint32_t kVkRightShift = 161;
inline constexpr uint32_t kVkLeftControl = 162;
inline constexpr uint32_t kVkRightControl = 163;
inline constexpr uint32_t kVkLeftAlt = 164;
inline constexpr uint32_t kVkRightAlt = 165;

struct KeyEvent {
  uint32_t virtualKey = 0;  // 0 for a key without a code
  bool released = false;
  // Held when the key went down: 1 Shift, 2 Ctrl, 4 Alt.
  uint32_t shift = 0;
  // A press of a grabbed key: the keyboard waits for Answer.
  bool grabbed = false;
  bool operator==(const KeyEvent&) const = default;
};

class KeyHook {
 public:
  // Refused with NoDisplay or ConnectionFailed, and with ConnectionFailed when the server has no
  // XInput 2.1.
  static base::Result<std::unique_ptr<KeyHook>, ScreenError> Open();
  ~KeyHook();  // a keyboard still held goes on, the key passed
  KeyHook(const KeyHook&) = delete;
  KeyHook& operator=(const KeyHook&) = delete;

  // Readable when events wait; -1 once the connection is lost.
  int Descriptor() const;
  // Every event that has arrived, oldest first; never waits. A press of a grabbed key comes once,
  // as the grabbed event.
  std::vector<KeyEvent> TakeEvents();
  // After a grabbed press: pass gives the key to the window that has the focus, otherwise it is
  // swallowed. Nothing when the keyboard is not held.
  void Answer(bool pass);

  // The grabs, all at once in place of those held before: virtual key and modifier flags (kModAlt,
  // kModControl, kModShift of HotKeys.h). A key that another client holds, or that this keyboard
  // lacks, is left out; the result counts the keys taken.
  struct Grab {
    uint32_t virtualKey = 0;
    uint32_t modifiers = 0;
  };
  int SetGrabs(const std::vector<Grab>& grabs);

 private:
  struct Impl;
  explicit KeyHook(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m;
};

}  // namespace screen
