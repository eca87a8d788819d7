#include "postprocessor/portfolio/CurveTable.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "postprocessor/portfolio/LineSplitters.h"

namespace vesk {

std::optional<std::vector<std::string>> CurveTableLines(const CurveStore& store, int w, int curves) {
  if (w < 1 || w > kPlotWindows || curves < 1 || curves > kLegendCurves) return std::nullopt;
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
    if (sideFile[n].starts_with("----")) legends[next++] = sideFile[++n];
  }
  return legends;
}

CurveBlockSheet CurveTableCells(const std::vector<std::string>& lines, const std::vector<std::string>& legends) {
  CurveBlockSheet sheet;
  for (size_t j = 0; j < legends.size(); ++j) {
    const int column = static_cast<int>(j) + 2;
    sheet.cells.push_back({1, column, legends[j], false});
    sheet.widths.push_back({column, static_cast<double>(legends[j].size())});
  }
  LineTokens tokens = MakeLineTokens();
  for (size_t r = 0; r < lines.size(); ++r) {
    std::string text = lines[r];
    int count = 0;
    SplitOnBlanks(text, tokens, count);
    for (int c = 1; c <= count; ++c) {
      const std::string& token = tokens[static_cast<size_t>(c)];
      sheet.cells.push_back({static_cast<int>(r) + 2, c, token, base::IsNumberText(token)});
    }
  }
  return sheet;
}

}  // namespace vesk
