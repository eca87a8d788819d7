#pragma once
// The cells of an Animation section: a cell cut into vertical parts blended with the cells above
// and below, and the section painted part by part, with or without steps blended across the
// column from the neighbouring columns. Read from the section state the renderers fill
// (postprocessor/state/sections.h) for the current window.
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/graphics/Surface.h"

namespace vesk {

struct CellPart {
  double value = 0;
  float top = 0;     // elevation of the part's top
  float bottom = 0;  // elevation of its bottom
};

// Part j (1..n from the top, n odd) of cell k of column i whose surface lies at E, in a record
// whose top layer is KT. The middle part takes the cell's value, the others a linear blend towards
// the centre of the neighbouring cell, measured at the part's middle.
CellPart SubdivideCellVertically(int i, int k, int n, int j, float E, int KT);

// The pixel rows of the parts of a section as they are painted: a part's top is the bottom of the
// part above it, and the columns of a section mostly share their layers' elevations, so a row
// worked out once is handed back for the same elevation instead of being converted again. Good
// for one frame in one scale.
class PartRows {
 public:
  explicit PartRows(const graphics::Surface& surface) : m_edges(surface.EdgesInScale()) {
    for (Entry& entry : m_entries) entry.y = std::numeric_limits<float>::quiet_NaN();
  }
  graphics::Surface::Edge At(float y) {
    const uint32_t bits = std::bit_cast<uint32_t>(y);
    Entry& entry = m_entries[(bits * 0x9E3779B1u) >> 24];
    if (entry.y == y) return entry.edge;
    // Handed back from the conversion, not read back from the table it was just stored in.
    const graphics::Surface::Edge edge = m_edges.Y(y);
    entry = {y, edge};
    return edge;
  }

 private:
  static constexpr size_t kEntries = 256;  // indexed by the top 8 bits of a 32-bit hash
  struct Entry {
    float y;
    graphics::Surface::Edge edge;
  };
  graphics::Surface::Edges m_edges;
  std::array<Entry, kEntries> m_entries;
};

// Parts per cell of an Animation window by its vertical smoothing 0..3: 1, 3, 5, 7.
int PartsPerCell(int16_t verticalSmoothing);

// The colour a painter fills with: a level of the scale in use for a blended window, the category
// colour of a band number for a banded one.
graphics::Color SectionColor(int16_t colorType, int colourNumber);

// What the last frame painted that is water no more, erased in the window's back colour: the
// columns dropped since the last frame, the band between a fallen surface and the old one, the
// band of a risen bottom. Keeps the bottom elevations and the last segment for the next frame.
void EraseLostWater(graphics::Surface& window, int first, int last);

// The whole section when horizontal smoothing or super-smooth is on: every part cut into steps
// whose value runs from the upstream column through the cell's centre to the downstream column,
// never across a barrier of the run in slot item. Keeps the animation trace and the surfaces
// painted for the next frame.
void DrawSectionCells(graphics::Surface& window, int item, int first, int last, double start, double end,
                      int KT, double day);

// The same section on a fresh printed page, in the printer's user scale: nothing erased, no trace
// kept, never super-smooth, and every part painted in its steps (a banded part one box per step).
void PrintSectionCells(graphics::Surface& printer, int item, int first, int last, double start, double end, int KT);

}  // namespace vesk
