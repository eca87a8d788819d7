#pragma once
// The File and View entries that hand a chosen model file to the tool that works on it: input and
// output files to the text editor, a control file through OpenW2Con to Build IC, the Build File
// export, the bathymetry viewer and the input tools.
#include <optional>
#include <string>

#include "interface/model.h"
#include "interface/helpers/OpenW2Con.h"

namespace tez {

// The input files' dialog filter, each kind of model input file by its name pattern.
extern const std::string kInputFileFilter;

// File > Open W2 Input File: asks for an input file and opens it in the editor; the file and its
// folder are remembered, and the folder becomes the current folder.
void OpenW2InputFile(ProgramSettings& s);
// File > Open W2 Output File: as the input file, remembered apart from it.
void OpenW2OutputFile(ProgramSettings& s);

// File > New Build: asks for a Build File workbook and makes its folder the current folder; the
// chosen path, or nullopt when the dialog was cancelled.
std::optional<std::string> ChooseBuildFile(const ProgramSettings& s, const ExcelSession& excel);

// The tools that OpenW2Con's keys open, but those whose windows the main window keeps; they work
// on model.
W2ConTasks ModelFileTools(const Model& model);

}  // namespace tez
