// The region picker's cover: from the click on Select Region to the cover on the screen with its
// still picture of the whole virtual screen, grabs taken, beside one ffmpeg x11grab grab of the
// same area (its process start included, as a user starting it would wait for it).
// Run on a display as wide as two full-HD screens, for example
//   xvfb-run -a -s "-screen 0 3840x1080x24" build/run/bench/bench_region_picker_cover
//   PICKER_BENCH_RUNS  how many covers and grabs (default 20)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/screen/CoverWindow.h"
#include "platform/screen/Display.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-40s median %7.2f ms   worst %7.2f ms   (%zu runs)\n", what, ms[ms.size() / 2], ms.back(),
              ms.size());
}

}  // namespace

int main() {
  const char* runsText = std::getenv("PICKER_BENCH_RUNS");
  const int runs = runsText != nullptr && std::atoi(runsText) > 0 ? std::atoi(runsText) : 20;
  auto display = screen::Display::Open();
  if (!display) {
    std::fprintf(stderr, "no X display: %s\n", display.error().message.c_str());
    return 1;
  }
  const screen::Rect area = display.value()->VirtualScreen();
  const int width = area.right - area.left, height = area.bottom - area.top;
  std::printf("virtual screen %d x %d\n", width, height);

  std::vector<double> cover;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point click = Clock::now();
    auto shown = screen::CoverWindow::Open();  // returns once the cover is viewable and holds the grabs
    if (!shown) {
      std::fprintf(stderr, "the cover failed: %s\n", shown.error().message.c_str());
      return 1;
    }
    cover.push_back(Milliseconds(Clock::now() - click));
  }
  Report("cover shown after the click", cover);

  const char* name = std::getenv("DISPLAY");
  const std::string command = "ffmpeg -loglevel error -f x11grab -video_size " + std::to_string(width) + "x" +
                              std::to_string(height) + " -i " + (name != nullptr ? name : ":0") +
                              "+0,0 -frames:v 1 -f null - </dev/null";
  std::vector<double> grab;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "ffmpeg failed: %s\n", command.c_str());
      return 1;
    }
    grab.push_back(Milliseconds(Clock::now() - start));
  }
  Report("one ffmpeg x11grab grab, process included", grab);
  return 0;
}
