/*
 * Turns a title by reading its pixels back from the window and setting them again with rows and
 * columns exchanged. ScanTitle must run first, and its buffer, width and height go unchanged to
 * SetTurnedTitle.
 */
#include "postprocessor/driver/TurnedTitle.h"

#include <algorithm>
#include <cmath>

#include "postprocessor/draw/OverlayList.h"

namespace vesk {

void ScanTitle(graphics::Surface& window, const std::string& title, TitlePixelBuffer& buffer, int& width,
               int& height) {
  window.SetScaleMode(graphics::ScaleMode::Pixels);
  window.SetCurrentX(0);
  window.SetCurrentY(0);
  window.SetForeColor(graphics::PaletteColor(0));
  window.Print(title);
  width = static_cast<int>(std::lround(window.TextWidth(title)));
  height = static_cast<int>(std::lround(std::fabs(window.TextHeight(title))));
  // An empty title then scans and erases nothing.
  if (title.empty()) width = 0;
  // Cells beyond the current width and height can still hold ink of an earlier, larger title, so
  // readers must stay within those two.
  if (width > buffer.columns || height > buffer.rows) {
    buffer.columns = std::max(buffer.columns, width);
    buffer.rows = std::max(buffer.rows, height);
    buffer.cells.assign(static_cast<size_t>(buffer.columns) * buffer.rows, 0);
  }
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) buffer(i, j) = window.Point(i, j) == graphics::kBlack ? 1 : 0;
  }
  if (width > 0 && height > 0) window.Box(0, 0, width - 1, height - 1, window.BackColor(), true);
}

std::optional<double> SetTurnedTitle(graphics::Surface& window, TitlePixelBuffer& buffer, int width, int height,
                                     double x0, double y0, OverlayList* overlay) {
  window.SetScaleMode(graphics::ScaleMode::Pixels);
  std::optional<double> lastY;
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) {
      if (buffer(i, j) == 0) continue;
      // With x0 100 and y0 240, column 5 of row 2 lands at pixel (102, 235).
      window.PSet(x0 + j, y0 - i, graphics::PaletteColor(0));
      if (overlay != nullptr) AppendOverlayPixel(*overlay, x0 + j, y0 - i);
      // Columns are taken in rising order, so the value left at the end is the topmost pixel.
      lastY = y0 - i;
    }
  }
  return lastY;
}

}  // namespace vesk
