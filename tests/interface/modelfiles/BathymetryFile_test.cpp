/*
 * Writes small made-up grids to a temporary folder with MakeW2Geom and compares the bytes that
 * reach the disk. Grid lays out the columns, Titled supplies the header, and Labels pulls the
 * block titles back out of the written text so that their order can be compared. The failure tests
 * pass a width too long for its field, a grid with a short table and a folder that does not exist,
 * and check the error returned.
 */
#include "interface/modelfiles/BathymetryFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Text.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

using testing::TestFolder;

// Branches of `segments` columns between boundary columns; `shared` lets neighbours share one
// boundary column. Widths 10 × column + layer in layers 2 to NLay - 1 of interior columns.
ModelGrid Grid(std::vector<int> segments, int NLay, bool shared = false, int trailing = 0) {
  ModelGrid g;
  g.NBr = static_cast<int>(segments.size());
  g.NLay = NLay;
  // Columns count from 1, and column 1 is the first branch's upstream boundary. With segments {2,
  // 1} and separate boundaries, branch 1 gets US 2 and DS 3, branch 2 gets US 6 and DS 6, and NCol
  // is 7; with a shared boundary branch 2 sits at column 5 and NCol is 6.
  int column = 1;
  g.US.Resize(segments.size());
  g.DS.Resize(segments.size());
  for (size_t b = 1; b <= segments.size(); ++b) {
    column += b == 1 || shared ? 1 : 2;  // past the upstream boundary column
    g.US[b] = column;
    column += segments[b - 1];
    g.DS[b] = column - 1;
  }
  g.NCol = column + trailing;
  const auto n = static_cast<size_t>(g.NCol);
  g.DLX = base::Array1<double>(n, 1000);
  g.PHIO = base::Array1<double>(n, 1.5);
  g.HLay = base::Array1<double>(static_cast<size_t>(NLay), 2);
  g.CWidth.Resize(n, static_cast<size_t>(NLay));
  for (size_t b = 1; b <= segments.size(); ++b) {
    for (auto i = static_cast<size_t>(g.US[b]); i <= static_cast<size_t>(g.DS[b]); ++i) {
      // Layers 1 and NLay stay at zero, so column 3 of a four-layer grid holds 0, 32, 33, 0, the
      // row the first test looks for.
      for (size_t k = 2; k < static_cast<size_t>(NLay); ++k) g.CWidth(i, k) = 10.0 * static_cast<double>(i) + static_cast<double>(k);
    }
  }
  return g;
}

BuildFileHeader Titled(const std::string& title) {
  BuildFileHeader header;
  header.buildTitle = title;
  return header;
}

std::vector<std::string> Labels(const std::string& bytes) {
  std::vector<std::string> labels;
  for (const std::string& line : base::Split(bytes, '\n')) {
    // Splitting on the line feed leaves the carriage return at the end of the line, so the last
    // character is cut before trailing blanks are trimmed. A file with bare line feeds would lose
    // a real character here.
    if (line.starts_with("Segment ") && line.find("widths") != std::string::npos) labels.push_back(base::RTrim(line.substr(0, line.size() - 1)));
  }
  return labels;
}

