#pragma once
// Writing a model's grid as a Build File: the cells of the sheet "BuildFile", the tab-separated
// text file that holds the same cells, and the workbook. ReadBuildFile4 takes the cells back.
#include <string>
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Result.h"

namespace tez {

// Row r, cell c counted from 0 is the sheet's row r + 1, column c + 1; every cell is the text the
// text file holds, an empty text an empty cell.
using BuildFileCells = std::vector<std::vector<std::string>>;

// The grid of every waterbody, and in row 5 the surface, bottom, latitude and longitude of
// waterbody jw (1 to NWB). A value outside the arrays the model was read into is an empty cell.
BuildFileCells BuildFileRows(const ModelDescription& model, int jw);

// "BuildFile.xlsx" from version 12 of the spreadsheet program on, "BuildFile.xls" before it.
std::string BuildFileWorkbookName(double excelVersion);

// One line a row, its cells joined by TAB, each line ended by CR LF; written beside path and
// renamed over it. A failure is error 75.
base::Status<RunError> WriteBuildFileText(const std::string& path, const BuildFileCells& cells);
// The first sheet, "BuildFile", holds the cells: a cell whose whole text is a number as a number,
// any other as a text, as a spreadsheet takes typed cells. A failure is error 1004.
base::Status<RunError> WriteBuildFileWorkbook(const std::string& path, const BuildFileCells& cells);

}  // namespace tez
