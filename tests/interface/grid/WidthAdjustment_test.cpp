/*
 * Exercises the two steps of a width adjustment: factors are read from a text file into a copy of
 * the grid's widths, then a new bathymetry file is written beside the source with those widths.
 * The main test closes the circle by putting the new file in the place of the old one and reading
 * the model again. Others cover the keyword for all segments, factor files that are refused, the
 * length of the copied header and outputs that can't be written.
 */
#include "interface/grid/WidthAdjustment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "interface/modelfiles/BathymetryFile.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "platform/base/Text.h"
#include "tests/interface/TestFolder.h"
#include "tests/interface/grid/VolumeGrids.h"

namespace tez {
namespace {

const std::string kSample = SOURCE_ROOT "/samples/run";

// The sample run's control and bathymetry files in a scratch folder, read as tez reads them.
struct SampleModel {
  SampleModel() {
    for (const char* name : {"w2_con.npt", "bth_wb1.npt"}) {
      folder.Write(name, testing::TestFolder::ReadPath(kSample + "/" + name));
    }
    model = Read();
  }
  // Reads whatever files the folder holds at the time of the call, so a test can replace the
  // bathymetry and call it again to get the new widths.
  ModelDescription Read() const {
    ModelDescription m;
    m.control.controlFilePath = folder.File("w2_con.npt");
    W2ConRead read = ReadW2Con(m, "viewbath");
    // An ASSERT can't be used here, because it returns without a value and this function has to
    // return a model.
    EXPECT_TRUE(read.report.ok());
    return read.model;
  }
  testing::TestFolder folder;
  ModelDescription model;
};

// Cuts text into lines without their line ends: "a\r\nb\r\n" gives "a" and "b". Only one empty
// piece is dropped at the end, the one after the last line end, so blank lines inside the text
// still count in the indexes used below.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines = base::Split(bytes, '\n');
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

TEST(WidthAdjustment, TheAdjustedBathymetryReadsBackAsTheWidthsTimesTheirFactors) {
  SampleModel sample;
  ModelGrid& g = sample.model.grid;  // branch 1 over 2..4, branch 2 over 7..10; 5 layers
  // After the title and the keyword come the ranges, then for each layer its number and one factor
  // per range. Layer 3 is written with commas and layer 4 runs over a line end, so numbers must be
  // taken in sequence and not line by line. Layers 1 and 5 have factors of 1.
  sample.folder.Write("f.txt", "title\r\nby segment\r\n2-3  3-4 8-8\r\n"
                               "1 1 1 1\r\n2 1.5 2 3\r\n3, 1.5, 2, 3\r\n4 1.5\r\n2 3\r\n5 1 1 1\r\n");
  // The factors go into a copy, so g.CWidth keeps the plain widths that the comparison at the end
  // multiplies.
  base::CellArray1<double> widths = g.CWidth;
  ASSERT_TRUE(ReadAdjFactors(sample.folder.File("f.txt"), g, widths));
  const std::string bath = sample.model.control.bathFilePath;
  ASSERT_TRUE(WriteAdjustedBathymetry(bath, g, widths));

  const std::vector<std::string> lines = Lines(sample.folder.Read("bth_wb1.adj.npt"));
  const std::vector<std::string> source = Lines(sample.folder.Read("bth_wb1.npt"));
  // Title, four column blocks of 2 + 2 lines and the heights' 2 + 1 copied as they stand.
  ASSERT_GE(lines.size(), 20u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 20),
            std::vector<std::string>(source.begin(), source.begin() + 20));
  EXPECT_EQ(lines[21], "Segment 1 widths [B]       Branch 1");
  EXPECT_EQ(lines[22], "     0.0     0.0     0.0     0.0     0.0");
  // Branch 1 covers segments 2 to 4, so 1 and 5 are its boundary columns, and both are written
  // under its name.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Segment 5 widths [B]       Branch 1"), lines.end());
  // Segment 3 is in two ranges and gets the later factor: 110 x 2, 90 x 2, 70 x 2.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "     0.0   220.0   180.0   140.0     0.0"), lines.end());

