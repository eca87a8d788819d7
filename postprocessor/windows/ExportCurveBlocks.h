#pragma once
// The Export command of a plot window for curves that do not share their x values: the side file
// copied to "windowN.dat", then shown in a workbook or offered for the text viewer.
#include <functional>
#include <string>

#include "postprocessor/portfolio/CurveBlocks.h"

namespace vesk {

// With exportToExcel 1 the workbook "windowN.xlsx" of sheet "Export" is written into the data
// folder and opened; else the copy is offered for opening.
void ExportCurveBlocks(int w);

// The sheet "Export" of the workbook "windowN.xlsx" in the data folder, written and opened.
void ShowExportSheet(int w, const CurveBlockSheet& sheet);
// "Data saved in file: …" with the question whether to open it, and the file opened on Yes.
void OfferExportFile(const std::string& path);

// How the workbook and the copy are opened; tests replace it.
std::function<bool(const std::string& path)>& ExportOpener();

}  // namespace vesk
