// The field-data sets of Autoprofile from 100 field-data files of 10,000 observations each, against
// a run of 10,000 daily outputs over a branch of 100 segments: every file one station surveyed on
// five days, 2,000 depths a day, so that the files give the table's 500 sets. Timed from the
// paths to the ordered table (reading, matching, ordering), and the matching and ordering alone of
// observations already read; beside them the same grouping of the same files with numpy
// (bench/field_data_sets_numpy.py, in a process of its own). Medians of five runs, wall seconds.
//
// usage: bench_field_data_sets [scratch folder]   (the files take about 30 MB there)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/Process.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/portfolio/FieldDataSets.h"

namespace {

using namespace vesk;

constexpr int kFiles = 100, kDays = 5, kDepths = 2000, kOutputs = 10000, kSegments = 100;

RunHeader DailyRun() {
  RunHeader run;
  run.branchCount = 1;
  run.segmentCount = kSegments + 2;
  run.branchUpstreamSegment[1] = 2;
  run.branchDownstreamSegment[1] = kSegments + 1;
  for (int g = 2; g <= kSegments + 2; ++g) run.segmentBoundaryDistance[static_cast<size_t>(g)] = 0.5f * static_cast<float>(g - 2);
  run.runTimes[kFirstDayColumn] = 1;
  run.runTimes[kEndDayColumn] = kOutputs;
  run.runTimes[kIntervalDaysColumn] = 1;
  return run;
}

// File f: the station in segment f + 2, surveyed on five days spread over the run, a little after
// the output time, from the surface down.
void WriteFiles(const std::string& folder, std::vector<std::string>& paths) {
  std::filesystem::create_directories(folder);
  for (int f = 0; f < kFiles; ++f) {
    const std::string path = folder + "/station" + std::to_string(f) + ".txt";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return;
    std::fprintf(out, "day km depth value\r\n");
    const double km = 0.5 * f + 0.25;
    for (int d = 0; d < kDays; ++d) {
      const double day = 1 + (f * 37 + d * 1999) % (kOutputs - 1) + 0.3;
      for (int z = 0; z < kDepths; ++z) std::fprintf(out, "%.1f %.2f %.1f %.3f\r\n", day, km, 0.5 * z, 8 - 0.001 * z);
    }
    std::fclose(out);
    paths.push_back(path);
  }
}

template <class F>
double Median(F&& f) {
  std::vector<double> times;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    f();
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[2];
}

// The program's way: each file read in turn into the one table of observations, its sets added.
int ReadAndGroup(const RunHeader& run, const std::vector<std::string>& paths, FieldObservations& observations) {
  FieldDataSetTable table;
  const auto matching = MatchingFor(run, 1);
  FieldDataSetBuilder builder(table, matching.value());
  for (size_t f = 0; f < paths.size(); ++f) {
    if (!ReadFieldObservations(paths[f], observations)) continue;
    if (!builder.AddFile(static_cast<int16_t>(f + 1), observations)) break;
  }
  SortFieldDataSets(table, kFileSegmentTime);
  return table.fieldDataSetCount;
}

int Group(const RunHeader& run, const std::vector<FieldObservations>& files) {
  FieldDataSetTable table;
  const auto matching = MatchingFor(run, 1);
  FieldDataSetBuilder builder(table, matching.value());
  for (size_t f = 0; f < files.size(); ++f) {
    if (!builder.AddFile(static_cast<int16_t>(f + 1), files[f])) break;
  }
  SortFieldDataSets(table, kFileSegmentTime);
  return table.fieldDataSetCount;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = (argc > 1 ? std::string(argv[1]) : std::filesystem::temp_directory_path().string()) +
                             "/bench_field_data_sets";
  std::vector<std::string> paths;
  WriteFiles(folder, paths);
  if (paths.size() != kFiles) {
    std::fprintf(stderr, "the field-data files could not be written in %s\n", folder.c_str());
    return 1;
  }
  const RunHeader run = DailyRun();
  int count = 0;
  const double whole = Median([&] {
    FieldObservations observations;
    count = ReadAndGroup(run, paths, observations);
  });
  std::vector<FieldObservations> files(paths.size());
  for (size_t f = 0; f < paths.size(); ++f) ReadFieldObservations(paths[f], files[f]);
  const double grouping = Median([&] { count = Group(run, files); });
  std::printf("field-data sets: %d from %d files of %d observations, %d outputs\n", count, kFiles, kDays * kDepths, kOutputs);
  std::printf("  read, match and order (ours)     %.3f s\n", whole);
  std::printf("  match and order alone (ours)     %.4f s\n", grouping);
  std::fflush(stdout);
  sys::StartOptions wait;
  wait.wait = sys::StartWait::Wait;
  const sys::StartResult numpy =
      sys::StartProgram({"/usr/bin/python3", FIELD_DATA_NUMPY_SCRIPT, folder, std::to_string(kFiles)}, wait);
  if (!numpy.started) std::fprintf(stderr, "python3 could not start: %s\n", numpy.errorText.c_str());
  else if (numpy.exitCode != 0) std::fprintf(stderr, "the numpy script failed (exit code %d)\n", numpy.exitCode);
  std::filesystem::remove_all(folder);
  return 0;
}
