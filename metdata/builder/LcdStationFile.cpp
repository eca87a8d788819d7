#include "metdata/builder/LcdStationFile.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "metdata/builder/SourceLines.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/PathKind.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace wendlor {

namespace {

// The station's lines begin with its key as their first field.
bool IsStationLine(std::string_view line, std::string_view key) {
  return line.size() > key.size() && line.starts_with(key) && line[key.size()] == ',';
}

LcdFileError Fail(LcdFileErrorKind kind, std::string message, std::string where) {
  return {kind, std::move(message), std::move(where)};
}

// "Cannot read PATH" with what stopped the reading: what the path is, or the line too long.
LcdFileError CannotRead(LcdFileErrorKind kind, const SourceLines& lines, const std::string& path) {
  return Fail(kind, "Cannot read " + path + ": " + lines.Failure(path).message + ".", path);
}

// The entry name of the month's file, extracted and opened; EntryMissing when the archive has none.
base::Result<std::string, LcdFileErrorKind> ExtractEntry(const LcdExtractor& extract, const std::string& archive,
                                                         const std::string& folder, const std::string& entry,
                                                         std::vector<std::string>& extracted) {
  auto written = extract(archive, folder, "*" + entry.substr(6));
  if (!written) return written.error();
  extracted.insert(extracted.end(), written.value().begin(), written.value().end());
  std::string path = base::JoinPath(folder, entry);
  if (std::find(written.value().begin(), written.value().end(), path) == written.value().end())
    return Fail(LcdFileErrorKind::EntryMissing, "The archive " + archive + " holds no file " + entry + ".", archive);
  return path;
}

// Whether the station reported in the daily file.
base::Result<bool, LcdFileErrorKind> StationInFile(const std::string& path, const std::string& key) {
  SourceLines lines;
  if (!lines.Open(path)) return CannotRead(LcdFileErrorKind::EntryMissing, lines, path);
  std::string_view line;
  while (lines.Next(line))
    if (IsStationLine(line, key)) return true;
  if (lines.ReadFailed()) return CannotRead(LcdFileErrorKind::ArchiveFailed, lines, path);
  return false;
}

// The station's block of the hourly file, each line without the key and the date's year and month.
base::Status<LcdFileErrorKind> CopyStationBlock(const std::string& path, const std::string& key,
                                                base::LineFileWriter& out) {
  SourceLines lines;
  if (!lines.Open(path)) return CannotRead(LcdFileErrorKind::EntryMissing, lines, path);
  std::string_view line;
  bool inBlock = false;
  while (lines.Next(line)) {
    if (IsStationLine(line, key)) {
      inBlock = true;
      out.Line(std::string(line.substr(std::min<size_t>(12, line.size()))));
    } else if (inBlock) {
      return {};  // the monthly files are large: the station's block is over
    }
  }
  if (lines.ReadFailed()) return CannotRead(LcdFileErrorKind::ArchiveFailed, lines, path);
  return {};
}

}  // namespace

std::string LcdSourceFolder(const std::string& ncdcFolder, const std::string& year) {
  std::string folder = ncdcFolder;
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return base::ReadNumber(year) >= 2005 ? folder + "-QCLCD" : folder;
}

bool IsQclcdArchive(std::string_view archivePath) {
  return base::ToLower(base::FileNameOf(archivePath)).find("qc") != std::string::npos;
}

std::string LcdMonthLine(std::string_view yyyymm, bool qclcd) {
  std::string month = "Month:," + base::Mid(yyyymm, 5, 2) + "/" + base::Mid(yyyymm, 1, 4);
  return base::PadRight(month, 28) + "Format:," + (qclcd ? "QCLCD" : "LCD");
}

base::Result<LcdCollected, LcdFileErrorKind> CollectLcdStationFile(const LcdCollectRequest& request,
                                                                   const LcdExtractor& extract) {
  // Taken in the order of their lower-case names, which begin with the year and month. Whatever is
  // named like an archive is listed, so that a FIFO or a folder of the name is reported, not
  // passed over.
  std::vector<std::string> archives = base::ListEntries(request.folder, request.year + "*.zip");
  if (archives.empty())
    return Fail(LcdFileErrorKind::NoArchives, "No .zip files found for selected year!", request.folder);
  std::sort(archives.begin(), archives.end(),
            [](const std::string& a, const std::string& b) { return base::ToLower(a) < base::ToLower(b); });
  auto status = [&](const std::string& text) {
    if (request.status) request.status(text);
  };
  std::string stationFile = base::JoinPath(request.folder, kLcdStationFile);
  base::LineFileWriter out(stationFile);
  std::vector<std::string> extracted;
  LcdCollected collected{stationFile, {}};
  std::optional<LcdFileError> firstFailure;
  // One month's archive; a failure before its block is written leaves the month out.
  auto collectMonth = [&](const std::string& name) -> base::Result<bool, LcdFileErrorKind> {
    std::string archive = base::JoinPath(request.folder, name), yyyymm = base::ToLower(name.substr(0, 6));
    if (std::string problem = base::ReadableFileProblem(archive); !problem.empty())
      return Fail(LcdFileErrorKind::ArchiveFailed, problem, archive);
    bool qc = IsQclcdArchive(name);
    std::string suffix = qc ? ".linebreaks.txt" : ".txt";
    auto daily = ExtractEntry(extract, archive, request.folder, yyyymm + "daily" + suffix, extracted);
    if (!daily) return daily.error();
    status("checking for station " + request.key + " in daily file:  " + yyyymm);
    auto reported = StationInFile(daily.value(), request.key);
    if (!reported) return reported.error();
    if (!reported.value()) return false;
    status("unzipping hourly file for month:  " + yyyymm);
    auto hourly = ExtractEntry(extract, archive, request.folder, yyyymm + "hourly" + suffix, extracted);
    if (!hourly) return hourly.error();
    out.Line(LcdMonthLine(yyyymm, qc));
    out.Line("Station Name:," + request.stationName);
    status((qc ? "reading hourly QC file for month:  " : "reading hourly file for month:  ") + yyyymm);
    if (auto copied = CopyStationBlock(hourly.value(), request.key, out); !copied) return copied.error();
    return true;
  };
  bool found = false;
  for (const std::string& name : archives) {
    auto month = collectMonth(name);
    if (month) {
      found = found || month.value();
      continue;
    }
    if (!firstFailure) firstFailure = month.error();
    collected.warnings.push_back("The month " + base::Mid(name, 5, 2) + "/" + base::Mid(name, 1, 4) +
                                 " is left out of the station file: " + month.error().message);
  }
  if (request.deleteExtracted && !extracted.empty()) {
    status("deleting " + std::to_string(extracted.size()) + " temporary files:  " + request.year + "*.txt");
    for (const std::string& path : extracted) ::unlink(path.c_str());
  }
  status("");
  if (!found && firstFailure) return *firstFailure;
  if (auto committed = out.Commit(); !committed)
    return Fail(LcdFileErrorKind::CannotWrite, committed.error().message, stationFile);
  if (!found)
    return Fail(LcdFileErrorKind::NoData,
                "No data found for station " + request.key + " in year " + archives.front().substr(0, 4),
                stationFile);
  return collected;
}

}  // namespace wendlor
