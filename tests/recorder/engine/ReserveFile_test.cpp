/*
 * Creates the file of 780000 zero bytes that stands beside a recording under its name plus ".bak",
 * deletes it again, and expects creation to fail where the folder does not exist.
 */
#include "recorder/engine/ReserveFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AviTestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

TEST(ReserveFile, HoldsZerosOnlyAndGoesAway) {
  const testsupport::ScratchFolder folder;
  const std::string dir = folder.Path();
  const std::string avi = dir + "/capture.avi";
  EXPECT_EQ(reelsp2::ReserveFileName(avi), dir + "/capture.avi.bak");
  ASSERT_TRUE(reelsp2::CreateReserveFile(avi));
  EXPECT_EQ(testkit::ReadFile(avi + ".bak"), std::string(780000, '\0'));
  reelsp2::DeleteReserveFile(avi);
  EXPECT_FALSE(std::filesystem::exists(avi + ".bak"));
  EXPECT_FALSE(reelsp2::CreateReserveFile(dir + "/missing/capture.avi"));
}

}  // namespace
