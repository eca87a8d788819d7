#pragma once
// The model tez works on and the settings it works with: the description of the control file
// opened last or the Build File read last, the files and tables its tools chose and read last,
// and the program's settings. The main window owns the one instance for the whole run and hands
// it, or the part that is needed, to each window and task it opens.
#include <string>

#include "interface/ProgramSettings.h"
#include "interface/buildic/BuildIcData.h"
#include "interface/modelfiles/ControlFileComparison.h"
#include "interface/modelfiles/ModelDescription.h"

namespace tez {

struct Model {
  ModelDescription description;
  ProgramSettings settings;
  ExcelSession excel;

  // The Build File chosen last with New Build, as chosen: the New Build window reads it, and its
  // folder receives every file of the new model.
  std::string buildFilePath;

  // The workbook chosen last for Back Calculate Inflow, as chosen: its name is proposed next time,
  // its folder receives backcalc.out.txt.
  std::string backCalcWorkbook;

  // The comparison of control files completed last, which the comparison window shows, exports and
  // prints; and the folder it was made in, where the next one's dialog starts.
  ComparisonTable comparison;
  std::string compareFolder;

  // The Build IC workbook named last, and the tables its latest read filled.
  std::string buildIcFile;
  BuildIcData buildIcData;

  // The input editor's: the run's plot file, named at each save; the tributaries the model program
  // is dimensioned for (0 until something tells); and the supplemental inflow file chosen last, kept
  // until the program ends.
  std::string runPlotFile;
  int NTP = 0;
  std::string supplementalFlowFile;
};

}  // namespace tez
