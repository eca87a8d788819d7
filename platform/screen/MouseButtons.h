#pragma once
// The mouse buttons pressed and released anywhere on the X display, seen as XInput 2 raw events
// on a connection of their own, whatever window has the pointer or holds a grab. Nothing here
// blocks: the owner watches the descriptor on its own thread and takes the events when it is
// ready.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Result.h"
#include "platform/screen/Display.h"

namespace screen {

struct ButtonEvent {
  int button = 0;  // 1 left, 2 middle, 3 right, 4 and more the wheel and extra buttons
  bool pressed = false;
  bool operator==(const ButtonEvent&) const = default;
};

class MouseButtons {
 public:
  // Refused with NoDisplay or ConnectionFailed, and with ConnectionFailed when the server has no
  // XInput 2.
  static base::Result<std::unique_ptr<MouseButtons>, ScreenError> Open();
  ~MouseButtons();
  MouseButtons(const MouseButtons&) = delete;
  MouseButtons& operator=(const MouseButtons&) = delete;

  // Readable when events wait; -1 once the connection is lost.
  int Descriptor() const;
  // Every event that has arrived, oldest first; never waits.
  std::vector<ButtonEvent> TakeEvents();

 private:
  struct Impl;
  explicit MouseButtons(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m;
};

}  // namespace screen
