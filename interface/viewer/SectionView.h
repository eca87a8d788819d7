#pragma once
// The cross-section of one column: a box per layer, as wide as its cell and centred on one line,
// at its true elevation, in a frame with an elevation axis and a width scale bar.
#include <string>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Array1.h"
#include "platform/base/Result.h"
#include "platform/graphics/Color.h"

namespace graphics {
class Surface;
}

namespace tez {

// The edges of the column's layer boxes [0..NLay], x in the view's units, y in metres.
struct SectionCells {
  base::Array1<double> layLeft, layRight, layTop, layBottom;
  int activeLayers = 0;  // layers with a width, contiguous or not
};

struct SectionRequest {
  int column = 0;
  int branch = 0;
  double gridDepth = 0;
  double maxTopWidth = 0;
  bool lockWidth = false;  // every column to the widest top layer's scale
  double centre = 0;       // x of the centre line: half the surface's width in twips
};

// A layer's box: top edge, right side, bottom edge, left side.
void DrawLayerBox(graphics::Surface& surface, const SectionCells& cells, size_t layer, graphics::Color color);

// The view's own messages arrive as the error's message.
base::Result<SectionCells, RunError> DrawSegLayersLabeled(graphics::Surface& surface, const ModelGrid& grid,
                                                          const SectionRequest& request);

}  // namespace tez
