#pragma once
// What the grabs read of the screen, behind a narrow base so that the engine's rules can be run
// on a made-up screen.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Result.h"
#include "platform/screen/Display.h"

namespace reelsp2 {

class IScreenSource {
 public:
  virtual ~IScreenSource() = default;
  virtual screen::Rect VirtualScreen() = 0;
  virtual int BitsPerPixel() = 0;
  virtual bool Pointer(screen::PointerState& state) = 0;
  virtual bool Cursor(screen::CursorImage& image) = 0;
  // The area of the size the source was opened with, at (x, y), into bgra (top row first).
  virtual bool Grab(int32_t x, int32_t y, uint8_t* bgra) = 0;
  // Room for one frame that the source fills without a copy, owned by the source and living as
  // long as it does; null when it has none.
  virtual uint8_t* FrameMemory() { return nullptr; }
  virtual void XorRectangle(const screen::Rect& rect, int penWidth) = 0;
};

// Opens a source for areas of width × height; the engine opens one for each recording.
using ScreenSourceFactory =
    std::function<base::Result<std::unique_ptr<IScreenSource>, screen::ScreenError>(int32_t width, int32_t height)>;

// The X display, on a connection of the source's own.
base::Result<std::unique_ptr<IScreenSource>, screen::ScreenError> OpenXScreenSource(int32_t width, int32_t height);

}  // namespace reelsp2
