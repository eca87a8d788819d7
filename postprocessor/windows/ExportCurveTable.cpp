#include "postprocessor/windows/ExportCurveTable.h"

#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/portfolio/CurveTable.h"
#include "postprocessor/driver/AnimationControl.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/ExportCurveBlocks.h"

namespace vesk {

namespace {

int CurvesOfWindow(int w) {
  int n = 0;
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    const PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
    if (it.itemWindow == w && (it.itemPlotType == kTimeSeries || it.itemPlotType == kDamReleases)) ++n;
  }
  return n;
}

}  // namespace

void ExportCurveTable(int w, int16_t& result) {
  result = 1;
  const int curves = CurvesOfWindow(w);
  const std::string target = WindowDataFile(w);
  int rows = 0;
  {
    const auto lines = CurveTableLines(sharedDrawData.curves, w, curves);
    if (!lines) return;
    result = 0;
    if (auto written = base::WriteLines(target, lines.value()); !written) {
      base::MsgBox(written.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
      return;
    }
    // The legends take the first row.
    rows = static_cast<int>(lines->size()) + 1;
  }
  if (plotCommand.exportToExcel != 1) return OfferExportFile(target);
  // The legends come from the side file; without one the columns have no titles.
  const std::string side = base::JoinPath(programSettings.dataFolder, "window" + std::to_string(w) + ".tmp");
  const auto sideLines = base::ReadLines(side);
  const std::vector<std::string> legends =
      CurveLegends(sideLines ? sideLines.value() : std::vector<std::string>{}, curves);
  // The sheet is read back from the file a line at a time, as a table of any length can be.
  ShowExportSheet(w, rows, [&](spreadsheet::SheetStream& sheet) { return WriteCurveTableSheet(target, legends, sheet); });
}

void ExportWindowData(int w, int16_t toExcel) {
  if (w < 1 || w > kPlotWindows) return;
  plotCommand.exportToExcel = toExcel;
  const int16_t type = portfolio.window[static_cast<size_t>(w)].windowType;
  if (type == kProfile || type == kZoneVolume || type == kAvgConst) return ExportCurveBlocks(w);
  int16_t result = 0;
  ExportCurveTable(w, result);
  if (result == 1) ExportCurveBlocks(w);
}

}  // namespace vesk
