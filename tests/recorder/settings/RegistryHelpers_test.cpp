/*
 * Checks single registry values and the profile calls over them by writing values and reading them
 * back. The second test setting optionsFilePath moves the profile calls from the registry to a
 * file, so its order matters: the registry's 123 must be written before the switch to show that it
 * is then neither read nor overwritten.
 */
#include "recorder/settings/RegistryHelpers.h"

#include "platform/base/TextFile.h"
#include "tests/recorder/kit/AppFixture.h"

namespace {

using registry::Root;

class RegistryHelpersTest : public AppStateTest {};

TEST_F(RegistryHelpersTest, SingleValuesWithTheirLimitsAndDefaults) {
  EXPECT_EQ(reelsp2::AppRegistryPath(), "SOFTWARE\\Fenmarch\\Reelspan 2\\Reelsp2\\");
  const std::string key = "SOFTWARE\\Fenmarch\\Reelspan 2\\Vcheck";
  // Both writes succeed, but only the 259 characters come back; the 300 read as empty, not as a
  // shortened text.
  ASSERT_TRUE(reelsp2::WriteRegString(key, std::string(259, 'a'), "Longest"));
  ASSERT_TRUE(reelsp2::WriteRegString(key, std::string(300, 'b'), "TooLong"));
  EXPECT_EQ(reelsp2::ReadRegString(Root::CurrentUser, key, "Longest"), std::string(259, 'a'));
  EXPECT_EQ(reelsp2::ReadRegString(Root::CurrentUser, key, "TooLong"), "");
  EXPECT_EQ(reelsp2::ReadRegString(Root::CurrentUser, key, "Missing"), "");
  // The write went to the current user's root, so the same key and name under the other root give
  // nothing.
  EXPECT_EQ(reelsp2::ReadRegString(Root::LocalMachine, key, "Longest"), "");

  ASSERT_TRUE(reelsp2::WriteRegDword(key, "Last", -7));
  EXPECT_EQ(reelsp2::ReadRegDword(Root::CurrentUser, key, "Last", 3), -7);
  EXPECT_EQ(reelsp2::ReadRegDword(Root::CurrentUser, key, "Missing", 3), 3);
  EXPECT_EQ(reelsp2::ReadRegDword(Root::CurrentUser, key + "\\None", "Last", 4), 4);
  EXPECT_EQ(reelsp2::ReadRegDword(Root::CurrentUser, key, "Longest", 5), 5) << "not a 4-byte value";
}

TEST_F(RegistryHelpersTest, ProfileValuesLiveInTheOptionsFileWhileOneIsInUse) {
  ASSERT_TRUE(reelsp2::WriteProfileIntValue("Window", "IniReadTime", 123));
  EXPECT_EQ(reelsp2::ReadRegDword(Root::CurrentUser, reelsp2::AppRegistryPath() + "Window", "IniReadTime", 0), 123);
  EXPECT_EQ(reelsp2::ReadProfileIntValue("Window", "IniReadTime", 0), 123);

  reelsp2::optionsFilePath = m_dir + "/run.ini";
  // This line stands before any section, so the profile write below has to keep it and add its own
  // section after it.
  ASSERT_TRUE(base::WriteLines(reelsp2::optionsFilePath, {"\"StartX\"  5"}).ok());
  EXPECT_EQ(reelsp2::ReadProfileIntValue("Window", "IniReadTime", 7), 7) << "the registry's value is not used";
  ASSERT_TRUE(reelsp2::WriteProfileIntValue("Window", "IniReadTime", 9));
  EXPECT_EQ(reelsp2::ReadProfileIntValue("Window", "IniReadTime", 7), 9);
  EXPECT_EQ(base::ReadLines(reelsp2::optionsFilePath).value(),
            (std::vector<std::string>{"\"StartX\"  5", "[Window]", "IniReadTime=9"}));
  EXPECT_EQ(reelsp2::ReadRegDword(Root::CurrentUser, reelsp2::AppRegistryPath() + "Window", "IniReadTime", 0), 123);
}

}  // namespace
