#include "platform/media/MsVideo1Encoder.h"

#include <algorithm>
#include <cstring>

namespace media {

namespace {

constexpr uint16_t kEightColours = 0x8000;  // on the first colour: four pairs follow
constexpr uint32_t kMaxSkip = 0x3FF;

// The pixels of each quarter, in the order the decoder fills them; the last one of the last
// quarter is pixel 15, whose flag bit must be 0.
constexpr int kQuarter[4][4] = {{0, 1, 4, 5}, {2, 3, 6, 7}, {8, 9, 12, 13}, {10, 11, 14, 15}};

inline int Red(uint16_t c) { return (c >> 10) & 31; }
inline int Green(uint16_t c) { return (c >> 5) & 31; }
inline int Blue(uint16_t c) { return c & 31; }
inline int Luma(uint16_t c) { return 2 * Red(c) + 4 * Green(c) + Blue(c); }

inline uint8_t* Put(uint8_t* d, uint16_t v) {
  d[0] = uint8_t(v);
  d[1] = uint8_t(v >> 8);
  return d + 2;
}

// Runs of unchanged blocks, at most 1023 to a code.
uint8_t* PutSkips(uint8_t* d, uint32_t& skip) {
  while (skip > 0) {
    const uint32_t n = std::min(skip, kMaxSkip);
    d = Put(d, uint16_t(0x8400 + n));
    skip -= n;
  }
  return d;
}

uint16_t Average(const uint16_t* p, const int* index, int count, const bool* inGroup, bool group) {
  int r = 0, g = 0, b = 0, n = 0;
  for (int k = 0; k < count; ++k) {
    if (inGroup[k] != group) continue;
    const uint16_t c = p[index[k]];
    r += Red(c);
    g += Green(c);
    b += Blue(c);
    ++n;
  }
  return uint16_t(((r + n / 2) / n) << 10 | ((g + n / 2) / n) << 5 | ((b + n / 2) / n));
}

// Two colours for the pixels of one quarter: b for its last pixel's group (flag 0), a for the
// other (flag 1). Exact for up to two colours; beyond that split at the mean brightness.
uint16_t PairFor(const uint16_t* p, const int (&index)[4], uint16_t& a, uint16_t& b) {
  const uint16_t last = p[index[3]];
  bool inA[4];
  bool exact = true;
  uint16_t other = last;
  for (int k = 0; k < 4; ++k) {
    const uint16_t c = p[index[k]];
    if (c == last) continue;
    if (other == last) other = c;
    else if (c != other) exact = false;
  }
  if (exact) {
    for (int k = 0; k < 4; ++k) inA[k] = p[index[k]] != last;
    a = other;
    b = last;
  } else {
    int sum = 0;
    for (int k = 0; k < 4; ++k) sum += Luma(p[index[k]]);
    const bool lastBright = 4 * Luma(last) > sum;
    bool anyA = false;
    for (int k = 0; k < 4; ++k) {
      inA[k] = (4 * Luma(p[index[k]]) > sum) != lastBright;
      anyA = anyA || inA[k];
    }
    if (!anyA) {
      for (int k = 0; k < 4; ++k) inA[k] = p[index[k]] != last;
    }
    a = Average(p, index, 4, inA, true);
    b = Average(p, index, 4, inA, false);
  }
  uint16_t flags = 0;
  for (int k = 0; k < 4; ++k) {
    if (inA[k]) flags = uint16_t(flags | (1u << index[k]));
  }
  return flags;
}

uint8_t* EncodeBlock(const uint16_t* p, uint8_t* d) {
  const uint16_t last = p[15];
  uint16_t other = last;
  bool two = true;
  for (int i = 0; i < 16; ++i) {
    if (p[i] == last) continue;
    if (other == last) other = p[i];
    else if (p[i] != other) {
      two = false;
      break;
    }
  }
  if (other == last) {
    // One colour is written with its top bit set; the codes 0x84xx..0x87xx mean skips, so those
    // colours go as two equal colours instead.
    if ((last & 0xFC00) == 0x0400) {
      d = Put(d, 0);
      d = Put(d, last);
      return Put(d, last);
    }
    return Put(d, uint16_t(last | 0x8000));
  }
  if (two) {
    uint16_t flags = 0;
    for (int i = 0; i < 16; ++i) {
      if (p[i] != last) flags = uint16_t(flags | (1u << i));
    }
    d = Put(d, flags);
    d = Put(d, other);
    return Put(d, last);
  }
  uint16_t flags = 0, colours[8];
  for (size_t q = 0; q < 4; ++q) flags = uint16_t(flags | PairFor(p, kQuarter[q], colours[2 * q], colours[2 * q + 1]));
  colours[0] = uint16_t(colours[0] | kEightColours);
  d = Put(d, flags);
  for (uint16_t c : colours) d = Put(d, c);
  return d;
}

}  // namespace

base::Status<EncoderError> MsVideo1Encoder::Start(const BitmapFormat& input, int32_t, int32_t keyFrames) {
  if (input.biCompression != kBiRgb || input.biWidth < 1 || DibRows(input) < 1 ||
      (input.biBitCount != 16 && input.biBitCount != 24 && input.biBitCount != 32)) {
    return base::Error<EncoderError>{EncoderError::FormatRefused,
                                     "Video 1 compresses 16, 24 or 32-bit frames only", {}};
  }
  m_input = input;
  m_keyFrames = keyFrames;
  m_frameNumber = 0;
  m_output = BitmapFormat{};
  // Decoders draw whole blocks only: the picture is coded in whole blocks, its last column and
  // row repeated into the part of a block beyond it.
  m_output.biWidth = (input.biWidth + 3) / 4 * 4;
  m_output.biHeight = (DibRows(input) + 3) / 4 * 4;
  m_output.biBitCount = 16;
  m_output.biCompression = FourCC("MSVC");
  m_output.biSizeImage = DibStride(m_output.biWidth, 16) * uint32_t(m_output.biHeight);
  const size_t blocksWide = size_t(m_output.biWidth / 4), blocksHigh = size_t(m_output.biHeight / 4);
  m_rows.assign(4 * size_t(m_output.biWidth), 0);
  m_previous.assign(blocksWide * blocksHigh * 16, 0);
  return {};
}

base::Status<EncoderError> MsVideo1Encoder::Compress(const uint8_t* frame, std::vector<uint8_t>& out,
                                                     bool& keyFrame) {
  const int32_t width = m_input.biWidth, codedWidth = m_output.biWidth;
  const int32_t blocksWide = codedWidth / 4, blocksHigh = m_output.biHeight / 4;
  // The rows added below the picture, which stands at the top of the coded frame.
  const int32_t addedRows = m_output.biHeight - DibRows(m_input);
  const size_t stride = DibStride(width, m_input.biBitCount);
  const bool key = m_keyFrames > 0 ? m_frameNumber % m_keyFrames == 0 : m_frameNumber == 0;
  ++m_frameNumber;

  // At most 18 bytes a block: a skipped block costs at most its share of a 2-byte skip code. The
  // room is kept from frame to frame, so that it is not cleared each time.
  m_code.resize(size_t(blocksWide) * size_t(blocksHigh) * 18 + 2);
  uint8_t* d = m_code.data();
  uint32_t skip = 0;
  bool skipped = false;
  // The stream runs from the bottom row of blocks up, as the DIB's rows lie in memory.
  for (int32_t by = 0; by < blocksHigh; ++by) {
    for (int y = 0; y < 4; ++y) {
      const uint8_t* s = DibRowFromBottom(frame, m_input, stride, std::max(by * 4 + y - addedRows, 0));
      uint16_t* row = m_rows.data() + size_t(y) * size_t(codedWidth);
      switch (m_input.biBitCount) {
        case 16:
          std::memcpy(row, s, size_t(width) * 2);
          for (int32_t x = 0; x < width; ++x) row[x] &= 0x7FFF;
          break;
        case 24:
          for (int32_t x = 0; x < width; ++x, s += 3) row[x] = uint16_t((s[2] >> 3) << 10 | (s[1] >> 3) << 5 | s[0] >> 3);
          break;
        default: BgraTo555(s, width, row); break;
      }
      std::fill(row + width, row + codedWidth, row[width - 1]);
    }
    for (int32_t bx = 0; bx < blocksWide; ++bx) {
      uint16_t p[16];
      for (size_t y = 0; y < 4; ++y) {
        std::memcpy(p + 4 * y, m_rows.data() + y * size_t(codedWidth) + size_t(bx) * 4, 8);
      }
      uint16_t* previous = m_previous.data() + (size_t(by) * size_t(blocksWide) + size_t(bx)) * 16;
      if (!key && std::memcmp(previous, p, sizeof p) == 0) {
        ++skip;
        skipped = true;
        continue;
      }
      d = PutSkips(d, skip);
      std::memcpy(previous, p, sizeof p);
      d = EncodeBlock(p, d);
    }
  }
  d = PutSkips(d, skip);
  d = Put(d, 0);  // end of frame
  out.assign(m_code.data(), d);
  keyFrame = !skipped;
  return {};
}

}  // namespace media
