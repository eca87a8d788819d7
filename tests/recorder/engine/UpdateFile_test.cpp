/*
 * Reads one text of "key: value" lines: blanks may precede a key, a repeated key takes its last
 * value, and a line after a semicolon or another word gives nothing.
 */
#include "recorder/engine/UpdateFile.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadUpdateFile, KeysAtTheLineStartOnlyCommentsSkippedAndFewerNumbersChangeOnlyThose) {
  const auto values = reelsp2::ReadUpdateFile(
      "; Version: 9 9 9\r\n  Version: 3 4\r\nOther: x\r\nNewVerMsg: first\nNewVerMsg: second \n"
      " x NewVerURL: https://no.example\nMessageURL: https://www.fenmarch.example/news\n");
  EXPECT_EQ(values.major, 3u);
  EXPECT_EQ(values.minor, 4u);
  EXPECT_FALSE(values.fix);
  EXPECT_EQ(values.NewVerMsg, "second");
  EXPECT_FALSE(values.NewVerURL);
  // "MessageURL" begins with "Message" but does not count as that key.
  EXPECT_FALSE(values.Message);
  EXPECT_EQ(values.MessageURL, "https://www.fenmarch.example/news");
}

}  // namespace
