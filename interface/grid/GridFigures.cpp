/*
 * Derives summary figures from the model grid and finds which waterbody holds a branch. The two
 * lookups walk the same BS..BE ranges from opposite ends, so they differ only when more than one
 * waterbody's range holds the branch.
 */
#include "interface/grid/GridFigures.h"

#include <algorithm>

namespace tez {

GridFigures ComputeGridFigures(const ModelGrid& g) {
  GridFigures f;
  const auto nbr = static_cast<size_t>(std::max(g.NBr, 0)), ncol = static_cast<size_t>(std::max(g.NCol, 0));
  const auto nlay = static_cast<size_t>(std::max(g.NLay, 0));
  f.branchLength = base::Array1<double>(nbr, 0);
  f.bottomLayer = base::Array1<int>(ncol, 0);
  for (size_t i = 1; i <= ncol && i <= g.CWidth.UpperColumn() && g.CWidth.UpperLayer() >= 2; ++i) {
    if (g.CWidth(i, 2) > f.maxTopWidth) f.maxTopWidth = g.CWidth(i, 2);
  }
  for (size_t b = 1; b <= nbr; ++b) {
    for (size_t i = static_cast<size_t>(g.US[b]); i <= static_cast<size_t>(g.DS[b]); ++i) {
      f.branchLength[b] += g.DLX[i];
      // Widths 30, 20 and 0 in layers 2 to 4 give 3, and an empty layer 2 gives 1; a column with
      // no empty layer up to NLay keeps 0.
      for (size_t k = 2; k <= nlay; ++k) {
        if (!(g.CWidth(i, k) > 0)) {
          f.bottomLayer[i] = static_cast<int>(k) - 1;
          break;
        }
      }
    }
  }
  for (size_t k = 2; k + 1 <= nlay; ++k) f.gridDepth += g.HLay[k];
  return f;
}

int FirstWaterbodyOf(const ModelGrid& g, int branch) {
  for (int w = 1; w <= g.NWB; ++w) {
    if (g.BS[static_cast<size_t>(w)] <= branch && branch <= g.BE[static_cast<size_t>(w)]) return w;
  }
  return 0;
}

int LastWaterbodyOf(const ModelGrid& g, int branch) {
  for (int w = g.NWB; w >= 1; --w) {
    if (g.BS[static_cast<size_t>(w)] <= branch && branch <= g.BE[static_cast<size_t>(w)]) return w;
  }
  return 0;
}

}  // namespace tez
