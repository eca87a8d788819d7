/*
 * Pins down the edge cases of the text helpers: trimming, comparing without case, cutting and
 * padding to columns, splitting, and conversion between Windows-1252 and UTF-8.
 */
#include "platform/base/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, TrimCaseAndColumns) {
  EXPECT_EQ(base::Trim(" \t a b \t"), "a b");
  EXPECT_EQ(base::LTrim("  a "), "a ");
  EXPECT_EQ(base::RTrim("  a "), "  a");
  EXPECT_EQ(base::ToLower("AbC.W2P"), "abc.w2p");
  EXPECT_TRUE(base::EqualsNoCase("RUN.W2P", "run.w2p"));
  EXPECT_TRUE(base::EndsWithNoCase("x.FOL", ".fol"));
  EXPECT_FALSE(base::StartsWithNoCase("ab", "abc"));
  // The position found counts from 0, while Mid below counts from 1.
  EXPECT_EQ(base::FindNoCase("Hello World", "WORLD"), 6u);
  EXPECT_EQ(base::Mid("ABCDEFGH", 3, 2), "CD");
  // A length that runs past the end is cut to what is there, and a start past the end gives an
  // empty text.
  EXPECT_EQ(base::Mid("ABC", 3, 10), "C");
  EXPECT_EQ(base::Mid("ABC", 4), "");
  EXPECT_EQ(base::PadRight("ab", 4), "ab  ");
  // Padding also cuts: the result has exactly the width asked for.
  EXPECT_EQ(base::PadRight("abcdef", 4), "abcd");
  EXPECT_EQ(base::PadLeft("ab", 4), "  ab");
}

TEST(Text, SplitKeepsEmptyParts) {
  EXPECT_EQ(base::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(base::Split("", ','), (std::vector<std::string>{""}));
}

TEST(Text, Windows1252RoundTrip) {
  std::string cubic = "m\xB3/s";
  EXPECT_EQ(base::Win1252ToUtf8(cubic), "m\xC2\xB3/s");
  EXPECT_EQ(base::Utf8ToWin1252("m\xC2\xB3/s"), cubic);
  EXPECT_EQ(base::Win1252ToUtf8("\x80"), "\xE2\x82\xAC");  // the euro sign
  EXPECT_EQ(base::Utf8ToWin1252("\xE2\x82\xAC"), "\x80");
  EXPECT_EQ(base::Utf8ToWin1252("\xE4\xB8\xAD"), "?");  // no byte in the code page
}

}  // namespace
