// New Build of a 1000-segment, 150-layer reservoir as a user does it: the New Build window reads
// the Build File workbook and summarises it, then Build writes the whole input set (bathymetry,
// template copies, control file, vesk.npt, graph, shading and wind-sheltering files). Google
// Benchmark reports wall and processor time for load and build together.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "interface/ProgramSettings.h"
#include "interface/model.h"
#include "interface/newbuild/frmChkBuild.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/spreadsheet/WorkbookWriter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSegments = 1000, kLayers = 150;
constexpr int kNCol = kSegments + 2;

// One branch over columns 2..1001 with boundary layers above and below; widths vary by cell.
void WriteBuildFile(const std::string& path) {
  spreadsheet::WorkbookWriter book;
  book.RenameSheet("Sheet1", "BuildFile");
  const std::string s = "BuildFile";
  book.SetText(s, 1, 1, "benchmark reservoir");
  const double header[] = {1, kNCol, kLayers, 1, 1};
  for (int c = 1; c <= 5; ++c) book.SetNumber(s, 3, c, header[c - 1]);
  book.SetText(s, 3, 6, "SI");
  book.SetNumber(s, 3, 7, 1);
  book.SetNumber(s, 5, 1, 150);
  book.SetNumber(s, 5, 2, 0);
  book.SetNumber(s, 5, 3, 35.5);
  book.SetNumber(s, 5, 4, -120.25);
  for (int i = 1; i <= kNCol; ++i) {
    book.SetNumber(s, 7, i, 1.57);
    book.SetNumber(s, 9, i, 500);
    book.SetText(s, 11, i, "0");
    for (int k = 1; k <= kLayers; ++k) {
      const bool wet = i >= 2 && i <= kNCol - 1 && k >= 2 && k <= kLayers - 1;
      book.SetNumber(s, 12 + k, i, wet ? 300 - k + i % 7 + 0.25 : 0);
    }
  }
  for (int k = 1; k <= kLayers; ++k) book.SetNumber(s, 12 + k, kNCol + 1, 1);
  book.Save(path);
}

void LoadAndBuild(benchmark::State& state) {
  forms::EnsureApplication("tez");
  const fs::path root = fs::temp_directory_path() / ("bench_newbuild_" + std::to_string(::getpid()));
  fs::create_directories(root / "program");
  for (const char* name : {"Qin_br1.def", "Qin_br2.def", "Tin_br1.def", "Cin_br1.def", "Met.def"}) {
    fs::copy_file(fs::path(TEMPLATES_DIR) / name, root / "program" / name, fs::copy_options::overwrite_existing);
  }
  tez::Model model;
  model.settings.appFolder = (root / "program").string();
  model.settings.modelVersion = "v4.0";
  model.excel.excelVersion = "12.0";
  model.buildFilePath = (root / "bench.newbuild.xlsx").string();
  WriteBuildFile(model.buildFilePath);
  base::ScriptedPrompter prompter;  // a message would block a benchmark; none is expected
  for (auto _ : state) {
    tez::frmChkBuild window(model);
    window.Form_Load();
    window.cmdCreate->Press();
    if (!prompter.messages.empty() || !fs::exists(root / "wsc.npt")) {
      state.SkipWithError(("the build failed: " + (prompter.messages.empty() ? std::string("no wsc.npt")
                                                                             : prompter.messages[0].prompt))
                              .c_str());
      break;
    }
  }
  state.counters["workbook MB"] = static_cast<double>(fs::file_size(model.buildFilePath)) / 1e6;
  fs::remove_all(root);
}
BENCHMARK(LoadAndBuild)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
