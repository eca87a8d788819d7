#pragma once
// The curves of a Time Series or Dam Releases window as one table: the x values of the first
// curve, then the y value of every curve at them, as the Export command writes "windowN.dat".
#include <optional>
#include <string>
#include <vector>

#include "platform/base/FileDescriptor.h"
#include "postprocessor/portfolio/CurveBlocks.h"
#include "postprocessor/portfolio/CurveStore.h"

namespace vesk {

// One line " x  y1  y2 ... " per point of window w's first curve, for its curves 1..curves, each
// number in the general number form and every line ending in a blank; nothing when the store
// holds no first curve of the window or when a curve's x values differ from the first curve's or
// end before them (the block layout applies then). A longer curve gives only the first curve's
// number of points.
std::optional<std::vector<std::string>> CurveTableLines(const CurveStore& store, int w, int curves);

// The legends of the first `curves` curves of a side file: the line after each line beginning
// "----". A file that ends first leaves the remaining legends empty.
std::vector<std::string> CurveLegends(const std::vector<std::string>& sideFile, int curves);

// The sheet of the table file at path, as the Export command wrote it: legend j in row 1, column
// j + 1, that column as wide as the legend; the blank-separated tokens of line r in row r + 1, the
// x value in column 1. The file is read a piece at a time and each row goes straight to the
// stream, so the memory taken does not grow with the table. The error of a file that cannot be
// read.
base::Status<base::FileError> WriteCurveTableSheet(const std::string& path, const std::vector<std::string>& legends,
                                                   spreadsheet::SheetStream& stream);

}  // namespace vesk
