#include "platform/screen/MouseButtons.h"

#include <xcb/xinput.h>

#include "platform/screen/DisplayImpl.h"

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
  const auto fail = [](const char* message) {
    return base::Error<ScreenError>{ScreenError::ConnectionFailed, message, ""};
  };
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(impl->conn, &xcb_input_id);
  if (ext == nullptr || ext->present == 0) return fail("the X server has no XInput extension");
  impl->opcode = ext->major_opcode;
  // Raw events reach every client that asks only from version 2.1 on; before it a grab hides them.
  Reply<xcb_input_xi_query_version_reply_t> version(
      xcb_input_xi_query_version_reply(impl->conn, xcb_input_xi_query_version(impl->conn, 2, 2), nullptr));
  if (!version || version->major_version < 2) return fail("the X server has no XInput 2");

  struct {
    xcb_input_event_mask_t head;
    uint32_t bits;
  } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
         XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE};
  const xcb_window_t root = impl->display->Internals().screen->root;
  Reply<xcb_generic_error_t> error(
      xcb_request_check(impl->conn, xcb_input_xi_select_events_checked(impl->conn, root, 1, &mask.head)));
  if (error) return fail("the X server refuses to report the mouse buttons");
  return std::unique_ptr<MouseButtons>(new MouseButtons(std::move(impl)));
}

int MouseButtons::Descriptor() const {
  return xcb_connection_has_error(m->conn) != 0 ? -1 : xcb_get_file_descriptor(m->conn);
}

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
