#pragma once
// Cell widths scaled by an adjustment-factor file, and the bathymetry file written from them. The
// factor file's line 2 says "all segments" (one factor per layer for every branch's segments) or
// "by segment" (a range line, then one factor per range and layer); the layer lines are a stream
// of numbers across lines. Nothing is shown here: a refusal comes back with its message.
#include <string>
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "platform/base/CellArray1.h"
#include "platform/base/Result.h"

namespace tez {

inline const std::string kAdjustedTableName = "br_vol.adj.txt";

enum class AdjustError { CannotRead, Keyword, RangeSyntax, RangeOutsideGrid, BadNumber, TooFewNumbers,
                         SeveralWaterbodies, BathymetryTooShort, DoesNotFit, CannotWrite };

// The sample lines of the two forms, as the window lists them.
std::vector<std::string> SimpleFactorSample();
std::vector<std::string> DetailedFactorSample();

// The default factor file beside the bathymetry file: "bth.npt" gives "bth.adj_widths.txt".
std::string DefaultFactorFile(const std::string& bathFilePath);
// The adjusted bathymetry file beside it: "Bth.npt" gives "bth.adj.npt".
std::string AdjustedBathymetryFile(const std::string& bathFilePath);

// Multiplies widths (a copy of CWidth) by the factors of the file. On a failure widths are left
// as they were, so that no file is written from factors read only in part.
base::Status<AdjustError> ReadAdjFactors(const std::string& adjFactorPath, const ModelGrid& grid,
                                         base::CellArray1<double>& widths);

// The adjusted bathymetry file at AdjustedBathymetryFile(bathFilePath): the title and the column
// and layer-height blocks copied from the bathymetry file, every width block written from widths.
// A model of several waterbodies is refused: one file of every branch's columns, copied from the
// last waterbody's header, would be read as the wrong grid.
base::Status<AdjustError> WriteAdjustedBathymetry(const std::string& bathFilePath, const ModelGrid& grid,
                                                  const base::CellArray1<double>& widths);

}  // namespace tez
