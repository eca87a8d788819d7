#pragma once
// Running the model: the Run command of the Model menu, and the clearing of an earlier run's plot
// files that single and batch runs share. The model is an outside program in a run folder beside
// its input files; it starts in that folder with no arguments.
#include <optional>
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"

namespace tez {

// Asks for a model program, for a run and for the batch list: the model's program with ".exe", as
// it is delivered, or a build for this system without it. nullopt when cancelled.
std::optional<std::string> ChooseModelProgram(const std::string& lastFolder);

// Deletes the plot files in order, each after a "killing " notice when announce is set. A file
// that cannot be deleted, or that another program holds open, stays, without a message.
void DeleteOldPlotFiles(const std::vector<std::string>& files, bool announce);

// Model > Run...: asks for the model program, clears the plot files of an earlier run of its name
// after asking, and starts it in its folder without waiting.
void RunModel(ProgramSettings& s);

}  // namespace tez
