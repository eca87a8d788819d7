#include "metdata/app/MetFileBuild.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "metdata/app/Launcher.h"
#include "metdata/app/MessageBoxes.h"
#include "metdata/builder/IshdBuilder.h"
#include "metdata/builder/IswoBuilder.h"
#include "metdata/finder/FinderText.h"
#include "metdata/finder/Helpers.h"
#include "platform/base/FileDescriptor.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/PathKind.h"
#include "platform/base/Prompt.h"
#include "platform/base/ReadAheadSource.h"
#include "platform/forms/MousePointer.h"
#include "platform/zip/Archive.h"

namespace wendlor {

namespace {

const char* const kNoYearSelected = "No year selected.";

void ShowOk(const std::string& text, base::MsgIcon icon = base::MsgIcon::None) {
  base::MsgBox(text, base::MsgButtons::OK, icon);
}

// One build from the click to the opening of its result: the hourglass, the status label and the
// temporary copies, which go however the build ends.
class BuildRun {
 public:
  BuildRun(const MetFileChoice& choice, const std::string& programFolder, const MetFileHooks& hooks)
      : m_hooks(hooks), m_wait(std::in_place) {
    settings.model = choice.model;
    settings.fillEveryHour = choice.fillEveryHour;
    settings.latitude = base::ReadNumber(choice.latText);
    settings.longitude = -base::ReadNumber(choice.lonText);
    settings.outputFolder = MetOutputFolder(programFolder);
    settings.status = [this](const std::string& text) { Status(text); };
  }
  ~BuildRun() {
    for (const std::string& path : m_temporary) ::unlink(path.c_str());
    End();
  }
  BuildRun(const BuildRun&) = delete;
  BuildRun& operator=(const BuildRun&) = delete;

  void Status(const std::string& text) const {
    if (m_hooks.status) m_hooks.status(text);
  }
  void Temporary(const std::string& path) { m_temporary.push_back(path); }

  // Copies source into the output folder as target; the box text when it cannot, naming the file
  // at fault (a folder, FIFO or device for what it is).
  std::optional<std::string> CopyIn(const std::string& source, const std::string& target) {
    const std::string accessError = "Error 75" + msgBreak + ErrorDescription(BuildErrorKind::PathAccess) + ": ";
    if (auto readable = base::OpenForReading(source); !readable) return accessError + readable.error().message;
    std::error_code error;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      // What stands in the copy's way, a folder say, when that is the reason.
      const base::PathKind kind = base::KindOfPath(target);
      return accessError + (kind == base::PathKind::File || kind == base::PathKind::Missing
                                ? error.message() + ": " + target
                                : base::PathKindMessage(kind, target));
    }
    Temporary(target);
    return std::nullopt;
  }

  // Clears the status and the hourglass, then shows the build's message.
  void Fail(const std::string& text) {
    End();
    ShowOk(text);
  }

  // The warnings met on the way, the skipped-records report, then the result in the text viewer.
  void Finish(const BuildOutcome& outcome) {
    End();
    for (const std::string& warning : outcome.warnings) ShowWarning(warning);
    ShowOk(SkippedRecordsReport(outcome.counts, settings.model), base::MsgIcon::Information);
    RunProgram({textViewerPath, outcome.resultPath}, "nowait");
  }

  BuildSettings settings;

 private:
  void End() {
    Status("");
    m_wait.reset();
  }
  const MetFileHooks& m_hooks;
  std::optional<forms::WaitPointer> m_wait;
  std::vector<std::string> m_temporary;
};

}  // namespace

std::string MetOutputFolder(const std::string& programFolder) {
  std::string folder = base::JoinPath(programFolder, "temp");
  // A fresh program folder has none; a folder that cannot be made shows up at the first copy.
  std::error_code ignored;
  std::filesystem::create_directory(folder, ignored);
  return folder;
}

void CreateMetFile(const MetFileChoice& choice, const std::string& programFolder, const MetFileHooks& hooks) {
  switch (choice.list) {
    case SelectedList::Ncdc:
      if (choice.yearText.empty()) ShowWarning(kNoYearSelected);
      else if (hooks.lcdRoad) hooks.lcdRoad(choice.yearText);
      return;
    case SelectedList::Ishd:
      if (choice.yearText.empty()) ShowWarning(kNoYearSelected);
      else BuildIshdMetFile(choice.yearText, choice, programFolder, hooks);
      return;
    case SelectedList::Iswo:
    case SelectedList::None: break;
  }
  BuildIswoMetFile(choice, programFolder, hooks);
}

