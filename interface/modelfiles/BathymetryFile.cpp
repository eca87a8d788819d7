#include "interface/modelfiles/BathymetryFile.h"

#include <functional>
#include <utility>

#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Array1.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

constexpr int kFieldsPerLine = 10;
constexpr int kFieldWidth = 8;
constexpr double kFriction = 70;

base::Error<BathymetryError> RunTimeFailure(BathymetryError kind, const RunError& error, const std::string& path) {
  return {kind, ErrorText(error) + msgBreak + "in MakeW2Geom", path};
}

// The branch a column's width block is labelled with: the first whose columns, boundary columns
// included, reach it; columns past the last branch go with the last.
int BranchOfColumn(const ModelGrid& grid, int column) {
  int b = 1;
  while (b < grid.NBr && column > grid.DS[static_cast<size_t>(b)] + 1) ++b;
  return b;
}

FieldStatus Values(base::LineFileWriter& out, int count, const base::Array1<double>& values) {
  return PrintFieldsA(count, values, kFieldsPerLine, "F", kFieldWidth, out, "");
}
FieldStatus Repeated(base::LineFileWriter& out, int count, double value) {
  return PrintFields(count, value, kFieldsPerLine, "F", kFieldWidth, out, "");
}

}  // namespace

base::Status<BathymetryError> MakeW2Geom(const std::string& path, const ModelGrid& grid,
                                          const BuildFileHeader& header) {
  const size_t columns = grid.NCol > 0 ? static_cast<size_t>(grid.NCol) : 0;
  const size_t layers = grid.NLay > 0 ? static_cast<size_t>(grid.NLay) : 0;
  if (columns == 0 || layers == 0 || grid.NBr < 0 || grid.DLX.Upper() < columns || grid.PHIO.Upper() < columns ||
      grid.HLay.Upper() < layers || grid.CWidth.UpperColumn() < columns || grid.CWidth.UpperLayer() < layers ||
      grid.DS.Upper() < static_cast<size_t>(grid.NBr)) {
    return RunTimeFailure(BathymetryError::IncompleteGrid, ErrSubscript("the grid lacks columns or layers"), path);
  }
  const int NCol = static_cast<int>(columns), NLay = static_cast<int>(layers);

  base::LineFileWriter out(path);
  const auto commit = [&]() -> base::Status<BathymetryError> {
    if (auto committed = out.Commit(); !committed) {
      return RunTimeFailure(BathymetryError::CannotWrite, ErrPathAccess(), path);
    }
    return {};
  };
  // A value that does not fit ends the file after its last whole line: a block cut short would
  // shift every later value against its label, and the model would read a different grid.
  const auto block = [&](const FieldStatus& written) -> base::Status<BathymetryError> {
    if (written) return {};
    if (auto committed = commit(); !committed) return committed;
    return base::Error<BathymetryError>{BathymetryError::FieldDoesNotFit, written.error().message, path};
  };

  out.Line(header.buildTitle);
  const std::pair<const char*, std::function<FieldStatus()>> blocks[] = {
      {"Segment length [DLX]", [&] { return Values(out, NCol, grid.DLX); }},
      {"Water surface elevation [ELWS]", [&] { return Repeated(out, NCol, header.initWse); }},
      {"Segment orientation [PHI0]", [&] { return Values(out, NCol, grid.PHIO); }},
      {"Bottom friction [FRICT]", [&] { return Repeated(out, NCol, kFriction); }},
      {"Layer height [H]", [&] { return Values(out, NLay, grid.HLay); }},
  };
  for (const auto& [label, write] : blocks) {
    out.Line("");
    out.Line(label);
    if (auto written = block(write()); !written) return written;
  }
  // Exactly one width block per column, in column order: readers count the blocks, so a column
  // shared by two branches or lying past the last one must still have one block, and only one.
  base::Array1<double> widths(layers);
  for (int i = 1; i <= NCol; ++i) {
    for (size_t k = 1; k <= layers; ++k) widths[k] = grid.CWidth(static_cast<size_t>(i), k);
    const std::string label = "Segment " + std::to_string(i) + " widths [B]           Branch " +
                              std::to_string(BranchOfColumn(grid, i));
    out.Line("");
    out.Line(label);
    if (auto written = block(Values(out, NLay, widths)); !written) return written;
  }
  return commit();
}

}  // namespace tez
