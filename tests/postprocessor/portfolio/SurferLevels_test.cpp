/*
 * Checks the text lines that describe a colour scale for Surfer: which levels appear, how they are
 * written, and when none are.
 */
#include "postprocessor/portfolio/SurferLevels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesk {
namespace {

// The level text and the decimals, the first and last fields of each level line.
std::vector<std::string> Levels(float min, float max, float step) {
  // The colour is fixed because only the first and last fields are compared; the loop starts at 2
  // to pass the two header lines.
  const std::vector<std::string> lines = SurferLevelLines(min, max, step, [](float) { return LevelColour{1, 2, 3}; });
  std::vector<std::string> levels;
  for (size_t n = 2; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    levels.push_back(line.substr(0, line.find(' ')) + "|" + line.substr(line.rfind(' ') + 1));
  }
  return levels;
}

TEST(SurferLevelsTest, OneLinePerLegendStepWithItsColour) {
  const std::vector<std::string> lines = SurferLevelLines(10, 20, 2.5f, [](float level) {
    return LevelColour{static_cast<int>(level), 0, 255};
  });
  // Two header lines and the five levels 10, 12.5, 15, 17.5 and 20.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "LVL2");
  EXPECT_EQ(lines[1], "'");
  EXPECT_EQ(lines[3], "12.5 1 \"Black\" \"Solid\" 0 \"R12 G0 B255\" \"White\" \"Solid\" 3");
  EXPECT_EQ(Levels(10, 20, 2.5f), (std::vector<std::string>{"10|3", "12.5|3", "15|3", "17.5|3", "20|3"}));
}

TEST(SurferLevelsTest, LevelsAreSummedInSinglePrecision) {
  // Rounding builds up as 0.1 is added: the eighth sum shows as .8000001, and the tenth lands just
  // above 1, so the maximum itself gets no line.
  EXPECT_EQ(Levels(0, 1, 0.1f), (std::vector<std::string>{"0|1", ".1|1", ".2|1", ".3|1", ".4|1", ".5|1", ".6|1", ".7|1",
                                                          ".8000001|1", ".9000001|1"}));
}

TEST(SurferLevelsTest, DecimalsFollowTheStep) {
  struct Case {
    float step;
    const char* decimals;
  };
  // The count is not simply the step's own decimals: 2.5 gives 3, as 0.01 does.
  for (const Case c : {Case{2, "0"}, Case{0.1f, "1"}, Case{0.05f, "2"}, Case{0.01f, "3"}, Case{2.5f, "3"}}) {
    SCOPED_TRACE(c.step);
    const std::vector<std::string> levels = Levels(0, 10, c.step);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels[0].substr(levels[0].find('|') + 1), c.decimals);
  }
}

TEST(SurferLevelsTest, AStepThatCannotReachTheMaximumWritesNoLevel) {
  // Adding 1e-9 stops changing a float near 0.03, so a plain summing loop would never reach 10.
  for (float step : {0.0f, -1.0f, 1e-9f}) {
    SCOPED_TRACE(step);
    EXPECT_TRUE(Levels(0, 10, step).empty());
  }
  EXPECT_EQ(Levels(10, 0, -5), (std::vector<std::string>{"10|0", "5|0", "0|0"})) << "a falling scale";
}

}  // namespace
}  // namespace vesk
