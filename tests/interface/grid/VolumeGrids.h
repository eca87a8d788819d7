#pragma once
// The grids of the volume-table and export tests.
#include "interface/modelfiles/ModelDescription.h"
#include "tests/interface/grid/ViewerGrid.h"

namespace tez::testing {

// Ten branches of two 5000 m segments each (branch jb over 4jb - 2 .. 4jb - 1, so 40 columns),
// 5 layers of 1 m from EBOT 100; branch jb is 10 jb m wide in layers 2 and 3. Boundary column 1
// has a width of -6 in layer 2 and boundary column 4 one of 8 in layer 3: the by-range total
// counts them, the branch sums do not.
inline ModelGrid TenBranches() {
  std::map<int, Seg> segs;
  for (int jb = 1; jb <= 10; ++jb) {
    segs[4 * jb - 2] = {5000, 10.0 * jb, 0};
    segs[4 * jb - 1] = {5000, 10.0 * jb, 0};
  }
  ModelGrid g = Grid(40, segs, 5, 3);
  g.DLX.Fill(5000);
  g.CWidth(1, 2) = -6;
  g.CWidth(4, 3) = 8;
  g.NWB = 1;
  g.NBr = 10;
  g.US = g.DS = base::Array1<double>(10);
  for (int jb = 1; jb <= 10; ++jb) {
    g.US[static_cast<size_t>(jb)] = 4 * jb - 2;
    g.DS[static_cast<size_t>(jb)] = 4 * jb - 1;
  }
  g.EBOT = Values({100});
  g.workWidths = g.CWidth;
  return g;
}

}  // namespace tez::testing
