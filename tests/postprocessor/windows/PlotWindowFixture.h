#pragma once
// A vesk32 session on the bundled sample portfolio (an Animation in window 1, a Profile in 2, a
// Time Series in 3 and a Time-Depth plot in 4, all of the run `lake`), and waiting for timers.
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/forms/Application.h"
#include "postprocessor/state.h"
#include "tests/support/Await.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {

class PlotWindowTest : public AppTest {
 protected:
  // Starts the program on a copy of the sample; false when it did not load as shipped.
  bool StartOnSample() {
    const std::string samples = programFolder + "/samples";
    std::filesystem::create_directories(samples);
    for (const char* name : {"sample.fol", "lake.w2p"})
      std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/samples/" + name, samples + "/" + name);
    WriteText(programFolder + "/vesk.ini", {samples + "/sample.fol", "SI", "NOSURFER", "-----"});
    return Start() && vesk::portfolio.itemCount == 7;
  }

  vesk::window1& Plot(int w) { return forms->PlotWindow(w); }

  // Lets events run until done() holds or timeoutMs pass; true when it holds.
  static bool WaitFor(const std::function<bool()>& done, int timeoutMs = int(testsupport::kAwaitDeadline.count())) {
    return testsupport::Await(done, forms::Application::DoEvents, std::chrono::milliseconds(timeoutMs));
  }

  // Lets events run for ms milliseconds.
  static void LetEventsRun(int ms) {
    WaitFor([] { return false; }, ms);
  }
};

}  // namespace vesktest
