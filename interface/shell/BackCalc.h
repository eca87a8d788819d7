#pragma once
// File > Back Calculate Inflow (research edition): asks for the workbook of volume table, gauged
// inflow, outflow and water level, writes backcalc.out.txt beside it and opens that in the text
// editor. Every outcome is reported here.
#include "interface/model.h"

namespace tez {

// The menu command: the dialog, then BackCalc on the chosen workbook. Cancelling changes nothing.
void BackCalcCommand(Model& model);
// The back-calculation of the model's backCalcWorkbook.
void BackCalc(const Model& model);

}  // namespace tez
