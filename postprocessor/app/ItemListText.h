#pragma once
// The texts of the portfolio window's item list: the width of its first column and one line per
// item, columns separated by TABs.
#include <functional>
#include <string>

namespace vesk {

// The number of "x" widths (25..500) of the first column for a list listWidth wide; widths in
// the window's form units, measured by textWidth.
int FirstColumnLetters(double listWidth, double columnScale, const std::function<double(const std::string&)>& textWidth);

// The line of item i (1..itemCount). For Profile, Time Series and Time-Depth items of either model
// type it first stores the location recomputed from the run header as the item's first plot
// option, which a later save writes.
std::string BuildItemLine(int i);

}  // namespace vesk
