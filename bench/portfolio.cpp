// Loading a 60-item portfolio whose runs are large sparse plot files, and listing a run folder of
// 200 command-file and 200 plot-file runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "postprocessor/portfolio/PortfolioLoader.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "postprocessor/portfolio/RunList.h"
#include "tests/support/PlotFileWriter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 6;           // ten items per run
constexpr int64_t kLastOutput = 25000;  // puts the last time record past 4 GiB

// Owns a scratch folder for one benchmark call: made on construction, removed with its contents on
// destruction. The process id keeps simultaneous runs apart. It must outlive every use of paths
// built from it.
struct Folder {
  Folder(const std::string& name) : path(fs::temp_directory_path() / (name + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~Folder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

// A run of 200 segments by 50 layers whose output days 1..30 are written and whose last output
// time, day 25000, lies past 4 GiB; the records between are left unwritten (sparse).
testsupport::PlotFileLayout LargeRun() {
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(200, 50, 30);
  testsupport::OutputTimeLayout last;
  last.number = kLastOutput;
  // A float holds 25000 exactly, as it does every whole number up to 2^24, so the day and the
  // output number agree.
  last.time.day = last.time.julianDay = static_cast<float>(kLastOutput);
  layout.outputs.push_back(last);
  layout.endDay = static_cast<float>(kLastOutput);
  return layout;
}

// 15 twips to a pixel, which is 1440 twips per inch at 96 dots per inch: 28800 by 16200 for this
// screen.
constexpr vesk::ScreenTwips kScreen{1920 * 15, 1080 * 15};

// Declines each request for a run folder, so a load never waits for a user.
class NoAnswers : public vesk::PortfolioQuestions {
 public:
  std::optional<std::string> AskForRunFolder(const std::string&) override { return std::nullopt; }
};

// Writes the portfolio and returns the request that loads it.
vesk::PortfolioLoadRequest PreparePortfolio(const Folder& folder) {
  vesk::Portfolio portfolio;
  portfolio.units = "SI";
  base::Array1<vesk::PlotWindowForm> windowForm(vesk::kPlotWindows);
  for (int w = 1; w <= vesk::kPlotWindows; ++w)
    windowForm[w] = {{"MS Sans Serif", 6.6f}, {0, 0, kScreen.width / 2, kScreen.height / 2}};
  for (int r = 1; r <= kRuns; ++r)
    testsupport::WritePlotFile((folder.path / ("run" + std::to_string(r) + ".w2p")).string(), LargeRun());
  portfolio.itemCount = 60;
  for (int i = 1; i <= 60; ++i) {
    vesk::PortfolioItem& item = portfolio.item[i];
    // Deals the items over windows 2, 3 and 4, twenty to each: item 1 goes to window 2, item 3 to
    // window 4, item 4 back to window 2.
    item.itemWindow = static_cast<int16_t>(2 + (i - 1) % 3);
    item.itemFolder = folder.path.string() + "/";
    // Cycles through run1 to run6, so items 1 and 7 share run1. As 3 divides 6, each window sees
    // just two runs: window 2 gets run1 and run4.
    item.itemRunName = "run" + std::to_string(1 + (i - 1) % kRuns);
    item.itemModelType = vesk::kPlotFileRun;
    item.itemPlotType = vesk::kProfile;
    item.itemBranch = 1;
    item.itemConstituent = 1;
    item.itemPlotOptions[1] = (i % 150) * 1.0;
    // Stays within 1 to 30, the output days LargeRun writes: item 29 gives 30 and item 30 gives 1.
    item.itemPlotOptions[2] = 1 + i % 30;
    item.itemPlotOptions[3] = 1 + i % 150;  // the position of the segment at that distance
  }
  vesk::PortfolioLoadRequest request;
  request.path = (folder.path / "sixty.fol").string();
  request.start.units = "SI";
  request.dataFolder = folder.path.string();
  request.screen = kScreen;
  // A failed write is signalled by clearing the path; the caller has no separate status to test.
  if (!vesk::WritePortfolioFile(request.path, portfolio, windowForm, kScreen)) request.path.clear();
  return request;
}

void BM_LoadSixtyItemPortfolio(benchmark::State& state) {
  Folder folder("vesk_bench_portfolio_");
  const vesk::PortfolioLoadRequest request = PreparePortfolio(folder);
  // file_size reports the logical length, so a sparse run passes 4 GiB without taking that much
  // disk. This catches a change of grid or last output that would shrink the file below the size
  // meant to be measured.
  if (fs::file_size(folder.path / "run1.w2p") <= (4LL << 30)) state.SkipWithError("the runs are not large");
  NoAnswers answers;
  for (auto _ : state) {
    const vesk::LoadedPortfolio loaded = vesk::LoadPortfolio(request, answers);
    // Checked on every pass, so a load that gave up early cannot pass as a fast one.
    if (loaded.portfolio.itemCount != 60) state.SkipWithError("the portfolio did not load");
  }
}
BENCHMARK(BM_LoadSixtyItemPortfolio)->Unit(benchmark::kMillisecond);

void BM_ListRunFolder(benchmark::State& state) {
  Folder folder("vesk_bench_runs_");
  const std::string files = (folder.path / "files").string();
  fs::create_directories(files);
  // Each pass writes four small input files, a command file naming them by full path, and a plot
  // file: 800 inputs and 400 run files in all. The inputs sit in a subfolder, apart from the runs.
  for (int k = 1; k <= 200; ++k) {
    const std::string n = std::to_string(k);
    std::string lines;
    for (int line = 1; line <= 4; ++line) {
      const std::string file = files + "/run" + n + "_" + std::to_string(line) + ".npt";
      std::ofstream(file) << "x";
      lines += file + "\r\n";
    }
    // Binary mode keeps the \r\n line ends as built on every platform.
    std::ofstream(folder.path / ("cmdrun" + n + ".cmd"), std::ios::binary) << lines;
    std::ofstream(folder.path / ("plotrun" + n + ".w2p"), std::ios::binary) << "plot";
  }
  // Declared outside the loop, so each pass lists into the same object and its construction is not
  // timed.
  vesk::RunListing list;
  for (auto _ : state) {
    vesk::ListRunsInDirectory(folder.path.string(), folder.path.string(), list);
    if (list.runListCount != 200) state.SkipWithError("the folder did not list");
  }
}
BENCHMARK(BM_ListRunFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
