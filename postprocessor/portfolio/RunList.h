#pragma once
// The runs of a run folder and the recent lists of portfolios and run files.
#include <functional>
#include <string>

#include "postprocessor/state/runlist.h"
#include "postprocessor/state/settings.h"

namespace vesk {

// Lists the command-file runs of folder whose command file is complete, then the non-empty plot
// files; extensions match in any case. A folder that cannot be listed gives what was found.
void ListRunsInDirectory(const std::string& folder, const std::string& programFolder,
                         RunList& list);

// A command-file line that contains "$$$" names a file below the program folder: the program
// folder followed by the line from its fourth character on.
std::string ExpandProgramFolder(const std::string& line, const std::string& programFolder);
// True when a search of the file system for path finds an ordinary file (wildcards allowed).
bool NamesExistingFile(const std::string& path);

// Puts the path at the top of its list, leaving no other copy of it; the oldest falls off a full
// list. The caller refreshes the menu or combo that shows the list.
void PushRecentPortfolio(RecentLists& lists, const std::string& portfolioPath);
void PushRecentRunFile(RecentLists& lists);

// Shortens path so that it fits a combo comboWidth twips wide: the folder is cut from the right
// and replaced by "...", so the beginning and the whole file name stay visible. textWidth gives
// the width of a text in twips.
void FitPathToRunCombo(std::string& path, double comboWidth,
                       const std::function<double(const std::string&)>& textWidth);

}  // namespace vesk
