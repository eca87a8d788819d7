/*
 * Builds the byte form of bitmap headers and converts top-down BGRA screen pixels into bottom-up
 * DIB rows. BgraToDib walks the picture row by row, picks the conversion by bit depth and clears
 * the row padding; its 16-bit case goes through BgraTo555. The 8-bit case uses lookup tables that
 * are built once, together with the matching palette, on first use.
 */
#include "platform/media/Bitmap.h"

#include <array>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/base/Bytes.h"

namespace media {

std::string BitmapFormat::Bytes() const {
  std::string out;
  // The size covers the 40 fixed bytes and the extra data but not the colours: 10 extra bytes give
  // 50. That is why extra is written straight after the fixed fields and the colours follow it.
  base::AppendU32(out, 40 + uint32_t(extra.size()));
  base::AppendU32(out, uint32_t(biWidth));
  base::AppendU32(out, uint32_t(biHeight));
  base::AppendU16(out, 1);  // biPlanes
  base::AppendU16(out, biBitCount);
  base::AppendU32(out, biCompression);
  base::AppendU32(out, biSizeImage);
  base::AppendU32(out, 0);  // biXPelsPerMeter
  base::AppendU32(out, 0);  // biYPelsPerMeter
  base::AppendU32(out, uint32_t(colors.size()));  // biClrUsed
  base::AppendU32(out, 0);  // biClrImportant
  out += extra;
  for (uint32_t c : colors) base::AppendU32(out, c);
  return out;
}

// Whole bytes are rounded up to a multiple of four: 5 pixels at 24 bits are 15 bytes, (15 + 3) / 4
// × 4 = 16.
uint32_t DibStride(int32_t width, int bits) { return (uint32_t(bits) * uint32_t(width) / 8 + 3) / 4 * 4; }

namespace {

// Nearest level of a channel quantised to `levels` steps.
constexpr uint8_t Level(int value, int levels) { return uint8_t((value * (levels - 1) + 127) / 255); }

struct PaletteTables {
  std::array<uint8_t, 256> red{}, green{}, blue{};
  std::vector<uint32_t> colors;
  PaletteTables() {
    for (int v = 0; v < 256; ++v) {
      // Each table holds its channel already shifted to its place in the index, so a pixel's index
      // is just three lookups joined by OR. Red 128 gives level (128 × 7 + 127) / 255 = 4, stored
      // as 4 << 5 = 128.
      red[size_t(v)] = uint8_t(Level(v, 8) << 5);
      green[size_t(v)] = uint8_t(Level(v, 8) << 2);
      blue[size_t(v)] = Level(v, 4);
    }
    colors.resize(256);
    for (uint32_t i = 0; i < 256; ++i) {
      // Spreads the levels back over 0 to 255, rounding to the nearest: level 4 of 7 becomes (1020
      // + 3) / 7 = 146. Blue has four levels, 85 apart.
      const uint32_t r = ((i >> 5) * 255 + 3) / 7, g = (((i >> 2) & 7) * 255 + 3) / 7, b = (i & 3) * 85;
      colors[i] = r << 16 | g << 8 | b;
    }
  }
};

const PaletteTables& Tables() {
  static const PaletteTables tables;
  return tables;
}

}  // namespace

const std::vector<uint32_t>& FixedPalette() { return Tables().colors; }

void BgraTo555(const uint8_t* bgra, int32_t count, uint16_t* out) {
  int32_t i = 0;
#ifdef __SSE2__
  // Eight pixels at a time: each channel's top five bits moved into place, then packed to 16 bits
  // (the values stay below 0x8000, so the signed packing keeps them).
  const __m128i red = _mm_set1_epi32(0x7C00), green = _mm_set1_epi32(0x03E0), blue = _mm_set1_epi32(0x001F);
  const auto convert = [&](__m128i v) {
    // Read as a little-endian word, a pixel has blue in bits 0–7, green in 8–15 and red in 16–23.
    // The shifts bring the top bit of red from 23 to 14, of green from 15 to 9 and of blue from 7
    // to 4.
    return _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 9), red), _mm_and_si128(_mm_srli_epi32(v, 6), green)),
                        _mm_and_si128(_mm_srli_epi32(v, 3), blue));
  };
  for (; i + 8 <= count; i += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgra + size_t(i) * 4));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgra + size_t(i) * 4 + 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(convert(a), convert(b)));
  }
#endif
  // Finishes the pixels left over from the groups of eight, or does the whole row where SSE2 is
  // absent; the formula must stay the same as above.
  for (; i < count; ++i) {
    uint32_t v;
    std::memcpy(&v, bgra + size_t(i) * 4, 4);
    out[i] = uint16_t((v >> 9 & 0x7C00) | (v >> 6 & 0x03E0) | (v >> 3 & 0x001F));
  }
}

void BgraToDib(const uint8_t* bgra, int32_t width, int32_t height, int bits, uint8_t* dib) {
  const size_t stride = DibStride(width, bits);
  const size_t pad = stride - size_t(width) * size_t(bits / 8);
  const PaletteTables& t = Tables();
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* s = bgra + size_t(y) * size_t(width) * 4;
    // Turns the picture over: source row 0, the top, goes to the last row of the DIB.
    uint8_t* d = dib + size_t(height - 1 - y) * stride;
    switch (bits) {
      case 32:
        std::memcpy(d, s, size_t(width) * 4);
        break;
      case 24: {
        int32_t x = 0;
        // Four pixels into three words at a time rather than byte by byte.
        for (; x + 4 <= width; x += 4, s += 16, d += 12) {
          uint32_t p[4];
          std::memcpy(p, s, 16);
          // Drops each fourth byte and closes the gap with the next pixel: 0x00332211 and
          // 0x00665544 give a first word of 0x44332211, and 0x6655 starts the second.
          const uint32_t w[3] = {(p[0] & 0xFFFFFF) | p[1] << 24, (p[1] >> 8 & 0xFFFF) | p[2] << 16,
                                 (p[2] >> 16 & 0xFF) | p[3] << 8};
          std::memcpy(d, w, 12);
        }
        for (; x < width; ++x, s += 4, d += 3) {
          d[0] = s[0];
          d[1] = s[1];
          d[2] = s[2];
        }
        break;
      }
      case 16: {
        // The row is written little-endian, as the machine lays out 16-bit values.
        static_assert(std::endian::native == std::endian::little);
        uint16_t* row = reinterpret_cast<uint16_t*>(d);
        BgraTo555(s, width, row);
        break;
      }
      case 8:
        for (int32_t x = 0; x < width; ++x, s += 4, ++d) *d = t.red[s[2]] | t.green[s[1]] | t.blue[s[0]];
        break;
      default:
        // Any other depth ends the call on the first row with nothing written to dib.
        return;
    }
    // The address is worked out afresh because the 24 and 8-bit cases have moved d along. Three
    // 16-bit pixels fill 6 of 8 bytes, so the last 2 are zeroed.
    if (bits != 32 && pad > 0) std::memset(dib + size_t(height - 1 - y) * stride + stride - pad, 0, pad);
  }
}

}  // namespace media
