// One met year from a 40-year hourly station archive: the year's records are read from the archive
// as its entry inflates, converted and filled on every hour into a W2 file; timed in one run beside
// awk picking the same year's lines out of the unpacked text, and beside unzip -p piping the
// archive into that awk.
//   bench_metbuild                 makes the files in a scratch folder in memory, times the three
//                                  in turn (the median of kRuns each), removes the files
//   bench_metbuild make FOLDER     writes the archive and its unpacked text into FOLDER
//   bench_metbuild ours FOLDER     the build alone, for timing as a whole process beside
//                                  awk 'substr($0,14,4)=="1995"' FOLDER/722540.1973-2012.txt
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "metdata/builder/IshdBuilder.h"
#include "platform/base/ReadAheadSource.h"
#include "platform/system/Process.h"
#include "platform/zip/Archive.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFirstYear = 1973, kYears = 40;
constexpr int kRuns = 7;
const char* const kYear = "1995";
const char* const kHead =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB MW MW MW MW AW AW AW AW W TEMP DEWP    SLP   ALT    "
    "STP MAX MIN PCP01 PCP06 PCP24 PCPXX SD";

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Hourly records of today's converter layout, the weather varying from line to line.
void WriteStationFile(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << kHead << "\r\n";
  std::mt19937 random(11);
  std::uniform_int_distribution<int> temp(-10, 95), dir(0, 36), speed(0, 30), sky(0, 5), pcp(0, 40);
  const char* skies[] = {"CLR", "SCT", "BKN", "OVC", "OBS", "***"};
  char line[256];
  for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
    const int lengths[] = {31, year % 4 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= lengths[month - 1]; ++day)
        for (int hour = 0; hour < 24; ++hour) {
          int t = temp(random);
          std::snprintf(line, sizeof line,
                        "722540 13904 %04d%02d%02d%02d53 %03d %3d *** 722 %s * * *  9.0 ** ** ** ** ** ** ** ** * "
                        "%4d %4d 1015.2 30.01 1003.9 *** ***  %4.2f ***** ***** ***** **\r\n",
                        year, month, day, hour, dir(random) * 10, speed(random), skies[sky(random)], t, t - 5,
                        pcp(random) / 100.0);
          out << line;
        }
  }
}

// The archive, and the text it holds kept beside it for the peer; the number of lines.
long MakeFiles(const fs::path& folder) {
  fs::create_directories(folder);
  std::string text = (folder / "722540.1973-2012.txt").string();
  WriteStationFile(text);
  std::string archive = (folder / "722540.1973-2012.zip").string();
  sys::StartOptions wait;
  wait.wait = sys::StartWait::Wait;
  wait.workingFolder = folder.string();
  if (sys::StartProgram({"zip", "-q", "-j", archive, text}, wait).exitCode != 0) return -1;
  long lines = 0;
  std::ifstream in(text);
  for (std::string l; std::getline(in, l);) ++lines;
  return lines;
}

// Ours, as Create File builds it: the archive's text read as it inflates, the year converted and
// filled on every hour into FOLDER/temp.
base::Result<wendlor::BuildOutcome, wendlor::BuildErrorKind> BuildYear(const fs::path& folder) {
  fs::create_directories(folder / "temp");
  std::string output = (folder / "temp").string();
  wendlor::BuildSettings settings;
  settings.outputFolder = output;
  const std::string archive = (folder / "722540.1973-2012.zip").string();
  auto entry = zipfile::OpenZipEntry(archive, "722540.1973-2012.txt");
  if (!entry) return wendlor::BuildError{wendlor::BuildErrorKind::FileNotFound, entry.error().message, archive};
  wendlor::SourceLines lines;
  lines.Open(std::make_unique<base::ReadAheadSource>(std::move(entry.value())));
  auto headLine = wendlor::ReadIshdHeadLine(lines, archive);
  if (!headLine) return headLine.error();
  return wendlor::ConvertIshdFile(lines, headLine.value(), archive, kYear, -5, "bench",
                                  wendlor::IshdFileNames(output, "722540", kYear, -5), settings);
}