  // Read back through the control-file reader under the name the control file gives.
  sample.folder.Write("bth_wb1.npt", sample.folder.Read("bth_wb1.adj.npt"));
  const ModelGrid back = sample.Read().grid;
  for (int i = 1; i <= g.NCol; ++i) {
    // The factors expected from the ranges 2-3, 3-4 and 8-8: segment 2 gets 1.5, segment 3 the
    // later 2, segment 4 also 2 and segment 8 gets 3. Columns in no range keep 1.
    const double factor = i == 2 ? 1.5 : i == 3 || i == 4 ? 2 : i == 8 ? 3 : 1;
    for (int k = 1; k <= g.NLay; ++k) {
      const double plain = g.CWidth(static_cast<size_t>(i), static_cast<size_t>(k));
      // The file holds widths to one decimal, so a value read back can differ by up to 0.05 from
      // the exact product.
      EXPECT_NEAR(back.CWidth(static_cast<size_t>(i), static_cast<size_t>(k)), (k == 1 || k == 5 ? 1 : factor) * plain,
                  0.1)
          << "column " << i << " layer " << k;
    }
  }
}

TEST(WidthAdjustment, AllSegmentsScalesTheBranchesAndLeavesTheirBoundaryColumns) {
  ModelGrid g = testing::TenBranches();
  testing::TestFolder folder;
  // The keyword line has leading blanks and a note after a comma, and the last line holds the
  // pairs for layers 3, 4 and 5 together. All of this must be accepted.
  folder.Write("f.txt", "t\r\n  all segments  , any note\r\n1 2\r\n2 2\r\n3 2 4 2 5 2\r\n");
  base::CellArray1<double> widths = g.CWidth;
  ASSERT_TRUE(ReadAdjFactors(folder.File("f.txt"), g, widths));
  EXPECT_EQ(widths(2, 2), 20);
  // Segment 39 is the last of branch 10, 100 m wide before the factor of 2.
  EXPECT_EQ(widths(39, 3), 200);
  EXPECT_EQ(widths(1, 2), -6);  // boundary columns keep their widths
  EXPECT_EQ(widths(4, 3), 8);
}

TEST(WidthAdjustment, AFactorFileThatCannotBeAppliedLeavesTheWidthsAndSaysWhy) {
  const ModelGrid g = testing::TenBranches();
  testing::TestFolder folder;
  // The keyword is refused with capitals. The second case stops after layer 3 of 5, and the third
  // has a letter in place of a factor. A blank before the dash is a syntax error, while a lone 7
  // and a last segment of 99 in a grid of 40 columns both count as outside the grid.
  const struct {
    const char* bytes;
    AdjustError error;
  } cases[] = {
      {"t\r\nAll Segments\r\n1 2\r\n2 2\r\n3 2\r\n4 2\r\n5 2\r\n", AdjustError::Keyword},
      {"t\r\nall segments\r\n1 2\r\n2 2\r\n3 2\r\n", AdjustError::TooFewNumbers},
      {"t\r\nall segments\r\n1 2\r\n2 x\r\n3 2\r\n4 2\r\n5 2\r\n", AdjustError::BadNumber},
      {"t\r\nby segment\r\n1 -5\r\n", AdjustError::RangeSyntax},
      {"t\r\nby segment\r\n1-5 7\r\n", AdjustError::RangeOutsideGrid},
      {"t\r\nby segment\r\n1-99\r\n", AdjustError::RangeOutsideGrid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    folder.Write("f.txt", c.bytes);
    base::CellArray1<double> widths = g.CWidth;
    auto read = ReadAdjFactors(folder.File("f.txt"), g, widths);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind, c.error);
    EXPECT_FALSE(read.error().message.empty());
    // Nothing may be applied before the whole file has been accepted. In the case with too few
    // numbers, layers 2 and 3 have good factors, and applying them while reading would already
    // have doubled those widths.
    EXPECT_EQ(widths, g.CWidth);
  }
}

// The heights block is NLay / 10 lines rounded up: 2 for 20 layers, 3 for 21.
TEST(WidthAdjustment, TheLayerHeightsCopiedAreAsManyLinesAsTheLayersFill) {
  for (int NLay : {20, 21}) {
    SCOPED_TRACE(NLay);
    ModelGrid g = testing::Grid(4, {{2, {1000, 50, 0}}, {3, {1000, 40, 0}}}, NLay, NLay - 1);
    // Grid fills PHI0, with a zero; PHIO, with the letter O, is a separate member and gets the
    // same values here.
    g.PHIO = g.PHI0;
    g.NWB = g.NBr = 1;
    g.US = testing::Values({2});
    g.DS = testing::Values({3});
    testing::TestFolder folder;
    const std::string bath = folder.File("bth.npt");
    // This writes the source file, whose header the adjusted file must repeat line by line.
    ASSERT_TRUE(MakeW2Geom(bath, g, BuildFileHeader{100, "Deep", "", 0, "", ""}));
    ASSERT_TRUE(WriteAdjustedBathymetry(bath, g, g.CWidth));
    const std::vector<std::string> lines = Lines(folder.Read("bth.adj.npt"));
    const std::vector<std::string> source = Lines(folder.Read("bth.npt"));
    // Title, four column blocks of 3 lines, since 4 columns fit on one line of values, and 2 lines
    // before the heights. That makes 17 lines for 20 layers and 18 for 21.
    const size_t header = 1 + 4 * 3 + 2 + (NLay == 20 ? 2 : 3);
    ASSERT_GT(lines.size(), header + 1);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(header)),
              std::vector<std::string>(source.begin(), source.begin() + static_cast<long>(header)));
    EXPECT_EQ(lines[header], "");
    EXPECT_EQ(lines[header + 1], "Segment 1 widths [B]       Branch 1");
  }
}

