#pragma once
// The axis step table that every automatic axis takes its step from, and the label texts of axes
// whose step is below 1.
#include <string>

namespace vesk {

// Turns the data range min..max into an axis on whole multiples of a step from the fixed table,
// with at most about `wanted` steps. min and max come back as the axis range; a range of more
// than 5000 x wanted steps keeps min and max and gets the step 5000.
void NiceAxisScale(float& min, float& max, int wanted, float& step);

// The label of a tick value: one, two or three decimals chosen from the step, no zero before the
// point, "-" in front of a negative value.
std::string FormatAxisLabel(double value, double step);

// The label of an axis tick: the general single-precision text of the value without a leading
// blank; for a step below 1, FormatAxisLabel of the value nudged a hundredth of a step away from
// zero, so that a value a rounding error short of a step is labelled as the step.
std::string TickLabel(float value, float step);

}  // namespace vesk
