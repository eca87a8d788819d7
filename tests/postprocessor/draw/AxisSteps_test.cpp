/*
 * Checks how an axis range becomes a step with rounded limits, and how labels are written for a
 * step. NiceAxisScale changes the limits it is given, and FormatAxisLabel derives the number of
 * decimals from the step alone.
 */
#include "postprocessor/draw/AxisSteps.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

struct ScaleCase {
  float min, max;
  int wanted;
  float step, axisMin, axisMax;
};

TEST(NiceAxisScaleTest, TakesTheStepFromTheTableAndSnapsTheRange) {
  // For 0 to 2100 a step of 200 would need 10.5 intervals, more than the ten wanted, so 250 is
  // taken and the top rises to 2250. The step is chosen from the range as given: 0.5 to 10.5 fits
  // ten steps of 1, yet rounding outward leaves eleven.
  const ScaleCase cases[] = {
      {3, 47, 10, 5, 0, 50},        {0, 50, 10, 5, 0, 50},       {25, 75, 10, 5, 25, 75},
      {-3.2f, 27.5f, 10, 5, -5, 30}, {0, 12, 10, 2, 0, 12},       {0, 230, 10, 25, 0, 250},
      {0.5f, 10.5f, 10, 1, 0, 11},  {0, 0.9f, 10, 0.1f, 0, 0.9f}, {0, 1800, 10, 200, 0, 1800}, {0, 2100, 10, 250, 0, 2250},
      {0, 4, 5, 1, 0, 4},
  };
  for (const ScaleCase& c : cases) {
    float min = c.min, max = c.max, step = 0;
    NiceAxisScale(min, max, c.wanted, step);
    EXPECT_FLOAT_EQ(step, c.step) << c.min << ".." << c.max;
    EXPECT_FLOAT_EQ(min, c.axisMin) << c.min << ".." << c.max;
    EXPECT_FLOAT_EQ(max, c.axisMax) << c.min << ".." << c.max;
  }
}

TEST(NiceAxisScaleTest, TooWideARangeKeepsItsLimitsWithTheLargestStep) {
  // Ten intervals would need a step of 10000, beyond the largest, 5000.
  float min = 0, max = 100000, step = 0;
  NiceAxisScale(min, max, 10, step);
  EXPECT_EQ(step, 5000);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 100000);
}

TEST(NiceAxisScaleTest, EmptyAndReversedRangesGetTheSmallestStep) {
  for (float start : {5.0f, 10.0f}) {
    float min = start, max = 5, step = 0;
    NiceAxisScale(min, max, 10, step);
    EXPECT_FLOAT_EQ(step, 0.001f) << start;
  }
}

TEST(FormatAxisLabelTest, DecimalsFollowTheStep) {
  // A step very close to a tenth, such as 0.10001, still gives one decimal; 0.1001, 3 and 0.002
  // give three. The sign of the step does not matter, and the zero before the point is dropped.
  const struct {
    double value, step;
    const char* label;
  } cases[] = {
      {2.5, 0.5, "2.5"},    {0.25, 0.05, ".25"},    {-1.2, 0.2, "-1.2"}, {0, 0.1, ".0"},
      {12, 0.002, "12.000"}, {7, 3, "7.000"},       {0.3, -0.1, ".3"},   {0.3, 0.10001, ".3"},
      {0.3, 0.1001, ".300"}, {-0.01, 0.1, "-.0"},   {0.04, 0.01, ".04"}, {123.5, 0.5, "123.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAxisLabel(c.value, c.step), c.label) << c.value << " step " << c.step;
  }
}

}  // namespace
}  // namespace vesk
