/*
 * Checks that integer entries of an INI file are read with a default to fall back on, and that
 * writing an entry edits the file's lines without disturbing the rest. One file is carried through
 * the whole test, so each step depends on the lines left by those before it.
 */
#include "platform/registry/PrivateProfile.h"

#include <gtest/gtest.h>

#include "platform/base/TextFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

TEST(PrivateProfile, EntriesAreReadAndSetInPlaceKeepingEveryOtherLine) {
  const testsupport::ScratchFolder folder;
  const std::string file = folder.File("app.ini");
  EXPECT_EQ(registry::ReadPrivateProfileInt(file, "Window", "IniReadTime", 42), 42) << "no file";
  ASSERT_TRUE(base::WriteLines(file, {"\"StartX\"  5", "[window]", " iniReadTime = 17 ", "Other=x", "",
                                      "[Next]", "Text=abc"})
                  .ok());
  EXPECT_EQ(registry::ReadPrivateProfileInt(file, "Window", "IniReadTime", 0), 17);
  EXPECT_EQ(registry::ReadPrivateProfileInt(file, "Next", "Text", 9), 0) << "not a number";
  EXPECT_EQ(registry::ReadPrivateProfileInt(file, "Next", "IniReadTime", 9), 9) << "other section";

  ASSERT_TRUE(registry::WritePrivateProfileText(file, "Window", "IniReadTime", "-3"));
  ASSERT_TRUE(registry::WritePrivateProfileText(file, "WINDOW", "Added", "1"));
  ASSERT_TRUE(registry::WritePrivateProfileText(file, "New", "Key", "v"));
  // The replaced line takes the caller's spelling and loses its spaces, while the section header
  // keeps its own. An added entry goes before the blank line that ends its section, and a missing
  // section is appended at the end.
  EXPECT_EQ(base::ReadLines(file).value(),
            (std::vector<std::string>{"\"StartX\"  5", "[window]", "IniReadTime=-3", "Other=x", "Added=1", "",
                                      "[Next]", "Text=abc", "[New]", "Key=v"}));
  EXPECT_EQ(registry::ReadPrivateProfileInt(file, "window", "iniReadTime", 0), -3);
}

}  // namespace
