#pragma once
// The one model description of the running tez: the control file opened last, or the Build File
// read last. Every window and task of tez reads and fills this instance.
#include <string>

#include "interface/buildic/BuildIcData.h"
#include "interface/modelfiles/ModelDescription.h"

namespace tez {

inline ModelDescription model;

// The Build File chosen last with New Build, as chosen: the New Build window reads it, and its
// folder receives every file of the new model.
inline std::string buildFilePath;

// The Build IC workbook named last, and the tables its latest read filled.
inline std::string buildIcFile;
inline BuildIcData buildIcData;

}  // namespace tez