TEST(BathymetryFile, WritesOneWidthBlockPerColumnInColumnOrder) {
  struct Case {
    const char* name;
    ModelGrid grid;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"own boundary columns", Grid({2, 1}, 4),
       {"Segment 1 widths [B]           Branch 1", "Segment 2 widths [B]           Branch 1",
        "Segment 3 widths [B]           Branch 1", "Segment 4 widths [B]           Branch 1",
        "Segment 5 widths [B]           Branch 2", "Segment 6 widths [B]           Branch 2",
        "Segment 7 widths [B]           Branch 2"}},
      // One zero-width column between the branches is written once.
      {"shared boundary column", Grid({2, 1}, 4, true),
       {"Segment 1 widths [B]           Branch 1", "Segment 2 widths [B]           Branch 1",
        "Segment 3 widths [B]           Branch 1", "Segment 4 widths [B]           Branch 1",
        "Segment 5 widths [B]           Branch 2", "Segment 6 widths [B]           Branch 2"}},
      // Columns past the last branch keep their blocks.
      {"columns after the last branch", Grid({2}, 4, false, 2),
       {"Segment 1 widths [B]           Branch 1", "Segment 2 widths [B]           Branch 1",
        "Segment 3 widths [B]           Branch 1", "Segment 4 widths [B]           Branch 1",
        "Segment 5 widths [B]           Branch 1", "Segment 6 widths [B]           Branch 1"}},
  };
  TestFolder folder;
  for (const Case& c : cases) {
    const std::string path = folder.File("bth_wb1.npt");
    ASSERT_TRUE(MakeW2Geom(path, c.grid, Titled("title"))) << c.name;
    const std::string bytes = TestFolder::ReadPath(path);
    EXPECT_EQ(Labels(bytes), c.labels) << c.name;
    // Column 3's widths stand in its block whatever the labels around it.
    EXPECT_NE(bytes.find("Segment 3 widths [B]           Branch 1\r\n      0.     32.     33.      0.\r\n"),
              std::string::npos)
        << c.name;
  }
}

TEST(BathymetryFile, ValueTooLongEndsTheFileAfterItsLastWholeLine) {
  ModelGrid grid = Grid({3}, 12);
  // Layer 11 is the last interior one of 12. Printed without decimals the value rounds up to
  // "1000000.", eight characters, and the LF,LS=8 8 in the message shows that a text as long as
  // its field is already refused.
  grid.CWidth(3, 11) = 999999.6;
  TestFolder folder;
  const std::string path = folder.File("bth_wb1.npt");
  auto written = MakeW2Geom(path, grid, Titled("title"));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, BathymetryError::FieldDoesNotFit);
  EXPECT_EQ(written.error().message,
            "Error in PrintFieldsA routine... Length of scalar > length of field available for scalar:\r\r1000000."
            "\r\rLF,LS=8 8\r\rThis can occur, for example, if you have specified a segment length that exceeds "
            "999999. meters");
  // The file ends with column 3's label line: nothing stands shifted after it.
  const std::string bytes = TestFolder::ReadPath(path);
  // The widths of layers 1 to 10, which would fit, are absent too: one bad value keeps the
  // column's whole block out of the file.
  EXPECT_TRUE(bytes.ends_with("\r\nSegment 3 widths [B]           Branch 1\r\n")) << bytes.substr(bytes.size() - 120);
}

TEST(BathymetryFile, RefusesAGridWithoutItsColumnsAndAFolderThatCannotBeWritten) {
  TestFolder folder;
  ModelGrid grid = Grid({2}, 4);
  // Two layer heights against an NLay of 4 make the grid incomplete. The check has to come before
  // the file is created, because the test also expects that no file exists afterwards.
  grid.HLay.Resize(2);
  auto incomplete = MakeW2Geom(folder.File("bth_wb1.npt"), grid, {});
  ASSERT_FALSE(incomplete);
  EXPECT_EQ(incomplete.error().kind, BathymetryError::IncompleteGrid);
  EXPECT_TRUE(incomplete.error().message.ends_with("\r\rin MakeW2Geom")) << incomplete.error().message;
  EXPECT_FALSE(std::filesystem::exists(folder.File("bth_wb1.npt")));

  auto unwritable = MakeW2Geom(folder.File("no such folder/bth_wb1.npt"), Grid({2}, 4), {});
  ASSERT_FALSE(unwritable);
  EXPECT_EQ(unwritable.error().kind, BathymetryError::CannotWrite);
  EXPECT_EQ(unwritable.error().message, "Error 75 Path/File access error\r\rin MakeW2Geom");
}

}  // namespace
}  // namespace tez
