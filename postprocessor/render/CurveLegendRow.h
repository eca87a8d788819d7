#pragma once
// The legend rows of the curve plots (Time Series, Dam Releases): two columns of rowsPerColumn rows
// above the plot area, the left one from the X minimum and the right one from the middle of the
// X range, each row the item's text in its curve's colour or, in black and white, a dashed sample
// of its curve followed by the text.
#include <optional>
#include <string>

#include "postprocessor/portfolio/PlotElements.h"
#include "postprocessor/render/WindowSideFile.h"
#include "postprocessor/render/Renderer.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

// Where the next row goes: row positions count text heights above the Y maximum.
class CurveLegendLayout {
 public:
  explicit CurveLegendLayout(int rowsPerColumn)
      : m_rowsPerColumn(rowsPerColumn), legendRowPosition(rowsPerColumn + 0.5) {}
  // One row down; below the last row of the left column, the top of the right one.
  void Advance();

 private:
  int m_rowsPerColumn;

 public:
  double legendRowPosition;
  int legendColumn = 0;
};


// Draws the row of one curve on the area's device in the device's fore colour; colorNumber selects
// the dash pattern in black and white (colorOption 1), drawn with pen, whose pattern runs on into
// the curves drawn after it. On the screen the title also opens the curve's block of the side file
// and the row's clickable box is returned; the printer's row gives no box and writes nothing.
std::optional<HitBox> DrawCurveLegendRow(const RenderArea& area, const CurveLegendLayout& layout, const std::string& text,
                                         int colorNumber, DashPen& pen, PlotSideFileWriter& tmpFile);

// The start of legend item n of the window, the item of fi with its plot file at path, as both
// curve plots take it: the plot file's header read into the item's slot (the window then shows the
// run's dates; a failure is reported and the curve stored for n dropped, so an unreadable run shows
// none) and the item's field data read. Returns whether the header read.
bool ReadCurveItem(const RenderArea& area, int n, const FrameItem& fi, const std::string& path, RenderResult& result);

// The legend row of item n, `it` under `text`, once its header is read: the row in the curve's colour
// (black in black and white) when the window shows its legend, its box into the result, the layout
// one row on, the device's fore colour black again and the screen refreshed. Returns the colour
// number of the item's curve.
int DrawItemLegendRow(const RenderArea& area, CurveLegendLayout& layout, int n, const PortfolioItem& it,
                      const std::string& text, PlotSideFileWriter& tmpFile, RenderResult& result);

}  // namespace vesk
