#include "interface/buildic/IcProfileFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interface/buildic/BuildIcReader.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

const std::string kData = SOURCE_ROOT "/tests/interface/buildic/data";

// Two waterbodies of one branch each: segments 2 to 5 over a bottom at 100 m, segments 8 to 10
// over one at 90 m; six layers of 2 m. Segments 2 and 3 stand 1.2 m into layer 2 (60 % wet),
// 4 and 5 only 0.7 m (35 %), 8 and 10 1.0 m, 9 0.6 m. Layers 2 to 5 have widths, but not layer 5
// of segments 5 and 9; segment 3 also has a bottom layer 6 with a width.
ModelGrid Grid() {
  ModelGrid g;
  g.NWB = 2;
  g.NBr = 2;
  g.NCol = 11;
  g.NLay = 6;
  g.US = base::Array1<double>(2);
  g.DS = g.BS = g.BE = g.EBOT = g.US;
  g.US[1] = 2, g.DS[1] = 5, g.US[2] = 8, g.DS[2] = 10;
  g.BS[1] = g.BE[1] = 1, g.BS[2] = g.BE[2] = 2;
  g.EBOT[1] = 100, g.EBOT[2] = 90;
  g.HLay = base::Array1<double>(6, 2);
  const double elws[] = {107.2, 107.2, 107.2, 106.7, 106.7, 106.7, 97, 97, 96.6, 97, 97};
  g.ELWS = base::Array1<double>(11);
  for (size_t s = 1; s <= 11; ++s) g.ELWS[s] = elws[s - 1];
  g.CWidth.Resize(11, 6);
  for (size_t s : {2, 3, 4, 5, 8, 9, 10}) {
    for (size_t k = 2; k <= 5; ++k) g.CWidth(s, k) = 10;
  }
  g.CWidth(5, 5) = g.CWidth(9, 5) = 0;
  g.CWidth(3, 6) = 10;
  return g;
}

// A value line: eight blanks, then each field right-aligned in 8 characters.
std::string Values(const std::vector<std::string>& fields) {
  std::string line(8, ' ');
  for (const std::string& f : fields) line += std::string(8 - f.size(), ' ') + f;
  return line;
}

const std::string kT = "Temperature  TIN     TIN     TIN     TIN     TIN     TIN     TIN     TIN     TIN";
const std::string kDO = "DO          DOIN    DOIN    DOIN    DOIN    DOIN    DOIN    DOIN    DOIN    DOIN";

struct SegmentBlock {
  int segment;
  std::vector<std::string> values;
};

std::string FileOf(const std::vector<std::pair<std::string, std::vector<SegmentBlock>>>& blocks) {
  std::string text = "Longitudinal file of vertical profiles for ICs\r\n";
  for (const auto& [title, segments] : blocks) {
    for (const SegmentBlock& b : segments) {
      text += "Segment " + std::to_string(b.segment) + "\r\n" + title + "\r\n";
      if (!b.values.empty()) text += Values(b.values) + "\r\n";
    }
  }
  return text;
}

const std::vector<std::string> kNone4 = {"-99.", "-99.", "-99.", "-99."};

// By hand, from the samples of the fixture workbook (depths below the surface):
//  ST-A on segment 3 (surface 107.2, layer tops 110, 108, 106, 104, 102, 100): samples at 107.2,
//   105.2, 102.2 m. Layer 2's middle, 107 m, lies 0.9 of the way from 105.2 to 107.2: T 18 + 2 x
//   0.9 = 19.8, DO 8.9; layer 3 (105 m): 10 + 8 x 2.8 / 3 = 17.467, DO 7.867; layer 4 (103 m):
//   10 + 8 x 0.8 / 3 = 12.133, DO 6.533; layer 5 (101 m) is below the deepest sample: 10, 6.
//  ST-C on segment 4 (surface 106.7, top layer 3): samples at 106.2, 105, 103 m; layer 3's middle
//   is the second sample (0, 0), layer 4's the third (4, 2), layer 5 below it (4, 2).
//  ST-B on segment 9 (surface 96.6 over the second bottom: tops 100, 98, 96, 94, 92, 90; top
//   layer 3): samples at 95.6, 92.6 m; layer 3 (95 m): 11 + 4 x 0.8 = 14.2, DO 6.6; layer 4
//   (93 m): 11 + 4 x 0.4 / 3 = 11.533, DO 5.267.
const std::vector<std::string> kT3 = {"19.8", "17.467", "12.133", "10."}, kDO3 = {"8.9", "7.867", "6.533", "6."};
const std::vector<std::string> kT4 = {"0.", "4.", "4."}, kDO4 = {"0.", "2.", "2."};
const std::vector<std::string> kT9 = {"14.2", "11.533"}, kDO9 = {"6.6", "5.267"};

class IcProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const BuildIcRead read = ReadBuildICFIle3(kData + "/buildic.xlsx", 11);
    ASSERT_TRUE(read.report.ok());
    m_data = read.data;
  }
  std::string Write(bool allSegs, Report<RunError>* report = nullptr) const {
    const std::string path = m_folder.File(IcProfileFileName(allSegs));
    Report<RunError> written = WriteIcProfileFile(path, Grid(), m_data, allSegs);
    EXPECT_TRUE(written.ok());
    if (report) *report = written;
    return m_folder.Read(IcProfileFileName(allSegs));
  }

  testing::TestFolder m_folder;
  BuildIcData m_data;
};

TEST_F(IcProfileFileTest, MonitoredSegmentsHoldTheirStationsProfilesAndTheOthersTheFillValue) {
  Report<RunError> report;
  const std::string text = Write(false, &report);
  EXPECT_TRUE(report.Notices().empty());
  EXPECT_EQ(IcProfileFileName(false), "lpr.segs.with.field.data.fromspreadsheet.npt");
  // The boundary segments 1, 6, 7 and 11 are left out; layer 6 of segment 3 is the bottom
  // boundary layer, never written.
  EXPECT_EQ(text, FileOf({{kT,
                           {{2, kNone4}, {3, kT3}, {4, kT4}, {5, {"-99.", "-99."}}, {8, kNone4}, {9, kT9}, {10, kNone4}}},
                          {kDO,
                           {{2, kNone4}, {3, kDO3}, {4, kDO4}, {5, {"-99.", "-99."}}, {8, kNone4}, {9, kDO9},
                            {10, kNone4}}}}));
}

TEST_F(IcProfileFileTest, AllSegmentsTakeTheNextStationDownstreamAndPastTheLastOneTheLastStation) {
  EXPECT_EQ(IcProfileFileName(true), "lpr.allsegs.fromspreadsheet.npt");
  // Segment 2 takes segment 3's profile; segment 4 keeps its own though it reads 0 at the
  // surface; segment 5 takes segment 9's across the branch end; segment 8 (top layer 2) takes
  // segment 9's surface value above that segment's surface layer and, in layer 5 where segment 9
  // has no cell, its layer 4 value; segment 10, downstream of every station, the same from the
  // station of the largest segment number.
  const std::vector<std::string> t8 = {"14.2", "14.2", "11.533", "11.533"}, o8 = {"6.6", "6.6", "5.267", "5.267"};
  EXPECT_EQ(Write(true), FileOf({{kT, {{2, kT3}, {3, kT3}, {4, kT4}, {5, kT9}, {8, t8}, {9, kT9}, {10, t8}}},
                                 {kDO, {{2, kDO3}, {3, kDO3}, {4, kDO4}, {5, kDO9}, {8, o8}, {9, kDO9}, {10, o8}}}}));
}

