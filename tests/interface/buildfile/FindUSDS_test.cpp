#include "interface/buildfile/FindUSDS.h"

#include <gtest/gtest.h>

#include <vector>

namespace tez {
namespace {

// A grid of one layer 2 row of widths (layers 1 and 3 dry) and junction codes "0".
ModelGrid Grid(int NBr, const std::vector<double>& layer2) {
  ModelGrid g;
  g.NBr = NBr;
  g.NCol = static_cast<int>(layer2.size());
  g.NLay = 3;
  g.CWidth.Resize(layer2.size(), 3);
  g.NC = base::Array1<std::string>(layer2.size(), "0");
  g.NC[0] = "";
  for (size_t i = 1; i <= layer2.size(); ++i) g.CWidth(i, 2) = layer2[i - 1];
  return g;
}

TEST(FindUSDS, LocatesEachBranchAsARunOfLayerTwoWidths) {
  // Phantom, 3 segments, phantom, phantom, 4 segments, phantom.
  ModelGrid g = Grid(2, {0, 5, 5, 5, 0, 0, 5, 5, 5, 5, 0});
  ASSERT_TRUE(FindUSDS(g).ok());
  EXPECT_EQ(g.US[1], 2);
  EXPECT_EQ(g.DS[1], 4);
  EXPECT_EQ(g.US[2], 7);
  EXPECT_EQ(g.DS[2], 10);
  EXPECT_EQ(g.NLMIN[1], 2);
  EXPECT_EQ(g.NLMIN[2], 2);
  EXPECT_EQ(g.UHS[1], 0);
  EXPECT_EQ(g.DHS[2], 0);
  // A run that reaches the last column has no last segment.
  ModelGrid open = Grid(1, {0, 5, 5});
  ASSERT_TRUE(FindUSDS(open).ok());
  EXPECT_EQ(open.US[1], 2);
  EXPECT_EQ(open.DS[1], 0);
}

TEST(FindUSDS, SetsTheHeadsTheJunctionCodesName) {
  struct Case {
    std::string code;
    int UHSBranch, DHSBranch;  // the branch whose head becomes column 6, 0 for none
  };
  const Case cases[] = {
      {"2D", 0, 2}, {"3U", 3, 0}, {"2d", 0, 2}, {"2X", 0, 0}, {"5D", 0, 0}, {" 2u ", 2, 0}, {"2UD", 2, 0},
      // A code that is a number as a whole is a downstream head; a bare branch number too.
      {"4.", 0, 4}, {"4", 0, 4}, {"0", 0, 0}, {"", 0, 0}, {"0D", 0, 0}, {"2.5D", 0, 0}, {"x4", 0, 0},
  };
  for (const Case& c : cases) {
    ModelGrid g = Grid(4, {0, 5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0});
    g.NC[6] = c.code;
    ASSERT_TRUE(FindUSDS(g).ok()) << c.code;
    for (size_t j = 1; j <= 4; ++j) {
      EXPECT_EQ(g.UHS[j], static_cast<int>(j) == c.UHSBranch ? 6 : 0) << "'" << c.code << "' branch " << j;
      EXPECT_EQ(g.DHS[j], static_cast<int>(j) == c.DHSBranch ? 6 : 0) << "'" << c.code << "' branch " << j;
    }
  }
}

TEST(FindUSDS, RefusesMoreRunsThanBranchesAndLeavesTheGrid) {
  ModelGrid g = Grid(1, {0, 5, 0, 0, 5, 0});
  g.US = base::Array1<double>(1, 9);
  const auto status = FindUSDS(g);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().kind.number, 9);
  EXPECT_EQ(g.US[1], 9);
  ModelGrid oneLayer = Grid(1, {0, 5, 0});
  oneLayer.CWidth.Resize(3, 1);
  EXPECT_EQ(FindUSDS(oneLayer).error().kind.number, 9);
}

}  // namespace
}  // namespace tez
