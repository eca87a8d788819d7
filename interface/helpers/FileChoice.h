#pragma once
// How the main window's commands choose a file and where they leave tez afterwards: the dialog
// opens in the folder the command remembers while it exists, and the chosen file's folder becomes
// the current folder, which programs started later inherit.
#include <optional>
#include <string>

#include "platform/base/Prompt.h"

namespace tez {

// The folder a dialog opens in: the remembered folder while it exists, else the current folder.
std::string StartingFolder(const std::string& remembered);

// Makes folder the current folder of tez; false when it cannot (the folder is gone).
bool MakeCurrentFolder(const std::string& folder);

// The open-file dialog with its title, filter and proposed name, in StartingFolder(remembered);
// nullopt when cancelled.
std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter,
                                            const std::string& fileName, const std::string& remembered);

}  // namespace tez
