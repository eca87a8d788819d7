#pragma once
// File > Run PRE: the model's input checker pre.exe over a run folder, and the lines of the
// warnings and errors files it writes there. File > Metrics Table: the metrics program over a plot
// file, and the table it writes opened in the text editor. Both wait for their program.
#include <optional>
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"

namespace tez {

struct PreResults {
  std::string runFolder;
  std::vector<std::string> warnings, errors;  // the lines of pre.wrn and pre.err
};

// Asks for a control file or a checker, runs the checker in the run folder and reads what it
// wrote; nullopt when the dialog was cancelled or the command ended with its message (a checker
// that could not start included, so no empty lists pass for a clean check).
std::optional<PreResults> RunPre(const ProgramSettings& s);

// Asks for a plot file, runs the program folder's metrics.exe on it and opens the table
// metrics.txt of the plot file's folder in the editor. A metrics program that cannot start, or
// that writes no table, is reported and the editor is not started.
void MetricsTable(const ProgramSettings& s);

}  // namespace tez
