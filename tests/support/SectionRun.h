#pragma once
// A small run for the section and Time-Depth painters: one branch over segments 2..9 of 10, twelve
// layers of 5 units from 100 down, 50 daily outputs. At every output the water stands at 95 over
// layers 2..10 of every segment; constituent 1 holds each cell's layer number and constituent 12
// is 1 in layers 4 to 6 and 0 elsewhere.
#include "tests/support/PlotFileWriter.h"

namespace testsupport {

inline constexpr int kSectionSegments = 10, kSectionLayers = 12, kSectionOutputs = 50;

PlotFileLayout SectionRun();

}  // namespace testsupport
