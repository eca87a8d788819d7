#pragma once
// The one model description of the running tez: the control file opened last, or the Build File
// read last. Every window and task of tez reads and fills this instance.
#include <string>

#include "interface/buildic/BuildIcData.h"
#include "interface/modelfiles/ControlFileComparison.h"
#include "interface/modelfiles/ModelDescription.h"

namespace tez {

inline ModelDescription model;

// The Build File chosen last with New Build, as chosen: the New Build window reads it, and its
// folder receives every file of the new model.
inline std::string buildFilePath;

// The workbook chosen last for Back Calculate Inflow, as chosen: its name is proposed next time,
// its folder receives backcalc.out.txt.
inline std::string backCalcWorkbook;

// The comparison of control files completed last, which the comparison window shows, exports and
// prints; and the folder it was made in, where the next one's dialog starts.
inline ComparisonTable comparison;
inline std::string compareFolder;

// The Build IC workbook named last, and the tables its latest read filled.
inline std::string buildIcFile;
inline BuildIcData buildIcData;

// The input editor's: the run's plot file, named at each save; the tributaries the model program
// is dimensioned for (0 until something tells); and the supplemental inflow file chosen last, kept
// until the program ends.
inline std::string runPlotFile;
inline int NTP = 0;
inline std::string supplementalFlowFile;

}  // namespace tez
