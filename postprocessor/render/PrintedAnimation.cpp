#include "postprocessor/render/PrintedAnimation.h"

#include <string>

#include "platform/base/Numbers.h"
#include "postprocessor/draw/CellPolygons.h"
#include "postprocessor/draw/OutletMarkers.h"
#include "postprocessor/draw/SectionCells.h"
#include "postprocessor/draw/WindowScale.h"
#include "postprocessor/render/AnimationRun.h"
#include "postprocessor/render/Renderer.h"
#include "postprocessor/render/SectionField.h"

namespace vesk {

namespace {

// What the page shows of the record: read wholly, and built into the section state, before
// anything is printed.
struct PrintedRecord {
  base::CellArray1<float> values;
  std::optional<SectionRange> range;  // none for a riverine run, which is printed as polygons
};

PrintedRecord ReadPrintedRecord(const PlotFrame& frame, int item, const AnimationFiles& files) {
  const int w = frame.window;
  const PortfolioItem& it = frame.FirstItem()->item;
  const int64_t h = frame.shared.sections.windows.windowRecord[static_cast<size_t>(w)];
  PrintedRecord printed;
  if (files.PastEnd(frame.itemSlots, item, h) || !ReadOutputTime(frame, item, h, files.Files()) ||
      !ReadSectionValues(frame, item, h, files.Files(), printed.values)) {
    throw PlotDrawError(files.path, UnreadRecordMessage(h));
  }
  if (it.itemFileVariant == kVariantRiverine) return printed;
  const auto built = BuildSectionField(frame, item, printed.values, false, files.ShowsDifference());
  if (!built) throw PlotDrawError(files.path, built.error().message);
  printed.range = built.value();
  return printed;
}

// The date two blanks' width before the right edge, then "DAY:" and the day after one letter's
// width from the left; single blanks in their places when the panel stands alone.
void PrintLabels(const PrinterText& printer, const PlotWindowSettings& s, const base::Array1<double>& scale,
                 const OutputRecord& record) {
  graphics::Surface& page = printer.printer;
  const bool panelOnly = s.hydrographFlag == 2;
  const std::string date = panelOnly ? " " : AnimationDateText(record);
  const double y = s.yMax - PrinterTextHeight(printer, "x") / 2;
  page.SetCurrentY(y);
  page.SetCurrentX(s.xMax - PrinterTextWidth(printer, date + "  "));
  if (s.dateOption == 1) PrintTextBitmap(printer, date, scale[1], scale[2], scale[3], scale[4]);
  page.SetCurrentX(s.xMin + PrinterTextWidth(printer, "x"));
  page.SetCurrentY(y);
  const std::string day = panelOnly ? " " : "DAY: " + base::FormatPattern(record.day, "###0.###");
  PrintTextBitmap(printer, day, scale[1], scale[2], scale[3], scale[4]);
}

// A plain light-red line between the panel's Y limits, at a day strictly inside its X range.
void PrintTimeMarker(const PlotFrame& frame, graphics::Surface& page, double day) {
  const PlotWindowSettings& s = frame.settings;
  if (s.hydrographFlag == 0 || !(s.hgXMin < day && day < s.hgXMax)) return;
  frame.cache.hgTimeMarkerX = day;
  const auto& panel = frame.hydrographScale;
  page.SetScale(panel[1], panel[4], panel[2], panel[3]);
  page.Line(day, s.hgYMin, day, s.hgYMax, graphics::PaletteColor(12));
  SetWindowScale(page, frame.Corners(false));
}

void PrintSection(const PlotFrame& frame, const PrinterText& printer, int item, const AnimationFiles& files) {
  const PlotWindowSettings& s = frame.settings;
  graphics::Surface& page = printer.printer;
  const PrintedRecord printed = ReadPrintedRecord(frame, item, files);
  const OutputRecord& record = frame.shared.currentRecord;
  PrintLabels(printer, s, frame.windowScale, record);
  PrintTimeMarker(frame, page, record.day);
  SetWindowScale(page, frame.Corners(s.orientation == 1));
  const SectionFrameState& f = frame.shared.sections.frame;
  if (!printed.range) {
    DrawCellPolygons(frame, page, item, 1, record, f.colorScaleStart, f.colorScaleEnd, printed.values, s.gridFlag == 1, s.yMax);
    return;
  }
  const SectionRange& range = *printed.range;
  const int KT = record.topLayer;
  if (s.horizontalSmoothing == 0) {
    PrintSectionParts(frame, page, range, KT);
  } else if (s.hydrographFlag != 2) {
    PrintSectionCells(frame, page, item, range.first, range.last, f.colorScaleStart, f.colorScaleEnd, KT);
  }
  DrawDifferenceSurfaces(frame, page, range, files.ShowsDifference());
  PrintRunMarkers(printer, s, frame.FirstItem()->item, frame.FirstItem()->header, frame.Corners(s.orientation == 1));
}

}  // namespace

RenderResult PrintAnimationWindow(const PlotFrame& frame, const PrinterText& printer) {
  RenderResult result;
  const int w = frame.window;
  if (w < 1 || w > kPlotWindows) return result;
  const PlotWindowSettings& s = frame.settings;
  const int item = frame.FirstSlot();
  if (item == 0 || frame.FirstItem()->item.itemPlotType != kAnimation) return result;
  const PortfolioItem& it = frame.FirstItem()->item;
  SharedDrawData& memory = frame.shared;
  memory.sections.frame.colorScaleStart = s.colorLegendMin;
  memory.sections.frame.colorScaleEnd = s.colorLegendMax;
  result.drawnRun = DrawnRun{it.itemFolder, it.itemRunName};
  printer.printer.SetForeColor(graphics::PaletteColor(0));
  if (it.itemModelType != kPlotFileRun) {
    PrintRunMarkers(printer, s, it, frame.FirstItem()->header, frame.Corners(s.orientation == 1));
    return result;
  }
  try {
    // The plot driver has checked the difference run into slot 61 for this page; the item's days
    // end with the shorter run.
    if (s.differenceFlag == 1) ShortenToDifferenceRun(frame.itemSlots, item);
    const AnimationFiles files = OpenAnimationFiles(frame, item, s.differenceFlag == 1);
    ReportUnreadDifference(files, result);
    PrintSection(frame, printer, item, files);
  } catch (const PlotDrawError& e) {
    // The files are closed on the way out; the page keeps what the driver drew before.
    result.animationEnds = true;
    result.messages.push_back(UnreadFileMessage(e) + "\rWindow " + std::to_string(w) +
                              " is printed without its section.");
  }
  return result;
}

}  // namespace vesk
