#include "platform/screen/RawInput.h"

#include <xcb/xinput.h>

#include <string>

namespace screen {

base::Result<uint8_t, ScreenError> SelectRawEvents(Display& display, uint32_t eventMask, int minMinor,
                                                   const char* refused) {
  xcb_connection_t* conn = display.Internals().conn;
  const auto fail = [](const std::string& message) {
    return base::Error<ScreenError>{ScreenError::ConnectionFailed, message, ""};
  };
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn, &xcb_input_id);
  if (ext == nullptr || ext->present == 0) return fail("the X server has no XInput extension");
  Reply<xcb_input_xi_query_version_reply_t> version(
      xcb_input_xi_query_version_reply(conn, xcb_input_xi_query_version(conn, 2, 2), nullptr));
  if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < minMinor)) {
    return fail(minMinor == 0 ? "the X server has no XInput 2" : "the X server has no XInput 2." + std::to_string(minMinor));
  }
  struct {
    xcb_input_event_mask_t head;
    uint32_t bits;
  } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, eventMask};
  const xcb_window_t root = display.Internals().screen->root;
  Reply<xcb_generic_error_t> error(
      xcb_request_check(conn, xcb_input_xi_select_events_checked(conn, root, 1, &mask.head)));
  if (error) return fail(refused);
  return ext->major_opcode;
}

int ConnectionDescriptor(xcb_connection_t* conn) {
  return xcb_connection_has_error(conn) != 0 ? -1 : xcb_get_file_descriptor(conn);
}

}  // namespace screen
