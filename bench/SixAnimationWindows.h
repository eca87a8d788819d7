#pragma once
// The session both six-window benchmarks open: a run of 200 x 100 cells, a portfolio of six
// Animation windows of it tiled 3 x 2, and the settings file that opens the portfolio.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "postprocessor/state.h"
#include "tests/support/RepeatedRun.h"
#include "tests/support/ScratchFolder.h"

namespace sixwindows {

constexpr int kSegments = 202, kLayers = 102;  // 200 x 100 cells inside the boundary ones
constexpr int kOutputs = 400;
constexpr int kWindowWidth = 640, kWindowHeight = 540;
constexpr int kTwipsPerPixel = 15;

// A folder of its own under the temporary folder, made afresh for this run and removed when it
// ends, so that two runs at once never share one; returns the program folder.
inline std::string MakeSession() {
  using namespace vesk;
  static const testsupport::ScratchFolder folder;
  const std::string& root = folder.Path();
  const std::string program = root + "/program", home = root + "/home";
  std::filesystem::create_directories(program);
  std::filesystem::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  testsupport::WriteSectionRun(program + "/lake.w2p", kSegments, kLayers, kOutputs, 1);
  Portfolio p;
  base::Array1<PlotWindowForm> forms(kPlotWindows);
  for (int w = 1; w <= kPlotWindows; ++w) {
    PortfolioItem& item = p.item[w];
    item.itemWindow = static_cast<int16_t>(w);
    item.itemFolder = program + "/";
    item.itemRunName = "lake";
    item.itemModelType = kPlotFileRun;
    item.itemPlotType = kAnimation;
    item.itemBranch = 1;
    item.itemConstituent = 1;
    item.itemConstituentPosition = 1;
    item.itemPlotOptions[1] = 1;
    p.window[w].windowType = kAnimation;
    forms[w] = {{"MS Sans Serif", 6.6f}, {0, 0, 9600, 8100}};
  }
  p.itemCount = kPlotWindows;
  p.units = "SI";
  if (!WritePortfolioFile(program + "/six.fol", p, forms, {1920 * kTwipsPerPixel, 1080 * kTwipsPerPixel})) std::abort();
  if (!base::WriteLines(program + "/vesk.ini", {program + "/six.fol", "SI", "NOSURFER", "-----"})) std::abort();
  return program;
}

// The program's state fresh and its folder the session's, before the program's forms are made.
inline void OpenSession() {
  using namespace vesk;
  forms::EnsureApplication();
  ResetProgramState();
  programSettings.programFolder = MakeSession();
}

// Loads the session's portfolio, tiles the six windows over 1920 x 1080 and plots them; false when
// the portfolio did not load.
inline bool PlotSession(vesk::ProgramForms& forms) {
  using namespace vesk;
  if (!forms.frmadd.Form_Load() || portfolio.itemCount != kPlotWindows) return false;
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    s.windowLeft = ((w - 1) % 3) * kWindowWidth * kTwipsPerPixel;
    s.windowTop = ((w - 1) / 3) * kWindowHeight * kTwipsPerPixel;
    s.windowWidth = kWindowWidth * kTwipsPerPixel;
    s.windowHeight = kWindowHeight * kTwipsPerPixel;
  }
  forms.frmadd.cmdgoplot_Click();
  return true;
}

// Whether the frames are near the run's end, where a step would end the run instead.
inline bool NearTheEnd() { return vesk::sharedDrawData.sections.windows.windowRecord[1] >= kOutputs - 5; }

// Back to the start of the run.
inline void Rewind() {
  using namespace vesk;
  for (int w = 1; w <= kPlotWindows; ++w) {
    sharedDrawData.sections.windows.windowRecord[w] = 1;
    // A shown day later than the next one reads as a step back, which ends the run.
    sharedDrawData.sections.windows.windowRecordDay[w] = 0;
  }
  startup.animationRunning = 1;
}

}  // namespace sixwindows
