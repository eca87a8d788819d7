// Comparing the 20 control files of a folder, each of a 5-waterbody model (the one-branch model
// of the control-file tests with every waterbody line given for waterbodies 1 to 5, and each file
// a different AG), from reading the files to the filled grid of the comparison window, offscreen.
// Prints the median of five runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "interface/modelfiles/ControlFileComparison.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/shell/frmCompare.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFiles = 20, kWaterbodies = 5, kRuns = 5;

std::vector<std::string> FiveWaterbodies(const std::vector<std::string>& model, int file) {
  std::vector<std::string> lines;
  for (const std::string& line : model) {
    if (line.starts_with("Wb 1")) {
      for (int wb = 1; wb <= kWaterbodies; ++wb) lines.push_back("Wb " + std::to_string(wb) + line.substr(4));
    } else if (line.starts_with("Alg 1        1.5")) {
      lines.push_back("Alg 1    " + std::string(7 - std::to_string(file).size(), ' ') + std::to_string(file) + line.substr(16));
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace

int main() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  forms::EnsureApplication("bench");
  char folderTemplate[] = "/tmp/bench-compare-XXXXXX";
  if (!mkdtemp(folderTemplate)) return 1;
  std::string folder = folderTemplate;
  auto model = base::ReadLines(COMPARE_MODEL);
  if (!model) return 1;
  for (int k = 1; k <= kFiles; ++k) {
    if (!base::WriteLines(folder + "/w2_con.run" + std::to_string(k) + ".npt", FiveWaterbodies(model.value(), k))) return 1;
  }
  tez::ProgramSettings settings;
  std::vector<double> seconds;
  int rows = 0;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    std::string listed = folder;
    int count = 0, capacity = 100, failed = 0;
    base::Array1<std::string> paths(100);
    tez::FindFilesWithExt(listed, "w2_con*.npt", count, paths, capacity, "files", failed);
    std::vector<tez::ComparedFile> files;
    for (int k = 1; k <= count; ++k) files.push_back({paths[k], base::ReadLines(paths[k]).value()});
    auto table = tez::CompareControlFiles(files);
    if (!table) return 1;
    tez::frmCompare window(settings);
    window.Fill(table.value());
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    rows = window.grdCompare->Rows() - 1;
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("comparing %d control files of %d waterbodies into the grid (%d rows): %.3f s median of %d\n", kFiles,
              kWaterbodies, rows, seconds[kRuns / 2], kRuns);
  std::filesystem::remove_all(folder);
  return 0;
}
