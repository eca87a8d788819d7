/*
 * Runs the steps between the window and the builder code for LCD data: collecting a station file
 * from a year's archives, converting such a file, and listing the stations of one archive. The
 * functions copy the window's values into a request, call the builder or zip code and show its
 * warnings and errors here, so that a caller gets a plain result or nothing. The path returned by
 * the collection is what the conversion takes as its file, and the caller carries it across.
 */
#include "metdata/app/LcdRoad.h"

#include <algorithm>
#include <optional>

#include "metdata/app/Launcher.h"
#include "metdata/app/MetFileBuild.h"
#include "metdata/builder/LcdConverter.h"
#include "metdata/builder/LcdStationFile.h"
#include "metdata/builder/SourceLines.h"
#include "metdata/finder/FinderText.h"
#include "metdata/finder/Helpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/PathKind.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "platform/forms/MousePointer.h"
#include "platform/zip/Archive.h"

namespace wendlor {

namespace {

void Show(const std::string& text, base::MsgIcon icon) { base::MsgBox(text, base::MsgButtons::OK, icon); }

// The row without its identifier column, cut before the next tab.
std::string StationNameOfRow(const std::string& row) {
  std::string name = base::Trim(base::Mid(base::Trim(row), 8));
  // Without a further tab find gives npos, and substr then keeps the whole rest of the row.
  return name.substr(0, name.find('\t'));
}

}  // namespace

LcdExtractor LcdArchiveExtractor() {
  // The lambda captures nothing, so the extractor may outlive this call. It turns a zip failure
  // into the collector's own error type and adds the archive's path.
  return [](const std::string& archive, const std::string& folder,
            const std::string& pattern) -> base::Result<std::vector<std::string>, LcdFileErrorKind> {
    auto written = zipfile::ExtractZip(archive, folder, pattern);
    if (!written) return LcdFileError{LcdFileErrorKind::ArchiveFailed, written.error().message, archive};
    return written.value();
  };
}

std::optional<std::string> BuildLcdFromMonthlyZips(const LcdCollectChoice& choice, const StatusText& status) {
  LcdCollectRequest request;
  request.folder = LcdSourceFolder(choice.ncdcFolder, choice.year);
  request.year = choice.year;
  // A row shorter than five characters gives a shorter key, and an empty row an empty one; substr
  // from 0 does not throw.
  request.key = choice.stationRow.substr(0, 5);
  request.stationName = StationNameOfRow(choice.stationRow);
  request.deleteExtracted = choice.deleteFiles;
  request.status = status;
  // Declared outside the block below, because the result must outlive the hourglass.
  base::Result<LcdCollected, LcdFileErrorKind> collected = LcdCollected();
  {
    // The inner block ends the hourglass before any box opens.
    forms::WaitPointer wait;
    collected = CollectLcdStationFile(request, LcdArchiveExtractor());
  }
  if (collected) {
    for (const std::string& warning : collected->warnings) Show(warning, base::MsgIcon::Exclamation);
    return collected->path;
  }
  const LcdFileError& error = collected.error();
  // A year without data for the station is an ordinary answer and gets the information icon; other
  // failures get the warning icon.
  Show(error.message, error.kind == LcdFileErrorKind::NoData ? base::MsgIcon::Information
                                                             : base::MsgIcon::Exclamation);
  return std::nullopt;
}

void ConvertLcdToMetFile(const LcdConvertChoice& choice, const std::string& programFolder, const StatusText& status) {
  std::string file = base::Trim(choice.file);
  if (file.empty()) return Show("No file entered to convert.", base::MsgIcon::Exclamation);
  if (const base::PathKind kind = base::KindOfPath(file); kind == base::PathKind::Missing)
    return Show("No such file:" + msgBreak + file, base::MsgIcon::Exclamation);
  else if (kind != base::PathKind::File)
    return Show(base::PathKindMessage(kind, file), base::MsgIcon::Exclamation);
  BuildSettings settings;
  settings.model = choice.model;
  settings.fillEveryHour = choice.fillEveryHour;
  settings.latitude = base::ReadNumber(choice.latText);
  // The box counts east as positive and the settings take the opposite sign, so -84.5 in the box
  // becomes 84.5 here.
  settings.longitude = -base::ReadNumber(choice.lonText);
  settings.outputFolder = MetOutputFolder(programFolder);
  settings.status = status;
  base::Result<BuildOutcome, BuildErrorKind> built = BuildOutcome();
  {
    forms::WaitPointer wait;
    built = ConvertLcdFile(file, choice.staCode, settings);
  }
  // Cleared before the result is looked at, so that no progress text stays behind a failed
  // conversion. An empty callback would throw when called, hence the test.
  if (status) status("");
  if (!built) {
    return Show(BuildErrorText(built.error()), base::MsgIcon::Exclamation);
  }
  for (const std::string& warning : built->warnings) Show(warning, base::MsgIcon::Exclamation);
  RunProgram({textViewerPath, built->resultPath}, "nowait");
}

std::optional<std::vector<std::string>> ReadArchiveStationList(const std::string& archivePath,
                                                               std::string& stationFile) {
  // This path is a name for the caller to show. It is set before the archive is opened, so it
  // changes even when nothing is returned.
  stationFile = base::JoinPath(base::FolderOf(archivePath), "station.txt");
  // Read as it inflates: nothing is written into the archive's folder, which is the user's and may
  // hold a station.txt of its own.
  auto entry = zipfile::OpenZipEntry(archivePath, "station.txt");
  if (!entry) {
    Show(entry.error().kind == zipfile::ArchiveError::NoSuchEntry
             ? "The archive " + archivePath + " holds no station.txt."
             : entry.error().message,
         base::MsgIcon::Exclamation);
    return std::nullopt;
  }
  SourceLines lines;
  lines.Open(std::move(entry.value()));
  std::vector<std::string> rows;
  std::string_view line;
  while (lines.Next(line)) {
    // The line is only a view, so the row takes its own copy, in which the bars can be replaced.
    std::string& row = rows.emplace_back(line);
    std::replace(row.begin(), row.end(), '|', '\t');
  }
  // The loop ends alike at the end of the text and on a read error; this test tells them apart,
  // and a partly read list is dropped.
  if (lines.ReadFailed()) {
    Show(BuildErrorText(lines.Failure("in file " + archivePath + ": station.txt")), base::MsgIcon::Exclamation);
    return std::nullopt;
  }
  return rows;
}

}  // namespace wendlor
