#pragma once
// The fixed side files of a new model's input set: graph.npt (names, formats, multipliers and
// plot ranges of the model's variables, in the layout of the model version), shd.npt (a shading
// coefficient of 1 per column) and wsc.npt (a wind-sheltering coefficient of 1 per column on days
// 1 and 366).
#include <string>
#include <vector>

#include "interface/modelfiles/ControlFileWriter.h"
#include "platform/base/Result.h"
#include "platform/base/TextFile.h"

namespace tez {

inline const std::string kGraphFile = "graph.npt";
inline const std::string kShadingFile = "shd.npt";
inline const std::string kWindShelterFile = "wsc.npt";

std::vector<std::string> GraphFileLines(ModelVersion version);
std::vector<std::string> ShadingFileLines(int NCol);
// The whole text of wsc.npt, lines ended by CR LF.
std::string WindShelterFileText(int NCol);

}  // namespace tez
