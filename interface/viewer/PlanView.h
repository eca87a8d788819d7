#pragma once
// The plan view: the outlines of one layer's segments, a frame with kilometre ticks, a colour
// legend and a label per branch, drawn on the viewer's plan surface in plan metres, y upward.
#include <array>
#include <optional>
#include <string>

#include "interface/grid/PlanOutlines.h"
#include "platform/graphics/Color.h"

namespace graphics {
class Surface;
}

namespace tez {

// The layer a layer box's text asks for: its leading number, halves to even; none outside
// 2..NLay-1.
std::optional<int> PlanLayer(const std::string& text, int NLay);
std::string PlanLayerRangeMessage(int NLay);

// The colour of a segment's outline: green for a branch's first segment, light blue for its last,
// light red for a head segment, black otherwise; the first branch that matches decides.
graphics::Color SegmentColor(const ModelGrid& grid, int column);

// A closed outline through four corners in turn, back to the first.
void DrawFourSides(graphics::Surface& surface, const std::array<double, 8>& xy, graphics::Color color);

// The outline of column i: P0-P1, P1-P2, P2-P3, P3-P0.
void DrawSegmentOutline(graphics::Surface& surface, const PlanOutlines& outlines, size_t i, graphics::Color color);

// Draws every segment of the layer, on a zoom rectangle when one is given, else on the kept
// extent when the scale is locked (kept is then not changed), else on the whole grid (and keeps
// that extent in kept). The surface keeps its scale, so pointer positions arrive in plan metres.
struct PlanViewRequest {
  int layer = 2;
  std::optional<PlanExtent> zoom;
  bool lockScale = false;
  double pi = 3.1415926536;
};
base::Result<PlanOutlines, RunError> DrawPlanView(graphics::Surface& surface, const ModelGrid& grid,
                                                  const PlanViewRequest& request, PlanExtent& kept);

// The message of a drawing that failed with this fault.
std::string PlanViewFailure(const RunError& error);

}  // namespace tez
