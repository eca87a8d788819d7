/*
 * Lets the user pick a point, a rectangle or a window on a cover over the screen and passes the
 * outcome to a callback. RunCoverPick starts a pick, TakeEvents feeds waiting events to the
 * handlers until one sets result, and EndPick puts the corners in order and posts the callback.
 * Shapes are drawn by XOR, so drawing one again erases it; shapeShown and highlightShown must
 * therefore match what is on the screen. A region takes two picks on the same cover, the second
 * starting where the pointer was left.
 */
#include "recorder/app/CTxCoverWin.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/forms/UiThread.h"

namespace reelsp2 {

using screen::CoverPoint;
using screen::Rect;

namespace {

constexpr int kHighlightPen = 5;

// An odd result means accepted: key 13 gives 1, while key 27 and a lost focus give 2. A button
// press hands on its flags, so their lowest bit decides.
bool Odd(int32_t result) { return (result & 1) != 0; }

}  // namespace

std::unique_ptr<CTxCoverWin> CTxCoverWin::Make() {
  auto cover = screen::CoverWindow::Open();
  if (!cover) return nullptr;
  return std::unique_ptr<CTxCoverWin>(new CTxCoverWin(std::move(cover.value())));
}

CTxCoverWin::CTxCoverWin(std::unique_ptr<screen::CoverWindow> cover)
    : m_cover(std::move(cover)), m_pointer(m_cover->Pointer()) {
  const Rect area = m_cover->Area();
  m_width = area.right - area.left;
  m_height = area.bottom - area.top;
  m_blinkTimer.Tick = [this] { HighlightPickRect(nullptr); };
}

CTxCoverWin::~CTxCoverWin() {
  // Leaving the pick always shows the pointer again: the cover takes its hidden shape with it.
  m_blinkTimer.SetEnabled(false);
}

// Corners are kept relative to the cover. With the cover's left edge at -1920, a corner at x 100
// lies at -1820 on the screen.
CoverPoint CTxCoverWin::FirstCornerOnScreen() const {
  return {firstCorner.x + m_cover->Area().left, firstCorner.y + m_cover->Area().top};
}

CoverPoint CTxCoverWin::SecondCornerOnScreen() const {
  return {secondCorner.x + m_cover->Area().left, secondCorner.y + m_cover->Area().top};
}

// Mode 2 shows crossing lines, mode 1 a rectangle, and mode 3 frames the window under the pointer.
// The callback is posted, so it comes later even if waiting events end the pick inside this call.
void CTxCoverWin::RunCoverPick(int32_t pickMode, std::function<void(int32_t result)> done) {
  mode = pickMode;
  // Where the pointer was at the last event taken: events that wait belong after this moment.
  firstCorner = secondCorner = m_pointer;
  if (mode == 1 || mode == 2) {
    m_cover->SetPointerShape(cursorShown != 0 ? screen::CoverWindow::PointerShape::Crosshair
                                              : screen::CoverWindow::PointerShape::Hidden);
    DrawPickShape();
  } else {
    m_cover->SetPointerShape(screen::CoverWindow::PointerShape::Arrow);
    // A left of -1 marks that no window has been framed yet.
    highlight.left = -1;
    highlightShown = 0;
  }
  result = 0;
  picking = 1;
  m_done = std::move(done);
  m_watch = std::make_unique<forms::DescriptorWatch>(m_cover->Descriptor(), forms::DescriptorWatch::Kind::Read);
  m_watch->Ready = [this] { TakeEvents(); };
  // Events that came before the watch.
  TakeEvents();
}

void CTxCoverWin::TakeEvents() {
  // The watch lives on until the posted step removes it, so it may still call here after the pick
  // has ended.
  if (picking == 0) return;
  if (m_cover->Descriptor() < 0) {
    // The display went away: nothing more can be picked.
    result = 2;
    return EndPick();
  }
  for (screen::CoverEvent& e : m_cover->TakeEvents()) m_pending.push_back(e);
  // Events after the end of a pick wait for the next one (the rectangle after the first corner).
  while (!m_pending.empty()) {
    const screen::CoverEvent e = m_pending.front();
    m_pending.pop_front();
    // Remembered so that the next pick can start from this position; key and focus events do not
    // update it.
    if (e.kind != screen::CoverEvent::Kind::Key && e.kind != screen::CoverEvent::Kind::FocusLost) m_pointer = e.at;
    switch (e.kind) {
      case screen::CoverEvent::Kind::Motion: OnMouseMove(e.at); break;
      case screen::CoverEvent::Kind::Press: OnButtonDown(e.flags); break;
      case screen::CoverEvent::Kind::Key: OnKeyDown(e.key); break;
      case screen::CoverEvent::Kind::FocusLost: OnKillFocus(); break;
    }
    if (result != 0) return EndPick();
  }
}

void CTxCoverWin::EndPick() {
  if (mode == 3) {
    if (highlightShown != 0) HighlightPickRect(nullptr);
    firstCorner = {lastHighlight.left, lastHighlight.top};
    secondCorner = {lastHighlight.right, lastHighlight.bottom};
  } else {
    // Afterwards the second corner lies just outside the area: (300,50) and (100,200) become
    // (100,50) and (301,201).
    if (firstCorner.x > secondCorner.x) std::swap(firstCorner.x, secondCorner.x);
    if (firstCorner.y > secondCorner.y) std::swap(firstCorner.y, secondCorner.y);
    ++secondCorner.x;
    ++secondCorner.y;
  }
  // Needed after the highlight call above, which starts the timer again because picking is still
  // set.
  m_blinkTimer.SetEnabled(false);
  picking = 0;
  // The watch that called here goes after its call.
  forms::PostToUiThread([this, done = std::move(m_done), r = result] {
    // Must come before the callback, which may start the next pick; a later reset would destroy
    // that pick's new watch.
    m_watch.reset();
    done(r);
  });
}

void CTxCoverWin::OnMouseMove(CoverPoint point) {
  if (picking != 0 && mode == 3) return HoverWindowPick(point);
  // The old shape has to be erased while secondCorner still has the value it was drawn with.
  if (picking != 0 && shapeShown != 0) DrawPickShape();
  secondCorner = point;
  if (picking != 0) DrawPickShape();
}

void CTxCoverWin::OnButtonDown(uint32_t flags) {
  result = int32_t(flags);
  if (shapeShown != 0) DrawPickShape();
}

void CTxCoverWin::OnKillFocus() {
  // Only a window pick goes on without the focus; the other modes are cancelled.
  if (mode == 3) return;
  result = 2;
  if (shapeShown != 0) DrawPickShape();
}

// Erases the shape before any corner changes. Keys that end the pick return with it erased; all
// others draw it again at the end.
void CTxCoverWin::OnKeyDown(int key) {
  if (shapeShown != 0) DrawPickShape();
  switch (key) {
    case 13: result = 1; return;
    case 27: result = 2; return;
    case 9:
    case 36:
      // Swapping lets the user move the opposite corner of the rectangle next.
      if (mode == 1) std::swap(firstCorner, secondCorner);
      break;
    case 37: secondCorner.x = std::max(secondCorner.x - 1, 0); break;
    case 38: secondCorner.y = std::max(secondCorner.y - 1, 0); break;
    case 39: secondCorner.x = std::min(secondCorner.x + 1, m_width - 1); break;
    case 40: secondCorner.y = std::min(secondCorner.y + 1, m_height - 1); break;
    case 107:
    case 187:
      cursorShown = cursorShown != 0 ? 0 : 1;
      m_cover->SetPointerShape(cursorShown != 0 ? screen::CoverWindow::PointerShape::Crosshair
                                                : screen::CoverWindow::PointerShape::Hidden);
      break;
    case 109:
    case 189: showLabel = showLabel != 0 ? 0 : 1; break;
    default: break;
  }
  // Brings the pointer to the corner set by key, so that the next mouse movement continues from
  // there.
  m_cover->MovePointer(secondCorner);
  DrawPickShape();
}

// Each call switches between drawing and erasing, so a pair of calls must see the same corners.
void CTxCoverWin::DrawPickShape() {
  const bool drawing = shapeShown == 0;
  shapeShown = drawing ? 1 : 0;
  if (mode == 2) {
    m_cover->XorLines({{0, secondCorner.y}, {m_width, secondCorner.y}}, 1);
    m_cover->XorLines({{secondCorner.x, 0}, {secondCorner.x, m_height}}, 1);
    return;
  }
  if (mode != 1) return;
  const CoverPoint a = firstCorner, b = secondCorner;
  // The opaque label is drawn after the lines, so it has to be taken away before the lines are
  // erased.
  if (!drawing && labelRect.right > labelRect.left) {
    m_cover->Restore(labelRect);
    labelRect = {};
  }
  m_cover->XorLines({{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}, {a.x, a.y}}, 1);
  if (!drawing || showLabel == 0) return;
  const int32_t l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  char text[81];
  // Both corners count: edges at 10 and 19 give a size of 10.
  std::snprintf(text, sizeof text, "%dx%d", int(r - l + 1), int(bottom - t + 1));
  const CoverPoint size = m_cover->TextSize(text);
  int32_t x = 0, y = 0;
  // The label is centred if it leaves more than 24 pixels in at least one direction. Otherwise it
  // goes beyond the top left corner, or to the opposite side where that would leave the cover.
  if (size.x < (r - l) - 24 || size.y < (bottom - t) - 24) {
    x = (l + r - size.x) / 2;
    y = (t + bottom - size.y) / 2;
  } else {
    x = l - size.x < 0 ? r : l - size.x;
    y = t - size.y < 0 ? bottom : t - size.y;
  }
  // The inner max keeps the upper bound from falling below 0 for a label wider than the cover, as
  // std::clamp requires.
  x = std::clamp(x, 0, std::max(m_width - size.x, 0));
  y = std::clamp(y, 0, std::max(m_height - size.y, 0));
  // The label is opaque; erasing it puts the picture back below it.
  labelRect = {x, y, x + size.x, y + size.y};
  m_cover->DrawLabel({x, y}, text);
}

void CTxCoverWin::HoverWindowPick(CoverPoint point) {
  const auto hit = m_cover->WindowAt(point);
  if (!hit) return;
  pickedWindow = hit->window;
  HighlightPickRect(&hit->rect);
}

void CTxCoverWin::DrawHighlightFrame(const Rect& r) {
  m_cover->XorLines({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}},
                    kHighlightPen);
}

