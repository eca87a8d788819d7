#include "recorder/engine/ReserveFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AviTestKit.h"

namespace {

TEST(ReserveFile, HoldsZerosOnlyAndGoesAway) {
  const std::string dir = testkit::MakeTempFolder();
  const std::string avi = dir + "/capture.avi";
  EXPECT_EQ(reelsp2::ReserveFileName(avi), dir + "/capture.avi.bak");
  ASSERT_TRUE(reelsp2::CreateReserveFile(avi));
  EXPECT_EQ(testkit::ReadFile(avi + ".bak"), std::string(780000, '\0'));
  reelsp2::DeleteReserveFile(avi);
  EXPECT_FALSE(std::filesystem::exists(avi + ".bak"));
  EXPECT_FALSE(reelsp2::CreateReserveFile(dir + "/missing/capture.avi"));
  std::filesystem::remove_all(dir);
}

}  // namespace
