#pragma once
// Build File workbooks for the New Build tests, laid out as the Build File export writes them:
// a grid described column by column, saved as .xlsx through the suite's workbook writer.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/spreadsheet/WorkbookWriter.h"

namespace tez::testing {

struct BuildFileGrid {
  std::string title = "Test reservoir";
  int NBr = 1;
  double initWse = 100, elBot = 90;
  std::string lat = "34.5", lng = "-93.25";
  std::vector<double> phio, dlx;
  std::vector<std::string> nc;
  std::vector<std::vector<double>> widths;  // [layer - 1][column - 1]
  std::vector<double> heights;              // [layer - 1]

  int NCol() const { return static_cast<int>(dlx.size()); }
  int NLay() const { return static_cast<int>(heights.size()); }

  void Save(const std::string& path) const {
    spreadsheet::WorkbookWriter book;
    if (!book.RenameSheet("Sheet1", "BuildFile")) throw std::runtime_error("cannot name the sheet");
    const std::string s = "BuildFile";
    book.SetText(s, 1, 1, title);
    book.SetNumber(s, 3, 1, NBr);
    book.SetNumber(s, 3, 2, NCol());
    book.SetNumber(s, 3, 3, NLay());
    book.SetNumber(s, 3, 4, 1);
    book.SetNumber(s, 3, 5, 1);
    book.SetText(s, 3, 6, "SI");
    book.SetNumber(s, 3, 7, 1);
    book.SetNumber(s, 5, 1, initWse);
    book.SetNumber(s, 5, 2, elBot);
    book.SetText(s, 5, 3, lat);
    book.SetText(s, 5, 4, lng);
    for (int i = 1; i <= NCol(); ++i) {
      const size_t c = static_cast<size_t>(i - 1);
      book.SetNumber(s, 7, i, phio[c]);
      book.SetNumber(s, 9, i, dlx[c]);
      book.SetText(s, 11, i, nc[c]);
      for (int k = 1; k <= NLay(); ++k) book.SetNumber(s, 12 + k, i, widths[static_cast<size_t>(k - 1)][c]);
    }
    for (int k = 1; k <= NLay(); ++k) book.SetNumber(s, 12 + k, NCol() + 1, heights[static_cast<size_t>(k - 1)]);
    if (!book.Save(path)) throw std::runtime_error("cannot save " + path);
  }
};

// One branch of 3 segments of 1000 m between its boundary columns, 5 layers of 2 m, widths 100 m
// in layers 2 to 4: 1,800,000 cubic metres.
inline BuildFileGrid OneBranch() {
  BuildFileGrid g;
  g.phio.assign(5, 1.57);
  g.dlx.assign(5, 1000);
  g.nc.assign(5, "0");
  g.heights.assign(5, 2);
  g.widths.assign(5, std::vector<double>(5, 0));
  for (size_t k = 1; k <= 3; ++k) {
    for (size_t i = 1; i <= 3; ++i) g.widths[k][i] = 100;
  }
  return g;
}

// Three branches of 5, 6 and 6 segments (23 columns with their boundary columns) and 12 layers of
// 2 m; branches 2 and 3 join branch 1 at columns 4 and 5. Every value has its own pattern, and the
// downstream segment of branch 1 is dry in layers 9 to 11.
inline BuildFileGrid ThreeBranches() {
  BuildFileGrid g;
  g.title = "Three-branch test reservoir";
  g.NBr = 3;
  g.initWse = 123.4567;
  g.elBot = 100;
  g.lat = "35.25";
  g.lng = "-120.5";
  const int NCol = 23, NLay = 12;
  auto interior = [](int i) { return (i >= 2 && i <= 6) || (i >= 9 && i <= 14) || (i >= 17 && i <= 22); };
  for (int i = 1; i <= NCol; ++i) {
    g.phio.push_back(i * 0.125);
    g.dlx.push_back(1000 + 37.5 * i);
    g.nc.push_back(i == 4 ? "2D" : i == 5 ? "3D" : "0");
  }
  g.heights.assign(static_cast<size_t>(NLay), 2);
  g.widths.assign(static_cast<size_t>(NLay), std::vector<double>(static_cast<size_t>(NCol), 0));
  for (int k = 2; k <= NLay - 1; ++k) {
    for (int i = 1; i <= NCol; ++i) {
      const bool dry = i == 6 && k >= 9;
      if (interior(i) && !dry) g.widths[static_cast<size_t>(k - 1)][static_cast<size_t>(i - 1)] = 10 * i + k + 0.25;
    }
  }
  return g;
}

}  // namespace tez::testing
