#pragma once
// The control files of a folder side by side, card by card: for 48 card groups, from the grid
// dimensions to the reaeration coefficients, each file's values as the 8-character field texts
// written in it, one row per value. Most cards compare their first data line; the algal, epiphyte
// and CBOD cards one line per group, as many as the most groups any compared file has.
#include <string>
#include <vector>

#include "interface/modelfiles/RunError.h"
#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace tez {

// The most groups a group card has lines for.
inline constexpr int kMaxCompareGroups = 5;

// A compared file: its path and its lines.
struct ComparedFile {
  std::string path;
  std::vector<std::string> lines;
};

struct ComparisonTable {
  // Row 0 of the table: "Input Group", "Variable", then one header per file.
  std::vector<std::string> header;
  // The rows, tab-separated: card title, variable, one value per file.
  base::Array1<std::string> compareRows;
  int compareRowCount = 0;
};

// A file's column header: its name after "w2_con." ("w2_con.run2.npt" gives "run2"), else the name
// without its first six characters ("w2_con_b.npt" gives "_b"); "w2_con.npt" for w2_con.npt.
std::string CompareColumnHeader(const std::string& path);

// The comparison of the files, in their order; a failure as the error whose message the caller
// shows (a title line without its data line, a group count past the file's end, more groups than
// kMaxCompareGroups).
base::Result<ComparisonTable, RunError> CompareControlFiles(const std::vector<ComparedFile>& files);

}  // namespace tez
