#pragma once
// The X display as the recorder sees it: the virtual screen, the pointer with its buttons and
// modifier keys, the cursor shown, and an XOR rectangle drawn over everything. One object is one
// connection; a thread that reads the screen opens its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace screen {

enum class ScreenError { NoDisplay, WaylandOnly, ConnectionFailed, UnsupportedDepth, NoImage };

// right and bottom lie one beyond the last pixel.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const Rect&) const = default;
};

struct PointerState {
  int32_t x = 0;
  int32_t y = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool leftButton = false;
  bool rightButton = false;
};

// The cursor shown, as XFixes gives it: premultiplied 0xAARRGGBB pixels, row by row from the top.
struct CursorImage {
  int32_t x = 0;  // pointer position
  int32_t y = 0;
  int32_t xHot = 0;
  int32_t yHot = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
};

class Display {
 public:
  // The display named by DISPLAY; a Wayland session without X is refused with its own message.
  static base::Result<std::unique_ptr<Display>, ScreenError> Open();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The bounding box of the monitors (the root window when RandR lists none).
  Rect VirtualScreen() const;
  // Bits per pixel of the root window's images: 32 on the true-colour displays supported.
  int BitsPerPixel() const;
  // False when the server did not answer.
  bool QueryPointer(PointerState& state) const;
  // False when the display has no cursor image to give.
  bool GetCursorImage(CursorImage& image) const;
  // Inverts the outline of the rectangle over all windows; drawing it again restores the screen.
  void XorRectangle(const Rect& rect, int penWidth) const;

  // The window that has the focus (the desktop's active window); 0 when none is known.
  uint32_t ActiveWindow() const;
  // The window's rectangle in screen coordinates; nothing when no such window exists.
  std::optional<Rect> WindowRect(uint32_t window) const;
  // The area of what shows at the middle of a window: the innermost visible window there, in
  // screen coordinates; nothing when the window does not exist.
  std::optional<Rect> TargetWindowArea(uint32_t window) const;

  struct Impl;
  Impl& Internals() const { return *m; }

 private:
  explicit Display(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m;
};

// A screen area read into a buffer of its own: BGRA pixels from the top row down, 4 × width bytes
// a row. Uses a shared-memory image where the server offers one.
class ScreenGrabber {
 public:
  static base::Result<std::unique_ptr<ScreenGrabber>, ScreenError> Open(const Display& display,
                                                                       int32_t width, int32_t height);
  ~ScreenGrabber();
  ScreenGrabber(const ScreenGrabber&) = delete;
  ScreenGrabber& operator=(const ScreenGrabber&) = delete;

  // Reads the area whose top left corner is (x, y); what lies outside the root window is black.
  bool Grab(int32_t x, int32_t y);
  const uint8_t* Pixels() const;
  // A further buffer of the grabber's size that the server reads the screen into itself (shared
  // memory); it lives as long as the grabber. Null where the server offers no shared memory.
  uint8_t* AddBuffer();
  // Grab into a buffer that AddBuffer gave, so that the pixels need no copy; false for others.
  bool GrabInto(int32_t x, int32_t y, uint8_t* buffer);
  int32_t Width() const;
  int32_t Height() const;
  bool SharedMemory() const;

 private:
  struct Impl;
  explicit ScreenGrabber(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m;
};

// A frame two pixels wide around an area, above every window and never taking the focus.
class FrameOverlay {
 public:
  FrameOverlay(const Display& display, const Rect& area);
  ~FrameOverlay();
  FrameOverlay(const FrameOverlay&) = delete;
  FrameOverlay& operator=(const FrameOverlay&) = delete;

  // The area's new top left corner; the frame lies 2 pixels outside it.
  void MoveTo(int32_t x, int32_t y);
  // 0x00RRGGBB
  void SetColor(uint32_t rgb);

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};

}  // namespace screen
