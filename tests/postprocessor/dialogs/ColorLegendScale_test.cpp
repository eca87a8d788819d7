/*
 * Runs CheckColorLegendSteps over a table of top, bottom and step values and compares the exact
 * message, where an empty one means that the scale is accepted.
 */
#include "postprocessor/dialogs/ColorLegendScale.h"

#include <gtest/gtest.h>

namespace vesk::dialogs {
namespace {

TEST(ColorLegendScaleTest, TheSignOfTheStepFollowsTheLegendsDirection) {
  // A span of 10 with a step of 0.1 would need 100 steps and is refused, while a span of 100 with
  // a step of 2 needs 50 and passes.
  const struct {
    double top, bottom, step;
    const char* problem;
  } cases[] = {
      {30, 0, -5, ""},
      {0, 30, 5, ""},
      {30, 0, 5, "When top number is greater than bottom number step must be < 0."},
      {0, 30, -5, "When top number is less than bottom number step must be > 0."},
      {10, 10, 1, "Top number cannot be equal to bottom number."},
      {10, 10, -1, "Top number cannot be equal to bottom number."},
      {0, 10, 0, "Scale step cannot be 0"},
      {0, 10, 0.1, "Scale step is too small."},
      {10, 0, -0.1, "Scale step is too small."},
      {0, 100, 2, ""},
      {100, 0, -2, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckColorLegendSteps({c.top, c.bottom, c.step}), c.problem) << c.top << " " << c.bottom << " " << c.step;
  }
}

}  // namespace
}  // namespace vesk::dialogs
