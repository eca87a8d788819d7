#pragma once
// The region and window picks of the screen-area tab: a cover over the whole screen shows a still
// picture of it, on which the user drags a rectangle (crosshair for the first corner, then a
// rubber band with its size) or points at a window (its outline blinks). The picks run inside the
// program's own loop and tell their end through a callback, so that the program goes on serving
// while the user picks.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/DescriptorWatch.h"
#include "platform/forms/Timer.h"
#include "platform/screen/CoverWindow.h"

namespace reelsp2 {

class CTxCoverWin {
 public:
  // The cover with its picture, shown above everything; null when the screen cannot be covered.
  static std::unique_ptr<CTxCoverWin> Make();
  ~CTxCoverWin();
  CTxCoverWin(const CTxCoverWin&) = delete;
  CTxCoverWin& operator=(const CTxCoverWin&) = delete;

  // Picks in mode (2 crosshair, 1 rectangle, 3 window) until a key or a button ends it; done gets
  // the result: 1 Enter, 2 cancelled, else the mouse flags of the press (odd: the left button).
  void RunCoverPick(int32_t mode, std::function<void(int32_t result)> done);

  void OnMouseMove(screen::CoverPoint point);
  void OnButtonDown(uint32_t flags);
  void OnKeyDown(int key);
  void OnKillFocus();

  // The corners in screen coordinates, the second one exclusive.
  screen::CoverPoint FirstCornerOnScreen() const;
  screen::CoverPoint SecondCornerOnScreen() const;

  int32_t mode = 2;
  int32_t shapeShown = 0;
  int32_t result = 0;
  int32_t picking = 0;
  int32_t showLabel = 1;
  int32_t cursorShown = 1;
  screen::Rect labelRect;  // left, top, right, bottom; empty while no label is drawn
  screen::Rect highlight{-1, 0, 0, 0};
  screen::Rect lastHighlight;
  int32_t highlightShown = 0;
  uint32_t pickedWindow = 0;
  screen::CoverPoint firstCorner, secondCorner;

 private:
  explicit CTxCoverWin(std::unique_ptr<screen::CoverWindow> cover);
  void TakeEvents();
  void EndPick();
  void DrawPickShape();
  void HoverWindowPick(screen::CoverPoint point);
  // Without a rectangle: a tick of the blink timer.
  void HighlightPickRect(const screen::Rect* rect);
  void DrawHighlightFrame(const screen::Rect& rect);

  std::unique_ptr<screen::CoverWindow> m_cover;
  std::unique_ptr<forms::DescriptorWatch> m_watch;
  forms::Timer m_blinkTimer{500};
  std::function<void(int32_t)> m_done;
  std::deque<screen::CoverEvent> m_pending;
  screen::CoverPoint m_pointer;
  int32_t m_width = 0;
  int32_t m_height = 0;
};

// The rectangle the user drags, in screen coordinates (second corner exclusive); done(false)
// when the pick is cancelled or the screen cannot be covered.
void PickScreenRegion(int32_t showLabel,
                      std::function<void(bool picked, screen::CoverPoint first, screen::CoverPoint second)> done);
// The window the user points at, with its rectangle; window 0 when cancelled.
void PickScreenWindow(std::function<void(uint32_t window, screen::CoverPoint first, screen::CoverPoint second)> done);

}  // namespace reelsp2