// Null switches the present frame on or off, for the blink timer and for EndPick; a rectangle
// moves the frame to another window.
void CTxCoverWin::HighlightPickRect(const Rect* rect) {
  if (rect == nullptr) {
    lastHighlight = highlight;
    if (highlight.left != -1) DrawHighlightFrame(highlight);
    m_blinkTimer.SetEnabled(false);
    m_blinkTimer.SetEnabled(picking != 0);
    highlightShown = highlightShown != 0 ? 0 : 1;
    return;
  }
  // Staying on the same window must not disturb the blinking.
  if (*rect == highlight) {
    lastHighlight = highlight;
    return;
  }
  m_blinkTimer.SetEnabled(false);
  // If the blink has just removed the old frame, drawing it here would bring it back.
  if (highlightShown != 0) DrawHighlightFrame(highlight);
  highlight = *rect;
  DrawHighlightFrame(highlight);
  m_blinkTimer.SetEnabled(true);
  highlightShown = 1;
  lastHighlight = highlight;
}

// The callbacks hold the cover by shared pointer, which keeps it alive through both picks. Giving
// up either one reports false with empty corners.
void PickScreenRegion(int32_t showLabel, std::function<void(bool picked, CoverPoint first, CoverPoint second)> done) {
  std::shared_ptr<CTxCoverWin> cover(CTxCoverWin::Make());
  if (!cover) return done(false, {}, {});
  cover->showLabel = showLabel;
  cover->RunCoverPick(2, [cover, done](int32_t first) {
    if (!Odd(first)) return done(false, {}, {});
    cover->RunCoverPick(1, [cover, done](int32_t second) {
      if (!Odd(second)) return done(false, {}, {});
      done(true, cover->FirstCornerOnScreen(), cover->SecondCornerOnScreen());
    });
  });
}

// Reports window 0 when the cover cannot be opened or the user gives up.
void PickScreenWindow(std::function<void(uint32_t window, CoverPoint first, CoverPoint second)> done) {
  std::shared_ptr<CTxCoverWin> cover(CTxCoverWin::Make());
  if (!cover) return done(0, {}, {});
  cover->RunCoverPick(3, [cover, done](int32_t result) {
    if (!Odd(result)) return done(0, {}, {});
    done(cover->pickedWindow, cover->FirstCornerOnScreen(), cover->SecondCornerOnScreen());
  });
}

}  // namespace reelsp2
