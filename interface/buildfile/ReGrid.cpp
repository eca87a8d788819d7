/*
 * Refines a grid by whole multipliers, cutting each segment of a branch into equal columns and
 * each inner layer into equal layers, while boundary columns and layers stay single. ReGrid
 * converts the multipliers, checks the grid and the refined size and plans the column moves before
 * it changes anything, so a failure leaves the grid as it was. MoveColumns runs before
 * SplitLayers, which works on the column count and widths the first has stored. Both build the new
 * widths in the grid's workWidths and copy them to CWidth.
 */
#include "interface/buildfile/ReGrid.h"

#include <algorithm>
#include <cstdint>

#include "interface/buildfile/CellValues.h"
#include "interface/modelfiles/ControlFileReader.h"

namespace tez {
namespace {

Notice MultiplierBelowOne(const std::string& which, int value) {
  return {which + " multiplier is " + std::to_string(value) + " in your build file." + msgBreak +
          "This number cannot be < 1. " + msgBreak + "No grid changes will be made"};
}

base::Error<RunError> Failure(const RunError& error) { return {error, ErrorText(error), ""}; }

// Old column j of a branch block becomes new column j + shift, a segment's further parts
// following it; each old column is told with the new column of its first part.
struct ColumnMove {
  size_t from, to;
  // True for a branch's own segments, which are cut into c parts; false for the boundary column on
  // either side.
  bool segment;
};

void MoveColumns(ModelGrid& grid, const std::vector<ColumnMove>& moves, size_t newNCol, int c) {
  const size_t K0 = static_cast<size_t>(grid.NLay);
  // The new widths need a table of their own: in place, the parts of one column would overwrite
  // later columns not yet moved.
  base::CellArray1<double>& widths = grid.workWidths;
  widths.Resize(newNCol, K0);
  base::Array1<double> DLX(newNCol), PHIO(newNCol);
  base::Array1<std::string> NC(newNCol);
  for (const ColumnMove& move : moves) {
    const size_t parts = move.segment ? static_cast<size_t>(c) : 1;
    for (size_t p = 0; p < parts; ++p) {
      const size_t t = move.to + p;
      for (size_t k = 1; k <= K0; ++k) widths(t, k) = grid.CWidth(move.from, k);
      // The parts share the old length evenly: a segment of 300 with c 3 gives three of 100.
      DLX[t] = grid.DLX[move.from] / c;
      PHIO[t] = grid.PHIO[move.from];
      // Only the last part of a segment keeps its junction: that is where the joining branch meets it.
      NC[t] = p + 1 == parts ? grid.NC[move.from] : "0";
    }
  }
  grid.NCol = static_cast<int>(newNCol);
  grid.CWidth = widths;
  grid.DLX = std::move(DLX);
  grid.PHIO = std::move(PHIO);
  grid.NC = std::move(NC);
}

void SplitLayers(ModelGrid& grid, size_t newNLay, int L, double IntMode) {
  const size_t K0 = static_cast<size_t>(grid.NLay), NCol = static_cast<size_t>(grid.NCol);
  const base::CellArray1<double>& W = grid.CWidth;
  base::CellArray1<double>& widths = grid.workWidths;
  widths.Resize(NCol, newNLay);
  base::Array1<double> HLay(newNLay);
  // Mode 2 shifts the parts so that their mean stays the old width. With L 4 the offsets f are 0,
  // 0.25, 0.5 and 0.75, and q is their mean, 0.375.
  const double q = IntMode == 2 ? (L - 1.0) / (2.0 * L) : 0.0;
  // The boundary layers are not split, so they are written once, not once a part: the work is the
  // refined grid's cells whatever the multiplier. The top one keeps its width in every mode:
  // centring it on the layer below would give a dry top layer a negative width. Layers outside,
  // columns inside, as the grid is stored.
  for (size_t i = 1; i <= NCol; ++i) {
    widths(i, 1) = W(i, 1);
    widths(i, newNLay) = W(i, K0);
  }
  HLay[1] = grid.HLay[1] / L;
  HLay[newNLay] = grid.HLay[K0] / L;
  for (size_t k = 2; k < K0; ++k) {
    for (int m = 1; m <= L; ++m) {
      const double f = IntMode > 0 ? (m - 1.0) / L : 0.0;
      // New layer 1 is the top boundary, so with L 3 old layer 2 fills new layers 2 to 4 and old
      // layer 3 fills 5 to 7.
      const size_t t = (k - 2) * static_cast<size_t>(L) + static_cast<size_t>(m) + 1;
      // Layer k + 1 exists because the loop stops before K0. Widths of 10 and then 20 with L 2
      // give 10 and 15 in mode 1, 7.5 and 12.5 in mode 2, and 10 twice in mode 0.
      for (size_t i = 1; i <= NCol; ++i) widths(i, t) = W(i, k) + (f - q) * (W(i, k + 1) - W(i, k));
      HLay[t] = grid.HLay[k] / L;
    }
  }
  grid.NLay = static_cast<int>(newNLay);
  grid.CWidth = widths;
  grid.HLay = std::move(HLay);
}

}  // namespace

base::Status<RunError> ReGrid(ModelGrid& grid, const spreadsheet::CellValue& CMult,
                              const spreadsheet::CellValue& LMult, const spreadsheet::CellValue& IntMode,
                              std::vector<Notice>& notices) {
  int c = 0, L = 0;
  double mode = 0;
  try {
    // A blank multiplier reads as 0 and so gives a notice, not a failure. A value of 1 or less
    // leaves its own direction as it is.
    c = WholeNumber16(CMult);
    if (c < 1) notices.push_back(MultiplierBelowOne("Column", c));
    L = WholeNumber16(LMult);
    if (L < 1) notices.push_back(MultiplierBelowOne("Layer", L));
    // Converted only when layers are split, so an unusable mode cell cannot fail a read that has
    // no need of it; a blank one is mode 0.
    if (L > 1) mode = ArithmeticValue(IntMode);
  } catch (const CellFailure& failure) {
    return Failure(failure.error);
  }
  const int NBr = grid.NBr, NCol = grid.NCol, K0 = grid.NLay;
  const auto columns = static_cast<size_t>(std::max(NCol, 0)), layers = static_cast<size_t>(std::max(K0, 0));
  // The moves and splits below index up to these counts without checking again.
  if (grid.CWidth.UpperColumn() < columns || grid.CWidth.UpperLayer() < layers || grid.DLX.Upper() < columns ||
      grid.PHIO.Upper() < columns || grid.NC.Upper() < columns || grid.HLay.Upper() < layers) {
    return Failure(ErrSubscript("the grid has not been read whole"));
  }
  // The first and the last layer are kept whole, so they must be two different layers.
  if (L > 1 && K0 < 2) return Failure(ErrSubscript("the grid has no boundary layers to keep"));

  int64_t newNCol = NCol;
  std::vector<ColumnMove> moves;
  if (c > 1) {
    if (NBr < 0 || grid.US.Upper() < static_cast<size_t>(NBr) || grid.DS.Upper() < static_cast<size_t>(NBr)) {
      return Failure(ErrSubscript("the branches have not been located"));
    }
    // Two boundary columns a branch stay single and the rest are multiplied: 10 columns with 2
    // branches and c 3 give (10 - 4) * 3 + 4 = 22.
    newNCol = (static_cast<int64_t>(NCol) - 2 * static_cast<int64_t>(NBr)) * c + 2 * static_cast<int64_t>(NBr);
    int64_t shift = 0, previousEnd = 0;
    for (int b = 1; b <= NBr; ++b) {
      const auto US = static_cast<int64_t>(grid.US[static_cast<size_t>(b)]);
      const auto DS = static_cast<int64_t>(grid.DS[static_cast<size_t>(b)]);
      // Each branch needs a boundary column on both sides, not shared with the branch before it,
      // and the branches must come in rising order; the column count above relies on this.
      if (US < 2 || DS < US || DS + 1 > NCol || US - 1 <= previousEnd) {
        return Failure(ErrSubscript("branch " + std::to_string(b) + " is not framed by boundary columns"));
      }
      previousEnd = DS + 1;
      moves.push_back({static_cast<size_t>(US - 1), static_cast<size_t>(US - 1 + shift), false});
      // Each segment pushes what follows c - 1 columns further. With c 3, US 2 and DS 4 in the
      // first branch, columns 2, 3 and 4 start at 2, 5 and 8, and boundary column 5 lands on 11.
      for (int64_t i = US; i <= DS; ++i, shift += c - 1) {
        moves.push_back({static_cast<size_t>(i), static_cast<size_t>(i + shift), true});
      }
      moves.push_back({static_cast<size_t>(DS + 1), static_cast<size_t>(DS + 1 + shift), false});
    }
    if (previousEnd + shift > newNCol) {
      return Failure(ErrSubscript("the branches need more columns than the " + std::to_string(NCol) + " of the header"));
    }
  }
  // Only the inner layers are multiplied: 6 layers with L 3 give 4 * 3 + 2 = 14.
  const int64_t newNLay = L > 1 ? static_cast<int64_t>(K0 - 2) * L + 2 : K0;
  // Tested in 64 bits before the refined arrays are sized, so a huge multiplier is refused without
  // costing memory.
  if (newNCol > kMaxSegments || newNLay > kMaxLayers || (newNCol + 1) * (newNLay + 1) > kMaxCells) {
    return Failure(ErrSubscript("the refined grid of " + std::to_string(newNCol) + " columns by " +
                                std::to_string(newNLay) + " layers is beyond the model's " +
                                std::to_string(kMaxSegments) + " columns, " + std::to_string(kMaxLayers) +
                                " layers or " + std::to_string(kMaxCells) + " cells"));
  }

  if (c > 1) MoveColumns(grid, moves, static_cast<size_t>(newNCol), c);
  if (L > 1) SplitLayers(grid, static_cast<size_t>(newNLay), L, mode);
  return {};
}

}  // namespace tez
