#pragma once
// The grid of the editor's fixture control file (tests/interface/modelfiles/data/injection):
// segments 2-3 and 6-7 in two waterbodies at 100 m and 200 m, four layers 1 to 4 m high with
// their tops at 10, 9, 7 and 4 m, water in layers 2 and 3; nothing selected.
#include "interface/modelfiles/ModelDescription.h"

namespace tez::testing {

inline ModelGrid FixtureGrid() {
  ModelGrid g;
  g.NWB = g.NBr = 2;
  g.NCol = 8;
  g.NLay = 4;
  g.US = g.DS = g.BS = g.BE = g.EBOT = base::Array1<double>(2);
  g.US[1] = 2, g.DS[1] = 3, g.US[2] = 6, g.DS[2] = 7;
  g.BS[1] = g.BE[1] = 1, g.BS[2] = g.BE[2] = 2;
  g.EBOT[1] = 100, g.EBOT[2] = 200;
  g.HLay = g.EL = base::Array1<double>(4);
  const double tops[] = {10, 9, 7, 4};
  for (size_t k = 1; k <= 4; ++k) g.HLay[k] = double(k), g.EL[k] = tops[k - 1];
  g.DLX = base::Array1<double>(8, 1000);
  g.CWidth = base::CellArray1<double>(8, 4, 0);
  for (size_t i : {2, 3, 6, 7}) g.CWidth(i, 2) = g.CWidth(i, 3) = 50;
  g.GCSel = base::CellArray1<double>(8, 4, -1);
  return g;
}

}  // namespace tez::testing
