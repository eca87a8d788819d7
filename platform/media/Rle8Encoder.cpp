#include "platform/media/Rle8Encoder.h"

#include <algorithm>
#include <cstring>

namespace media {

namespace {

// The pixels row[x, end) as runs and literal stretches.
uint8_t* EncodeStretch(const uint8_t* row, int32_t x, int32_t end, uint8_t* d) {
  while (x < end) {
    int32_t run = 1;
    while (x + run < end && run < 255 && row[x + run] == row[x]) ++run;
    if (run >= 3 || x + run == end) {
      *d++ = uint8_t(run);
      *d++ = row[x];
      x += run;
      continue;
    }
    // A literal stretch up to the next run of three equal indices.
    int32_t n = 0;
    while (x + n < end && n < 255) {
      if (x + n + 2 < end && row[x + n] == row[x + n + 1] && row[x + n] == row[x + n + 2]) break;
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
  return d;
}

// Moves the decoder's place from (x, y) to (toX, toY), toY not below y and toX not left of x on
// the same row; y counts rows from the bottom, as the stream runs.
uint8_t* MoveTo(int32_t& x, int32_t& y, int32_t toX, int32_t toY, uint8_t* d) {
  if (toY > y && toX < x) {
    // The end of a line goes to the start of the next.
    *d++ = 0;
    *d++ = 0;
    x = 0;
    ++y;
  }
  while (x < toX || y < toY) {
    const int32_t dx = std::min(toX - x, 255), dy = std::min(toY - y, 255);
    *d++ = 0;
    *d++ = 2;
    *d++ = uint8_t(dx);
    *d++ = uint8_t(dy);
    x += dx;
    y += dy;
  }
  return d;
}

// A delta code costs four bytes: shorter runs of unchanged pixels are coded again instead.
constexpr int32_t kShortestSkip = 4;

}  // namespace

base::Status<EncoderError> Rle8Encoder::Start(const BitmapFormat& input, int32_t, int32_t keyFrames) {
  if (input.biCompression != kBiRgb || input.biBitCount != 8 || input.biWidth < 1 || input.biHeight < 1) {
    return base::Error<EncoderError>{EncoderError::FormatRefused, "RLE8 compresses 8-bit frames only", {}};
  }
  m_output = input;
  m_output.biCompression = kBiRle8;
  m_output.biSizeImage = 0;
  m_keyFrames = keyFrames;
  m_frameNumber = 0;
  m_previous.assign(DibStride(input.biWidth, 8) * size_t(input.biHeight), 0);
  return {};
}

base::Status<EncoderError> Rle8Encoder::Compress(const uint8_t* frame, std::vector<uint8_t>& out, bool& keyFrame) {
  const int32_t width = m_output.biWidth, height = m_output.biHeight;
  const size_t stride = DibStride(width, 8);
  const bool key = m_keyFrames > 0 ? m_frameNumber % m_keyFrames == 0 : m_frameNumber == 0;
  ++m_frameNumber;
  // Never more than 2 bytes a pixel (a run of one), a move before every stretch of five pixels
  // or more, and each row's end code.
  out.resize(size_t(height) * (3 * size_t(width) + 16) + 16);
  uint8_t* d = out.data();
  int32_t x = 0, y = 0;  // where the decoder stands
  for (int32_t row = 0; row < height; ++row) {
    const uint8_t* now = frame + size_t(row) * stride;
    if (key) {
      d = EncodeStretch(now, 0, width, d);
      *d++ = 0;
      *d++ = row + 1 < height ? 0 : 1;  // end of line, or end of bitmap after the last row
      continue;
    }
    const uint8_t* before = m_previous.data() + size_t(row) * stride;
    int32_t at = 0;
    while (at < width) {
      while (at < width && now[at] == before[at]) ++at;
      if (at == width) break;
      // A changed stretch runs on over short runs of unchanged pixels.
      int32_t end = at, same = 0;
      for (int32_t i = at; i < width && same < kShortestSkip; ++i) {
        same = now[i] == before[i] ? same + 1 : 0;
        if (same == 0) end = i + 1;
      }
      d = MoveTo(x, y, at, row, d);
      d = EncodeStretch(now, at, end, d);
      x = end;
      at = end;
    }
  }
  if (!key) {
    *d++ = 0;
    *d++ = 1;  // end of bitmap: the rest stays as it was
  }
  out.resize(size_t(d - out.data()));
  std::memcpy(m_previous.data(), frame, m_previous.size());
  keyFrame = key;
  return {};
}

}  // namespace media
