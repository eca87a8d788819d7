/*
 * Checks the conversion of top-down BGRA pixels into bitmap rows at 8, 16, 24 and 32 bits, the
 * fixed 256-colour palette behind the 8-bit form, and the byte layout of a bitmap header. Small
 * images are compared with bytes written out by hand, longer rows with a plain loop over the
 * pixels. The palette is checked by sending each of its colours back through the same conversion,
 * so the two must agree on how an index is built.
 */
#include "platform/media/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Bytes.h"

namespace {

// Two rows of two pixels, each with its own colour, so that a swapped row or channel shows.
const std::vector<uint8_t> kScreen = {
    0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0xFF,  // top row: BGRA
    0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // bottom row: black, white
};

TEST(BgraToDib, RowsGoBottomUpAtEveryDepthWithPaddedRows) {
  struct Case {
    int bits;
    std::vector<uint8_t> dib;
  };
  // Worked for 16 bits: the first pixel has r 0x30, g 0x20, b 0x10, so 6 << 10 | 4 << 5 | 2 =
  // 0x1882, stored as 0x82, 0x18.
  const Case cases[] = {
      {32, {0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0xFF}},
      {24, {0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0, 0, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0, 0}},
      // RGB555: (r >> 3) << 10 | (g >> 3) << 5 | b >> 3, little-endian
      {16, {0x00, 0x00, 0xFF, 0x7F, 0x82, 0x18, 0x48, 0x31}},
      // 3-3-2 indices: black 0, white 255; 0x30,0x20,0x10 → r 1, g 1, b 0; 0x60,0x50,0x40 → 3, 2, 1
      {8, {0x00, 0xFF, 0, 0, 0x24, 0x69, 0, 0}},
  };
  for (const Case& c : cases) {
    // The 0xAA fill shows whether padding is written as zero: at 24 bits two pixels take 6 bytes
    // of an 8-byte row, and the last 2 must lose the fill.
    std::vector<uint8_t> dib(media::DibStride(2, c.bits) * size_t{2}, 0xAA);
    media::BgraToDib(kScreen.data(), 2, 2, c.bits, dib.data());
    EXPECT_EQ(dib, c.dib) << c.bits << " bits";
  }
}

TEST(BgraToDib, LongRowsConvertPixelByPixelAsShortOnesDo) {
  // 37 pixels: whole groups that are converted together, and the odd ones after them.
  const int32_t w = 37, h = 3;
  std::vector<uint8_t> screen(size_t(w * h) * 4);
  // The i / 5 term keeps the bytes from repeating every 256, which i * 37 alone would do.
  for (size_t i = 0; i < screen.size(); ++i) screen[i] = uint8_t(i * 37 + i / 5);
  for (int bits : {16, 24}) {
    const uint32_t stride = media::DibStride(w, bits);
    std::vector<uint8_t> dib(size_t{stride} * h), expected(size_t{stride} * h, 0);
    media::BgraToDib(screen.data(), w, h, bits, dib.data());
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        const uint8_t* p = &screen[size_t(y * w + x) * 4];
        // Row y of the screen lands in row h - 1 - y of the bitmap. Strides exceed the pixel
        // bytes, 112 for 111 at 24 bits and 76 for 74 at 16, and the untouched zeros of expected
        // stand for that padding.
        uint8_t* d = &expected[size_t(h - 1 - y) * stride + size_t(x) * size_t(bits / 8)];
        if (bits == 24) {
          d[0] = p[0], d[1] = p[1], d[2] = p[2];
        } else {
          const int v = (p[2] >> 3) << 10 | (p[1] >> 3) << 5 | p[0] >> 3;
          d[0] = uint8_t(v), d[1] = uint8_t(v >> 8);
        }
      }
    }
    EXPECT_EQ(dib, expected) << bits << " bits";
  }
}

TEST(FixedPalette, BlackFirstWhiteLastAndEveryIndexMapsBackToItself) {
  const std::vector<uint32_t>& palette = media::FixedPalette();
  ASSERT_EQ(palette.size(), 256u);
  EXPECT_EQ(palette[0], 0x000000u);
  EXPECT_EQ(palette[255], 0xFFFFFFu);
  for (uint32_t i = 0; i < 256; ++i) {
    // A palette entry is 0xRRGGBB, so taking its low byte first gives the B, G, R order of the
    // screen.
    const uint8_t bgra[4] = {uint8_t(palette[i]), uint8_t(palette[i] >> 8), uint8_t(palette[i] >> 16), 0};
    // A row of one 8-bit pixel is still padded to four bytes, so a single byte would be overrun.
    uint8_t index[4] = {};
    media::BgraToDib(bgra, 1, 1, 8, index);
    EXPECT_EQ(index[0], i);
  }
}

TEST(BitmapFormat, HeaderFieldsInFileOrderWithTheColourTable) {
  media::BitmapFormat f;
  f.biWidth = 320;
  f.biHeight = 240;
  f.biBitCount = 8;
  f.biCompression = media::kBiRle8;
  f.colors = {0x010203, 0x040506};
  const std::string bytes = f.Bytes();
  // 40 bytes of header and two colours of 4 bytes each.
  ASSERT_EQ(bytes.size(), 48u);
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  EXPECT_EQ(base::LoadU32(b + 0), 40u);
  EXPECT_EQ(base::LoadU32(b + 4), 320u);
  EXPECT_EQ(base::LoadU32(b + 8), 240u);
  EXPECT_EQ(base::LoadU16(b + 12), 1u);
  EXPECT_EQ(base::LoadU16(b + 14), 8u);
  EXPECT_EQ(base::LoadU32(b + 16), 1u);
  EXPECT_EQ(base::LoadU32(b + 32), 2u);
  EXPECT_EQ(base::LoadU32(b + 40), 0x010203u);
  EXPECT_EQ(base::LoadU32(b + 44), 0x040506u);
}

}  // namespace
