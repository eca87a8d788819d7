#pragma once
// A small run for the curve plots and a plot window that counts its refreshes. The run: one
// branch over segments 2..5 of 6, twelve layers whose tops lie at 102, 100, 98, 95, 90, 85, ...; at
// every output the water stands at 100 in every segment over layers 2 (top) to 3 (bottom), the
// branch ends at segment 5, and the dam releases 1 unit of flow at temperature 20 + n and
// constituent 5 at 100 + n (output n). Cell records: constituent 1 is 10 in layer 2 and 20 in
// layer 3; constituent 5 is the segment's number; constituent 135 (cell volumes) is 10 s + k.
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/Renderer.h"
#include "postprocessor/state.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/PlotItems.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace vesk::curvetest {

inline constexpr int kSegments = 6, kLayers = 12, kBranches = 1;

inline float Bits(int value) { return std::bit_cast<float>(static_cast<int32_t>(value)); }

// Value j (from 1) of the time record of an output.
inline float& RecordValue(testsupport::OutputTimeLayout& out, int j) { return out.time.values[size_t(j - 1)]; }
inline int ReleaseFlowPosition() { return kBranches + kSegments + 1; }
inline int SurfacePosition(int leading, int s) { return 2 + leading + kSegments + kBranches + s; }
inline int TopLayerPosition(int leading, int s) { return 2 + leading + 2 * kSegments + kBranches + s; }
// Cell (s, k) of a cell record.
inline float& Cell(testsupport::OutputTimeLayout& out, int record, int s, int k) {
  return out.cells[size_t(record - 1)][size_t((k - 1) * kSegments + s - 1)];
}

inline testsupport::PlotFileLayout CurveRun(int outputs, float firstDay = 1, int intervalDays = 1, int intervalHours = 0) {
  testsupport::PlotFileLayout l = testsupport::SimpleRun(kSegments, kLayers, outputs);
  l.downstreamSegments = {5};
  l.layerValues = {102, 100, 98, 95, 90, 85, 80, 75, 70, 65, 60, 55};
  l.constituentCodes = {1, 5, 135};
  l.intervalDays = intervalDays;
  l.intervalHours = intervalHours;
  const float interval = float(intervalDays) + float(intervalHours) / 24;
  l.endDay = firstDay + float(outputs - 1) * interval;
  const int lv = l.leadingValues;
  for (int n = 1; n <= outputs; ++n) {
    testsupport::OutputTimeLayout& out = l.outputs[size_t(n - 1)];
    out.time.day = out.time.julianDay = firstDay + float(n - 1) * interval;
    out.time.topLayer = 2;
    out.time.values.assign(2 + size_t(lv) + size_t{3} * kSegments + kBranches, 0);
    RecordValue(out, 1) = Bits(5);
    for (int s = 1; s <= kSegments; ++s) {
      RecordValue(out, kBranches + s) = Bits(3);
      RecordValue(out, SurfacePosition(lv, s)) = 100;
      RecordValue(out, TopLayerPosition(lv, s)) = Bits(2);
    }
    RecordValue(out, ReleaseFlowPosition()) = 1;
    RecordValue(out, ReleaseFlowPosition() + 1) = 20.0f + float(n);
    RecordValue(out, ReleaseFlowPosition() + 1 + 5) = 100.0f + float(n);
    out.cells.assign(3, std::vector<float>(size_t(kSegments * kLayers), 0));
    for (int s = 1; s <= kSegments; ++s) {
      for (int k = 1; k <= kLayers; ++k) {
        Cell(out, 1, s, k) = k == 2 ? 10.0f : k == 3 ? 20.0f : 0.0f;
        Cell(out, 2, s, k) = float(s);
        Cell(out, 3, s, k) = float(10 * s + k);
      }
    }
  }
  return l;
}

class CurveWindow : public testsupport::NullPlotWindow {
 public:
  // 20 pixels per day over days -1..52 by 5 per unit over -20..140.
  CurveWindow() : NullPlotWindow(1060, 800) { Canvas().SetScale(-1, 140, 52, -20); }
  void Refresh() override {
    ++refreshes;
    if (refreshes == escAtRefresh) driverState.cancelDrawing = 1;  // Esc pressed while events run
  }
  // As the plot window asks.
  bool StopRequested() const override { return driverState.cancelDrawing == 1; }
  std::string WindowCaption() const override { return caption; }
  void SetWindowCaption(const std::string& text) override {
    caption = text;
    captions.push_back(text);
  }

  int refreshes = 0, escAtRefresh = 0;
  std::string caption = "sample-3";
  std::vector<std::string> captions;
};

// One window (window 1) of curve items of the run "run" in a scratch folder.
class CurveTest {
 public:
  CurveTest() {
    ResetProgramState();
    programFlags.currentWindow = 1;
    plotDevices.currentPlotForm = &window;
    programSettings.dataFolder = folder.Path();
    PlotWindowSettings& s = portfolio.window[1];
    s.xMin = 0, s.xMax = 50, s.yMin = -20, s.yMax = 120;
    const double scale[] = {-1, 52, -20, 140};  // left, right, bottom, top
    for (size_t e = 1; e <= 4; ++e) CurrentDrawCache().windowScale[e] = scale[e - 1];
  }

  PortfolioItem& AddItem(int16_t type, int16_t constituent, int16_t position, int window = 1) {
    PortfolioItem& it = testsupport::AddRunItem(window, folder.Path(), "run", type);
    it.itemConstituent = constituent;
    it.itemConstituentPosition = position;
    return it;
  }
  void Write(const testsupport::PlotFileLayout& layout) { testsupport::WritePlotFile(folder.File("run.w2p"), layout); }
  RenderArea Area(int w = 1, int device = 0) {
    frame.emplace(PlotFrameOf(w));
    return RenderArea{.window = w, .device = device, .surface = window.Canvas(), .frame = *frame, .legendRows = 2,
                      .printerText = {}};
  }
  // The side file's lines, without their CR LF ends.
  std::vector<std::string> SideFileLines(int w = 1) const;
  // Points 1..count of curve k.
  std::vector<std::pair<float, float>> Curve(int k) const {
    std::vector<std::pair<float, float>> points;
    for (int32_t p = 1; p <= sharedDrawData.curves.curvePointCount[size_t(k)]; ++p) {
      float x = 0, y = 0;
      GetCurvePoint(sharedDrawData.curves, k, p, x, y);
      points.emplace_back(x, y);
    }
    return points;
  }

  testsupport::ScratchFolder folder;
  CurveWindow window;
  base::ScriptedPrompter prompter;
  std::optional<PlotFrame> frame;  // of the area drawn last
};

}  // namespace vesk::curvetest
