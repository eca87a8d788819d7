// Start-up of vesk32 to its first painted portfolio window, on the bundled sample portfolio with a
// fresh data folder each time (so the defaults are seeded and the settings file read).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/state.h"

namespace {

namespace fs = std::filesystem;

// A program folder like a build's: the default settings file naming the sample portfolio, and the
// sample's run below it.
std::string MakeProgramFolder(const fs::path& root) {
  const fs::path program = root / "program";
  fs::create_directories(program / "samples");
  fs::copy_file(fs::path(SAMPLES_DIR) / "lake.w2p", program / "samples" / "lake.w2p", fs::copy_options::overwrite_existing);
  std::ofstream(program / "vesk.ini") << SAMPLES_DIR "/sample.fol\r\nSI\r\nNOSURFER\r\n-----\r\n";
  return program.string();
}

void StartupToFirstPaint(benchmark::State& state) {
  forms::EnsureApplication("vesk32");
  const fs::path root = fs::temp_directory_path() / ("bench_startup_" + std::to_string(::getpid()));
  const std::string program = MakeProgramFolder(root);
  const fs::path cwd = fs::current_path();
  base::ScriptedPrompter prompter;  // a message would block a benchmark; none is expected
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path home = root / ("home" + std::to_string(++run));
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    vesk::ResetProgramState();
    vesk::programSettings.programFolder = program;
    state.ResumeTiming();

    vesk::ProgramForms forms;
    if (!forms.frmadd.Form_Load()) state.SkipWithError("start-up ended the program");
    forms.frmadd.Show();
    forms.frmadd.Refresh();
    benchmark::DoNotOptimize(forms.frmadd.tlstitems.ListCount());

    state.PauseTiming();
    if (vesk::portfolio.itemCount != 3 || !prompter.messages.empty()) state.SkipWithError("sample not opened cleanly");
    state.ResumeTiming();
  }
  fs::current_path(cwd);
  fs::remove_all(root);
}
BENCHMARK(StartupToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
