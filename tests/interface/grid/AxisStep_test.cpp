#include "interface/grid/AxisStep.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

TEST(ChooseAxisStep, PicksTheFirstStepAndWidensTheRangeToWholeSteps) {
  struct Case {
    double lower, upper, maxIntervals;
    AxisRange expected;
  };
  const Case cases[] = {
      {0, 7.3, 10, {0, 8, 1}},
      {0, 10, 10, {0, 10, 1}},       // an upper bound on a step stays
      {0, 230, 10, {0, 250, 25}},    // 25 of the series, not 20 or 50
      {-3.2, 41, 10, {-5, 45, 5}},
      {12.5, 13.9, 6, {12.5, 14, 0.5}},
      {0, 60000, 10, {0, 60000, 5000}},  // no step qualifies: 5000, range as it was
      {0, 4.7, 10, {0, 5, 0.5}},
  };
  for (const Case& c : cases) {
    const AxisRange r = ChooseAxisStep(c.lower, c.upper, c.maxIntervals);
    EXPECT_EQ(r.step, c.expected.step) << c.lower << ".." << c.upper;
    EXPECT_EQ(r.lower, c.expected.lower) << c.lower << ".." << c.upper;
    EXPECT_EQ(r.upper, c.expected.upper) << c.lower << ".." << c.upper;
  }
}

}  // namespace
}  // namespace tez
