/*
 * Runs ReGrid on small grids made in memory and checks which old column or layer the refined ones
 * come from. Grid and Column build input whose values tell their own position, Refine runs the
 * step on it in place, and the tests compare the result cell by cell. ReGrid takes the branches'
 * US and DS as given and leaves them in the old numbering, so the test that needs positions on the
 * refined grid calls FindUSDS afterwards. Later tests cover the width modes, the multipliers'
 * rounding and failures, after which the grid must still be as read.
 */
#include "interface/buildfile/ReGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "interface/buildfile/FindUSDS.h"

namespace tez {
namespace {

using spreadsheet::CellKind;
using spreadsheet::CellValue;

CellValue Number(double n) { return {CellKind::Number, n, {}}; }
CellValue Text(std::string_view t) { return {CellKind::Text, 0, t}; }
// As a multiplier an empty cell counts as 0 and brings the notice; as a mode it acts like 0.
const CellValue kEmpty{};

// Branches as (first segment, last segment), each framed by its own phantom columns, over
// NCol columns. Every column's length is 10 × its number, its orientation its number, its code
// "c" + its number; its width in layer k is 100 × column + k in every layer, phantoms included,
// so that each value tells where it came from.
ModelGrid Grid(const std::vector<std::pair<int, int>>& branches, int NCol, int NLay) {
  ModelGrid g;
  g.NBr = static_cast<int>(branches.size());
  g.NCol = NCol;
  g.NLay = NLay;
  const auto n = static_cast<size_t>(NCol), layers = static_cast<size_t>(NLay);
  g.CWidth.Resize(n, layers);
  g.DLX = base::Array1<double>(n);
  g.PHIO = base::Array1<double>(n);
  g.NC = base::Array1<std::string>(n);
  g.HLay = base::Array1<double>(layers);
  for (size_t i = 1; i <= n; ++i) {
    const auto column = static_cast<double>(i);
    g.DLX[i] = 10.0 * column;
    g.PHIO[i] = column;
    g.NC[i] = "c" + std::to_string(i);
    for (size_t k = 1; k <= layers; ++k) g.CWidth(i, k) = 100.0 * column + static_cast<double>(k);
  }
  for (size_t k = 1; k <= layers; ++k) g.HLay[k] = 10.0 * static_cast<double>(k);
  // US and DS are set directly rather than found from the widths, so a case can pass bounds such
  // as {0, 0} or {1, 3} that ReGrid must refuse.
  g.US = base::Array1<double>(branches.size());
  g.DS = base::Array1<double>(branches.size());
  for (size_t b = 1; b <= branches.size(); ++b) {
    g.US[b] = branches[b - 1].first;
    g.DS[b] = branches[b - 1].second;
  }
  return g;
}

// One column of widths by layer, over K0 layers, for the layer step.
ModelGrid Column(const std::vector<double>& widths) {
  // With no branch there is no segment to split, so the single column shows the layer step alone.
  ModelGrid g = Grid({}, 1, static_cast<int>(widths.size()));
  for (size_t k = 1; k <= widths.size(); ++k) g.CWidth(1, k) = widths[k - 1];
  return g;
}

// Refines g in place. The notices go to shown when it is given, replacing what it held, and are
// copied even when the step fails.
base::Status<RunError> Refine(ModelGrid& g, const CellValue& c, const CellValue& l, const CellValue& mode,
                              std::vector<Notice>* shown = nullptr) {
  std::vector<Notice> notices;
  auto status = ReGrid(g, c, l, mode, notices);
  if (shown) *shown = notices;
  return status;
}

TEST(ReGrid, SplitsEachSegmentOfOneBranch) {
  ModelGrid g = Grid({{2, 4}}, 5, 3);
  ASSERT_TRUE(Refine(g, Number(2), Number(1), Number(1)).ok());
  // Three segments in two parts each and two phantoms left whole: 3 × 2 + 2 = 8.
  ASSERT_EQ(g.NCol, 8);
  // new column: old column, junction code
  const std::pair<int, std::string> from[] = {{1, "c1"}, {2, "0"}, {2, "c2"}, {3, "0"},
                                              {3, "c3"}, {4, "0"}, {4, "c4"}, {5, "c5"}};
  for (size_t t = 1; t <= 8; ++t) {
    const auto [old, code] = from[t - 1];
    EXPECT_EQ(g.NC[t], code) << t;
    // Phantom columns are not split, yet their length is divided too: column 1 goes from 10 to 5.
    EXPECT_EQ(g.DLX[t], 10.0 * old / 2) << t;
    EXPECT_EQ(g.PHIO[t], old) << t;
    for (size_t k = 1; k <= 3; ++k) EXPECT_EQ(g.CWidth(t, k), 100.0 * old + k) << t;
  }
  // On the refined grid the branch covers columns 2 to 7, but US and DS keep the old 2 and 4.
  EXPECT_EQ(g.US[1], 2);  // still the grid as read
  EXPECT_EQ(g.DS[1], 4);
}

// Four segments gain two columns each, 8 + 4 × 2 = 16. The second branch's first segment, old
// column 6, moves by the four columns added before it and starts at 10. The orientation equals the
// old column number, so it is enough to trace the order.
TEST(ReGrid, ShiftsTheSecondBranchByTheFirstBranchsParts) {
  ModelGrid g = Grid({{2, 3}, {6, 7}}, 8, 3);
  ASSERT_TRUE(Refine(g, Number(3), Number(1), Number(1)).ok());
  ASSERT_EQ(g.NCol, 16);
  const int from[] = {1, 2, 2, 2, 3, 3, 3, 4, 5, 6, 6, 6, 7, 7, 7, 8};
  for (size_t t = 1; t <= 16; ++t) EXPECT_EQ(g.PHIO[t], from[t - 1]) << t;
}

TEST(ReGrid, PutsAJunctionOnTheLastPartOfItsSegment) {
  ModelGrid g = Grid({{2, 8}, {11, 12}}, 13, 3);
  g.NC[7] = "2D";
  // Grid gives phantoms a width as well, so they are made dry in layer 2 here; FindUSDS tells
  // branches apart by runs of widths in that layer.
  for (size_t i = 1; i <= 13; ++i) g.CWidth(i, 2) = (i == 1 || i == 9 || i == 10 || i == 13) ? 0 : 5;
  ASSERT_TRUE(Refine(g, Number(2), Number(1), Number(1)).ok());
  // Old segment 7 becomes columns 7 + 5 and 8 + 5 (five segments before it).
  EXPECT_EQ(g.NC[12], "0");
  EXPECT_EQ(g.NC[13], "2D");
  // The junction code names branch 2, so its downstream head must be the column that now carries
  // the code, in the refined numbering.
  ASSERT_TRUE(FindUSDS(g).ok());
  EXPECT_EQ(g.DHS[2], 13);
}

TEST(ReGrid, SplitsInteriorLayersAndDividesEveryHeight) {
  ModelGrid g = Grid({{2, 2}}, 3, 4);
  ASSERT_TRUE(Refine(g, Number(1), Number(2), Number(0)).ok());
  ASSERT_EQ(g.NLay, 6);
  // old layers 1; 2, 2; 3, 3; 4
  const int from[] = {1, 2, 2, 3, 3, 4};
  for (size_t t = 1; t <= 6; ++t) {
    // Boundary layers are divided in height without being split, so heights 10, 20, 30, 40 become
    // 5, 10, 10, 15, 15, 20 and the total drops from 100 to 75.
    EXPECT_EQ(g.HLay[t], 10.0 * from[t - 1] / 2) << t;
    EXPECT_EQ(g.CWidth(2, t), 200.0 + from[t - 1]) << t;  // mode 0 keeps each layer's width
  }
  // Only the boundary layers: two layers stay, at part of their height.
  ModelGrid two = Grid({{2, 2}}, 3, 2);
  ASSERT_TRUE(Refine(two, Number(1), Number(3), Number(1)).ok());
  EXPECT_EQ(two.NLay, 2);
  EXPECT_DOUBLE_EQ(two.HLay[2], 20.0 / 3);
}

// Three segments of 30,000 parts and two phantoms make 90,002 columns. Two layers are both
// boundaries, so the layer multiplier adds none and only divides the heights. The columns checked
// are both phantoms and the first and last part of old segment 2.
TEST(ReGrid, SplitsBoundaryLayersOnceWhateverTheLayerMultiplier) {
  // 90,002 columns of two layers: the refined grid is small, the multiplier the largest there is.
  ModelGrid g = Grid({{2, 4}}, 5, 2);
  ASSERT_TRUE(Refine(g, Number(30000), Number(32767), Number(2)).ok());
  ASSERT_EQ(g.NCol, 90002);
  ASSERT_EQ(g.NLay, 2);
  for (size_t t : {size_t{1}, size_t{2}, size_t{30001}, size_t{90002}}) {
    const double column = t == 1 ? 1 : t == 90002 ? 5 : t <= 30001 ? 2 : 3;
    EXPECT_EQ(g.CWidth(t, 1), 100 * column + 1) << t;
    EXPECT_EQ(g.CWidth(t, 2), 100 * column + 2) << t;
  }
  EXPECT_DOUBLE_EQ(g.HLay[1], 10.0 / 32767);
  EXPECT_DOUBLE_EQ(g.HLay[2], 20.0 / 32767);
}

// With a drop of 40 to the layer below and two parts, mode 1 starts at the full width and steps
// down by 40 / 2, giving 100 and 80. Mode 2 centres the parts on the old width, 100 ± 40 / 4,
// giving 110 and 90. A mode of 1.5 gives mode 1's widths, so it is not rounded to even as the
// multipliers are; 3 acts like 1 and -1 like 0.
TEST(ReGrid, InterpolatesWidthsAsTheModeSays) {
  struct Case {
    CellValue mode;
    double below;  // the width of the layer under the split one
    double first, second;
  };
  // Worked values: W(k) 100, W(k+1) 60 or a dry 0, LMult 2.
  const Case cases[] = {
      {Number(2), 60, 110, 90},  {Number(1), 60, 100, 80}, {Number(0), 60, 100, 100},
      {Number(2), 0, 125, 75},   {Number(1), 0, 100, 50},  {Number(1.5), 60, 100, 80},
      {Number(3), 60, 100, 80},  {Number(-1), 60, 100, 100}, {kEmpty, 60, 100, 100},
      {Text("2"), 60, 110, 90},
  };
  for (const Case& c : cases) {
    // Dry top boundary, the split layer, the layer below, the bottom boundary.
    ModelGrid g = Column({0, 100, c.below, 7});
    ASSERT_TRUE(Refine(g, Number(1), Number(2), c.mode).ok());
    ASSERT_EQ(g.NLay, 6);
    EXPECT_DOUBLE_EQ(g.CWidth(1, 2), c.first);
    EXPECT_DOUBLE_EQ(g.CWidth(1, 3), c.second);
    EXPECT_EQ(g.CWidth(1, 1), 0) << "the top boundary layer keeps its width in every mode";
    EXPECT_EQ(g.CWidth(1, 6), 7) << "the bottom boundary layer keeps its width";
  }
}

TEST(ReGrid, RoundsTheMultipliersHalvesToEven) {
  struct Case {
    CellValue CMult;
    int NCol;
    std::string notice;
  };
  // Both multipliers share this ending; the number before it is the rounded one, so 0.4 is
  // reported as 0.
  const std::string tail = " in your build file." + msgBreak + "This number cannot be < 1. " + msgBreak +
                           "No grid changes will be made";
  // 2.5 rounds to 2 and gives 3 × 2 + 2 = 8 columns, while 3.5 rounds to 4 and gives 3 × 4 + 2 =
  // 14.
  const Case cases[] = {
      {Number(2.5), 8, ""}, {Number(3.5), 14, ""}, {Number(1.4), 5, ""}, {Text("2.5"), 8, ""},
      {Number(0.4), 5, "Column multiplier is 0" + tail}, {kEmpty, 5, "Column multiplier is 0" + tail},
      {Number(-3), 5, "Column multiplier is -3" + tail},
  };
  for (const Case& c : cases) {
    ModelGrid g = Grid({{2, 4}}, 5, 4);
    std::vector<Notice> notices;
    ASSERT_TRUE(Refine(g, c.CMult, Number(3), Number(0), &notices).ok()) << c.NCol;
    EXPECT_EQ(g.NCol, c.NCol);
    EXPECT_EQ(g.NLay, 8) << "the layers are refined whatever the columns do";
    EXPECT_EQ(notices, c.notice.empty() ? std::vector<Notice>{} : std::vector<Notice>{{c.notice}});
  }
  // The other way round, a refused layer multiplier leaves the four layers but does not stop the
  // column step.
  ModelGrid g = Grid({{2, 4}}, 5, 4);
  std::vector<Notice> notices;
  ASSERT_TRUE(Refine(g, Number(2), Number(0.5), Number(0), &notices).ok());
  EXPECT_EQ(g.NCol, 8);
  EXPECT_EQ(g.NLay, 4);
  EXPECT_EQ(notices, (std::vector<Notice>{{"Layer multiplier is 0" + tail}}));
}

TEST(ReGrid, LeavesTheGridAsReadWhenItFails) {
  struct Case {
    std::string what;
    CellValue CMult, LMult, mode;
    std::vector<std::pair<int, int>> branches;
    int NLay, number;
  };
  const std::vector<std::pair<int, int>> one = {{2, 4}};
  // The two size cases pass the 16-bit check and fail on the product: 90,002 columns × 602 layers,
  // and 2 × 32,767 + 2 = 65,536 layers. The case with a valid column multiplier and a bad layer
  // one shows that no half-refined grid is left behind.
  const Case cases[] = {
      {"a column multiplier in words", Text("two"), Number(2), Number(1), one, 4, 13},
      {"a column multiplier beyond 16 bits", Number(40000), Number(2), Number(1), one, 4, 6},
      {"a layer multiplier in words after a column step", Number(2), Text("x"), Number(1), one, 4, 13},
      {"a mode in words", Number(2), Number(2), Text("linear"), one, 4, 13},
      {"an error value", Number(2), Number(2), CellValue{CellKind::Error, 0, "#N/A"}, one, 4, 13},
      {"a branch not located", Number(2), Number(1), Number(1), {{0, 0}}, 4, 9},
      {"a branch at the first column", Number(2), Number(1), Number(1), {{1, 3}}, 4, 9},
      {"one layer", Number(2), Number(2), Number(1), one, 1, 9},
      {"a grid beyond the model's cells", Number(30000), Number(300), Number(1), one, 4, 9},
      {"a grid beyond the model's layers", Number(1), Number(32767), Number(1), one, 4, 9},
  };
  for (const Case& c : cases) {
    const ModelGrid asRead = Grid(c.branches, 5, c.NLay);
    ModelGrid g = asRead;
    const auto status = Refine(g, c.CMult, c.LMult, c.mode);
    ASSERT_FALSE(status.ok()) << c.what;
    EXPECT_EQ(status.error().kind.number, c.number) << c.what;
    EXPECT_EQ(g.NCol, asRead.NCol) << c.what;
    EXPECT_EQ(g.NLay, asRead.NLay) << c.what;
    EXPECT_EQ(g.CWidth, asRead.CWidth) << c.what;
    EXPECT_EQ(g.NC, asRead.NC) << c.what;
  }
}

}  // namespace
}  // namespace tez
