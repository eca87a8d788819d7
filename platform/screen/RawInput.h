#pragma once
// Raw input events of the whole server, for the other classes of this folder only: the mouse
// buttons and the keys are both taken from XInput 2 raw events on the root window.
#include <cstdint>

#include "platform/base/Result.h"
#include "platform/screen/DisplayImpl.h"

namespace screen {

// Asks the server of display for the raw events of eventMask (XCB_INPUT_XI_EVENT_MASK_RAW_*) at
// its root; the answer is the extension's opcode of their generic events. minMinor is the least
// minor version of XInput 2 the caller needs; refused names what the server refused.
base::Result<uint8_t, ScreenError> SelectRawEvents(Display& display, uint32_t eventMask, int minMinor,
                                                   const char* refused);

// The connection's descriptor to wait on, -1 once the connection has failed.
int ConnectionDescriptor(xcb_connection_t* conn);

}  // namespace screen
