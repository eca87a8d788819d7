#pragma once
// Model grids for the tests of the grid geometry and the viewer, built segment by segment.
#include <initializer_list>
#include <map>

#include "interface/modelfiles/ModelDescription.h"

namespace tez::testing {

inline base::Array1<double> Values(std::initializer_list<double> v) {
  base::Array1<double> a(v.size());
  size_t i = 1;
  for (double x : v) a[i++] = x;
  return a;
}

// A segment's length, its width in layers 2..lastLayer and PHI0; the segments not named have no
// cell. Layers are 1 m high; the branch and waterbody arrays are the caller's.
struct Seg {
  double L, W, PHI0;
};
inline ModelGrid Grid(int NCol, const std::map<int, Seg>& segs, int NLay = 4, int lastLayer = 2) {
  ModelGrid g;
  g.NCol = g.IMX = NCol;
  g.NLay = g.KMX = NLay;
  g.DLX = g.PHI0 = base::Array1<double>(static_cast<size_t>(NCol), 0);
  g.DLX.Fill(1000);
  g.HLay = base::Array1<double>(static_cast<size_t>(NLay), 1);
  g.CWidth.Resize(static_cast<size_t>(NCol), static_cast<size_t>(NLay));
  for (const auto& [i, s] : segs) {
    g.DLX[static_cast<size_t>(i)] = s.L;
    g.PHI0[static_cast<size_t>(i)] = s.PHI0;
    for (int k = 2; k <= lastLayer; ++k) g.CWidth(static_cast<size_t>(i), static_cast<size_t>(k)) = s.W;
  }
  return g;
}

}  // namespace tez::testing
