#pragma once
// File > Back Calculate Inflow (research edition): asks for the workbook of volume table, gauged
// inflow, outflow and water level, writes backcalc.out.txt beside it and opens that in the text
// editor. Every outcome is reported here.
#include "interface/ProgramSettings.h"

namespace tez {

// The menu command: the dialog, then BackCalc on the chosen workbook. Cancelling changes nothing.
void BackCalcCommand(ProgramSettings& s, const ExcelSession& excel);
// The back-calculation of backCalcWorkbook.
void BackCalc(const ProgramSettings& s, const ExcelSession& excel);

}  // namespace tez
