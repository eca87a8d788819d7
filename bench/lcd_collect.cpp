// One station's year gathered from twelve all-station monthly archives of about 100 MB of hourly
// lines each, timed once beside `unzip -p | grep -m` picking the same station's lines out of the
// same entries. The archives are made here first and removed at the end.
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "metdata/app/LcdRoad.h"
#include "metdata/builder/LcdStationFile.h"
#include "platform/system/Process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A 31-day month gives 1560 * 31 * 24 = 1,160,640 hourly lines of roughly 87 bytes each. Raising
// this also calls for a larger reserve in WriteMonthArchive, or the string reallocates while it
// grows.
constexpr int kStations = 1560;  // about 100 MB of hourly lines a month
constexpr int kStation = 780;    // the one collected lies in the middle of each file
// Keeps every station number at five digits, 10000 to 11559, so numeric order and text order
// agree; the collected station is 10780.
constexpr int kFirstWban = 10000;
// Not a leap year. DaysIn's fixed 28 for February and the 365 days behind stationLines both depend
// on that.
const char* const kYear = "2003";

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
std::string Wban(int station) { return std::to_string(kFirstWban + station); }

// The month must be 1 to 12; it indexes the table without a check.
int DaysIn(int month) {
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return lengths[month - 1];
}

// The month's archive in the older layout: the daily file and the hourly file, stations in order.
bool WriteMonthArchive(const fs::path& folder, int month, long& hourlyBytes) {
  char yyyymm[8];
  std::snprintf(yyyymm, sizeof yyyymm, "%s%02d", kYear, month);
  std::string daily = "Wban Number,YearMonthDay,Max Temp,Min Temp\r\n";
  std::string hourly = "Wban Number,YearMonthDay,Time,Station Type,Maintenance Indicator,Sky Conditions\r\n";
  hourly.reserve(110'000'000);
  char line[200];
  // Station is the outer loop, so each station's lines form one unbroken block. In a 31-day month
  // 780 * 744 = 580,320 lines come before the collected station's first.
  for (int s = 0; s < kStations; ++s) {
    std::string wban = Wban(s);
    for (int day = 1; day <= DaysIn(month); ++day) {
      std::snprintf(line, sizeof line, "%s,%s%02d,%d,%d\r\n", wban.c_str(), yyyymm, day, 50 + s % 30, 30 + day);
      daily += line;
      for (int hour = 0; hour < 24; ++hour) {
        std::snprintf(line, sizeof line,
                      "%s,%s%02d,%02d53,0,-,FEW015,10.00,-,%d,41,46,71,%d,%d,-,-,29.92,-,30.01,AA,0,30.00\r\n",
                      wban.c_str(), yyyymm, day, hour, 40 + (s + hour) % 50, (s + day) % 20, (hour * 10) % 360);
        hourly += line;
      }
    }
  }
  hourlyBytes += static_cast<long>(hourly.size());
  std::string path = (folder / (std::string(yyyymm) + ".zip")).string();
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) return false;
  // The final 0 leaves ownership with the strings. libzip reads the buffers only when the archive
  // is closed, so daily and hourly must stay alive and unchanged until zip_close returns.
  zip_source_t* d = zip_source_buffer(z, daily.data(), daily.size(), 0);
  zip_source_t* h = zip_source_buffer(z, hourly.data(), hourly.size(), 0);
  bool added = zip_file_add(z, (std::string(yyyymm) + "daily.txt").c_str(), d, 0) >= 0 &&
               zip_file_add(z, (std::string(yyyymm) + "hourly.txt").c_str(), h, 0) >= 0;
  // Compression and writing happen in zip_close, so a full disk shows up here and not in the adds.
  // It stands first in the condition so that it runs even when an add failed.
  return zip_close(z) == 0 && added;
}

// Counts newline characters, so a last line without one is not counted. A file that cannot be
// opened gives -1, which can never match the expected count in main.
long CountLines(const fs::path& path) {
  long n = 0;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return -1;
  for (int c; (c = std::fgetc(f)) != EOF;)
    if (c == '\n') ++n;
  std::fclose(f);
  return n;
}

}  // namespace

int main() {
  fs::path work = fs::current_path() / ("lcd_bench_" + std::to_string(::getpid()));
  fs::create_directories(work);
  long hourlyBytes = 0;
  for (int month = 1; month <= 12; ++month)
    if (!WriteMonthArchive(work, month, hourlyBytes)) {
      std::fprintf(stderr, "bench_lcd_collect: cannot write the archive of month %d\n", month);
      fs::remove_all(work);
      return 1;
    }
  const std::string key = Wban(kStation);
  // 24 * 365 = 8760, the count both results must reach exactly.
  const long stationLines = 24L * 365;

  // The peer first, so that both read the archives from the page cache.
  std::string pipeline =
      "for z in \"$@\"; do m=$(basename \"$z\" .zip);"
      " unzip -p \"$z\" \"${m}daily.txt\" | grep -q -m 1 \"^" + key + ",\" &&"
      " unzip -p \"$z\" \"${m}hourly.txt\" | grep -m " + std::to_string(24 * 31) + " \"^" + key + ",\";"
      " done > \"" + (work / "grep.txt").string() + "\"";
  // The second "sh" becomes $0 of the script, so the archives start at $1 and "$@" covers all
  // twelve. In the script, grep stops at 24 * 31 = 744 matches; February has only 672, so there
  // grep reads the entry to its end.
  std::vector<std::string> args = {"sh", "-c", pipeline, "sh"};
  // Added in month order, which keeps grep.txt in date order.
  for (int month = 1; month <= 12; ++month) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d.zip", kYear, month);
    args.push_back((work / name).string());
  }
  sys::StartOptions wait;
  wait.wait = sys::StartWait::Wait;
  // The peer's time includes starting the shell and its unzip and grep processes.
  Clock::time_point start = Clock::now();
  sys::StartResult peer = sys::StartProgram(args, wait);
  double peerSeconds = Seconds(Clock::now() - start);

  wendlor::LcdCollectRequest request;
  request.folder = work.string();
  request.year = kYear;
  request.key = key;
  request.stationName = "BENCH STATION";
  start = Clock::now();
  auto collected = wendlor::CollectLcdStationFile(request, wendlor::LcdArchiveExtractor());
  double ours = Seconds(Clock::now() - start);

  int result = 0;
  if (!collected) {
    std::fprintf(stderr, "bench_lcd_collect: %s\n", collected.error().message.c_str());
    result = 1;
  } else {
    // Takes 24 lines off the collected file before comparing, so it must hold 8784 newlines to
    // pass.
    long ourLines = CountLines(collected->path) - 24, peerLines = CountLines(work / "grep.txt");
    // hourlyBytes sums all twelve months, so dividing by 12e6 gives the average megabytes of one
    // archive.
    std::printf("twelve monthly archives, %.0f MB of hourly lines each, %d stations\n",
                static_cast<double>(hourlyBytes) / 12e6, kStations);
    std::printf("ours (unpack, check the daily file, read the station's block): %.3f s, %ld lines\n", ours,
                ourLines);
    std::printf("unzip -p | grep -m (the same entries, exit %d):                 %.3f s, %ld lines\n",
                peer.exitCode, peerSeconds, peerLines);
    // The line counts decide the result; the peer's exit code is only printed.
    if (ourLines != stationLines || peerLines != stationLines) result = 1;
  }
  fs::remove_all(work);
  return result;
}
