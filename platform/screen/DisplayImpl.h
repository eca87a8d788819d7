#pragma once
// The connection behind a Display, for the other classes of this folder only.
#include <xcb/xcb.h>

#include "platform/screen/Display.h"

namespace screen {

struct Display::Impl {
  xcb_connection_t* conn = nullptr;
  xcb_screen_t* screen = nullptr;
  int bitsPerPixel = 0;
  bool shm = false;
  bool xfixes = false;
  bool randr = false;
  xcb_gcontext_t xorGc = 0;

  ~Impl() {
    if (conn != nullptr) xcb_disconnect(conn);
  }
};

}  // namespace screen
