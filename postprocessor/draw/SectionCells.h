#pragma once
// The cells of an Animation section: a cell cut into vertical parts blended with the cells above
// and below, and the section painted part by part, with or without steps blended across the
// column from the neighbouring columns. Read from the section the frame's memory holds, which the
// section builder filled for the frame's window.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotFrame.h"

namespace vesk {

struct CellPart {
  double value = 0;
  float top = 0;     // elevation of the part's top
  float bottom = 0;  // elevation of its bottom
};

// Part j (1..n from the top, n odd) of cell k of column i whose surface lies at E, in a record
// whose top layer is KT. The middle part takes the cell's value, the others a linear blend towards
// the centre of the neighbouring cell, measured at the part's middle.
CellPart SubdivideCellVertically(const PlotFrame& frame, int i, int k, int n, int j, float E, int KT);
// All parts.size() parts of the cell at once, its faces read once.
void SubdivideCell(const PlotFrame& frame, int i, int k, float E, int KT, std::span<CellPart> parts);

// Parts per cell of an Animation window by its vertical smoothing 0..3: 1, 3, 5, 7.
int PartsPerCell(int16_t verticalSmoothing);

// The colour a painter fills with: a level of the scale in use for a blended window, the category
// colour of a band number for a banded one. Inline: the painters ask it for every part.
inline graphics::Color SectionColor(const PlotFrame& frame, int16_t colorType, int colourNumber) {
  if (colorType == 1) {
    const int n = std::clamp(colourNumber, 0, kCategoryColorCells - 1);
    return frame.categoryColors[static_cast<size_t>(n)];
  }
  const ColorScale& scale = frame.colorScale;
  const int level = std::clamp<int>(colourNumber, 0, static_cast<int>(scale.scaleColor.Upper()));
  return scale.scaleColor[static_cast<size_t>(level)];
}

// What the last frame painted that is water no more, erased in the window's back colour: the
// columns dropped since the last frame, the band between a fallen surface and the old one, the
// band of a risen bottom. Keeps the bottom elevations and the last segment for the next frame.
void EraseLostWater(const PlotFrame& frame, graphics::Surface& window, int first, int last);

// The whole section when horizontal smoothing or super-smooth is on: every part cut into steps
// whose value runs from the upstream column through the cell's centre to the downstream column,
// never across a barrier of the run in slot item. Keeps the animation trace and the surfaces
// painted for the next frame.
void DrawSectionCells(const PlotFrame& frame, graphics::Surface& window, int item, int first, int last, double start,
                      double end, int KT, double day);

// The same section on a fresh printed page, in the printer's user scale: nothing erased, no trace
// kept, never super-smooth, and every part painted in its steps (a banded part one box per step).
void PrintSectionCells(const PlotFrame& frame, graphics::Surface& printer, int item, int first, int last, double start,
                       double end, int KT);

}  // namespace vesk
