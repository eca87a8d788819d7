/*
 * Lists the runs of a folder, keeps the recent lists and shortens paths for display.
 * ListRunsInDirectory takes command files that pass CheckCommandFile, then plot files that are not
 * empty, into one listing with a shared capacity. Both recent lists go through PushRecent, which
 * differs between them only in array, count and number of slots.
 */
#include "postprocessor/portfolio/RunList.h"

#include <vector>

#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "postprocessor/runfiles/BigFile.h"

namespace vesk {
namespace {

// The rules of a complete command file, each line after the "$$$" replacement: lines 1, 3 and 4
// name existing files, line 2 is present, and a fifth line, when there is one, names an existing
// file too. isCommandRun is 1 for a valid fifth line.
bool CheckCommandFile(const std::string& path, const std::string& programFolder,
                      int16_t& isCommandRun) {
  // Cleared first, so a rejected file never leaves the value of an earlier call behind.
  isCommandRun = 0;
  auto read = base::ReadLines(path);
  if (!read) return false;
  const std::vector<std::string>& lines = read.value();
  auto names = [&](size_t k) { return NamesExistingFile(ExpandProgramFolder(lines[k], programFolder)); };
  if (lines.size() < 4) return false;
  if (!names(0) || !names(2) || !names(3)) return false;
  if (lines.size() > 4) {
    // A fifth line that is present but empty rejects the whole file, because NamesExistingFile
    // refuses an empty path.
    if (!names(4)) return false;
    isCommandRun = 1;
  }
  return true;
}

}  // namespace

std::string ExpandProgramFolder(const std::string& line, const std::string& programFolder) {
  if (line.find("$$$") == std::string::npos) return line;
  // No separator is inserted: "$$$\runs\a.w2p" with program folder "C:\vesk" gives
  // "C:\vesk\runs\a.w2p".
  return programFolder + (line.size() > 3 ? line.substr(3) : std::string());
}

bool NamesExistingFile(const std::string& path) {
  if (path.empty()) return false;
  const std::string native = base::ToNativePath(path);
  // A pattern counts as existing when at least one file matches it; one without a folder is
  // searched for in ".".
  if (native.find_first_of("*?") != std::string::npos) {
    const std::string folder = base::FolderOf(native);
    return !base::ListFiles(base::ResolvePath(folder.empty() ? "." : folder),
                            base::FileNameOf(native))
                .empty();
  }
  return base::FileExists(base::ResolvePath(native));
}

void ListRunsInDirectory(const std::string& folder, const std::string& programFolder,
                         RunListing& list) {
  // Reset before the folder test, so a missing folder yields an empty list. Entries beyond the
  // count are not cleared and must not be read.
  list.runListCount = 0;
  const std::string dir = base::ResolvePath(base::ToNativePath(folder));
  if (!base::FolderExists(dir)) return;
  int n = 0;
  for (const std::string& file : base::ListFiles(dir, "*.cmd")) {
    if (n == kRunListCapacity) break;
    int16_t isCommandRun = 0;
    if (!CheckCommandFile(base::JoinPath(dir, file), programFolder, isCommandRun)) continue;
    ++n;
    list.runListNames[n] = base::BaseNameOf(file);
    list.runListKinds[n] = 1;
    list.runListIsCommandRun[n] = isCommandRun;
  }
  for (const std::string& file : base::ListFiles(dir, "*.w2p")) {
    // n runs on from the command files: 200 of them leave no room for plot files.
    if (n == kRunListCapacity) break;
    if (IsFileEmpty(base::JoinPath(dir, file)) == 1) continue;
    ++n;
    list.runListNames[n] = base::BaseNameOf(file);
    list.runListKinds[n] = 2;
    list.runListIsCommandRun[n] = 0;
  }
  list.runListCount = n;
}

namespace {

// Removes each exact match, then moves the rest down one slot and stores path first. Pushing B
// onto A, B, C closes the gap to A, C with count 2, then gives B, A, C with count 3. path must be
// a string outside entries, as lastRunFile is, because entries move before it is stored.
void PushRecent(base::Array1<std::string>& entries, int16_t& count, int slots,
                const std::string& path) {
  for (int i = 1; i <= count;) {
    if (entries[i] == path) {
      for (int j = i; j < count; ++j) entries[j] = entries[j + 1];
      // i stays put here, since the next entry has just slid into this slot and needs its own
      // test.
      --count;
    } else {
      ++i;
    }
  }
  for (int i = slots; i >= 2; --i) entries[i] = entries[i - 1];
  entries[1] = path;
  if (count < slots) ++count;
}

}  // namespace

void PushRecentPortfolio(RecentLists& lists, const std::string& portfolioPath) {
  PushRecent(lists.recentPortfolios, lists.recentPortfolioCount, kRecentPortfolioSlots,
             portfolioPath);
}

void PushRecentRunFile(RecentLists& lists) {
  PushRecent(lists.recentRunFiles, lists.recentRunFileCount, kRecentRunFileSlots,
             lists.lastRunFile);
}

void FitPathToRunCombo(std::string& path, double comboWidth,
                       const std::function<double(const std::string&)>& textWidth) {
  // The five X's reserve a margin in the combo beside the text itself.
  if (textWidth(path + "XXXXX") < comboWidth) return;
  const size_t p = path.find_last_of("\\/");
  if (p == std::string::npos) return;
  std::string head = path.substr(0, p);
  const std::string tail = "..." + path.substr(p);
  // Cuts one character at a time. With 100 twips a character and a combo of 2050,
  // "C:\data\run1.w2p" plus margin needs 2100, so the head shrinks to "C:\" and the result
  // "C:\...\run1.w2p" needs 2000.
  while (textWidth(head + tail + "XXXXX") >= comboWidth) {
    if (head.empty()) {
      // With the folder used up, the file name is kept whole even if it is still too wide.
      path = tail;
      return;
    }
    head.pop_back();
  }
  path = head + tail;
}

}  // namespace vesk
