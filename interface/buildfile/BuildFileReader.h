#pragma once
// Reading a Build File, the sheet "BuildFile" of a workbook, into the Build File header and the
// model grid, then locating the branches and refining the grid.
#include <string>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/Report.h"
#include "interface/modelfiles/RunError.h"
#include "platform/spreadsheet/Workbook.h"

namespace tez {

// The status texts of the stages, in the order they begin; a failure's message names the stage
// it happened in. The first is the window's while the workbook opens.
inline const std::string kStageOpening = "Reading Geom Builder file...";
inline const std::string kStageSegmentation = "Reading segmentation control...";
inline const std::string kStageColumns = "Reading PHIO(), DLX(), and NC()...";
inline const std::string kStageWidths = "Reading CWidth() and HLay()...";
inline const std::string kStageClosing = "Closing Excel...";
inline const std::string kStageGrid = "Building grid...";

struct BuildFileRead {
  // The description given, with this read's header and refined grid; to be stored only when the
  // read succeeded, so that nothing is built from a grid read part-way.
  ModelDescription model;
  // The missing-value warnings in order, the multiplier messages, then the failure, whose
  // message is the whole text to show.
  Report<RunError> report;
};

// Reads the workbook at buildFilePath; showStatus is told each stage's text as it begins.
BuildFileRead ReadBuildFile4(const std::string& buildFilePath, ModelDescription model,
                             const ShowStatus& showStatus = {});

// The same from a sheet already read; maxColumns is what its workbook's format can hold.
BuildFileRead ReadBuildSheet(const spreadsheet::Sheet& sheet, int maxColumns, const std::string& buildFilePath,
                             ModelDescription model, const ShowStatus& showStatus = {});

}  // namespace tez
