#pragma once
// The fixed vocabulary every plot needs: constituent descriptions, dash patterns and plot-type
// names, filled once at start-up; the constituent-definition file of the data folder is laid over
// the plot-file table.
#include <string>

#include "postprocessor/portfolio/ConstituentTable.h"

namespace vesk {

inline constexpr int kDashStyles = 16;  // line styles 0..15

struct BuiltInTables {
  ConstituentTable constituents;
  std::string dashPatterns[kDashStyles];  // by line style 0..15
  std::string plotTypeName[11];           // plot types 1..8; 0, 9 and 10 stay empty
};

// constDefPath: the data folder's "const.def"; a missing file leaves the built-in entries.
void BuildBuiltInTables(BuiltInTables& tables, const std::string& constDefPath);

}  // namespace vesk
