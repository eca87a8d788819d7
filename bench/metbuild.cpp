// One met year from a 40-year hourly station archive: the archive is unpacked, the year's records
// are read, converted and filled on every hour into a W2 file; timed once beside awk picking the
// same year's lines out of the same unpacked file.
//   bench_metbuild                 makes the files in a scratch folder, times both once, removes them
//   bench_metbuild make FOLDER     writes the archive and its unpacked text into FOLDER
//   bench_metbuild ours FOLDER     the build alone, for timing as a whole process beside
//                                  awk 'substr($0,14,4)=="1995"' FOLDER/722540.1973-2012.txt
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "metdata/builder/IshdBuilder.h"
#include "platform/system/Process.h"
#include "platform/zip/Archive.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFirstYear = 1973, kYears = 40;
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

// Ours: unpack into FOLDER/temp, read the year, convert, fill on every hour. The seconds the
// unpacking took go to unzipSeconds.
base::Result<wendlor::BuildOutcome, wendlor::BuildErrorKind> BuildYear(const fs::path& folder, double& unzipSeconds) {
  fs::create_directories(folder / "temp");
  std::string output = (folder / "temp").string();
  wendlor::BuildSettings settings;
  settings.outputFolder = output;
  Clock::time_point start = Clock::now();
  auto unpacked = zipfile::ExtractZip((folder / "722540.1973-2012.zip").string(), output, "*.*");
  if (!unpacked) return wendlor::BuildError{wendlor::BuildErrorKind::FileNotFound, unpacked.error().message, ""};
  std::string unpackedText = unpacked.value().front();
  unzipSeconds = Seconds(Clock::now() - start);
  auto built = wendlor::ConvertIshdFile(unpackedText, unpackedText, kYear, -5, "bench",
                                        wendlor::IshdFileNames(output, "722540", kYear, -5), settings);
  fs::remove(unpackedText);
  return built;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "make") return MakeFiles(argv[2]) > 0 ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "ours") {
    double unzipSeconds = 0;
    auto built = BuildYear(argv[2], unzipSeconds);
    if (!built) std::fprintf(stderr, "bench_metbuild: %s\n", built.error().message.c_str());
    return built ? 0 : 1;
  }
  fs::path work = fs::temp_directory_path() / ("metbuild_bench_" + std::to_string(::getpid()));
  long lines = MakeFiles(work);
  if (lines < 0) {
    std::fprintf(stderr, "bench_metbuild: zip failed\n");
    return 1;
  }
  std::string text = (work / "722540.1973-2012.txt").string();
  std::string archive = (work / "722540.1973-2012.zip").string();

  Clock::time_point start = Clock::now();
  double unzipSeconds = 0;
  auto built = BuildYear(work, unzipSeconds);
  double ours = Seconds(Clock::now() - start);
  if (!built) {
    std::fprintf(stderr, "bench_metbuild: %s\n", built.error().message.c_str());
    return 1;
  }

  // The peer: awk writing the same year's lines of the unpacked file.
  sys::StartOptions awkWait;
  awkWait.wait = sys::StartWait::Wait;
  std::string script = std::string("substr($0,14,4)==\"") + kYear + "\" {print > \"" + (work / "awk.txt").string() + "\"}";
  start = Clock::now();
  sys::StartResult awk = sys::StartProgram({"awk", script, text}, awkWait);
  double peer = Seconds(Clock::now() - start);
  if (awk.exitCode != 0) {
    std::fprintf(stderr, "bench_metbuild: awk failed\n");
    return 1;
  }
  long awkLines = 0;
  {
    std::ifstream in(work / "awk.txt");
    for (std::string l; std::getline(in, l);) ++awkLines;
  }
  std::printf("station file: %ld lines, %d years, archive %.1f MB\n", lines, kYears,
              static_cast<double>(fs::file_size(archive)) / 1e6);
  std::printf("ours (unzip + read + convert + fill, year %s, %ld lines read): %.3f s\n", kYear, built->counts.read,
              ours);
  std::printf("  of which unzipping: %.3f s\n", unzipSeconds);
  std::printf("awk (the same year's %ld lines from the unpacked file):      %.3f s\n", awkLines, peer);
  fs::remove_all(work);
  return ours < 1.0 ? 0 : 1;
}
