#pragma once
// The zone outline of a Time-Depth plot: strip by strip, the border between the layers that meet
// the window's criteria and those that do not, as a thick black line with a thin white one over it.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Array1.h"
#include "platform/base/CellArray1.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/render/TimeDepthStrip.h"
#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/RunHandle.h"

namespace vesk {

class TimeDepthZones {
 public:
  TimeDepthZones(const PlotWindowSettings& window, int segments, int layers);

  // The criterion fields of output time n; a criterion whose constituent the block lacks keeps its
  // field. False when a record is cut short by the end of the file.
  bool ReadCriteria(const RunHandle& run, int64_t n, const BigFile& file, const std::vector<int16_t>& blockCodes);
  // Flags the strip's layers and, with zone marking on, draws the strip's edges; the flags become
  // the previous strip's.
  void Strip(graphics::Surface& device, const TimeDepthStrip& strip);
  // The right edges of the last strip's zone, when the plot ends at its natural end.
  void Close(graphics::Surface& device, const TimeDepthStrip& strip);

 private:
  bool InZone(int L) const;
  void Edge(graphics::Surface& device, double x1, double y1, double x2, double y2) const;
  template <class Visit>
  void WalkCells(const TimeDepthStrip& strip, Visit visit) const;

  const PlotWindowSettings& m_window;
  std::array<base::CellArray1<float>, 3> m_fields;
  base::Array1<int16_t> m_flags, m_previous;
};

}  // namespace vesk