void BuildIswoMetFile(const MetFileChoice& choice, const std::string& programFolder, const MetFileHooks& hooks) {
  if (choice.yearCount == 0) {
    ShowWarning("No available years listed!" + msgBreak + "Make sure you:\r1.  Select a station in one of the 3 "
                "lists.\r2.  Select a year in the year list." + msgBreak + "before you Press Create File.");
    return;
  }
  if (choice.yearText.empty()) {
    ShowWarning(kNoYearSelected);
    return;
  }
  BuildRun run(choice, programFolder, hooks);
  const std::string& folder = run.settings.outputFolder;
  std::string pathIn, pathOut;
  auto notFound = [&] {
    run.Fail("Error 53" + msgBreak + ErrorDescription(BuildErrorKind::FileNotFound) + msgBreak +
             "pathselect=" + choice.stationDataPath + msgBreak + "pathin=" + pathIn + msgBreak + "pathou=" + pathOut);
  };
  run.Status("Preparing .gz file...");
  pathIn = base::ResolvePath(base::JoinPath(base::ToNativePath(choice.stationDataPath),
                                            LastChars(choice.staCode, 6) + LastChars(choice.yr, 2) + ".gz"));
  // What stands at the path is told by the copy: a folder that may not be searched, say.
  if (base::KindOfPath(pathIn) == base::PathKind::Missing) return notFound();
  const std::string source = pathIn;  // what the build's messages name
  std::string copy = base::JoinPath(folder, BaseNameUpper(pathIn) + ".gz");
  if (auto why = run.CopyIn(pathIn, copy)) return run.Fail(*why);
  pathIn = copy;

  ShowOk("unzipping file... using string:" + msgBreak + "\"" + copy + "\"");
  std::string unpacked = base::JoinPath(folder, BaseNameUpper(copy));
  run.Temporary(unpacked);
  if (auto unzipped = zipfile::GunzipFile(copy, unpacked, source); !unzipped) return run.Fail(unzipped.error().message);
  ShowOk("done unzipping file...");
  pathIn = unpacked;

  MetFileNames names = IswoFileNames(folder, choice.staCode, choice.yr);
  pathOut = FillsEveryHour(run.settings) ? names.intermediate : names.direct;
  auto built = ConvertIswoFile(unpacked, source, IswoTitle(choice.stationRow, unpacked), names, run.settings);
  if (!built) {
    if (built.error().kind == BuildErrorKind::FileNotFound) return notFound();
    return run.Fail(BuildErrorText(built.error()));
  }
  run.Finish(built.value());
}

void BuildIshdMetFile(const std::string& year, const MetFileChoice& choice, const std::string& programFolder,
                      const MetFileHooks& hooks) {
  BuildRun run(choice, programFolder, hooks);
  const std::string& folder = run.settings.outputFolder;
  run.Status("Unzipping .zip file...");
  std::string archive = base::ResolvePath(base::ToNativePath(choice.stationDataPath));
  // The text is read from the user's archive as it inflates: a text of 40 years is neither copied
  // nor unpacked into the output folder, and nothing of it is left there however the build ends.
  const std::string entry = BaseNameUpper(archive) + ".txt";
  auto opened = zipfile::OpenZipEntry(archive, entry);
  if (!opened) {
    if (opened.error().kind == zipfile::ArchiveError::NotFound)
      return run.Fail(BuildErrorText(MakeBuildError(BuildErrorKind::FileNotFound, archive)));
    return run.Fail(opened.error().message);
  }
  SourceLines text;
  // Inflated on a thread of its own while the lines before are converted.
  text.Open(std::make_unique<base::ReadAheadSource>(std::move(opened.value())));
  const std::string source = archive + ": " + entry;  // what the build's messages name
  run.Status("Opening unzipped .txt file...");
  auto headLine = ReadIshdHeadLine(text, source);
  if (!headLine) return run.Fail(BuildErrorText(headLine.error()));

  ZoneShift shift = ReadZoneAdjustment(choice.zoneAdjustment);
  if (!shift.none &&
      base::MsgBox(ZoneShiftQuestion(shift), base::MsgButtons::YesNo, base::MsgIcon::Question) == base::MsgResult::No)
    return;
  std::string title = IshdTitle(choice.stationRow, year, shift.hours);

  MetFileNames names = IshdFileNames(folder, choice.staCode, choice.yr, shift.hours);
  run.Status("Opening output =" + (FillsEveryHour(run.settings) ? names.intermediate : names.direct));
  ShowOk(HeadLineMessage(headLine.value()));
  auto built = ConvertIshdFile(text, headLine.value(), source, year, shift.hours, title, names, run.settings);
  if (!built) return run.Fail(BuildErrorText(built.error()));
  run.Finish(built.value());
}

}  // namespace wendlor
