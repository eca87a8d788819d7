#pragma once
// Drawing state of the plot driver: the numbers of printed text and printer orientation and the
// buffer of a turned title.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Array1.h"
#include "postprocessor/portfolio/PlotElements.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

// The ink of a title printed upright, 1 per pixel of ink, read back so that the title can be set
// again turned a quarter turn. At least 251 columns by 31 rows; grown to a longer title.
struct TitlePixelBuffer {
  int columns = 251, rows = 31;
  std::vector<int16_t> cells = std::vector<int16_t>(size_t{251} * 31);
  int16_t& operator()(int column, int row) { return cells[static_cast<size_t>(row) * columns + column]; }
};

struct DrawState {
  PrinterTextState printing;
  TitlePixelBuffer titlePixelBuffer;
};

inline DrawState drawState;
inline const StateReset drawStateReset{drawState};

}  // namespace vesk
