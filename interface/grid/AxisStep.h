#pragma once
// The tick step of the viewer's drawings and the range widened to whole steps.

namespace tez {

struct AxisRange {
  double lower = 0, upper = 0, step = 0;
};

// The first step of the series 0.001 .. 5000 giving at most maxIntervals intervals over
// lower..upper, and the range widened to whole steps; 5000 and the range unchanged when none does.
AxisRange ChooseAxisStep(double lower, double upper, double maxIntervals);

}  // namespace tez
