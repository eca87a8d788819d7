#pragma once
// The model grid the viewer's benchmarks draw and tabulate: one waterbody of branches of equal
// columns 800 m long, with boundary columns at either end of each branch; `column` may set an
// active column's own figures, and `width` gives the width of its active layers.
#include <cstddef>
#include <functional>

#include "interface/modelfiles/ModelDescription.h"
#include "platform/base/Array1.h"

namespace benchgrid {

inline tez::ModelGrid BranchedGrid(int branches, int columnsPerBranch, int layers, double layerHeight,
                                   const std::function<void(tez::ModelGrid&, size_t branch, size_t column)>& column,
                                   const std::function<double(size_t layer)>& width) {
  tez::ModelGrid g;
  g.NWB = 1;
  g.NBr = branches;
  g.NCol = g.IMX = branches * columnsPerBranch;
  g.NLay = g.KMX = layers;
  const auto n = static_cast<size_t>(g.NCol), k = static_cast<size_t>(layers);
  g.US = g.DS = g.UHS = g.DHS = base::Array1<double>(static_cast<size_t>(branches), 0);
  g.BS = base::Array1<double>(1, 1);
  g.BE = base::Array1<double>(1, branches);
  g.DLX = base::Array1<double>(n, 800);
  g.PHI0 = base::Array1<double>(n, 0);
  g.HLay = base::Array1<double>(k, layerHeight);
  g.EBOT = base::Array1<double>(1, 100);
  g.CWidth.Resize(n, k);
  for (size_t b = 1; b <= static_cast<size_t>(branches); ++b) {
    const size_t first = (b - 1) * static_cast<size_t>(columnsPerBranch) + 2,
                 last = b * static_cast<size_t>(columnsPerBranch) - 1;
    g.US[b] = static_cast<double>(first);
    g.DS[b] = static_cast<double>(last);
    for (size_t i = first; i <= last; ++i) {
      column(g, b, i);
      for (size_t layer = 2; layer < k; ++layer) g.CWidth(i, layer) = width(layer);
    }
  }
  g.workWidths = g.CWidth;
  return g;
}

}  // namespace benchgrid
