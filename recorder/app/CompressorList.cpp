/*
 * Turns the installed video compressors into the list offered to the user, with a fixed entry at
 * each end, and formats single entries as text.
 */
#include "recorder/app/CompressorList.h"

#include <algorithm>

#include "platform/media/VideoEncoder.h"
#include "recorder/settings/ResourceStrings.h"

namespace reelsp2 {

std::vector<CompressorItem> FillCompressorList(const std::vector<CompressorItem>& compressors) {
  std::vector<CompressorItem> list{{0, LoadResString(134)}};
  for (const CompressorItem& c : compressors) {
    // The search covers the automatic entry too, so a compressor with code 0 is dropped.
    const bool listed = std::any_of(list.begin(), list.end(), [&](const CompressorItem& i) { return i.fourcc == c.fourcc; });
    if (!listed) list.push_back(c);
  }
  list.push_back({media::FourCC("DIB "), LoadResString(135)});
  return list;
}

std::vector<CompressorItem> UsableCompressors(const media::BitmapFormat& capture) {
  std::vector<CompressorItem> usable;
  for (media::VideoCompressor& c : media::InstalledVideoCompressors(capture)) {
    usable.push_back({c.fourcc, std::move(c.description)});
  }
  return usable;
}

std::string ListCompressorEntry(const std::vector<CompressorItem>& list, int16_t index) {
  // The sign is tested first: cast to size_t, a negative index would count as past the end.
  if (index >= 0 && size_t(index) >= list.size()) return {};
  if (index < 0) return "    *";
  const CompressorItem& item = list[size_t(index)];
  std::string entry;
  // Bus text cannot carry zero bytes: those of a code (all four of the automatic entry's) go as blanks.
  for (int i = 0; i < 4; ++i) {
    // The lowest byte comes first: 0x20424944 gives "DIB ".
    const char c = char((item.fourcc >> (8 * i)) & 0xFF);
    entry += c == 0 ? ' ' : c;
  }
  return entry + "*" + item.text;
}

}  // namespace reelsp2
