/*
 * Draws a window's section in full for one output time and returns what the caller needs to know:
 * messages, clickable boxes, the run drawn. Control runs from the header to the files, then to the
 * start day's record, the section values and the painting. The steps share state through the
 * frame: the record read becomes the shared current record, which the label, the cells and the
 * marker then use. Early exits return a result, while failures once the files are being opened
 * throw a PlotDrawError that carries the result gathered so far.
 */
#include "postprocessor/render/AnimationPlot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/draw/CellPolygons.h"
#include "postprocessor/draw/OutletMarkers.h"
#include "postprocessor/draw/SectionCells.h"
#include "postprocessor/draw/WindowScale.h"
#include "postprocessor/draw/ZoneOutline.h"
#include "postprocessor/render/AnimationRun.h"
#include "postprocessor/render/SectionField.h"
#include "postprocessor/runfiles/DayLookup.h"
#include "postprocessor/runfiles/ItemSlots.h"

namespace vesk {

namespace {

// "DAY:" and the date at the top of the plot area; gives the label's clickable box.
HitBox PrintDayLabel(graphics::Surface& window, const PlotWindowSettings& s, const OutputRecord& record) {
  // The magnitude is used because the box and the label position are found by subtracting it from
  // a top edge.
  const double line = std::fabs(window.TextHeight("x"));
  window.SetCurrentX(s.xMin + window.TextWidth("x"));
  window.SetCurrentY(s.yMax - line / 2);
  HitBox box;
  box.MinX = window.CurrentX();
  box.MaxY = window.CurrentY();
  box.MinY = window.CurrentY() - line;
  window.Print("DAY: " + base::FormatPattern(record.day, "###0.###") + "       ");
  // The right edge is taken where printing stopped, so the trailing blanks belong to the clickable
  // width.
  box.MaxX = window.CurrentX();
  const std::string date = AnimationDateText(record);
  window.SetCurrentX(s.xMax - window.TextWidth(date + "  "));
  if (s.dateOption == 1) window.Print(date);
  return box;
}

// The start day's output time; a day that is none becomes the run's first output day, and the
// items' data are to be read again.
int64_t StartRecord(const PlotFrame& frame, int item, RenderResult& result) {
  // Runs after the header is read and shortened, because the lookup and the replacement day both
  // depend on it. The item is a reference into the slot table, so a replaced start day outlasts
  // this draw. The second lookup can still give 0, which the caller turns into an error.
  const SlotTables& tables = frame.itemSlots;
  PortfolioItem& it = tables.items[static_cast<size_t>(item)];
  int64_t h = RecordForDay(it.itemPlotOptions[1].Number(), OutputTimesOf(tables, item));
  if (h == 0) {
    it.itemPlotOptions[1] = tables.headers[static_cast<size_t>(item)].runTimes[kFirstDayColumn];
    result.reloadRequested = true;
    h = RecordForDay(it.itemPlotOptions[1].Number(), OutputTimesOf(tables, item));
  }
  return h;
}

}  // namespace

RenderResult DrawAnimationPlot(const RenderArea& area) {
  RenderResult result;
  const int w = area.window;
  if (w < 1 || w > kPlotWindows || area.device != 0) return result;
  const size_t sw = static_cast<size_t>(w);
  const PlotFrame& frame = area.frame;
  SharedDrawData& memory = frame.shared;
  const PlotWindowSettings& s = frame.settings;
  graphics::Surface& window = area.surface;
  const int item = frame.FirstSlot();
  if (item == 0) return result;
  const PortfolioItem& it = frame.FirstItem()->item;
  const RunHeader& run = frame.FirstItem()->header;
  // Columns count from 1. Only this window's trace values are cleared.
  for (size_t c = 1; c <= kTraceColumns; ++c) memory.sections.trace.animationTraceValue(c, sw) = 0;
  frame.cache.mainItem = item;
  // Set before the item type is checked, so an item that is not a plot file run still reports its
  // folder and name.
  result.drawnRun = DrawnRun{it.itemFolder, it.itemRunName};
  if (it.itemModelType != kPlotFileRun) return result;
  const std::string path = it.itemFolder + it.itemRunName + ".w2p";
  if (const auto read = ReadSlotHeader(frame.itemSlots, path, item, frame.autoConvert); !read) {
    result.messages.push_back(read.error().message);
    return result;
  }
  // The driver has read the difference run into slot 61 and checked it before the axes.
  if (s.differenceFlag == 1) ShortenToDifferenceRun(frame.itemSlots, item);
  if (frame.form != nullptr) SetRunMenuItems(*frame.form, it, run, s, true);
  // A failure from here on ends the draw; what it already has goes with it.
  auto failure = [&](const std::string& message) { return PlotDrawError(path, message, result); };
  std::optional<AnimationFiles> opened;
  try {
    opened.emplace(OpenAnimationFiles(frame, item, s.differenceFlag == 1));
  } catch (const PlotDrawError& e) {
    // The opener knows nothing of the result, so its error is thrown again with the result
    // attached.
    throw PlotDrawError(e.file(), e.what(), result);
  }
  const AnimationFiles& files = *opened;
  // Done before the record is looked up, so that a later failure still carries this warning.
  ReportUnreadDifference(files, result);
  window.SetForeColor(graphics::PaletteColor(0));

  const int64_t h = StartRecord(frame, item, result);
  if (h == 0) throw failure("No output time of the run can be found.");
  // Stored before the read, so the window keeps the output number even if its record turns out
  // unreadable. The day can follow only after the read, which supplies it.
  memory.sections.windows.windowRecord[sw] = static_cast<int32_t>(h);
  if (!ReadOutputTime(area.frame, item, h, files.Files())) throw failure(UnreadRecordMessage(h));
  const OutputRecord& record = memory.currentRecord;
  memory.sections.windows.windowRecordDay[sw] = record.day;
  // Value 2 leaves out the label, the second cell pass, the outline, the section lines, the frame
  // and the markers, but the cells are still painted.
  const bool panelOnly = s.hydrographFlag == 2;
  if (!panelOnly) result.hitBoxes.push_back({RenderedBox::DayLabel, 0, PrintDayLabel(window, s, record)});
  if (s.hydrographFlag != 0) {
    // -999 stands for no marker. The bounds are exclusive: with a panel from 10 to 20, day 10 gets
    // none and day 10.5 does.
    frame.cache.hgTimeMarkerX = -999;
    if (s.hgXMin < record.day && record.day < s.hgXMax) {
      frame.cache.hgTimeMarkerX = record.day;
      DrawHydrographMarker(frame, window, item, record.day);
    }
  }
  const bool mirrored = s.orientation == 1;
  // Must follow the hydrograph marker, which leaves the window in the unmirrored scale.
  SetWindowScale(window, frame.Corners(mirrored));

  base::CellArray1<float> values;
  if (!ReadSectionValues(area.frame, item, h, files.Files(), values)) throw failure(UnreadRecordMessage(h));
  memory.sections.frame.colorScaleStart = s.colorLegendMin;
  memory.sections.frame.colorScaleEnd = s.colorLegendMax;
  if (it.itemFileVariant == kVariantRiverine) {
    // The day label is the only box added so far, so the front one is its box. Without a label the
    // plot's top edge serves instead.
    const double labelBottom = result.hitBoxes.empty() ? s.yMax : result.hitBoxes.front().box.MinY;
    DrawCellPolygons(area.frame, window, item, 0, record, s.colorLegendMin, s.colorLegendMax, values, s.gridFlag == 1, labelBottom);
    result.animationDrawn = true;
    return result;
  }
  const auto built = BuildSectionField(area.frame, item, values, true, files.ShowsDifference());
  if (!built) {
    // Only the frame: nothing of the record can be placed.
    window.Box(s.xMin, s.yMin, s.xMax, s.yMax, graphics::PaletteColor(0), false);
    // The unmirrored scale is put back before the error leaves, as at the end of a complete draw.
    SetWindowScale(window, frame.Corners(false));
    throw failure(built.error().message);
  }
  const SectionRange range = built.value();
  const int KT = record.topLayer;
  PaintSectionCells(area.frame, window, range, KT, record.day);
  if (!panelOnly && (s.horizontalSmoothing != 0 || memory.sections.windows.superSmooth == 1)) {
    DrawSectionCells(area.frame, window, item, range.first, range.last, s.colorLegendMin, s.colorLegendMax, KT, record.day);
  }
  if (!panelOnly) {
    if (s.cellMarkingFlag == 1) {
      // An unread outline becomes a message and the rest of the section is still drawn.
      if (auto unread = DrawZoneOutline(area.frame, window, nullptr, 0)) result.messages.push_back(std::move(*unread));
    }
    DrawSectionLines(area.frame, window, item, range, KT, files.ShowsDifference());
    // Drawn after the cells, which would otherwise paint over the edge of the frame.
    window.Box(s.xMin, s.yMin, s.xMax, s.yMax, graphics::PaletteColor(0), false);
    DrawRunMarkers(window, s, it, run, frame.Corners(mirrored));
  }
  SetWindowScale(window, frame.Corners(false));
  result.animationDrawn = true;
  return result;
}

}  // namespace vesk