TEST_F(IcProfileFileTest, TheOrderNumbersChooseAndOrderTheBlocks) {
  struct Case {
    double order1, order2, order3;
    std::vector<std::string> titles;
    std::vector<std::string> notices;
  };
  const std::string noOrder =
      "No LPR parameter order specified by numbering spreadsheet data columns to be output.  Will assume only "
      "temperature will be output to LPR file.";
  const std::string onlyTwo =
      "Only temperature and dissolved oxygen are output to the LPR file.\r\rThe order numbers of parameter "
      "columns 3 and 4 are not used.";
  const Case cases[] = {
      {0, 1, 0, {kDO}, {}},
      {2, 1, 0, {kDO, kT}, {}},
      {0, 0, 0, {kT}, {noOrder}},
      {1, 2, 3, {kT, kDO}, {onlyTwo}},
  };
  for (const Case& c : cases) {
    m_data.paramOrder1 = c.order1;
    m_data.paramOrder2 = c.order2;
    m_data.paramOrder3 = c.order3;
    Report<RunError> report;
    const std::string text = Write(false, &report);
    // Each block begins with segment 2: its titles in file order.
    std::vector<std::string> inOrder;
    for (size_t at = 0; (at = text.find("Segment 2\r\n", at)) != std::string::npos; ++at) {
      inOrder.push_back(text.substr(at + 11, 80));
    }
    EXPECT_EQ(inOrder, c.titles) << c.order1 << " " << c.order2 << " " << c.order3;
    std::vector<std::string> notices;
    for (const Notice& n : report.Notices()) notices.push_back(n.text);
    EXPECT_EQ(notices, c.notices);
  }
}

TEST_F(IcProfileFileTest, AStationWithoutSamplesGivesNoDataAndTheFirstOfTwoRowsOnASegmentCounts) {
  // Mapping row 2 names segment 3 too: segment 3 keeps ST-A's profile. ST-C (row 3) has no
  // samples, so segment 4 has none of its own and, in all segments, takes segment 9's.
  m_data.mapSegment[2] = 3;
  m_data.profileDepthCount[3] = 0;
  const std::string text = Write(false);
  EXPECT_NE(text.find("Segment 3\r\n" + kT + "\r\n" + Values(kT3) + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("Segment 4\r\n" + kT + "\r\n" + Values({"-99.", "-99.", "-99."}) + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("Segment 9\r\n" + kT + "\r\n" + Values({"-99.", "-99."}) + "\r\n"), std::string::npos);
}

TEST_F(IcProfileFileTest, AStationWhoseSurfaceStandsInTheTopBoundaryLayerKeepsItsOwnProfile) {
  // Segment 3 stands 1 m into layer 1, which has no cells: its first written layer is layer 2.
  ModelGrid grid = Grid();
  grid.ELWS[3] = 109;
  const std::string monitored = m_folder.File("monitored.npt"), all = m_folder.File("all.npt");
  ASSERT_TRUE(WriteIcProfileFile(monitored, grid, m_data, false).ok());
  ASSERT_TRUE(WriteIcProfileFile(all, grid, m_data, true).ok());
  const auto segment3 = [](const std::string& text) {
    const size_t at = text.find("Segment 3\r\n");
    return text.substr(at, text.find("Segment 4\r\n") - at);
  };
  const std::string own = segment3(m_folder.Read("monitored.npt"));
  // Samples at 109, 107 and 104 m: layer 2's middle is the second, layer 3's a third of the way
  // from the third: 10 + 8 / 3; layers 4 and 5 lie below the deepest.
  EXPECT_NE(own.find(Values({"18.", "12.667", "10.", "10."})), std::string::npos) << own;
  EXPECT_EQ(segment3(m_folder.Read("all.npt")), own);
}

TEST_F(IcProfileFileTest, AFileThatCannotBeWrittenLeavesNothingBehind) {
  const std::string path = m_folder.File("gone/" + IcProfileFileName(true));
  const Report<RunError> report = WriteIcProfileFile(path, Grid(), m_data, true);
  ASSERT_FALSE(report.ok());
  EXPECT_EQ(report.Failure().kind, ErrPathAccess());
  EXPECT_FALSE(fs::exists(m_folder.File("gone")));
}

}  // namespace
}  // namespace tez
