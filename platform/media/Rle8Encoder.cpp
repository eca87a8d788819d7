#include "platform/media/Rle8Encoder.h"

namespace media {

base::Status<EncoderError> Rle8Encoder::Start(const BitmapFormat& input, int32_t, int32_t) {
  if (input.biCompression != kBiRgb || input.biBitCount != 8 || input.biWidth < 1 || input.biHeight < 1) {
    return base::Error<EncoderError>{EncoderError::FormatRefused, "RLE8 compresses 8-bit frames only", {}};
  }
  m_output = input;
  m_output.biCompression = kBiRle8;
  m_output.biSizeImage = 0;
  return {};
}

base::Status<EncoderError> Rle8Encoder::Compress(const uint8_t* frame, std::vector<uint8_t>& out, bool& keyFrame) {
  const int32_t width = m_output.biWidth, height = m_output.biHeight;
  const size_t stride = DibStride(width, 8);
  // Never more than 2 bytes a pixel (a run of one), plus each row's end code.
  out.resize(size_t(height) * (2 * size_t(width) + 2));
  uint8_t* d = out.data();
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = frame + size_t(y) * stride;
    int32_t x = 0;
    while (x < width) {
      int32_t run = 1;
      while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
      if (run >= 3 || x + run == width) {
        *d++ = uint8_t(run);
        *d++ = row[x];
        x += run;
        continue;
      }
      // A literal stretch up to the next run of three equal indices.
      int32_t n = 0;
      while (x + n < width && n < 255) {
        if (x + n + 2 < width && row[x + n] == row[x + n + 1] && row[x + n] == row[x + n + 2]) break;
        ++n;
      }
      if (n < 3) {
        // Too short for absolute mode, which takes three or more: runs of one each.
        for (int32_t k = 0; k < n; ++k) {
          *d++ = 1;
          *d++ = row[x + k];
        }
      } else {
        *d++ = 0;
        *d++ = uint8_t(n);
        for (int32_t k = 0; k < n; ++k) *d++ = row[x + k];
        if (n % 2 != 0) *d++ = 0;
      }
      x += n;
    }
    *d++ = 0;
    *d++ = y + 1 < height ? 0 : 1;  // end of line, or end of bitmap after the last row
  }
  out.resize(size_t(d - out.data()));
  keyFrame = true;
  return {};
}

}  // namespace media
