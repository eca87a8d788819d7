#include "metdata/app/LcdRoad.h"

#include <unistd.h>

#include <optional>

#include "metdata/app/Launcher.h"
#include "metdata/app/MetFileBuild.h"
#include "metdata/builder/LcdConverter.h"
#include "metdata/builder/LcdStationFile.h"
#include "metdata/finder/FinderText.h"
#include "metdata/finder/Helpers.h"
#include "platform/base/Numbers.h"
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
  return name.substr(0, name.find('\t'));
}

}  // namespace

LcdExtractor LcdArchiveExtractor() {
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
  request.key = choice.stationRow.substr(0, 5);
  request.stationName = StationNameOfRow(choice.stationRow);
  request.deleteExtracted = choice.deleteFiles;
  request.status = status;
  base::Result<LcdCollected, LcdFileErrorKind> collected = LcdCollected();
  {
    forms::WaitPointer wait;
    collected = CollectLcdStationFile(request, LcdArchiveExtractor());
  }
  if (collected) {
    for (const std::string& warning : collected->warnings) Show(warning, base::MsgIcon::Exclamation);
    return collected->path;
  }
  const LcdFileError& error = collected.error();
  Show(error.message, error.kind == LcdFileErrorKind::NoData ? base::MsgIcon::Information
                                                             : base::MsgIcon::Exclamation);
  return std::nullopt;
}

void ConvertLcdToMetFile(const LcdConvertChoice& choice, const std::string& programFolder, const StatusText& status) {
  std::string file = base::Trim(choice.file);
  if (file.empty()) return Show("No file entered to convert.", base::MsgIcon::Exclamation);
  if (!base::FileExists(file)) return Show("No such file:" + msgBreak + file, base::MsgIcon::Exclamation);
  BuildSettings settings;
  settings.model = choice.model;
  settings.fillEveryHour = choice.fillEveryHour;
  settings.latitude = base::ReadNumber(choice.latText);
  settings.longitude = -base::ReadNumber(choice.lonText);
  settings.outputFolder = MetOutputFolder(programFolder);
  settings.status = status;
  base::Result<BuildOutcome, BuildErrorKind> built = BuildOutcome();
  {
    forms::WaitPointer wait;
    built = ConvertLcdFile(file, choice.staCode, settings);
  }
  if (status) status("");
  if (!built) {
    return Show(BuildErrorText(built.error()), base::MsgIcon::Exclamation);
  }
  for (const std::string& warning : built->warnings) Show(warning, base::MsgIcon::Exclamation);
  RunProgram({textViewerPath, built->resultPath}, "nowait");
}

std::optional<std::vector<std::string>> ReadArchiveStationList(const std::string& archivePath,
                                                               std::string& stationFile) {
  std::string folder = base::FolderOf(archivePath);
  auto written = zipfile::ExtractZip(archivePath, folder, "station.txt");
  if (!written) {
    Show(written.error().message, base::MsgIcon::Exclamation);
    return std::nullopt;
  }
  stationFile = base::JoinPath(folder, "station.txt");
  if (written.value().empty()) {
    Show("The archive " + archivePath + " holds no station.txt.", base::MsgIcon::Exclamation);
    return std::nullopt;
  }
  auto lines = base::ReadLines(stationFile);
  // What was extracted for the list goes again: the archive's folder is the user's.
  for (const std::string& path : written.value()) ::unlink(path.c_str());
  if (!lines) {
    Show(lines.error().message, base::MsgIcon::Exclamation);
    return std::nullopt;
  }
  std::vector<std::string> rows = lines.value();
  for (std::string& row : rows)
    for (char& c : row)
      if (c == '|') c = '\t';
  return rows;
}

}  // namespace wendlor
