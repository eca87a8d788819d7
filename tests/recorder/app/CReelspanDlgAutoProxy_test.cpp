/*
 * Checks the rules that turn values asked for through automation into ones the recorder stores:
 * sound rates, sample sizes, and compressor names as 32-bit codes and back.
 */
#include "recorder/app/CReelspanDlgAutoProxy.h"

#include <gtest/gtest.h>

namespace reelsp2 {
namespace {

TEST(AutomationRules, SoundFormatsAreRaisedToTheNextStoredOne) {
  // Above the highest rate the answer stays at 44100, as for 50000. Sizes go down instead: 12 and
  // 15 give 8, and 24 gives 16.
  const std::pair<int32_t, int32_t> rates[] = {{0, 8000},        {8000, 8000},   {8001, 11025}, {11025, 11025},
                                               {16000, 22050},   {22050, 22050}, {22051, 44100}, {50000, 44100}};
  for (const auto& [asked, stored] : rates) EXPECT_EQ(AutomationSampleRate(asked), stored) << asked;
  const std::pair<int32_t, int32_t> sizes[] = {{8, 8}, {12, 8}, {15, 8}, {16, 16}, {24, 16}};
  for (const auto& [asked, stored] : sizes) EXPECT_EQ(AutomationSampleSize(asked), stored) << asked;
}

TEST(AutomationRules, ACompressorNameIsItsFirstFourCharactersAndBackUpToAZeroByte) {
  // The first character is the lowest byte: M is 4D, and C is 43 at the top.
  EXPECT_EQ(CompressorCode("MSVC"), 0x4356534D);
  EXPECT_EQ(CompressorCode("mrle and more"), 0x656C726D);
  EXPECT_EQ(CompressorCode("DIB"), 0x20424944) << "a shorter name is filled with blanks";
  EXPECT_EQ(CompressorCode(""), 0) << "none: the default of the depth";
  EXPECT_EQ(CompressorName(0x4356534D), "MSVC");
  EXPECT_EQ(CompressorName(0x0000414D), "MA");
  EXPECT_EQ(CompressorName(0), "");
}

}  // namespace
}  // namespace reelsp2
