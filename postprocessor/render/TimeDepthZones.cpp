/*
 * Draws the outline around the layers that meet the window's criteria, one strip at a time. For
 * each output time ReadCriteria must load the fields before Strip tests them. Strip compares its
 * flags with those of the strip before to place the vertical edges, and Close uses the flags that
 * the last Strip left behind.
 */
#include "postprocessor/render/TimeDepthZones.h"

#include "postprocessor/draw/ZoneCriteria.h"
#include "postprocessor/runfiles/BlockQuantities.h"
#include "postprocessor/runfiles/OutputRecord.h"

namespace vesk {

TimeDepthZones::TimeDepthZones(const PlotWindowSettings& window, int segments, int layers)
    : m_window(window), m_flags(static_cast<size_t>(layers + 1)), m_previous(static_cast<size_t>(layers + 1)) {
  for (base::CellArray1<float>& field : m_fields) field.Resize(static_cast<size_t>(segments), static_cast<size_t>(layers));
}

// Code 0 marks an unused criterion. On failure the fields of earlier criteria already hold the new
// output time.
bool TimeDepthZones::ReadCriteria(const RunHandle& run, int64_t n, const BigFile& file,
                                  const std::vector<int16_t>& blockCodes) {
  const std::array<ZoneCriterion, 3> criteria = ZoneCriteriaOf(m_window);
  for (size_t j = 0; j < criteria.size(); ++j) {
    const int32_t position = criteria[j].code != 0 ? BlockPositionOf(blockCodes, criteria[j].code) : 0;
    if (position != 0 && !ReadArrayRecord(run, n, position, file, m_fields[j])) return false;
  }
  return true;
}

// The range check lets Strip ask about the layer below the deepest one.
bool TimeDepthZones::InZone(int L) const { return m_flags.InRange(L) && m_flags[static_cast<size_t>(L)] == 1; }

// Each cell's top is the bottom of the cell above, starting at the water surface. With the surface
// at 100, bottoms at 98 and 95 and a Y maximum of 99, the cells run 99 to 98 and 98 to 95.
template <class Visit>
void TimeDepthZones::WalkCells(const TimeDepthStrip& strip, Visit visit) const {
  float top = strip.surface;
  for (int L = strip.topLayer; L <= strip.bottomLayer; ++L) {
    const float bottom = strip.Bottom(L);
    visit(L, IntoPlotArea(top, m_window), IntoPlotArea(bottom, m_window));
    top = bottom;
  }
}

// The wide black line must come first, or it would cover the white one.
void TimeDepthZones::Edge(graphics::Surface& device, double x1, double y1, double x2, double y2) const {
  device.SetDrawWidth(3);
  device.Line(x1, y1, x2, y2, graphics::PaletteColor(0));
  device.SetDrawWidth(1);
  device.Line(x1, y1, x2, y2, graphics::PaletteColor(15));
}

void TimeDepthZones::Strip(graphics::Surface& device, const TimeDepthStrip& strip) {
  const std::array<ZoneCriterion, 3> criteria = ZoneCriteriaOf(m_window);
  // Clears layers flagged by an earlier strip, so that those outside this column count as outside
  // the zone.
  m_flags.Fill(0);
  const size_t s = static_cast<size_t>(strip.segment);
  for (int L = strip.topLayer; L <= strip.bottomLayer; ++L) {
    // All criteria in use must hold; with none in use, every layer of the column is in the zone.
    bool in = true;
    for (size_t j = 0; j < criteria.size(); ++j) {
      if (criteria[j].code == 0) continue;
      const float v = m_fields[j](s, static_cast<size_t>(L));
      in = in && criteria[j].Holds(v);
    }
    m_flags[static_cast<size_t>(L)] = in ? 1 : 0;
  }
  if (m_window.cellMarkingFlag == 1) {
    WalkCells(strip, [&](int L, float top, float bottom) {
      // A vertical edge goes where the flag changes between strips. Horizontal edges close each
      // run of layers: with 3 and 4 in the zone, 3 gets the top edge and 4 the bottom one.
      const bool before = m_previous[static_cast<size_t>(L)] == 1;
      if (!InZone(L)) {
        if (before) Edge(device, strip.x1, top, strip.x1, bottom);
        return;
      }
      if (!before) Edge(device, strip.x1, top, strip.x1, bottom);
      if (L == strip.topLayer || !InZone(L - 1)) Edge(device, strip.x1, top, strip.x2, top);
      if (L == strip.bottomLayer || !InZone(L + 1)) Edge(device, strip.x1, bottom, strip.x2, bottom);
    });
  }
  m_previous = m_flags;
}

void TimeDepthZones::Close(graphics::Surface& device, const TimeDepthStrip& strip) {
  if (m_window.cellMarkingFlag != 1) return;
  WalkCells(strip, [&](int L, float top, float bottom) {
    if (InZone(L)) Edge(device, strip.x2, top, strip.x2, bottom);
  });
}

}  // namespace vesk
