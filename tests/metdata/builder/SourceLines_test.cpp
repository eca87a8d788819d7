/*
 * Feeds byte-exact files to the line reader and checks how it splits lines and how it explains a
 * failure. Next returns false both at the end of the file and on an error, so ReadFailed has to be
 * asked afterwards, and Failure then gives the kind and the words.
 */
#include "metdata/builder/SourceLines.h"

#include <gtest/gtest.h>

#include "platform/base/TextFile.h"
#include "tests/metdata/finder/TempFolder.h"

namespace wendlor {
namespace {

std::vector<std::string> ReadAll(const std::string& path) {
  SourceLines lines;
  EXPECT_TRUE(lines.Open(path));
  // Copies the text, because a string_view owns nothing and the reader is gone when this function
  // returns.
  std::vector<std::string> out;
  std::string_view line;
  while (lines.Next(line)) out.emplace_back(line);
  EXPECT_FALSE(lines.ReadFailed());
  return out;
}

TEST(SourceLines, LinesEndAtCrLfLfOrALoneCr) {
  TempFolder folder;
  // The doubled CR LF gives one empty line, and the last line counts although nothing ends it.
  ASSERT_TRUE(base::WriteBytes(folder.File("mixed"), "a\r\nb\nc\rd\r\n\r\ne"));
  EXPECT_EQ(ReadAll(folder.File("mixed")), (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
  // A CR LF split across the reader's 1 MiB chunks is one line end.
  std::string first(1024 * 1024 - 1, 'x');
  // The CR is byte 1048576, the last of the first chunk, and the LF opens the second. The CR at
  // the end of the file adds no empty line.
  ASSERT_TRUE(base::WriteBytes(folder.File("split"), first + "\r\nnext\r"));
  EXPECT_EQ(ReadAll(folder.File("split")), (std::vector<std::string>{first, "next"}));
}

TEST(SourceLines, WhatCannotBeReadIsSaidForWhatItIs) {
  TempFolder folder;
  SourceLines lines;
  EXPECT_FALSE(lines.Open(folder.File("none")));
  EXPECT_EQ(lines.Failure("w").kind, BuildErrorKind::FileNotFound);
  // A folder is there: it is no missing file.
  EXPECT_FALSE(lines.Open(folder.Path()));
  const BuildError inFolder = lines.Failure("w");
  EXPECT_EQ(inFolder.kind, BuildErrorKind::PathAccess);
  EXPECT_EQ(inFolder.message, "Path/File access error: Not a regular file (a folder): " + folder.Path());

  // A line without an end is read no further than the bound.
  ASSERT_TRUE(base::WriteBytes(folder.File("endless"), "first\r\n" + std::string(kMaxSourceLine + 2, 'x')));
  // The same reader is opened again after two failed attempts, so an earlier failure must not
  // stick.
  ASSERT_TRUE(lines.Open(folder.File("endless")));
  std::string_view line;
  ASSERT_TRUE(lines.Next(line));
  EXPECT_FALSE(lines.Next(line));
  EXPECT_TRUE(lines.ReadFailed());
  const BuildError endless = lines.Failure("w");
  EXPECT_EQ(endless.kind, BuildErrorKind::ReadFailed);
  EXPECT_EQ(endless.message, "Line 2 is longer than the 1048576 characters a line of a station file may have");
}

}  // namespace
}  // namespace wendlor
