#pragma once
// The section of a riverine run: one four-cornered polygon per cell, each column tilted by its
// segment's bed slope, the layers stacked on the bed and the first cell's top following the water
// surface drawn through the segments' centres.
#include "platform/base/CellArray1.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotFrame.h"
#include "postprocessor/runfiles/OutputRecord.h"

namespace vesk {

// Draws the branch of the run in slot item for the time record on surface (device 0 the frame's
// plot window, any other value the printer), coloured by cells(segment, layer) on the scale from
// start to end or by the window's bands; keeps the segments' surfaces and top layers in the
// frame's section. With gridChecked (the window's "Grid" mark) every cell of the stacks is outlined
// in black, filled or not. On the window the plot area below the day label (down from
// dayLabelBoxMinY) is erased first and framed last; the printer gets neither.
void DrawCellPolygons(const PlotFrame& frame, graphics::Surface& surface, int item, int device,
                      const OutputRecord& record, double start, double end, const base::CellArray1<float>& cells,
                      bool gridChecked, double dayLabelBoxMinY);

}  // namespace vesk
