#pragma once
// The figures of a grid the viewer works out when it opens, and the waterbody of a branch.
#include "interface/modelfiles/ModelDescription.h"
#include "platform/base/Array1.h"

namespace tez {

struct GridFigures {
  base::Array1<double> branchLength;  // [1..NBr]: DLX summed over the branch, metres
  base::Array1<int> bottomLayer;      // [1..NCol]: last layer of the unbroken run of cells from layer 2
  double gridDepth = 0;               // HLay(2..NLay-1) summed, metres
  double maxTopWidth = -1;            // widest cell of layer 2
};

// The grid's indices are those the plan layout checked.
GridFigures ComputeGridFigures(const ModelGrid& grid);

// The first (last) waterbody w with BS(w) <= branch <= BE(w); 0 when none holds it.
int FirstWaterbodyOf(const ModelGrid& grid, int branch);
int LastWaterbodyOf(const ModelGrid& grid, int branch);

}  // namespace tez
