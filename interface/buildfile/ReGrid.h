#pragma once
// The refinement of a Build File's grid: every segment into CMult segments of equal length and
// every interior layer into LMult layers of equal height, the new widths taken over or
// interpolated as IntMode says.
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/Report.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Result.h"
#include "platform/spreadsheet/Workbook.h"

namespace tez {

// The three values as the Build File holds them; US and DS as FindUSDS found them on this grid.
// A multiplier below 1 adds its message to notices and leaves its direction as it is. Every
// value, the branch locations and the size of the refined grid are checked before anything
// changes, so a failure (13 a value of the wrong kind, 6 a multiplier beyond 16 bits, 9 a branch
// not located or a grid beyond the model's bounds) leaves the grid as read. US, DS, UHS, DHS and
// NLMIN keep describing the grid as read.
base::Status<RunError> ReGrid(ModelGrid& grid, const spreadsheet::CellValue& CMult,
                              const spreadsheet::CellValue& LMult, const spreadsheet::CellValue& IntMode,
                              std::vector<Notice>& notices);

}  // namespace tez
