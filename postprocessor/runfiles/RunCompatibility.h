#pragma once
// Whether a window's run and its difference run can be subtracted cell by cell: the same grid,
// output times and constituents. Disagreements that make the difference meaningless are errors;
// the others are warnings.
#include <string>
#include <vector>

#include "postprocessor/runfiles/PortfolioItem.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

struct CompatibilityReport {
  std::vector<std::string> errors;    // in the order the tests run
  std::vector<std::string> warnings;
  bool Mismatch() const { return !errors.empty(); }
};

// Compares the window's main item (with its run header) against the difference run read into a
// second slot. Every comparison is exact.
CompatibilityReport CompareRuns(const PortfolioItem& item, const RunHeader& run,
                                const PortfolioItem& differenceItem,
                                const RunHeader& differenceRun);

// The name under which a difference run is listed: its file name without folder and extension
// (either separator); a name without a "." is taken whole.
std::string DifferenceRunDisplayName(const std::string& differencePath);

}  // namespace vesk
