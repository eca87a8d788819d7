/*
 * Checks how the list of compressors is built, turned into text and narrowed to a capture format.
 * FillCompressorList wraps the given compressors between two fixed entries, and
 * ListCompressorEntry formats one entry of that list by its index. UsableCompressors makes its own
 * list from a bitmap header, so those checks look for particular codes instead of a fixed length.
 */
#include "recorder/app/CompressorList.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "recorder/capture/CaptureEngine.h"
#include "recorder/settings/ResourceStrings.h"

namespace reelsp2 {
namespace {

TEST(CompressorList, TheAutomaticChoiceFirstUncompressedLastAndACodeOnlyOnce) {
  // "MSVC" comes twice with different texts; the first text wins, leaving two compressors plus the
  // two fixed entries.
  const std::vector<CompressorItem> list =
      FillCompressorList({{0x4356534D /* "MSVC" */, "Video 1"}, {0x34363248, "H.264"}, {0x4356534D, "Again"}});
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].fourcc, 0u);
  EXPECT_EQ(list[0].text, LoadResString(134));
  EXPECT_EQ(list[1].text, "Video 1");
  EXPECT_EQ(list[2].text, "H.264");
  EXPECT_EQ(list[3].fourcc, 0x20424944u);
  // Read from the lowest byte up, 0x20424944 spells "DIB " with a trailing blank.
  EXPECT_EQ(list[3].text, LoadResString(135));
}

TEST(CompressorList, AnEntryIsItsCodeAnAsteriskAndItsTextBlanksForANegativeIndexNothingPastTheEnd) {
  const std::vector<CompressorItem> list = FillCompressorList({{0x4356534D, "Video 1"}});
  // The automatic entry has code 0, which prints as four blanks, just like a negative index but
  // followed by its text. With one compressor the last index is 2, so 3 is already past the end.
  const std::pair<int16_t, std::string> entries[] = {
      {-1, "    *"}, {-32768, "    *"}, {0, "    *" + LoadResString(134)}, {1, "MSVC*Video 1"},
      {2, "DIB *" + LoadResString(135)}, {3, ""}, {1000, ""}};
  for (const auto& [index, entry] : entries) EXPECT_EQ(ListCompressorEntry(list, index), entry) << index;
  EXPECT_EQ(ListCompressorEntry({}, 0), "");
}

TEST(CompressorList, OnlyCompressorsThatTakeTheCaptureDepthAreOffered) {
  const auto codes = [](const std::vector<CompressorItem>& items) {
    std::vector<uint32_t> out;
    for (const CompressorItem& i : items) out.push_back(i.fourcc);
    return out;
  };
  const std::vector<uint32_t> trueColour = codes(UsableCompressors(BuildCaptureBitmapInfo(64, 48, 0, 32)));
  const std::vector<uint32_t> palette = codes(UsableCompressors(BuildCaptureBitmapInfo(64, 48, 8, 32)));
  const auto has = [](const std::vector<uint32_t>& v, uint32_t code) {
    return std::find(v.begin(), v.end(), code) != v.end();
  };
  EXPECT_TRUE(has(trueColour, media::FourCC("MSVC")));
  EXPECT_FALSE(has(trueColour, media::FourCC("MRLE"))) << "run-length frames are 8-bit only";
  EXPECT_TRUE(has(palette, media::FourCC("MRLE")));
  EXPECT_FALSE(has(palette, media::FourCC("MSVC")));
  EXPECT_GT(trueColour.size(), 2u) << "libavcodec's encoders are offered beside our own";
  // A width of 0 leaves nothing to compress, so even the fixed entries are missing.
  EXPECT_TRUE(codes(UsableCompressors(BuildCaptureBitmapInfo(0, 48, 0, 32))).empty()) << "an empty area";
}

}  // namespace
}  // namespace reelsp2
