/*
 * Prepares one legend item of a curve plot and draws its row. ReadCurveItem comes first and fills
 * the slot's header and the shared field observations; DrawItemLegendRow then picks the colour
 * number, has DrawCurveLegendRow place the row where the layout stands, and moves the layout on.
 * The dash pen and the curve store belong to the frame's shared data, so what is left in them
 * carries over to later drawing.
 */
#include "postprocessor/render/CurveLegendRow.h"

#include <cmath>

#include "postprocessor/draw/DashedLines.h"
#include "postprocessor/draw/SharedDrawData.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/portfolio/CurveStore.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/render/CurveColors.h"
#include "postprocessor/runfiles/ItemSlots.h"

namespace vesk {

void CurveLegendLayout::Advance() {
  legendRowPosition -= 1;
  // Positions are whole numbers plus 0.5, which a double holds exactly, so testing for equality
  // works. With 3 rows per column they run 3.5, 2.5, 1.5; the next step reaches 0.5 and becomes
  // 3.5 in the right column.
  if (legendRowPosition == 0.5) {
    legendRowPosition = m_rowsPerColumn + 0.5;
    legendColumn = 1;
  }
}

std::optional<HitBox> DrawCurveLegendRow(const RenderArea& area, const CurveLegendLayout& layout, const std::string& text,
                                         int colorNumber, DashPen& pen, PlotSideFileWriter& tmpFile) {
  const PlotWindowSettings& s = area.frame.settings;
  graphics::Surface& device = area.surface;
  const bool monochrome = s.colorOption == 1;
  const double columnLeft = layout.legendColumn == 0 ? s.xMin : (s.xMin + s.xMax) / 2;
  const base::Array1<double>& scale = area.frame.windowScale;

  if (area.device != 0) {
    // Without printer text there is nothing to measure or print with, so the row is left out.
    if (!area.printerText) return std::nullopt;
    const PrinterText& printer = *area.printerText;
    const double h = PrinterTextHeight(printer, "X");
    const double y = s.yMax + h * layout.legendRowPosition;
    double x = columnLeft + PrinterTextWidth(printer, "x");
    if (monochrome) {
      StyledMoveTo(pen, device, x, y - h / 2);
      StyledLineTo(pen, device, x + PrinterTextWidth(printer, "XXXXXX"), y - h / 2, colorNumber, scale);
      // The text starts one character beyond the point where the dashed sample ended.
      x = device.CurrentX() + PrinterTextWidth(printer, "X");
    }
    device.SetCurrentX(x);
    device.SetCurrentY(y);
    PrintTextBitmap(printer, text, area.plotLeft, area.plotRight, area.plotBottom, area.plotTop);
    return std::nullopt;
  }

  // Bold goes off before the first measurement, because the row height and the box are derived
  // from the font that prints the text.
  device.SetFontBold(false);
  const double h = std::fabs(device.TextHeight("X"));
  HitBox box;
  box.MinX = columnLeft + device.TextWidth("x");
  box.MaxY = s.yMax + h * layout.legendRowPosition;
  box.MinY = box.MaxY - h;
  device.SetCurrentX(box.MinX);
  device.SetCurrentY(box.MaxY);
  if (monochrome) {
    const double middle = (box.MaxY + box.MinY) / 2;
    StyledMoveTo(pen, device, box.MinX, middle);
    StyledLineTo(pen, device, box.MinX + device.TextWidth("XXXXXX"), middle, colorNumber, scale);
    device.SetCurrentX(device.CurrentX() + device.TextWidth("X"));
    // The sample left the current point at half the row's height; the text needs its top edge
    // again.
    device.SetCurrentY(box.MaxY);
  }
  device.Print(text);
  tmpFile.CurveHeader(text);
  box.MaxX = device.CurrentX();
  device.SetFontBold(true);
  return box;
}

int DrawItemLegendRow(const RenderArea& area, CurveLegendLayout& layout, int n, const PortfolioItem& it,
                      const std::string& text, PlotSideFileWriter& tmpFile, RenderResult& result) {
  const PlotWindowSettings& s = area.frame.settings;
  const int color = ItemCurveColorNumber(s, n, it);
  area.surface.SetForeColor(graphics::PaletteColor(s.colorOption == 1 ? 0 : color));
  if (s.showLegend == 1) {
    if (const auto box = DrawCurveLegendRow(area, layout, text, color, area.frame.shared.dashPen, tmpFile)) {
      result.hitBoxes.push_back({RenderedBox::LegendItem, n, *box});
    }
    // The layout moves on even when no box came back, or the printer's rows would all land on one
    // another.
    layout.Advance();
  }
  area.surface.SetForeColor(graphics::PaletteColor(0));
  if (area.device == 0 && area.frame.form != nullptr) area.frame.form->Refresh();
  // In black and white this is still the item's own number and not black, as the curve needs it to
  // choose its dash pattern.
  return color;
}

bool ReadCurveItem(const RenderArea& area, int n, const FrameItem& fi, const std::string& path, RenderResult& result) {
  const PlotFrame& frame = area.frame;
  SharedDrawData& memory = frame.shared;
  const size_t sw = static_cast<size_t>(area.window);
  bool readable = false;
  // An item of another model type has no header read here and returns false, without a message.
  if (fi.item.itemModelType == kPlotFileRun) {
    const auto read = ReadSlotHeader(frame.itemSlots, path, fi.slot, frame.autoConvert);
    readable = read.ok();
    if (!readable) {
      result.messages.push_back(read.error().message);
      // A run that cannot be read shows no curve, not the one stored before.
      memory.curves.curveSourceKey[sw][static_cast<size_t>(n)].clear();
      memory.curves.curvePointCount[static_cast<size_t>(CurveNumber(area.window, n))] = 0;
    }
  }
  // Field data are read even after a failed header, so an item without a curve can still show its
  // observations.
  ReadItemFieldData(frame.itemSlots.items[static_cast<size_t>(fi.slot)], memory.fieldObservations);
  return readable;
}

}  // namespace vesk
