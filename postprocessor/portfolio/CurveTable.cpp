/*
 * Checks whether a window's curves share their x values and builds text lines from them, picks
 * legends out of a side file, and streams a table file into a sheet. The functions share no state;
 * the table's lines and the sheet both put x first and one column per curve after it.
 */
#include "postprocessor/portfolio/CurveTable.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/LineSplitters.h"

namespace vesk {

std::optional<std::vector<std::string>> CurveTableLines(const CurveStore& store, int w, int curves) {
  if (w < 1 || w > kPlotWindows || curves < 1 || curves > kLegendCurves) return std::nullopt;
  // Only the first curve's key is tested; a later curve without points fails the count test below
  // at i = 1.
  if (store.curveSourceKey[static_cast<size_t>(w)][1].empty()) return std::nullopt;
  const int first = CurveNumber(w, 1);
  const int32_t points = store.curvePointCount[static_cast<size_t>(first)];
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(std::max(points, 0)));
  for (int32_t i = 1; i <= points; ++i) {
    float x = 0, y = 0;
    GetCurvePoint(store, first, i, x, y);
    std::string line = " " + base::NumberTextSingle(x);
    for (int j = 1; j <= curves; ++j) {
      const int k = CurveNumber(w, j);
      // A curve that ends before the first one does not share its x values.
      if (i > store.curvePointCount[static_cast<size_t>(k)]) return std::nullopt;
      float xj = 0, yj = 0;
      GetCurvePoint(store, k, i, xj, yj);
      // The comparison is exact, without tolerance. For j = 1 the first curve is read again, so
      // its y value is added by the same loop.
      if (xj != x) return std::nullopt;
      line += " " + base::NumberTextSingle(yj);
    }
    lines.push_back(line + " ");
  }
  return lines;
}

std::vector<std::string> CurveLegends(const std::vector<std::string>& sideFile, int curves) {
  std::vector<std::string> legends(static_cast<size_t>(std::max(curves, 0)));
  size_t next = 0;
  for (size_t n = 0; n + 1 < sideFile.size() && next < legends.size(); ++n) {
    // Stepping over the legend means that one beginning with "----" itself is not taken for
    // another marker.
    if (sideFile[n].starts_with("----")) legends[next++] = sideFile[++n];
  }
  return legends;
}

base::Status<base::FileError> WriteCurveTableSheet(const std::string& path, const std::vector<std::string>& legends,
                                                   spreadsheet::SheetStream& stream) {
  // Widths are set ahead of the cells, as in WriteSheet. The legend at index 0 belongs to column 2
  // because column 1 holds x.
  for (size_t j = 0; j < legends.size(); ++j)
    stream.SetColumnWidth(static_cast<int>(j) + 2, static_cast<double>(legends[j].size()));
  for (size_t j = 0; j < legends.size(); ++j) WriteCell(stream, {1, static_cast<int>(j) + 2, legends[j], false});
  LineTokens tokens = MakeLineTokens();
  int row = 1;
  return base::ForEachFileLine(path, [&](std::string_view line) {
    std::string text(line);
    int count = 0;
    SplitOnBlanks(text, tokens, count);
    // Raised before the cells are written, so the first line lands in row 2 below the legends; a
    // blank line still takes a row.
    ++row;
    for (int c = 1; c <= count; ++c) {
      const std::string& token = tokens[static_cast<size_t>(c)];
      WriteCell(stream, {row, c, token, base::IsNumberText(token)});
    }
    return true;
  });
}

}  // namespace vesk
