#pragma once
// The bathymetry file of a waterbody: its title, the column blocks (lengths, water surface,
// orientation, friction), the layer heights and one width block per column, in fields of 8
// characters ten to a line. Writing it shows nothing: the caller shows the failure it returns.
#include <string>

#include "interface/modelfiles/ModelDescription.h"
#include "platform/base/Result.h"

namespace tez {

// The name the control file of a new build gives the bathymetry file, and so its name on disk.
inline const std::string kNewBathymetryFile = "bth_wb1.npt";

enum class BathymetryError { IncompleteGrid, FieldDoesNotFit, CannotWrite };

// Writes the bathymetry file at path from the grid (columns 1..NCol, layers 1..NLay, the branches
// as US and DS give them) and the Build File header, replacing an earlier file. A value too long
// for its field ends the file after the lines before it, whose last line is whole, and fails.
base::Status<BathymetryError> MakeW2Geom(const std::string& path, const ModelGrid& grid,
                                          const BuildFileHeader& header);

}  // namespace tez
