#pragma once
// Starting the post-processor, the AVI viewer, the web pages, the model manual, the developers'
// input program, the met-station finder and the help from the main window. Programs start from
// argument lists, each path one argument; a program that cannot start is reported and nothing
// after it is done.
#include <optional>
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"
#include "interface/modelfiles/RunError.h"

namespace tez {

inline const std::string kPlotsProgram = "vesk32";
// The address of the maker's web site that the web pages lie on.
inline const std::string kWebSite = "https://w2tools.example.org";

// The desktop's opener of documents and pages: its full path when it is on the PATH.
std::string DesktopOpenerPath();
// A tool path that names no program (blank) stands for the desktop's opener.
std::string ToolOrOpener(const std::string& toolPath);

// Starts the program with its arguments and returns at once; the failure when it cannot start
// (error 53 for a program file that does not exist).
std::optional<RunError> PlainLaunch(const std::vector<std::string>& commandLine);

// The model manual of a model version under the program folder; "" for an unknown version.
std::string ManualPath(const std::string& appFolder, const std::string& modelVersion);

enum class WebPage { Downloads, Faq, Website, W2Manual };
std::string WebPageAddress(WebPage page);

void RunPlots(const ProgramSettings& s);
// Asks for an AVI file and plays it in the viewer; the current folder becomes the file's folder.
void ViewAVI(const ProgramSettings& s);
void OpenWebPage(const ProgramSettings& s, WebPage page);
void OpenW2Manual(const ProgramSettings& s);
void RunGuiEditor(const ProgramSettings& s);
void ShowHelp(const ProgramSettings& s);

}  // namespace tez
