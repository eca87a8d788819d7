/*
 * Checks the text form of animation traces, first as lines in memory and then as bytes on disk.
 * Both functions take the same list of columns and put one header line before them.
 */
#include "postprocessor/portfolio/AnimationTraces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/TextFile.h"
#include "tests/postprocessor/portfolio/TempFolder.h"

namespace vesk {
namespace {

TEST(AnimationTracesTest, EachColumnIsThreeFieldsOfTenCharacters) {
  struct Case {
    TraceColumn column;
    const char* line;
  };
  // The first number has two decimals and the others three, each set right in ten characters.
  // 123456789.5 becomes "123456789.50", twelve characters, and loses its first two digits.
  const Case cases[] = {
      {{12.5, -0.25, 101.5}, "     12.50    -0.250   101.500"},
      {{1234567.891, 1, 2}, "1234567.89     1.000     2.000"},   // exactly ten characters
      {{123456789.5, 0, 0}, "3456789.50     0.000     0.000"},   // a longer text keeps its last ten
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = AnimationTraceLines({c.column});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  location     value      time");
    EXPECT_EQ(lines[1], c.line);
  }
}

TEST(AnimationTracesTest, TheFileHasTheHeaderAndOneLinePerColumnWithCrLfEnds) {
  TempFolder folder;
  const std::string path = folder.Path("window2.dat");
  std::vector<TraceColumn> columns(39, TraceColumn{1, 2, 3});
  ASSERT_TRUE(WriteAnimationTraceFile(path, columns));
  auto bytes = base::ReadBytes(path);
  ASSERT_TRUE(bytes.ok());
  // The header and 39 columns make 40 lines, each of 30 characters plus CR LF: 1280 bytes.
  EXPECT_EQ(bytes.value().size(), 40u * (30 + 2));
  EXPECT_EQ(bytes.value().substr(0, 32), "  location     value      time\r\n");
  EXPECT_FALSE(WriteAnimationTraceFile(folder.Path("missing/window2.dat"), columns)) << "a folder that is not there";
}

}  // namespace
}  // namespace vesk
