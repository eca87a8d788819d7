#pragma once
// The branches of a grid read from a Build File: each branch is a run of columns with a width in
// layer 2, framed by zero-width columns; junction codes name the branch whose end joins there.
#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Result.h"

namespace tez {

// Sets US, DS, UHS, DHS and NLMIN for branches 1..NBr from NCol, CWidth (layer 2) and NC. More
// branch runs than NBr, or a grid without a layer 2, fails with 9 and leaves the grid as it was.
base::Status<RunError> FindUSDS(ModelGrid& grid);

}  // namespace tez
