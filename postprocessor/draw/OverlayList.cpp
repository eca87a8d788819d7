/*
 * Records plot decorations as a counted list and paints them again in the same order. Elements are
 * numbered from 1, and windowOverlayCount is both the count and the index of the last one. Lines
 * and text hold user-scale coordinates, while pixel elements hold device pixels, so replay changes
 * scale around each of those.
 */
#include "postprocessor/draw/OverlayList.h"

#include <algorithm>

namespace vesk {

bool AppendOverlayElement(OverlayList& list, const OverlayElement& element) {
  if (list.windowOverlayCount < 0) list.windowOverlayCount = 0;
  // Upper() is the last usable index: with 1500, a count of 1499 still fills element 1500, and a
  // count of 1500 is refused.
  if (list.windowOverlayCount >= static_cast<int32_t>(list.windowOverlayElements.Upper())) return false;
  list.windowOverlayElements[++list.windowOverlayCount] = element;
  return true;
}

bool AppendOverlayLine(OverlayList& list, double x1, double y1, double x2, double y2) {
  return AppendOverlayElement(list, {"LINE", x1, y1, x2, y2, ""});
}

bool AppendOverlayText(OverlayList& list, double x, double y, const std::string& text) {
  return AppendOverlayElement(list, {"TEXT", x, y, 0, 0, text});
}

bool AppendOverlayPixel(OverlayList& list, double x, double y) {
  return AppendOverlayElement(list, {"PIXEL", x, y, 0, 0, ""});
}

// Old elements stay stored and are overwritten by later appends.
void EmptyOverlayList(OverlayList& list) { list.windowOverlayCount = 0; }

void ReplayOverlayList(const OverlayList& list, graphics::Surface& window, double scaleLeft,
                       double scaleRight, double scaleBottom, double scaleTop) {
  const int32_t count =
      std::min<int32_t>(list.windowOverlayCount, static_cast<int32_t>(list.windowOverlayElements.Upper()));
  if (count <= 0) return;
  // SetScale takes the top second, unlike this function's parameter order.
  window.SetScale(scaleLeft, scaleTop, scaleRight, scaleBottom);
  for (int32_t i = 1; i <= count; ++i) {
    const OverlayElement& e = list.windowOverlayElements[i];
    if (e.kind == "LINE") {
      window.Line(e.x1, e.y1, e.x2, e.y2, graphics::kBlack);
    } else if (e.kind == "TEXT") {
      window.SetCurrentX(e.x1);
      window.SetCurrentY(e.y1);
      window.Print(e.text);
    } else if (e.kind == "PIXEL") {
      window.SetScaleMode(graphics::ScaleMode::Pixels);
      window.PSet(e.x1, e.y1, graphics::kBlack);
      window.SetScale(scaleLeft, scaleTop, scaleRight, scaleBottom);
    }
  }
}

}  // namespace vesk
