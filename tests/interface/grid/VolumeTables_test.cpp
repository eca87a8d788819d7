/*
 * Pins the volume tables from the computation through to the bytes on disk. A grid and its widths
 * go into the branch or range computation, the result is turned into lines, and the written lines
 * are compared with golden files. Range texts that can't be tabled must come back as errors of a
 * given kind. The branch volumes of two models read from control files are also compared with a
 * separate cell-by-cell sum, so the tables are not judged by their own arithmetic alone.
 */
#include "interface/grid/VolumeTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/modelfiles/ControlFileReader.h"
#include "tests/interface/TestFolder.h"
#include "tests/interface/grid/VolumeGrids.h"

namespace tez {
namespace {

const std::string kData = SOURCE_ROOT "/tests/interface/grid/data";

TEST(VolumeTables, ByBranchAndByRangeMatchTheirGoldens) {
  const ModelGrid g = testing::TenBranches();
  testing::TestFolder folder;
  const std::string byBranch = folder.File(kBranchTableName), byRange = folder.File(kRangeTableName);
  // The title is passed with blanks at both ends, so the golden file also fixes what becomes of
  // them.
  ASSERT_TRUE(WriteVolumeTable(byBranch, BranchVolumeLines("  Ten branches ", ComputeBranchVolumes(g, g.workWidths))));
  // Two blanks stand between the ranges and must not produce an empty third range; the heads
  // checked below are exactly two.
  auto ranges = ComputeRangeVolumes(g, g.workWidths, "1-5  6-10");
  ASSERT_TRUE(ranges);
  EXPECT_EQ(ranges->heads, (std::vector<std::string>{"1-5", "6-10"}));
  ASSERT_TRUE(WriteVolumeTable(byRange, RangeVolumeLines("  Ten branches ", ranges.value())));
  EXPECT_EQ(testing::TestFolder::ReadPath(byBranch), testing::TestFolder::ReadPath(kData + "/" + kBranchTableName));
  EXPECT_EQ(testing::TestFolder::ReadPath(byRange), testing::TestFolder::ReadPath(kData + "/" + kRangeTableName));
}

TEST(VolumeTables, RangeTextsThatCannotBeTabledGetTheirMessage) {
  const ModelGrid g = testing::TenBranches();  // DS(NBr) + 1 is 40
  const struct {
    const char* text;
    std::optional<RangeError> error;
    const char* message;
  } cases[] = {
      {"1 -43", RangeError::Syntax,
       "Illegal segment range syntax in /1 -43/\r\rDash (-) cannot have a space before or after it."},
      {"1- 43", RangeError::Syntax, nullptr},
      {"1 - 43", RangeError::Syntax, nullptr},
      {"-5", RangeError::NegativeStart, "Segment range cannot start with negative sign on your segment range:  -5"},
      {"1-41", RangeError::DownstreamMissing, "Downstream segment (41) not found for segment range:  1-41"},
      {"1-40", std::nullopt, nullptr},
      {"7", RangeError::NoDash, "Segment range needs a dash (-) between its first and last segment:  7"},
      {"", RangeError::NoDash, nullptr},
      {"1-5 12", RangeError::NoDash, nullptr},
      {"9-3", std::nullopt, nullptr},
      {"5-", std::nullopt, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto v = ComputeRangeVolumes(g, g.workWidths, c.text);
    // The result must be good exactly when the case names no error. A null message means that only
    // the kind is compared.
    ASSERT_EQ(v.ok(), !c.error);
    if (c.error) {
      EXPECT_EQ(v.error().kind, *c.error);
      if (c.message) {
        EXPECT_EQ(v.error().message, c.message);
      }
    }
  }
  // A first segment beyond the last, and "5-" (last 0), hold no cells: ".00" on every line.
  for (const char* empty : {"9-3", "5-"}) {
    auto v = ComputeRangeVolumes(g, g.workWidths, empty);
    // Ranges are counted from 0 but layers from 1, so [0][2] is the first range at layer 2.
    for (size_t k = 2; k <= 5; ++k) EXPECT_EQ(v->volume[0][k], 0) << empty;
  }
}

// The volume below each layer top, summed cell by cell over the cells wholly below it: no
// cumulation, no layer loop shared with the tables.
double CellSum(const ModelGrid& g, int jb, double elevation) {
  double volume = 0;
  const int US = static_cast<int>(g.US[static_cast<size_t>(jb)]), DS = static_cast<int>(g.DS[static_cast<size_t>(jb)]);
  double bottom = g.EBOT[1];
  // Layers run from the bottom up, leaving out layers 1 and NLay, so that the elevation can be
  // built from the heights.
  for (int k = g.NLay - 1; k >= 2; --k) {
    const double top = bottom + g.HLay[static_cast<size_t>(k)];
    // The tops are sums of heights, so the small tolerance keeps a layer whose top equals the
    // elevation apart from rounding.
    if (top <= elevation + 1e-9) {
      for (int i = US; i <= DS; ++i) {
        const double w = g.CWidth(static_cast<size_t>(i), static_cast<size_t>(k));
        if (w > 0) volume += w * g.HLay[static_cast<size_t>(k)] * g.DLX[static_cast<size_t>(i)];
      }
    }
    bottom = top;
  }
  // Volumes are in millions of cubic metres. Two 5000 m segments, 10 m wide and 1 m high, hold
  // 100000 cubic metres, which gives 0.1.
  return volume / 1e6;
}

TEST(VolumeTables, BranchVolumesOfModelsReadByTheControlFileReaderEqualTheirCellSums) {
  for (const char* control : {"/samples/run/w2_con.npt", "/tests/interface/modelfiles/data/two_wb/w2_con.npt"}) {
    SCOPED_TRACE(control);
    ModelDescription m;
    m.control.controlFilePath = std::string(SOURCE_ROOT) + control;
    W2ConRead read = ReadW2Con(m, "viewbath");
    ASSERT_TRUE(read.report.ok());
    const ModelGrid& g = read.model.grid;
    const VolumeColumns v = ComputeBranchVolumes(g, g.CWidth);
    ASSERT_EQ(v.volume.size(), static_cast<size_t>(g.NBr));
    double anyVolume = 0;
    for (int jb = 1; jb <= g.NBr; ++jb) {
      for (int k = 2; k <= g.NLay; ++k) {
        EXPECT_NEAR(v.volume[static_cast<size_t>(jb) - 1][static_cast<size_t>(k)],
                    CellSum(g, jb, v.layerElev[static_cast<size_t>(k)]), 0.01)
            << "branch " << jb << " layer " << k;
      }
      // Layer 2 is the highest that CellSum counts, so its entry is the whole branch. The total
      // must be positive, or the comparisons above could pass with zeros on both sides.
      anyVolume += v.volume[static_cast<size_t>(jb) - 1][2];
    }
    EXPECT_GT(anyVolume, 0);
  }
}

TEST(VolumeTables, AnUnwritableFolderFailsWithAMessageAndLeavesNoFile) {
  const ModelGrid g = testing::TenBranches();
  // The missing folder makes the write fail whatever the permissions of the user running the test.
  auto written = WriteVolumeTable(SOURCE_ROOT "/nonexistent-folder/" + kBranchTableName,
                                  BranchVolumeLines("t", ComputeBranchVolumes(g, g.workWidths)));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, TableError::CannotWrite);
  EXPECT_NE(written.error().message.find("Path/File access error"), std::string::npos);
}

}  // namespace
}  // namespace tez
