/*
 * Finds a station's data and years from folder listings and file names; the station lists on the
 * discs are the only files whose contents are read. The ISWO lookup narrows step by step from disc
 * to part folder to data files, and finding no disc or part folder returns an error. The ISHD
 * lookup takes one pass over the archives and adds a warning for a matching name without years.
 * Nothing is displayed here: messages go back to the caller, with IconOf giving the icon for an
 * error kind.
 */
#include "metdata/finder/StationData.h"

#include <cctype>

#include "metdata/finder/FinderText.h"
#include "metdata/finder/Helpers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace wendlor {

namespace {

// The paths of folder's entries as FindFilesWithExt lists them; folder is tidied in place.
std::vector<std::string> Listing(std::string& folder, std::string_view pattern, std::string_view findWhat) {
  int size = 20;
  base::Array1<std::string> list(static_cast<size_t>(size));
  int count = ListedCount(base::FindFilesWithExt(folder, pattern, findWhat, list, size, base::Growth::ByStep));
  std::vector<std::string> paths;
  for (int k = 1; k <= count; ++k) paths.push_back(list[static_cast<size_t>(k)]);
  return paths;
}

// Names are compared in lower case, as the disc layouts were written in either case.
bool PathHolds(const std::string& path, const std::string& code) {
  return base::ToLower(path).find(base::ToLower(code)) != std::string::npos;
}

// The sub-path under folder, each part found whatever its letter case.
std::string Under(const std::string& folder, const std::string& name) {
  return base::ResolvePath(base::JoinPath(folder, name));
}

base::Error<StationDataError> Fail(StationDataError kind, const std::string& message, const std::string& where) {
  return {kind, message, where};
}

// Whether the disc's station list has a line holding the code (letter case counting).
base::Result<bool, StationDataError> ListsStation(const std::string& discFolder, const std::string& code) {
  std::string docs = Under(discFolder, "docs");
  if (!base::FolderExists(docs))
    return Fail(StationDataError::NoDocsFolder,
                "Error... Could not find \\docs folder containing stnlist.txt" + msgBreak +
                    "Please specify your ISWO CDs folder below.",
                docs);
  std::string list = Under(docs, "stnlist.txt");
  auto lines = base::ReadLines(list);
  if (!lines) {
    // Only NotFound counts as error 53; other read failures are reported as 75.
    bool missing = lines.error().kind == base::FileError::NotFound;
    return Fail(StationDataError::StationListError,
                std::string(missing ? "Error 53" : "Error 75") + msgBreak +
                    (missing ? "File not found: " : "Path/File access error: ") + list,
                list);
  }
  for (const std::string& line : lines.value())
    if (line.find(code) != std::string::npos) return true;
  return false;
}

// Guards the std::stoi calls on the years: four digits can neither make them throw nor overflow.
bool IsFourDigits(std::string_view text) {
  if (text.size() != 4) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// The switch names every kind without a default, so a compiler can warn when a new kind is missing
// here.
NoticeIcon IconOf(StationDataError kind) {
  switch (kind) {
    case StationDataError::NoSubfolders:
    case StationDataError::NoDocsFolder:
    case StationDataError::NoZipFiles:
      return NoticeIcon::Exclamation;
    case StationDataError::NotOnAnyDisc:
    case StationDataError::NoPartFolder:
    case StationDataError::StationListError:
      break;
  }
  return NoticeIcon::None;
}

base::Result<StationData, StationDataError> FindIswoStationData(std::string iswoFolder, const std::string& code) {
  std::vector<std::string> discs = Listing(iswoFolder, "*.", "directories");
  if (discs.empty())
    return Fail(StationDataError::NoSubfolders,
                "No subfolders under selected directory:" + msgBreak + iswoFolder + msgBreak +
                    "Please specify path to top folder where ISWO CDs\rreside using directory dialog (below).",
                iswoFolder);

  // Every disc is read: the last one that lists the station holds it.
  std::string disc, searched;
  for (const std::string& candidate : discs) {
    searched += base::JoinPath(candidate, "docs") + "\r";
    auto listed = ListsStation(candidate, code);
    // One disc whose docs folder or station list fails ends the whole lookup, even when an earlier
    // disc listed the code.
    if (!listed) return listed.error();
    if (listed.value()) disc = candidate;
  }
  if (disc.empty())
    return Fail(StationDataError::NotOnAnyDisc,
                "Station code " + code + " not found in any of these folders:" + msgBreak + searched, iswoFolder);

  std::string part;
  searched.clear();
  for (std::string candidate : Listing(disc, "*.", "directories")) {
    searched += candidate + "\r";
    std::string inventory = Under(candidate, "inv");
    // This loop does not stop at a match, but part is the same candidate each time; the break
    // below ends the search at the first part folder that matches, unlike the disc search.
    for (const std::string& file : Listing(inventory, "*.min", "files"))
      if (PathHolds(file, code)) part = candidate;
    if (!part.empty()) break;
  }
  if (part.empty())
    return Fail(StationDataError::NoPartFolder,
                "Station code " + code + " not found in any of these subfolders:" + msgBreak + searched, disc);

  StationData data;
  data.stationDataPath = Under(part, "data");
  std::string dataFolder = data.stationDataPath;
  for (const std::string& file : Listing(dataFolder, "*.gz", "files")) {
    if (!PathHolds(file, code)) continue;
    std::string base = BaseNameUpper(file);
    // The year is the last two characters of the base name, so one ending in 73 gives "73"; a
    // shorter name is taken whole.
    data.years.push_back(base.size() >= 2 ? base.substr(base.size() - 2) : base);
  }
  return data;
}

base::Result<StationData, StationDataError> FindIshdStationData(std::string ishdFolder, const std::string& code) {
  std::vector<std::string> archives = Listing(ishdFolder, "*.zip", "files");
  if (archives.empty())
    return Fail(StationDataError::NoZipFiles,
                "No zip files found in selected folder:" + msgBreak + ishdFolder + msgBreak +
                    "Please specify path to folder where ISHD files\rreside using Options... Paths... .",
                ishdFolder);
  StationData data;
  for (const std::string& archive : archives) {
    std::string name = base::FileNameOf(archive);
    size_t firstDot = name.find('.');
    if (base::ToLower(base::Trim(name.substr(0, firstDot))) != base::ToLower(code)) continue;
    // Set before the years are checked, so an archive with a warning still gives its path; with
    // several matches the last one stays.
    data.stationDataPath = archive;
    size_t secondDot = name.find('.', firstDot + 1);
    // For "726580.1973-2012.zip" the dots are at 6 and 16, giving nine characters from 7,
    // "1973-2012". With one dot, as in "726580.zip", the text is empty and leads to the warning.
    std::string years =
        secondDot == std::string::npos ? std::string() : name.substr(firstDot + 1, secondDot - firstDot - 1);
    // A lone "1973" serves as both first and last and gives one year.
    std::string first = years.substr(0, 4), last = years.size() >= 4 ? years.substr(years.size() - 4) : "";
    if (!IsFourDigits(first) || !IsFourDigits(last)) {
      data.warnings.push_back({"The ISHD file " + archive + " does not name its years (as in " + code +
                                   ".1973-2012.zip): no years are listed for it.",
                               NoticeIcon::Exclamation});
      continue;
    }
    // 1973 to 2012 adds 40 years; a first year above the last adds none, and archives with
    // overlapping ranges repeat years.
    for (int year = std::stoi(first); year <= std::stoi(last); ++year) data.years.push_back(std::to_string(year));
  }
  return data;
}

// Both ends are included, so 1998 gives 1996, 1997 and 1998; a year before 1996 gives an empty
// list.
std::vector<std::string> LcdYears(int currentYear) {
  std::vector<std::string> years;
  for (int year = 1996; year <= currentYear; ++year) years.push_back(std::to_string(year));
  return years;
}

}  // namespace wendlor
