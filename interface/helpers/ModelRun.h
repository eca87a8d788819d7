#pragma once
// Running the model: the Run command of the Model menu, and the clearing of an earlier run's plot
// files that single and batch runs share. The model is an outside program in a run folder beside
// its input files; it starts in that folder with no arguments.
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"
#include "platform/base/Prompt.h"

namespace tez {

// The folder a dialog opens in: the remembered folder while it exists, else the current folder.
std::string StartingFolder(const std::string& remembered);

// The dialog that picks a model program, for a run and for the batch list. It offers the model's
// program with ".exe", as it is delivered, and a build for this system without it.
base::FileDialogRequest ModelProgramDialog(const std::string& lastFolder);

// Makes folder the current folder of tez; false when it cannot (the folder is gone).
bool MakeCurrentFolder(const std::string& folder);

// Deletes the plot files in order, each after a "killing " notice when announce is set. A file
// that cannot be deleted, or that another program holds open, stays, without a message.
void DeleteOldPlotFiles(const std::vector<std::string>& files, bool announce);

// Model > Run...: asks for the model program, clears the plot files of an earlier run of its name
// after asking, and starts it in its folder without waiting.
void RunModel(ProgramSettings& s);

}  // namespace tez
