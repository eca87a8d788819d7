#include "metdata/builder/SourceLines.h"

#include <gtest/gtest.h>

#include "platform/base/TextFile.h"
#include "tests/metdata/finder/TempFolder.h"

namespace wendlor {
namespace {

std::vector<std::string> ReadAll(const std::string& path) {
  SourceLines lines;
  EXPECT_TRUE(lines.Open(path));
  std::vector<std::string> out;
  std::string_view line;
  while (lines.Next(line)) out.emplace_back(line);
  EXPECT_FALSE(lines.ReadFailed());
  return out;
}

TEST(SourceLines, LinesEndAtCrLfLfOrALoneCr) {
  TempFolder folder;
  ASSERT_TRUE(base::WriteBytes(folder.File("mixed"), "a\r\nb\nc\rd\r\n\r\ne"));
  EXPECT_EQ(ReadAll(folder.File("mixed")), (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
  // A CR LF split across the reader's 1 MiB chunks is one line end.
  std::string first(1024 * 1024 - 1, 'x');
  ASSERT_TRUE(base::WriteBytes(folder.File("split"), first + "\r\nnext\r"));
  EXPECT_EQ(ReadAll(folder.File("split")), (std::vector<std::string>{first, "next"}));
  SourceLines missing;
  EXPECT_FALSE(missing.Open(folder.File("none")));
}

}  // namespace
}  // namespace wendlor
