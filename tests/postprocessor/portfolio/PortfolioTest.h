#pragma once
// The values around a portfolio file for its tests, with no program state: the portfolio in
// memory, a 1920 x 1080 pixel screen, the plot-window forms at their default places and fonts,
// the fonts start-up records, data and program folders of their own and scripted answers.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "postprocessor/portfolio/PortfolioLoader.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "tests/support/PlotFileWriter.h"

namespace vesk {

// Answers the loader's questions from a queue (an empty one cancels) and records them.
class ScriptedQuestions : public PortfolioQuestions {
 public:
  void Answer(std::optional<std::string> folder) { m_answers.push_back(std::move(folder)); }
  std::optional<std::string> AskForRunFolder(const std::string& prompt) override {
    prompts.push_back(prompt);
    if (m_answers.empty()) return std::nullopt;
    std::optional<std::string> answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  std::vector<std::string> prompts;

 private:
  std::deque<std::optional<std::string>> m_answers;
};

class PortfolioTest : public ::testing::Test {
 public:
  // A plot-file run of one branch over segments 2..9 (boundaries 0, 1, .., 7 km, end 8 km), one
  // constituent of code 1 and output days 1..10, in folder as name.w2p.
  static void WriteRun(const std::string& folder, const std::string& name) {
    testsupport::WritePlotFile(folder + "/" + name + ".w2p", testsupport::SimpleRun(10, 6, 10));
  }

  // The texts the portfolio window shows for a load: the repairs' notices, then the failure.
  static std::vector<std::string> Shown(const LoadedPortfolio& loaded) {
    std::vector<std::string> texts;
    for (const PortfolioNotice& notice : loaded.notices) texts.push_back(notice.message);
    if (loaded.failure) texts.push_back(loaded.failure->message);
    return texts;
  }

 protected:
  void SetUp() override { StartAgain(); }

  // The values as start-up leaves them.
  void StartAgain() {
    memory = Portfolio{};
    memory.units = "SI";
    SetScreen(1920 * 15, 1080 * 15);
    for (int w = 1; w <= kPlotWindows; ++w)
      windowForm[w].font = w <= 4 ? FormFont{"MS Sans Serif", 6.6f} : plotFormFont;
  }

  // The default placement of the six windows, in their settings and their forms.
  void SetScreen(int32_t width, int32_t height) {
    screen = {width, height};
    for (int w = 1; w <= kPlotWindows; ++w) {
      PlotWindowSettings& s = memory.window[w];
      const bool right = w % 2 == 0;
      s.windowLeft = right ? width / 2 : 0;
      s.windowWidth = width / 2;
      s.windowTop = w <= 2 ? 0 : w <= 4 ? height / 2 : 2 * height / 3;
      s.windowHeight = w <= 4 ? height / 2 : height / 3;
      windowForm[w].placement = {s.windowLeft, s.windowTop, s.windowWidth, s.windowHeight};
    }
  }

  base::Status<PortfolioWriteError> Write(const std::string& path) {
    return WritePortfolioFile(path, memory, windowForm, screen);
  }

  LoadedPortfolio Load(const std::string& path) {
    PortfolioLoadRequest request;
    request.path = path;
    request.start = memory;
    request.dataFolder = data.Path();
    request.programFolder = program.Path();
    request.screen = screen;
    request.plotFormFont = plotFormFont;
    request.mainFormFont = mainFormFont;
    return LoadPortfolio(request, questions);
  }

  Portfolio memory;
  base::Array1<PlotWindowForm> windowForm{kPlotWindows};
  ScreenTwips screen;
  const FormFont plotFormFont{"Small Fonts", 6};
  const FormFont mainFormFont{"MS Sans Serif", 8.25f};
  TempFolder data, program, work;
  ScriptedQuestions questions;
};

}  // namespace vesk
