// A full-screen pattern for recording benchmarks: the whole screen changes 60 times a second, a
// colour wash with bars that move, and every picture carries its number as a time code of large
// black and white squares (one bit each), so that a recorder that keeps a frame keeps one that
// differs from every other. Runs until it is ended (SIGTERM).
//   DISPLAY=:N bench_fullhd_pattern
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace {

volatile std::sig_atomic_t endAsked = 0;
void OnEnd(int) { endAsked = 1; }

void Fill(xcb_connection_t* c, xcb_window_t w, xcb_gcontext_t gc, uint32_t colour, int16_t x, int16_t y, uint16_t width,
          uint16_t height) {
  xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
  const xcb_rectangle_t r{x, y, width, height};
  xcb_poly_fill_rectangle(c, w, gc, 1, &r);
}

}  // namespace

int main() {
  std::signal(SIGTERM, OnEnd);
  std::signal(SIGINT, OnEnd);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint16_t width = s->width_in_pixels, height = s->height_in_pixels;
  const xcb_window_t w = xcb_generate_id(c);
  const uint32_t values[] = {0, 1};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 0, 0, width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    s->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(c, w);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, w, 0, nullptr);
  auto next = std::chrono::steady_clock::now();
  for (uint32_t frame = 0; endAsked == 0; ++frame) {
    // The wash: its colour steps through values that stay apart in a 3-3-2 palette too.
    Fill(c, w, gc, (frame * 0x2F1D37u) & 0xE0E0C0u, 0, 0, width, height);
    for (int bar = 0; bar < 8; ++bar) {
      const auto x = int16_t((int(frame) * 7 + bar * 240) % width);
      Fill(c, w, gc, ~(frame * 0x2F1D37u + uint32_t(bar) * 0x404040u) & 0xE0E0C0u, x, 0, 61, height);
    }
    // The time code: 24 bits, 64-pixel squares on a row near the top.
    for (int bit = 0; bit < 24; ++bit) {
      Fill(c, w, gc, (frame >> bit & 1) != 0 ? 0xFFFFFF : 0x000000, int16_t(64 + bit * 72), 64, 64, 64);
    }
    xcb_flush(c);
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  xcb_disconnect(c);
  return 0;
}
