/*
 * Compares the exact bytes of a plot's side file with fixed texts. One test checks the text of
 * single point lines without any file, and the others drive a writer through open, headers, points
 * and close in a temporary folder. Where a file is read back, the writer has been closed or
 * destroyed first, so the bytes on disk are complete.
 */
#include "postprocessor/portfolio/PlotSideFileWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/TextFile.h"
#include "tests/postprocessor/portfolio/TempFolder.h"

namespace vesk {
namespace {

// A file that cannot be read gives a marker text, so a comparison with "" still tells a missing
// file from an empty one.
std::string Bytes(const std::string& path) {
  auto read = base::ReadBytes(path);
  return read ? read.value() : "<unreadable>";
}

TEST(PlotSideFileWriterTest, PointLinesPutEachNumberAtTheStartOfAFourteenColumnZone) {
  struct Case {
    std::string line, expected;
  };
  // " 152.5" takes 6 columns and blanks fill the zone to 14, so the sign column of 12.34 is the
  // 15th character.
  const Case cases[] = {
      {SideFilePointLine({152.5f, 12.34f}), " 152.5         12.34 "},
      // No zero before the point below 1; a minus sign in place of the blank.
      {SideFilePointLine({0.5f, -3.f}), " .5           -3 "},
      // Single precision keeps 7 significant digits, double precision 15.
      {SideFilePointLine({1.f / 3, 1.0 / 3}), " .3333333      .333333333333333 "},
      {SideFilePointLine({2.f, 1e-5f}), " 2             1E-05 "},
      // A text that fills its zone pushes the next number to the zone after.
      {SideFilePointLine({-123456.789012345, 7.f}), "-123456.789012345            7 "},
      {SideFilePointLine({100.25, 20.5f, 1000.f}), " 100.25        20.5          1000 "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST(PlotSideFileWriterTest, BlocksFollowTheWritesWithCrLfEnds) {
  TempFolder folder;
  const std::string path = PlotSideFilePath(folder.Path(), 2);
  EXPECT_EQ(path, folder.Path("window2.tmp"));
  {
    PlotSideFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.CurveHeader(" lake KM: 12.5  Day:150.");
    writer.Point({8.5f, 127.25f});
    writer.FieldDataHeader();
    writer.Point({0.5f, -3.f});
    writer.CurveHeader("");
    writer.Close();
  }
  EXPECT_EQ(Bytes(path),
            "----New Line\r\n lake KM: 12.5  Day:150.\r\n 8.5           127.25 \r\n"
            "---Field data:\r\n .5           -3 \r\n----New Line\r\n\r\n");
}

TEST(PlotSideFileWriterTest, OpeningReplacesTheLastDrawAndTheWriterClosesWhenItGoes) {
  TempFolder folder;
  const std::string path = folder.Write("window1.tmp", "----New Line\r\nold\r\n 1  2 \r\n");
  {
    // There is no Close in this scope: the bytes checked after it depend on the destructor.
    PlotSideFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.Point({1.f, 2.f});
  }
  EXPECT_EQ(Bytes(path), " 1             2 \r\n");
  // A draw that writes nothing still leaves an empty file.
  PlotSideFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  writer.Close();
  EXPECT_EQ(Bytes(path), "");
}

TEST(PlotSideFileWriterTest, AFileThatCannotBeCreatedTakesNoLines) {
  TempFolder folder;
  PlotSideFileWriter writer;
  EXPECT_FALSE(writer.Open(folder.Path("missing/window1.tmp")));
  EXPECT_FALSE(writer.IsOpen());
  // Writes and a close after a failed open must do nothing, and must not create the folder either.
  writer.CurveHeader("title");
  writer.Point({1.f, 2.f});
  writer.Close();
  EXPECT_FALSE(std::filesystem::exists(folder.Path("missing")));
}

}  // namespace
}  // namespace vesk
