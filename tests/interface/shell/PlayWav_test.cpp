/*
 * Checks that levels 1 to 7 each give a volume word with equal halves, and that levels outside
 * that range leave the last volume standing.
 */
#include "interface/shell/PlayWav.h"

#include <gtest/gtest.h>

#include "platform/sound/WavPlayer.h"

namespace tez {
namespace {

TEST(PlayWav, LevelsOneToSevenSetBothChannelsAndOthersLeaveTheVolume) {
  const uint32_t words[] = {0x10001000, 0x30003000, 0x50005000, 0x80008000, 0xA000A000, 0xC000C000, 0xF000F000};
  for (int level = 1; level <= 7; ++level) EXPECT_EQ(VolumeOfLevel(level), words[level - 1]) << level;
  // The volume is set although the sound file does not exist.
  PlayWav("/no/such/sound.wav", "sync", 1);
  EXPECT_EQ(sound::Volume(), 0x10001000u);
  for (int level : {0, 8}) {
    EXPECT_FALSE(VolumeOfLevel(level)) << level;
    PlayWav("/no/such/sound.wav", "async", level);
    EXPECT_EQ(sound::Volume(), 0x10001000u) << level;
  }
}

}  // namespace
}  // namespace tez
