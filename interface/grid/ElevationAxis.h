#pragma once
// The elevation axis of the cross-section and profile views: ticks on both sides of the frame and
// labels with their unit on its left.

namespace graphics {
class Surface;
}

namespace tez {

struct ElevationFrame {
  double bottom = 0, top = 0;          // the view's scale, metres
  double x0 = 0, y0 = 0, fw = 0, fh = 0;  // the frame's lower left corner and size
  double tickFraction = 0;             // tick length as a share of the frame's width
  int ticks = 0;                       // at most this many ticks; labels go one step further
};

void DrawElevationAxis(graphics::Surface& surface, const ElevationFrame& frame);

// A number label: printed with its sign position, measured without it.
double LabelWidth(const graphics::Surface& surface, double value);
void PrintLabel(graphics::Surface& surface, double value, double left, double top);

}  // namespace tez
