#pragma once
// The loop of every axis: tick values from a minimum by a step, added in single precision, while
// they do not pass the maximum by more than a hundredth of the step (which keeps the tick at the
// maximum from being lost to accumulated error).
#include <cmath>

namespace vesk {

// More ticks than a window has pixels come only from a damaged step.
inline constexpr double kMaxAxisSteps = 10000;

// Calls visit(v) for v = from, from + step, ... A step that is not above 0 or not a number, limits
// that are not finite, a walk of more than kMaxAxisSteps values or a step too small to move the
// sum visit nothing, so a damaged axis draws nothing rather than hang or fill the plot.
template <class Visit>
void WalkAxisSteps(float from, float to, float step, Visit visit) {
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(from) || !std::isfinite(to)) return;
  if ((static_cast<double>(to) - from) / step > kMaxAxisSteps) return;
  if (!(from + step > from)) return;
  const float last = to + step / 100;
  for (float v = from; v <= last;) {
    visit(v);
    const float next = v + step;
    if (!(next > v)) return;
    v = next;
  }
}

}  // namespace vesk