// The seconds one start of the command took; negative when it failed.
double TimeCommand(const std::vector<std::string>& command) {
  sys::StartOptions wait;
  wait.wait = sys::StartWait::Wait;
  Clock::time_point start = Clock::now();
  sys::StartResult result = sys::StartProgram(command, wait);
  double seconds = Seconds(Clock::now() - start);
  return result.exitCode == 0 ? seconds : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "make") return MakeFiles(argv[2]) > 0 ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "ours") {
    auto built = BuildYear(argv[2]);
    if (!built) std::fprintf(stderr, "bench_metbuild: %s\n", built.error().message.c_str());
    return built ? 0 : 1;
  }
  // In memory where the system has a folder for it: putting the met file in place waits until it
  // is on the disk, which on a loaded disk takes from milliseconds to half a second, a wait that
  // awk's unsynced output never has and that says nothing of the build.
  std::error_code noShm;
  const fs::path scratch = fs::is_directory("/dev/shm", noShm) ? fs::path("/dev/shm") : fs::temp_directory_path();
  fs::path work = scratch / ("metbuild_bench_" + std::to_string(::getpid()));
  long lines = MakeFiles(work);
  if (lines < 0) {
    std::fprintf(stderr, "bench_metbuild: zip failed\n");
    return 1;
  }
  const std::string text = (work / "722540.1973-2012.txt").string();
  const std::string archive = (work / "722540.1973-2012.zip").string();
  const std::string picked = (work / "awk.txt").string();
  // The peers write the same year's lines of the station's text.
  const std::string script = std::string("substr($0,14,4)==\"") + kYear + "\" {print > \"" + picked + "\"}";
  const std::vector<std::string> awk = {"awk", script, text};
  const std::vector<std::string> unzipAwk = {"sh", "-c", "unzip -p \"$1\" | awk '" + script + "'", "sh", archive};

  // In turn, so that a drift of the machine's speed touches the three alike.
  std::vector<double> ours, awkSeconds, unzipAwkSeconds;
  long read = 0;
  for (int run = 0; run < kRuns; ++run) {
    Clock::time_point start = Clock::now();
    auto built = BuildYear(work);
    ours.push_back(Seconds(Clock::now() - start));
    if (!built) {
      std::fprintf(stderr, "bench_metbuild: %s\n", built.error().message.c_str());
      return 1;
    }
    read = built->counts.read;
    awkSeconds.push_back(TimeCommand(awk));
    unzipAwkSeconds.push_back(TimeCommand(unzipAwk));
    if (awkSeconds.back() < 0 || unzipAwkSeconds.back() < 0) {
      std::fprintf(stderr, "bench_metbuild: a peer failed\n");
      return 1;
    }
  }
  long awkLines = 0;
  {
    std::ifstream in(picked);
    for (std::string l; std::getline(in, l);) ++awkLines;
  }
  const double oursMedian = Median(ours), awkMedian = Median(awkSeconds), unzipAwkMedian = Median(unzipAwkSeconds);
  std::printf("station file: %ld lines, %d years, %.1f MB of text, archive %.1f MB; median of %d runs each\n", lines,
              kYears, static_cast<double>(fs::file_size(text)) / 1e6,
              static_cast<double>(fs::file_size(archive)) / 1e6, kRuns);
  std::printf("ours (read from the archive + convert + fill, year %s, %ld lines):  %.3f s\n", kYear, read, oursMedian);
  std::printf("awk on the unpacked text (%ld lines):                        %.3f s  ours/awk %.2f\n", awkLines,
              awkMedian, oursMedian / awkMedian);
  std::printf("unzip -p | awk:                                                %.3f s  ours/(unzip -p | awk) %.2f\n",
              unzipAwkMedian, oursMedian / unzipAwkMedian);
  fs::remove_all(work);
  return 0;
}