TEST(WidthAdjustment, SeveralWaterbodiesAndUnwritableFoldersAreRefused) {
  ModelDescription m;
  m.control.controlFilePath = SOURCE_ROOT "/tests/interface/modelfiles/data/two_wb/w2_con.npt";
  W2ConRead read = ReadW2Con(m, "viewbath");
  ASSERT_TRUE(read.report.ok());
  const ModelGrid& g = read.model.grid;
  // The model is read without error, so the refusal comes from its number of waterbodies and not
  // from a bad file.
  auto refused = WriteAdjustedBathymetry(read.model.control.bathFilePath, g, g.CWidth);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, AdjustError::SeveralWaterbodies);

  // A folder in the place of the output cannot be written over, whoever runs the test.
  SampleModel sample;
  std::filesystem::create_directory(sample.folder.File("bth_wb1.adj.npt"));
  auto unwritable = WriteAdjustedBathymetry(sample.model.control.bathFilePath, sample.model.grid, sample.model.grid.CWidth);
  ASSERT_FALSE(unwritable);
  EXPECT_EQ(unwritable.error().kind, AdjustError::CannotWrite);
  EXPECT_NE(unwritable.error().message.find("Path/File access error"), std::string::npos);
}

TEST(WidthAdjustment, TheDefaultFilesLieBesideTheBathymetryFileInLowerCase) {
  // Only the file name is put in lower case. The folder keeps its capitals, as R1 and r1 are
  // different folders on a case-sensitive file system.
  EXPECT_EQ(DefaultFactorFile("/runs/R1/Bth.npt"), "/runs/R1/bth.adj_widths.txt");
  EXPECT_EQ(AdjustedBathymetryFile("/runs/R1/Bth_WB1.npt"), "/runs/R1/bth_wb1.adj.npt");
}

}  // namespace
}  // namespace tez
