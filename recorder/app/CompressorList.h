#pragma once
// The AVI-file tab's list of compressors: the automatic choice (code 0) first, then every
// installed compressor that takes the capture format, and uncompressed frames ("DIB ") last.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/Bitmap.h"

namespace reelsp2 {

// An entry of the list: the compressor's four-character code and its text.
struct CompressorItem {
  uint32_t fourcc = 0;
  std::string text;
};

// compressors: the installed ones that take the capture format, in the order they are offered;
// a code that comes twice gives one entry.
std::vector<CompressorItem> FillCompressorList(const std::vector<CompressorItem>& compressors);
// The installed compressors that take frames of capture.
std::vector<CompressorItem> UsableCompressors(const media::BitmapFormat& capture);

// The entry at index as the automation interface gives it: the code's four characters (four
// blanks for a negative index, which stands for the current choice), "*" and the entry's text
// (none for a negative index); "" past the end. Zero bytes of a code are given as blanks.
std::string ListCompressorEntry(const std::vector<CompressorItem>& list, int16_t index);

}  // namespace reelsp2
