#pragma once
// The Export command of a plot window for curves that do not share their x values: the side file
// copied to "windowN.dat", then shown in a workbook or offered for the text viewer.
#include <functional>
#include <string>

#include "platform/base/FileDescriptor.h"
#include "platform/spreadsheet/WorkbookWriter.h"
#include "postprocessor/portfolio/CurveBlocks.h"

namespace vesk {

// With exportToExcel 1 the workbook "windowN.xlsx" of sheet "Export" is written into the data
// folder and opened; else the copy is offered for opening.
void ExportCurveBlocks(int w);

// The sheet "Export" of the workbook "windowN.xlsx" in the data folder, of `rows` rows, written
// by `fill` and opened; refused with a message when a sheet cannot hold the rows, and a message
// for each failure.
using ExportSheetFill = std::function<base::Status<base::FileError>(spreadsheet::SheetStream& sheet)>;
void ShowExportSheet(int w, int rows, const ExportSheetFill& fill);
// "Data saved in file: …" with the question whether to open it, and the file opened on Yes.
void OfferExportFile(const std::string& path);

// How the files written for another program (workbooks, the data copy) are opened: false when the
// desktop's opener cannot start. One that starts but finds no program for the file says so later,
// naming the file. Tests replace it.
std::function<bool(const std::string& path)>& ExportOpener();

}  // namespace vesk
