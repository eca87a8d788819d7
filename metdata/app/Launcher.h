#pragma once
// Starting the text viewer, the web browser and other programs from argument lists; a program
// that cannot start is reported.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Process.h"

namespace wendlor {

// The opener of pages and documents here, in place of a fixed browser or Notepad path.
inline const std::string browserPath = "xdg-open";
inline const std::string textViewerPath = "xdg-open";

// What starts a program; tests install a recorder.
using ProgramStarter = std::function<sys::StartResult(const std::vector<std::string>&, const sys::StartOptions&)>;
// Installs a starter; an empty one restores the system's. Returns the previous one.
ProgramStarter SetProgramStarter(ProgramStarter starter);

// waitMode "wait" waits for the program to end; anything else returns once it has started. A
// program that cannot start is reported; the result says whether it started.
bool RunProgram(const std::vector<std::string>& arguments, std::string_view waitMode);

// Opens the page in the web browser, with the browser's own messages when it cannot start.
bool OpenInBrowser(const std::string& url, std::string_view waitMode);

}  // namespace wendlor
