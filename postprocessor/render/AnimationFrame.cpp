#include "postprocessor/render/AnimationFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/Numbers.h"
#include "postprocessor/draw/CellPolygons.h"
#include "postprocessor/draw/GridLines.h"
#include "postprocessor/draw/OutletMarkers.h"
#include "postprocessor/draw/SectionCells.h"
#include "postprocessor/draw/WindowScale.h"
#include "postprocessor/draw/ZoneOutline.h"
#include "postprocessor/render/AnimationRun.h"
#include "postprocessor/render/ModelGrid.h"
#include "postprocessor/runfiles/ItemSlots.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/runfiles/RunCompatibility.h"

namespace vesk {

namespace {

constexpr double kFeetPerMetre = 0.3048;

// The difference run of the window read again into slot 61, which windows of other differences
// share; a run that no longer matches leaves the window without its difference (the full draw
// reported why), one that cannot be read does so with the reader's message. Gives whether the step
// shows the difference.
bool TakeDifferenceRun(const PlotFrame& frame, int item, RenderResult& reports) {
  const PlotWindowSettings& s = frame.settings;
  if (s.differenceFlag != 1) return false;
  const SlotTables& tables = frame.itemSlots;
  const size_t si = static_cast<size_t>(item);
  const auto read = ReadSlotHeader(tables, s.differenceFile, kEditSlot, frame.autoConvert);
  if (!read) reports.messages.push_back(read.error().message);
  if (!read || CompareRuns(tables.items[si], tables.headers[si], tables.items[kEditSlot], tables.headers[kEditSlot]).Mismatch()) {
    reports.settingChanges.differenceDropped = true;
    return false;
  }
  ShortenToDifferenceRun(tables, item);
  return true;
}

// The frame, the outlet and tributary markers and the grid lines, drawn over every frame.
void DrawFrameFurniture(const PlotFrame& frame, graphics::Surface& window) {
  const PlotWindowSettings& s = frame.settings;
  if (s.hydrographFlag != 2) window.Box(s.xMin, s.yMin, s.xMax, s.yMax, graphics::PaletteColor(0), false);
  if (const FrameItem* first = frame.FirstItem()) {
    DrawRunMarkers(window, s, first->item, first->header, frame.Corners(s.orientation == 1));
  }
  DrawGridLines(s, window, 0);
  SetWindowScale(window, frame.Corners(false));
}

// The DAY label and the date; gives the lower edge of the label line.
double PrintDayLabel(const PlotFrame& frame, graphics::Surface& window, const OutputRecord& record) {
  const PlotWindowSettings& s = frame.settings;
  const double line = std::fabs(window.TextHeight("x"));
  const std::string date = std::string(10, ' ') + AnimationDateText(record);
  // Text is drawn transparent, so the last frame's label goes first; the frame is drawn again.
  window.Box(s.xMin, s.yMax - line / 2, s.xMax, s.yMax - 3 * line / 2, window.BackColor(), true);
  window.SetCurrentX(s.xMin + window.TextWidth("x"));
  window.SetCurrentY(s.yMax - line / 2);
  window.SetCurrentX(s.xMax - window.TextWidth(date + "  "));
  if (s.dateOption == 1) window.Print(date);
  window.SetCurrentX(s.xMin + window.TextWidth("x"));
  HitBox& box = frame.cache.hitBoxes.dayLabelBox;
  box.MinX = window.CurrentX();
  box.MaxX = window.CurrentX() + window.TextWidth("DAY: ####.###");
  box.MaxY = window.CurrentY();
  box.MinY = window.CurrentY() - line;
  window.Print("DAY: " + base::FormatPattern(record.day, "###0.###") + "       ");
  return box.MinY;
}

// The time marker moves from the day it stood at to the new day.
void MoveHydrographMarker(const PlotFrame& frame, graphics::Surface& window, int item, double day) {
  const PlotWindowSettings& s = frame.settings;
  double& marker = frame.cache.hgTimeMarkerX;
  if (marker >= 0) {
    DrawHydrographMarker(frame, window, item, marker);
    marker = -999;
  }
  if (s.hgXMin < day && day < s.hgXMax) {
    marker = day;
    DrawHydrographMarker(frame, window, item, day);
  }
}

// The step ends the animation, with its message after those it had when there is one.
FrameStep& Ending(FrameStep& step, FrameOutcome outcome, std::string message = {}) {
  step.outcome = outcome;
  step.reports.animationEnds = true;
  if (!message.empty()) step.reports.messages.push_back(std::move(message));
  return step;
}

// Repaints the section of the output time just read and built (range; none for a riverine run),
// in place of the previous frame, with the surfaces of the difference when the step shows one.
void PaintFrame(const PlotFrame& frame, graphics::Surface& window, int item, const base::CellArray1<float>& values,
                const std::optional<SectionRange>& built, double labelBottom, bool difference, RenderResult& reports) {
  const int w = frame.window;
  const size_t sw = static_cast<size_t>(w);
  const PlotWindowSettings& s = frame.settings;
  SharedDrawData& memory = frame.shared;
  SectionFrameState& f = memory.sections.frame;
  const OutputRecord& record = memory.currentRecord;
  const bool panelOnly = s.hydrographFlag == 2;
  const float e0 = frame.autoConvert ? static_cast<float>(record.surfaceElevation / kFeetPerMetre) : record.surfaceElevation;
  const graphics::Color back = window.BackColor();
  if (!panelOnly) window.Box(s.xMin, e0, s.xMax, labelBottom, back, true);
  if (!built) {
    DrawCellPolygons(frame, window, item, 0, record, f.colorScaleStart, f.colorScaleEnd, values, s.gridFlag == 1,
                     frame.cache.hitBoxes.dayLabelBox.MinY);
    frame.form->Refresh();
    return;
  }
  if (!panelOnly) window.Box(s.xMin, s.yMin, s.xMax, frame.cache.hitBoxes.dayLabelBox.MinY, back, true);
  const SectionRange range = *built;
  const FrameItem& shown = *frame.FirstItem();
  const RunHeader& run = shown.header;
  const int branchEnd = std::min(run.branchDownstreamSegment[static_cast<size_t>(shown.item.itemBranch)], kMaxSegments);
  for (int seg = range.first; seg <= branchEnd; ++seg) {
    f.segmentEdgeDistance[static_cast<size_t>(seg)] = run.segmentBoundaryDistance[static_cast<size_t>(seg)];
  }
  const int KT = record.topLayer;
  const bool smoothed = s.horizontalSmoothing != 0 || memory.sections.windows.superSmooth == 1;
  auto inside = [&](int seg) {
    const size_t ss = static_cast<size_t>(seg);
    return s.xMin <= f.segmentEdgeDistance[ss] && f.segmentEdgeDistance[ss + 1] <= s.xMax;
  };
  if (!smoothed) {
    for (int seg = range.last; seg >= range.first; --seg) {
      const size_t ss = static_cast<size_t>(seg);
      if (!inside(seg)) continue;
      if (!panelOnly && f.windowSurfaceElevation(sw, ss) < f.prevWindowSurfaceElevation(sw, ss)) {
        window.Box(f.segmentEdgeDistance[ss], f.prevWindowSurfaceElevation(sw, ss), f.segmentEdgeDistance[ss + 1],
                   f.windowSurfaceElevation(sw, ss), back, true);
      }
      f.prevWindowBottomElevation(sw, ss) = f.windowBottomElevation(sw, ss);
    }
    // Columns that dried up since the last frame.
    for (int seg = range.last + 1; seg <= branchEnd; ++seg) {
      if (!panelOnly && inside(seg)) {
        const size_t ss = static_cast<size_t>(seg);
        window.Box(f.segmentEdgeDistance[ss], s.yMin, f.segmentEdgeDistance[ss + 1], labelBottom, back, true);
      }
    }
    PaintSectionCells(frame, window, range, KT, record.day);
  } else if (!panelOnly) {
    DrawSectionCells(frame, window, item, range.first, range.last, f.colorScaleStart, f.colorScaleEnd, KT, record.day);
  }
  for (int seg = range.first; seg <= range.last; ++seg) {
    f.prevWindowSurfaceElevation(sw, static_cast<size_t>(seg)) = f.windowSurfaceElevation(sw, static_cast<size_t>(seg));
  }
  if (panelOnly) return;
  SetWindowScale(window, frame.Corners(s.orientation == 1));
  // On a redraw of the same frame the plot driver draws the vectors and the model grid after this.
  if (!frame.redrawSameFrame && s.gridFlag == 1) {
    RenderResult grid = DrawModelGrid(RenderArea{.window = w, .device = 0, .surface = window, .frame = frame, .printerText = {}});
    reports.animationEnds = reports.animationEnds || grid.animationEnds;
    for (std::string& message : grid.messages) reports.messages.push_back(std::move(message));
  }
  if (frame.redrawSameFrame && s.cellMarkingFlag == 1) {
    if (auto unread = DrawZoneOutline(frame, window, nullptr, 0)) reports.messages.push_back(std::move(*unread));
  }
  DrawSectionLines(frame, window, item, range, KT, difference);
  DrawGridLines(s, window, 0);
}

}  // namespace

FrameStep DrawAnimationFrame(const PlotFrame& frame) {
  const int w = frame.window;
  if (w < 1 || w > kPlotWindows || frame.form == nullptr) return {};
  const size_t sw = static_cast<size_t>(w);
  PlotWindowTarget& form = *frame.form;
  graphics::Surface& window = form.Canvas();
  const PlotWindowSettings& s = frame.settings;
  SharedDrawData& memory = frame.shared;
  const int item = frame.FirstSlot();
  if (item == 0 || frame.FirstItem()->item.itemPlotType != kAnimation) {
    DrawFrameFurniture(frame, window);
    return {};
  }
  const PortfolioItem& it = frame.FirstItem()->item;
  const RunHeader& run = frame.FirstItem()->header;
  memory.sections.frame.colorScaleStart = s.colorLegendMin;
  memory.sections.frame.colorScaleEnd = s.colorLegendMax;
  FrameStep step;
  step.reports.drawnRun = DrawnRun{it.itemFolder, it.itemRunName};
  const bool difference = it.itemModelType == kPlotFileRun && TakeDifferenceRun(frame, item, step.reports);
  SetRunMenuItems(form, it, run, s, !frame.animationRunning);
  window.SetForeColor(graphics::PaletteColor(0));
  if (it.itemModelType != kPlotFileRun) {
    DrawFrameFurniture(frame, window);
    return step;
  }

  int32_t& shown = memory.sections.windows.windowRecord[sw];
  int64_t h = shown;
  if (!frame.redrawSameFrame) {
    h = frame.animationDirection == 1 ? h + frame.frameSkip : std::max<int64_t>(h - frame.frameSkip, 1);
  }
  std::optional<AnimationFiles> opened;
  try {
    opened.emplace(OpenAnimationFiles(frame, item, difference));
  } catch (const PlotDrawError& e) {
    step.outcome = FrameOutcome::Unread;
    step.unreadRun.emplace(e);
    return step;
  }
  const AnimationFiles& files = *opened;
  // Past either file's end, or a time record the end of a file cuts short, is the end of the run.
  if (files.PastEnd(frame.itemSlots, item, h) || !ReadOutputTime(frame, item, h, files.Files())) {
    return Ending(step, FrameOutcome::Ended);
  }
  const OutputRecord& record = memory.currentRecord;
  const float day = record.day;
  float& shownDay = memory.sections.windows.windowRecordDay[sw];
  const bool wentBack = frame.animationDirection > 0 && !frame.redrawSameFrame && day < shownDay;
  if (day > run.runTimes[kEndDayColumn] || wentBack) {
    return Ending(step, FrameOutcome::Ended);
  }
  // The record is checked before anything of the frame shown is wiped. Values cut short by the
  // end of a file end the run as a cut time record does.
  base::CellArray1<float> values;
  if (!ReadSectionValues(frame, item, h, files.Files(), values)) {
    return Ending(step, FrameOutcome::Ended);
  }
  ReadFramesAhead(frame, item, h, files);
  std::optional<SectionRange> range;
  if (it.itemFileVariant != kVariantRiverine) {
    const auto built = BuildSectionField(frame, item, values, false, files.ShowsDifference());
    if (!built) {
      return Ending(step, FrameOutcome::Corrupt, "Error reading file " + files.path + "\r" + built.error().message);
    }
    range = built.value();
  }
  shownDay = day;
  shown = static_cast<int32_t>(h);

  double labelBottom = s.yMax;
  if (s.hydrographFlag != 2) labelBottom = PrintDayLabel(frame, window, record);
  if (s.hydrographFlag != 0) MoveHydrographMarker(frame, window, item, day);
  SetWindowScale(window, frame.Corners(s.orientation == 1));
  step.outcome = FrameOutcome::Drawn;
  ReportUnreadDifference(files, step.reports);
  PaintFrame(frame, window, item, values, range, labelBottom, files.ShowsDifference(), step.reports);
  if (range) DrawFrameFurniture(frame, window);
  return step;
}

RenderResult DrawAnimationFrameRenderer(const RenderArea& area) {
  if (area.device != 0) return {};
  FrameStep step = DrawAnimationFrame(area.frame);
  step.reports.animationDrawn = step.outcome == FrameOutcome::Drawn;
  if (step.unreadRun) step.reports.messages.push_back(UnreadFileMessage(*step.unreadRun));
  return step.reports;
}

}  // namespace vesk
