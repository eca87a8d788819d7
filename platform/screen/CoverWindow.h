#pragma once
// A window over the whole virtual screen that shows the picture of the screen taken when it
// opened, so that the user picks an area on a still image while the real windows stay untouched
// below. It holds the pointer and the keyboard and draws inverted lines over the picture, so that
// drawing a shape twice leaves the picture as it was. Nothing here blocks: the owner watches the
// descriptor and takes the events when they come.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/screen/Display.h"

namespace screen {

// Points are in the cover's own coordinates: its origin is the virtual screen's top left corner.
struct CoverPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const CoverPoint&) const = default;
};

struct CoverEvent {
  enum class Kind { Motion, Press, Key, FocusLost };
  Kind kind = Kind::Motion;
  CoverPoint at;
  // A press: the buttons and keys held, the pressed one included, as the window system's mouse
  // flags count them: 1 left, 2 right, 4 Shift, 8 Ctrl, 16 middle.
  uint32_t flags = 0;
  // A key, as a virtual-key code: 13 Enter, 27 Escape, 9 Tab, 36 Home, 37 to 40 the arrows
  // (left, up, right, down), 107 and 187 plus, 109 and 189 minus; 0 for any other key.
  int key = 0;
};

class CoverWindow {
 public:
  // Takes the picture and shows the cover above everything with the pointer and the keyboard
  // held; refused when the display cannot be reached or another program holds them.
  static base::Result<std::unique_ptr<CoverWindow>, ScreenError> Open();
  ~CoverWindow();
  CoverWindow(const CoverWindow&) = delete;
  CoverWindow& operator=(const CoverWindow&) = delete;

  // The virtual screen in screen coordinates.
  Rect Area() const;
  // Readable when events wait; -1 once the connection is lost.
  int Descriptor() const;
  std::vector<CoverEvent> TakeEvents();
  // Where the pointer is now.
  CoverPoint Pointer() const;

  // The picture again over a rectangle.
  void Restore(const Rect& rect);
  // Inverts a line through the points (closed when the last equals the first), pen width wide.
  void XorLines(const std::vector<CoverPoint>& points, int penWidth);
  // The size of text as DrawLabel draws it.
  CoverPoint TextSize(const std::string& text) const;
  // Text in white on black with its top left corner at the point.
  void DrawLabel(CoverPoint at, const std::string& text);
  void MovePointer(CoverPoint to);
  // The crosshair pointer, the arrow, or none at all.
  enum class PointerShape { Crosshair, Arrow, Hidden };
  void SetPointerShape(PointerShape shape);

  // The innermost shown window below the cover at the point, with its rectangle in cover
  // coordinates; nothing where only the desktop lies.
  struct WindowHit {
    uint32_t window = 0;
    Rect rect;
  };
  std::optional<WindowHit> WindowAt(CoverPoint at) const;

 private:
  struct Impl;
  explicit CoverWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m;
};

}  // namespace screen
