#include "interface/grid/AdynXsecs.h"

#include <gtest/gtest.h>

#include <string>

#include "interface/grid/VolumeTables.h"
#include "tests/interface/TestFolder.h"
#include "tests/interface/grid/VolumeGrids.h"

namespace tez {
namespace {

const std::string kData = SOURCE_ROOT "/tests/interface/grid/data";

// One branch over segments 2 and 3 of 5 layers of 1 m from EBOT 100. Segment 2 narrows from 30
// to 20 m downwards; segment 3 is 10 m wide in both layers and 1609.344 m (one mile) long.
ModelGrid TwoSections() {
  ModelGrid g = testing::Grid(4, {{2, {1000, 30, 0}}, {3, {1609.344, 10, 0}}}, 5, 3);
  g.CWidth(2, 3) = 20;
  g.NWB = g.NBr = 1;
  g.US = testing::Values({2});
  g.DS = testing::Values({3});
  g.EBOT = testing::Values({100});
  return g;
}

TEST(AdynXsecs, TheFileMatchesItsGolden) {
  testing::TestFolder folder;
  const std::string path = folder.File(kAdynFileName);
  ASSERT_TRUE(WriteAdynXsecs(path, TwoSections()));
  EXPECT_EQ(testing::TestFolder::ReadPath(path), testing::TestFolder::ReadPath(kData + "/" + kAdynFileName));
}

TEST(AdynXsecs, ASectionRunsDownTheLeftBankAndUpTheRightWithIncreasingOffsets) {
  const ModelGrid g = TwoSections();
  const base::Array1<double> elev = LayerTops(g);
  for (int i : {2, 3}) {
    SCOPED_TRACE(i);
    const XsecPoints p = AdynSection(g, elev, i);
    ASSERT_EQ(p.count, 5);  // m = 2 wet layers: m + 1 on the left bank, m on the right
    EXPECT_EQ(p.offset[3], 0);
    EXPECT_DOUBLE_EQ(p.elevation[1], 103 * 3.28084);
    EXPECT_DOUBLE_EQ(p.elevation[3], 101 * 3.28084);  // the top of the first layer without width
    for (int n = 2; n <= p.count; ++n) EXPECT_GT(p.offset[static_cast<size_t>(n)], p.offset[static_cast<size_t>(n) - 1]);
  }
  // Segment 3's equal widths: the second point of each bank steps 0.1 ft past the one before.
  const XsecPoints p = AdynSection(g, elev, 3);
  EXPECT_NEAR(p.offset[2], p.offset[1] + 0.1, 1e-9);
  EXPECT_NEAR(p.offset[5], p.offset[4] + 0.1, 1e-9);
  // A dry column: one point, at the top of layer 2.
  const XsecPoints dry = AdynSection(g, elev, 1);
  EXPECT_EQ(dry.count, 1);
  EXPECT_EQ(dry.offset[1], 0);
}

TEST(AdynXsecs, TheNotesGiveTheLayersAndTheirTops) {
  const ModelGrid g = TwoSections();
  EXPECT_EQ(AdynLayerNote(g), "NLay =5 HLay(NLay) = 1");
  EXPECT_EQ(AdynElevationNote(g), "layer elevs:\r\r101 102 103 104 ");
}

TEST(AdynXsecs, AnUnwritableFolderFailsWithAMessage) {
  auto written = WriteAdynXsecs(SOURCE_ROOT "/nonexistent-folder/" + kAdynFileName, TwoSections());
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, XsecError::CannotWrite);
}

}  // namespace
}  // namespace tez
