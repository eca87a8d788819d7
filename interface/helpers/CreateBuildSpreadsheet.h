#pragma once
// File > Create Spreadsheet from W2 Bathymetry: the open model's grid written as a Build File,
// BuildFile.txt and its workbook, in the folder of the bathymetry file read last.
#include "interface/ProgramSettings.h"
#include "interface/helpers/OpenW2Con.h"
#include "interface/modelfiles/ModelDescription.h"

namespace tez {

// Asks for the waterbody whose surface, bottom and position the Build File takes, writes both
// files and offers to open the workbook. A text file that cannot be written is given back for
// OpenW2Con to report; everything else is told here.
W2ConTasks::Outcome CreateBuildSpreadsheet(const ModelDescription& model, const ExcelSession& excel);

}  // namespace tez
