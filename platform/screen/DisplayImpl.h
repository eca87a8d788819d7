#pragma once
// The connection behind a Display, for the other classes of this folder only.
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "platform/screen/Display.h"

namespace screen {

// An answer of the server, which xcb hands over to be freed with free().
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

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
