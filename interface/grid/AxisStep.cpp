#include "interface/grid/AxisStep.h"

#include <array>
#include <cmath>

namespace tez {
namespace {

// 1-2-5 from 0.001 to 5000, with 25 and 250 for the tens and hundreds.
constexpr std::array<double, 23> kSteps = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2,  0.5,  1,    2,   5,
                                           10,    20,    25,    50,   100,  200,  250, 500,  1000, 2000, 5000};

}  // namespace

AxisRange ChooseAxisStep(double lower, double upper, double maxIntervals) {
  for (const double step : kSteps) {
    if ((upper - lower) / step > maxIntervals) continue;
    AxisRange range{lower, upper, step};
    // A lower bound one step off its floor stays; an upper bound on a step stays.
    const double p = step * std::floor(lower / step);
    if (lower != p - step && lower != p + step) range.lower = p;
    const double q = range.lower + step * (1 + std::floor((upper - range.lower) / step));
    if (upper != q - step) range.upper = q;
    return range;
  }
  return {lower, upper, kSteps.back()};
}

}  // namespace tez
