#include "platform/media/Bitmap.h"

#include <array>
#include <cstring>

#include "platform/base/Bytes.h"

namespace media {

std::string BitmapFormat::Bytes() const {
  std::string out;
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

uint32_t DibStride(int32_t width, int bits) { return (uint32_t(bits) * uint32_t(width) / 8 + 3) / 4 * 4; }

namespace {

// Nearest level of a channel quantised to `levels` steps.
constexpr uint8_t Level(int value, int levels) { return uint8_t((value * (levels - 1) + 127) / 255); }

struct PaletteTables {
  std::array<uint8_t, 256> red{}, green{}, blue{};
  std::vector<uint32_t> colors;
  PaletteTables() {
    for (int v = 0; v < 256; ++v) {
      red[size_t(v)] = uint8_t(Level(v, 8) << 5);
      green[size_t(v)] = uint8_t(Level(v, 8) << 2);
      blue[size_t(v)] = Level(v, 4);
    }
    colors.resize(256);
    for (uint32_t i = 0; i < 256; ++i) {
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

void BgraToDib(const uint8_t* bgra, int32_t width, int32_t height, int bits, uint8_t* dib) {
  const size_t stride = DibStride(width, bits);
  const size_t pad = stride - size_t(width) * size_t(bits / 8);
  const PaletteTables& t = Tables();
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* s = bgra + size_t(y) * size_t(width) * 4;
    uint8_t* d = dib + size_t(height - 1 - y) * stride;
    switch (bits) {
      case 32:
        std::memcpy(d, s, size_t(width) * 4);
        break;
      case 24:
        for (int32_t x = 0; x < width; ++x, s += 4, d += 3) {
          d[0] = s[0];
          d[1] = s[1];
          d[2] = s[2];
        }
        break;
      case 16:
        for (int32_t x = 0; x < width; ++x, s += 4, d += 2) {
          const uint16_t v = uint16_t((s[2] >> 3) << 10 | (s[1] >> 3) << 5 | s[0] >> 3);
          d[0] = uint8_t(v);
          d[1] = uint8_t(v >> 8);
        }
        break;
      case 8:
        for (int32_t x = 0; x < width; ++x, s += 4, ++d) *d = t.red[s[2]] | t.green[s[1]] | t.blue[s[0]];
        break;
      default:
        return;
    }
    if (bits != 32 && pad > 0) std::memset(dib + size_t(height - 1 - y) * stride + stride - pad, 0, pad);
  }
}

}  // namespace media
