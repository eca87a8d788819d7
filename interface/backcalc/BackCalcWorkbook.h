#pragma once
// Reading the back-calculation workbook: the worksheets "Vol(H)", "Igage(t)", "O(t)" and "H(t)",
// each with its unit system in A2 and its data in columns A and B from row 4 to the sheet's last
// used row, every row counted, blank or not. Values are converted to metres, millions of cubic
// metres and cubic metres per second as they are read.
#include <optional>
#include <string>
#include <vector>

#include "interface/backcalc/WaterBalance.h"
#include "platform/spreadsheet/Workbook.h"

namespace tez {

// A cell as a time: a date serial of the workbook's date system, as a number or a number's text;
// blank is day 0. nullopt for any other text or an error value.
std::optional<double> TimeOfCell(const spreadsheet::CellValue& cell, bool date1904);

// The whole back-calculation of an open workbook, worksheet by worksheet: the lines of
// backcalc.out.txt. backCalcStep names the step in progress, and on a stop the step it arose in.
BackCalcResult<std::vector<std::string>> BackCalcLines(const spreadsheet::Workbook& workbook,
                                                       std::string& backCalcStep);

}  // namespace tez
