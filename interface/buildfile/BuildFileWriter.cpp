/*
 * Lays out a model's grid as the cells of a Build File and saves them as tab-separated text or as
 * a workbook. BuildFileRows chooses and formats the values; the two Write functions take its rows
 * as they are, so both outputs hold the same cells. The row order is a contract with
 * BuildSheetReader, which looks for its values at fixed rows: headings stand in the even rows up
 * to 12, and the widths begin in row 13.
 */
#include "interface/buildfile/BuildFileWriter.h"

#include <algorithm>

#include "interface/modelfiles/FieldWriters.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"
#include "platform/spreadsheet/WorkbookWriter.h"

namespace tez {
namespace {

const std::string kSheet = "BuildFile";

// The number at index i, or an empty cell where the array does not reach.
std::string NumberCell(const base::Array1<double>& values, double i) {
  // The index is a double because a column taken from US is one. The range is tested before the
  // cast, since casting a negative or too large double to size_t is undefined. Index 0, which
  // BuildFileRows passes when it finds no first segment, gives an empty cell.
  if (i < 1 || i > static_cast<double>(values.Upper())) return "";
  return DefaultNumberText(values[static_cast<size_t>(i)]);
}

std::string WidthCell(const base::CellArray1<double>& widths, int column, int layer) {
  // Only the upper ends are tested; BuildFileRows counts column and layer from 1.
  if (column > static_cast<int>(widths.UpperColumn()) || layer > static_cast<int>(widths.UpperLayer())) return "";
  return DefaultNumberText(widths(static_cast<size_t>(column), static_cast<size_t>(layer)));
}

// "0" where no branch end joins the column, else the highest-numbered branch whose downstream
// ("D") or upstream ("U") end joins it.
std::string JunctionCode(const ModelGrid& g, int column) {
  std::string code = "0";
  // There is no early exit, so a later branch overwrites an earlier one: if the downstream ends of
  // branches 2 and 3 both join column 7, the code is "3D". Within one branch the downstream end is
  // tested first and wins.
  for (int jb = 1; jb <= g.NBr; ++jb) {
    const auto b = static_cast<size_t>(jb);
    if (b <= g.DHS.Upper() && g.DHS[b] == column) {
      code = std::to_string(jb) + "D";
    } else if (b <= g.UHS.Upper() && g.UHS[b] == column) {
      code = std::to_string(jb) + "U";
    }
  }
  return code;
}

}  // namespace

BuildFileCells BuildFileRows(const ModelDescription& model, int jw) {
  const ModelGrid& g = model.grid;
  BuildFileCells rows;
  // The title is one cell whatever it holds.
  std::string title = model.control.bathTitle;
  // A tab would split the title in two in the text file, where tabs separate the cells.
  std::replace(title.begin(), title.end(), '\t', ' ');
  rows.push_back({title});
  rows.push_back({"#br", "#col", "#lay", "colmult", "laymult", "units"});
  // With multipliers of 1 and units of "SI", reading the sheet back neither refines the grid nor
  // converts its lengths from feet.
  rows.push_back({std::to_string(g.NBr), std::to_string(g.NCol), std::to_string(g.NLay), "1", "1", "SI"});
  rows.push_back({"initwse", "elbot", "lat", "long"});
  // The surface of the waterbody's first active segment: ELWS counts segments, not waterbodies.
  const double first = jw >= 1 && static_cast<size_t>(jw) <= g.BS.Upper() && g.BS[static_cast<size_t>(jw)] >= 1 &&
                               g.BS[static_cast<size_t>(jw)] <= static_cast<double>(g.US.Upper())
                           ? g.US[static_cast<size_t>(g.BS[static_cast<size_t>(jw)])]
                           : 0;
  // With jw 2, BS[2] 4 and US[4] 31, the surface is ELWS[31], while the bottom, latitude and
  // longitude come from index 2.
  rows.push_back({NumberCell(g.ELWS, first), NumberCell(g.EBOT, jw), NumberCell(g.LAT, jw), NumberCell(g.LONG, jw)});
  rows.push_back({"phio"});
  std::vector<std::string> phio, dlx, codes;
  for (int i = 1; i <= g.NCol; ++i) {
    phio.push_back(NumberCell(g.PHI0, i));
    dlx.push_back(NumberCell(g.DLX, i));
    codes.push_back(i == 1 ? "0" : JunctionCode(g, i));
  }
  rows.push_back(std::move(phio));
  rows.push_back({"dlx"});
  rows.push_back(std::move(dlx));
  rows.push_back({"br jnctn"});
  rows.push_back(std::move(codes));
  rows.push_back({"widths"});
  for (int k = 1; k <= g.NLay; ++k) {
    std::vector<std::string> layer;
    for (int i = 1; i <= g.NCol; ++i) layer.push_back(WidthCell(g.CWidth, i, k));
    // The height follows the last width, in column NCol + 1, where BuildSheetReader looks for it.
    layer.push_back(NumberCell(g.HLay, k));
    rows.push_back(std::move(layer));
  }
  return rows;
}

std::string BuildFileWorkbookName(double excelVersion) {
  return excelVersion >= 12 ? "BuildFile.xlsx" : "BuildFile.xls";
}

base::Status<RunError> WriteBuildFileText(const std::string& path, const BuildFileCells& cells) {
  base::LineFileWriter out(path);
  for (const std::vector<std::string>& row : cells) {
    std::string line;
    // An empty cell keeps its tab, so the cells after it stay in their columns.
    for (size_t c = 0; c < row.size(); ++c) line += (c == 0 ? "" : "\t") + row[c];
    out.Line(line);
  }
  if (!out.Commit()) return base::Error<RunError>{ErrPathAccess(), ErrorText(ErrPathAccess()), path};
  return {};
}

base::Status<RunError> WriteBuildFileWorkbook(const std::string& path, const BuildFileCells& cells) {
  spreadsheet::WorkbookWriter book;
  book.RenameSheet("Sheet1", kSheet);
  for (size_t r = 0; r < cells.size(); ++r) {
    for (size_t c = 0; c < cells[r].size(); ++c) {
      const std::string& text = cells[r][c];
      const int row = static_cast<int>(r + 1), column = static_cast<int>(c + 1);
      // Skipped rather than written as an empty text, so that it reads back as missing.
      if (text.empty()) continue;
      // This goes by the text alone, so a title of "12" is stored as a number too; CellText turns
      // it back into "12" on reading.
      if (base::IsNumberText(text)) {
        book.SetNumber(kSheet, row, column, base::ReadNumber(text));
      } else {
        book.SetText(kSheet, row, column, text);
      }
    }
  }
  if (auto saved = book.Save(path); !saved) {
    const RunError error{1004, saved.error().message};
    return base::Error<RunError>{error, ErrorText(error), path};
  }
  return {};
}

}  // namespace tez
