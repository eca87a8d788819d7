#include "platform/screen/MouseButtons.h"

#include <xcb/xinput.h>

#include "platform/screen/RawInput.h"

namespace screen {

struct MouseButtons::Impl {
  std::unique_ptr<Display> display;
  xcb_connection_t* conn = nullptr;
  uint8_t opcode = 0;  // of the extension, in its generic events
};

MouseButtons::MouseButtons(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
MouseButtons::~MouseButtons() = default;

base::Result<std::unique_ptr<MouseButtons>, ScreenError> MouseButtons::Open() {
  auto display = Display::Open();
  if (!display) return display.error();
  auto impl = std::make_unique<Impl>();
  impl->display = std::move(display.value());
  impl->conn = impl->display->Internals().conn;
  // Raw events reach every client that asks only from version 2.1 on; before it a grab hides them.
  auto opcode = SelectRawEvents(*impl->display,
                                XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE, 0,
                                "the X server refuses to report the mouse buttons");
  if (!opcode) return opcode.error();
  impl->opcode = opcode.value();
  return std::unique_ptr<MouseButtons>(new MouseButtons(std::move(impl)));
}

int MouseButtons::Descriptor() const { return ConnectionDescriptor(m->conn); }

std::vector<ButtonEvent> MouseButtons::TakeEvents() {
  std::vector<ButtonEvent> events;
  while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(m->conn)}) {
    if ((event->response_type & 0x7F) != XCB_GE_GENERIC) continue;
    const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(event.get());
    if (ge->extension != m->opcode) continue;
    if (ge->event_type != XCB_INPUT_RAW_BUTTON_PRESS && ge->event_type != XCB_INPUT_RAW_BUTTON_RELEASE) continue;
    const auto* raw = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event.get());
    events.push_back({int(raw->detail), ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS});
  }
  return events;
}

}  // namespace screen
