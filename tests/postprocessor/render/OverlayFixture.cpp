/*
 * Sets up an animation window over a section run and hands out the area to draw on. The
 * constructor prepares the program state and the item. WriteRun then writes the run with the
 * test's velocities and change, reads its header and derives the axes and scale from it. Area and
 * E depend on those results, so WriteRun has to come first.
 */
#include "tests/postprocessor/render/OverlayFixture.h"

#include <gtest/gtest.h>

#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/state.h"
#include "tests/support/PlotItems.h"

namespace testsupport {

using namespace vesk;

OverlayFixture::OverlayFixture() {
  ResetProgramState();
  programFlags.currentWindow = 1;
  plotDevices.currentPlotForm = &window;
  AddRunItem(1, folder.Path(), "run", kAnimation);
  PlotWindowSettings& s = portfolio.window[1];
  s.windowWidth = 13500;
  s.yMin = 40, s.yMax = 100;
  s.xScalingFactor = 0.1f, s.yScalingFactor = 0.001f;
  sharedDrawData.sections.windows.windowRecord[1] = 1;
}

void OverlayFixture::WriteRun() {
  PlotFileLayout layout = SectionRun();
  const int ns = kSectionSegments;
  for (OutputTimeLayout& out : layout.outputs) {
    std::vector<float> across(size_t(ns * kSectionLayers)), down(size_t(ns * kSectionLayers));
    for (int k = 1; k <= kSectionLayers; ++k)
      for (int s = 1; s <= ns; ++s) {
        // Cells are stored layer by layer: with ns segments, segment 3 of layer 2 is at index ns +
        // 2.
        across[size_t((k - 1) * ns + s - 1)] = horizontal(s, k);
        down[size_t((k - 1) * ns + s - 1)] = vertical(s, k);
      }
    // The first two records are kept, a zero record follows as the third, and the velocities
    // become records 4 and 5.
    out.cells.resize(2);
    out.cells.push_back(std::vector<float>(size_t(ns * kSectionLayers)));
    out.cells.push_back(across);
    out.cells.push_back(down);
  }
  // The change comes last, so it can override anything set above.
  change(layout);
  WritePlotFile(folder.File("run.w2p"), layout);
  // The boundary distances used below come from this header.
  ASSERT_TRUE(ReadPlotFileHeader(folder.File("run.w2p"), 1));
  PlotWindowSettings& s = portfolio.window[1];
  s.xMin = static_cast<float>(E(2));
  s.xMax = static_cast<float>(E(10));
  const double margin = (E(10) - E(2)) / 10;
  auto& scale = CurrentDrawCache().windowScale;
  scale[1] = E(2) - margin, scale[2] = E(10) + margin, scale[3] = 35, scale[4] = 105;
  auto& alt = CurrentDrawCache().windowAltScale;
  alt[1] = scale[1], alt[2] = scale[2];
  // SetScale takes left, top, right, bottom, whereas windowScale holds left, right, bottom, top.
  window.Canvas().SetScale(scale[1], scale[4], scale[2], scale[3]);
  WindowHitBoxes& boxes = CurrentDrawCache().hitBoxes;
  boxes.dayLabelBox.MinY = 99, boxes.dayLabelBox.MaxY = 103;
  boxes.yTitleBox.MaxX = scale[1] + margin / 4;
  boxes.xAxisBox.MinY = 37;
}

RenderArea OverlayFixture::Area(int device) { return AreaOn(window.Canvas(), device); }

RenderArea OverlayFixture::AreaOn(graphics::Surface& surface, int device) {
  const auto& scale = CurrentDrawCache().windowScale;
  // The frame is kept in the fixture so that it outlives this call; the next call replaces it.
  frame.emplace(PlotFrameOf(1));
  return RenderArea{.window = 1, .device = device, .surface = surface, .frame = *frame, .plotLeft = scale[1],
                    .plotRight = scale[2], .plotBottom = scale[3], .plotTop = scale[4], .mainItem = 1, .printerText = {}};
}

double OverlayFixture::E(int s) const { return runs.runHeader[1].segmentBoundaryDistance[static_cast<size_t>(s)]; }

}  // namespace testsupport
