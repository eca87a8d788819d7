#pragma once
// Device-independent bitmaps as video frames are stored: the 40-byte header with its colour table,
// rows from the bottom up, each padded to 4 bytes; and the conversion of screen pixels into them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Bytes.h"

namespace media {

using base::FourCC;

inline constexpr uint32_t kBiRgb = 0;
inline constexpr uint32_t kBiRle8 = 1;

// The BITMAPINFOHEADER fields with its colour table (0x00RRGGBB, the reserved byte on top).
struct BitmapFormat {
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // positive: rows from the bottom up; negative: from the top down
  uint16_t biBitCount = 0;
  uint32_t biCompression = kBiRgb;
  uint32_t biSizeImage = 0;
  std::vector<uint32_t> colors;
  std::string extra;  // codec data after the colour table

  // biSize, then the header in file order, the colour table and the codec data.
  std::string Bytes() const;
};

// The number of rows, and the start of row r counted from the bottom, whichever way they lie.
inline int32_t DibRows(const BitmapFormat& f) { return f.biHeight < 0 ? -f.biHeight : f.biHeight; }
inline const uint8_t* DibRowFromBottom(const uint8_t* frame, const BitmapFormat& f, size_t stride, int32_t r) {
  return frame + size_t(f.biHeight < 0 ? -f.biHeight - 1 - r : r) * stride;
}

// Bytes of one row: ((bits × width) / 8 + 3) / 4 × 4.
uint32_t DibStride(int32_t width, int bits);

// 256 colours of 3 bits red, 3 green and 2 blue, index (r << 5) | (g << 2) | b: black first and
// white last, which 8-bit captures on a true-colour screen use.
const std::vector<uint32_t>& FixedPalette();

// count screen pixels (BGRA) as RGB555, 5 bits a channel from the top.
void BgraTo555(const uint8_t* bgra, int32_t count, uint16_t* out);

// Screen pixels (BGRA, top row first, 4 × width bytes a row) into a DIB of 8 (fixed palette),
// 16 (RGB555), 24 or 32 bits; dib holds DibStride × height bytes.
void BgraToDib(const uint8_t* bgra, int32_t width, int32_t height, int bits, uint8_t* dib);

}  // namespace media
