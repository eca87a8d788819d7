#pragma once
// An Animation window over the section run (tests/support/SectionRun.h) for the frame overlays:
// window 1 shows output time 1 of the run in slot 1, its axes the whole branch (segments 2..9)
// by elevations 40..100, on a 900 x 600 picture. Cells of segment s lie between the boundary
// distances E(s) and E(s + 1); cell n of every column (layers 2..10) spans 95 - 5n to
// 100 - 5n. The velocities of each cell are set by the test before the run is written.
#include <functional>
#include <optional>
#include <string>

#include "postprocessor/render/Renderer.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SectionRun.h"

namespace testsupport {

class OverlayFixture {
 public:
  OverlayFixture();

  // Horizontal and vertical velocity of segment s, layer k; zero unless set.
  std::function<float(int s, int k)> horizontal = [](int, int) { return 0.0f; };
  std::function<float(int s, int k)> vertical = [](int, int) { return 0.0f; };
  // A change to the run before it is written.
  std::function<void(PlotFileLayout&)> change = [](PlotFileLayout&) {};

  // Writes the run, reads its header into slot 1 and sets the window's axes and scale.
  void WriteRun();
  vesk::RenderArea Area(int device = 0);
  vesk::RenderArea AreaOn(graphics::Surface& surface, int device);

  double E(int s) const;  // boundary distance of segment s
  double Segment() const { return E(3) - E(2); }
  double CentreX(int s) const { return (E(s) + E(s + 1)) / 2; }
  static double CentreY(int n) { return 97.5 - 5 * n; }
  graphics::Color At(double x, double y) { return window.Canvas().Point(x, y); }

  ScratchFolder folder;
  NullPlotWindow window{900, 600};
  std::optional<vesk::PlotFrame> frame;  // of the area given last
};

}  // namespace testsupport
