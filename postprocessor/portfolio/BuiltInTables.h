#pragma once
// Fills the constituent tables, dash patterns and plot-type names; the constituent-definition
// file of the data folder is laid over the plot-file table.
#include <string>

#include "postprocessor/state/tables.h"

namespace vesk {

// constDefPath: the data folder's "const.def"; a missing file leaves the built-in entries.
void BuildBuiltInTables(BuiltInTables& tables, const std::string& constDefPath);

}  // namespace vesk
