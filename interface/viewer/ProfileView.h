#pragma once
// The longitudinal profile of one branch: every cell as an outlined box placed by its distance
// from the branch's downstream end and its elevation, in a frame with distance and elevation axes
// and the number of every fourth column. Edge colours mark the branch's ends and its junctions.
#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/RunError.h"
#include "interface/grid/GridFigures.h"
#include "platform/base/Result.h"
#include "platform/graphics/Color.h"

namespace graphics {
class Surface;
}

namespace tez {

// The edge colours of a cell of the profile: its top and bottom edges; the sides are black.
struct CellEdgeColors {
  graphics::Color top = 0, bottom = 0;
};
CellEdgeColors ProfileEdgeColors(const ModelGrid& grid, const GridFigures& figures, int branch, int column,
                                 int layer);

// The view's own messages arrive as the error's message. The surface keeps its scale: x metres
// upstream of the branch's downstream end, y elevation.
base::Status<RunError> DrawReservoirLabeled(graphics::Surface& surface, const ModelGrid& grid,
                                            const GridFigures& figures, int branch);

}  // namespace tez
