/*
 * Puts a known picture on an X display so that a screen reader can be checked against it.
 * TestPattern computes the pixels, and the window's constructor uploads them to a pixmap on the
 * server and makes that pixmap the window's background, so the server does the painting and no
 * expose events are handled here. The connection, window and pixmap live from constructor to
 * destructor, and both end in a round trip to the server.
 */
#include "tests/platform/screen/PatternWindow.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "tests/recorder/kit/TestKit.h"

namespace xtest {

// Pixels lie row by row without padding: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3)
// * 4 = 92. The coordinates are not checked, so they must lie inside the picture.
uint32_t Picture::At(int32_t x, int32_t y) const {
  const uint8_t* p = bgra.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
  return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

Picture TestPattern(int32_t width, int32_t height) {
  Picture p{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const int bx = x / 4, by = y / 4;
      // The factors 40, 24 and 56 are multiples of 8, and the mask also drops what goes beyond a
      // byte: block column 7 gives 280, which becomes 24.
      uint8_t r = uint8_t((bx * 40) & 0xF8), g = uint8_t((by * 24) & 0xF8), b = uint8_t(((bx ^ by) * 56) & 0xF8);
      if (y < 16 && x < 32) r = 0xF8, g = 0, b = 0;                              // red at the top left
      // Set after the red corner, so cyan wins where a small picture makes the two overlap.
      if (y >= height - 8 && x >= width - 16) r = 0, g = 0xF8, b = 0xF8;          // cyan at the bottom right
      uint8_t* d = p.bgra.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
      d[0] = b;
      d[1] = g;
      d[2] = r;
      d[3] = 0;
    }
  }
  return p;
}

struct PatternWindow::Impl {
  xcb_connection_t* c = nullptr;
  xcb_window_t window = 0;
  xcb_pixmap_t pixmap = 0;
};

PatternWindow::PatternWindow(const Picture& picture, int32_t x, int32_t y) : m(std::make_unique<Impl>()) {
  m->c = xcb_connect(nullptr, nullptr);
  // xcb_connect hands back a connection object even when it fails, so the error has to be asked
  // for.
  if (xcb_connection_has_error(m->c)) throw std::runtime_error("no X display for the test");
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m->c)).data;
  m->pixmap = xcb_generate_id(m->c);
  xcb_create_pixmap(m->c, screen->root_depth, m->pixmap, screen->root, uint16_t(picture.width),
                    uint16_t(picture.height));
  const xcb_gcontext_t gc = xcb_generate_id(m->c);
  xcb_create_gc(m->c, gc, m->pixmap, 0, nullptr);
  // In bands of rows, each well inside the request size limit.
  const int32_t rows = std::max(1, 60000 / picture.width);
  for (int32_t y0 = 0; y0 < picture.height; y0 += rows) {
    const int32_t n = std::min(rows, picture.height - y0);
    // The length counts 4 bytes a pixel, so the root depth must be one that the server stores in
    // 32 bits.
    xcb_put_image(m->c, XCB_IMAGE_FORMAT_Z_PIXMAP, m->pixmap, gc, uint16_t(picture.width), uint16_t(n), 0,
                  int16_t(y0), 0, screen->root_depth, uint32_t(picture.width * n * 4),
                  picture.bgra.data() + size_t(y0) * size_t(picture.width) * 4);
  }
  xcb_free_gc(m->c, gc);
  m->window = xcb_generate_id(m->c);
  // The values must stand in the order of their mask bits, the background pixmap before
  // override-redirect. The latter keeps a window manager from moving or framing the window, so it
  // appears exactly at (x, y).
  const uint32_t values[] = {m->pixmap, 1};
  xcb_create_window(m->c, XCB_COPY_FROM_PARENT, m->window, screen->root, int16_t(x), int16_t(y),
                    uint16_t(picture.width), uint16_t(picture.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(m->c, m->window);
  // A round trip: the window is mapped and painted before the test reads the screen.
  free(xcb_get_input_focus_reply(m->c, xcb_get_input_focus(m->c), nullptr));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

PatternWindow::~PatternWindow() {
  xcb_destroy_window(m->c, m->window);
  xcb_free_pixmap(m->c, m->pixmap);
  // The reply comes after the server has handled the two requests before it, so the window is gone
  // when the destructor returns. The reply is allocated by xcb and freed by the caller.
  free(xcb_get_input_focus_reply(m->c, xcb_get_input_focus(m->c), nullptr));
  xcb_disconnect(m->c);
}

bool XDoTool(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return testkit::Run(command).exitCode == 0;
}

}  // namespace xtest
