#pragma once
// The runs of a run folder and the recent lists of portfolios and run files.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Array1.h"

namespace vesk {

inline constexpr int kRunListCapacity = 200;

// Entries 1..runListCount, as the "Model Runs" list shows them: command-file runs first.
struct RunListing {
  base::Array1<std::string> runListNames{kRunListCapacity};
  int runListCount = 0;
  base::Array1<double> runListKinds{kRunListCapacity};          // 1 command file, 2 plot file
  base::Array1<int16_t> runListIsCommandRun{kRunListCapacity};  // 1: valid fifth line
};

inline constexpr int kRecentPortfolioSlots = 10;
inline constexpr int kRecentRunFileSlots = 15;

struct RecentLists {
  base::Array1<std::string> recentPortfolios{kRecentPortfolioSlots};  // newest first
  int16_t recentPortfolioCount = 0;
  base::Array1<std::string> recentRunFiles{kRecentRunFileSlots};  // newest first
  int16_t recentRunFileCount = 0;
  std::string lastRunFile;  // the next entry for recentRunFiles
};

// Lists the command-file runs of folder whose command file is complete, then the non-empty plot
// files; extensions match in any case. A folder that cannot be listed gives what was found.
void ListRunsInDirectory(const std::string& folder, const std::string& programFolder,
                         RunListing& list);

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
