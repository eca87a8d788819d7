#pragma once
// Program state for portfolio tests: a 1920 x 1080 pixel screen, the fonts start-up records, the
// default placement of the six plot windows, and data and program folders of their own.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "platform/base/Prompt.h"
#include "postprocessor/state.h"
#include "tests/support/PlotFileWriter.h"

namespace vesk {

class PortfolioTest : public ::testing::Test {
 public:
  // A plot-file run of one branch over segments 2..9 (boundaries 0, 1, .., 7 km, end 8 km), one
  // constituent of code 1 and output days 1..10, in folder as name.w2p.
  static void WriteRun(const std::string& folder, const std::string& name) {
    testsupport::WritePlotFile(folder + "/" + name + ".w2p", testsupport::SimpleRun(10, 6, 10));
  }

 protected:
  void SetUp() override {
    ResetProgramState();
    programSettings.dataFolder = data.Path();
    programSettings.programFolder = program.Path();
    portfolio.portfolioUnits = "SI";
    SetScreen(1920 * 15, 1080 * 15);
    windowForms.plotFormFont = {"Small Fonts", 6};
    windowForms.mainFormFont = {"MS Sans Serif", 8.25f};
    for (int w = 1; w <= kPlotWindows; ++w)
      windowForms.plotWindowFont[w] = w <= 4 ? FormFont{"MS Sans Serif", 6.6f} : windowForms.plotFormFont;
  }

  void SetScreen(int32_t width, int32_t height) {
    windowForms.screenWidthTwips = width;
    windowForms.screenHeightTwips = height;
    for (int w = 1; w <= kPlotWindows; ++w) {
      PlotWindowSettings& s = portfolio.window[w];
      const bool right = w % 2 == 0;
      s.windowLeft = right ? width / 2 : 0;
      s.windowWidth = width / 2;
      s.windowTop = w <= 2 ? 0 : w <= 4 ? height / 2 : 2 * height / 3;
      s.windowHeight = w <= 4 ? height / 2 : height / 3;
    }
  }

  // The messages shown so far, each as prompt text.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const base::MessageRequest& m : prompter.messages) texts.push_back(m.prompt);
    return texts;
  }

  TempFolder data, program, work;
  base::ScriptedPrompter prompter;
};

}  // namespace vesk
