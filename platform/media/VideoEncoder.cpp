/*
 * Chooses an encoder by four-character code, with the two built-in encoders taking precedence over
 * libavcodec, and lists the compressors that can take a given frame format. The listing opens each
 * candidate through OpenVideoEncoder, so the encoder tried for a code is the one a caller gets for
 * it later.
 */
#include "platform/media/VideoEncoder.h"

#include "platform/media/LibavVideoEncoder.h"
#include "platform/media/MsVideo1Encoder.h"
#include "platform/media/Rle8Encoder.h"

namespace media {

namespace {
// Codes are compared without regard to case, as compressors are registered.
uint32_t Upper(uint32_t fourcc) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uint32_t c = (fourcc >> shift) & 0xFF;
    // Only ASCII letters change, so "mrle" compares equal to "MRLE" while digits and spaces pass
    // through.
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    out |= c << shift;
  }
  return out;
}
}  // namespace

std::unique_ptr<VideoEncoder> OpenVideoEncoder(uint32_t fourcc) {
  const uint32_t code = Upper(fourcc);
  if (code == FourCC("MSVC") || code == FourCC("CRAM")) return std::make_unique<MsVideo1Encoder>();
  if (code == FourCC("MRLE")) return std::make_unique<Rle8Encoder>();
  return OpenLibavVideoEncoder(fourcc);
}

std::unique_ptr<VideoEncoder> OpenLibavVideoEncoder(uint32_t fourcc) { return LibavVideoEncoder::Open(fourcc); }

std::vector<VideoCompressor> InstalledVideoCompressors(const BitmapFormat& input) {
  std::vector<VideoCompressor> candidates{{FourCC("MSVC"), "Video 1"}, {FourCC("MRLE"), "Run-length encoding (8 bits)"}};
  for (VideoCompressor& codec : LibavVideoEncoder::Codecs()) {
    // Our own encoders stand for their codecs.
    const uint32_t code = Upper(codec.fourcc);
    // "CRAM" is dropped too: it opens the same encoder as "MSVC" and would list it twice.
    if (code != FourCC("MSVC") && code != FourCC("CRAM") && code != FourCC("MRLE")) {
      candidates.push_back(std::move(codec));
    }
  }
  std::vector<VideoCompressor> usable;
  for (VideoCompressor& c : candidates) {
    auto encoder = OpenVideoEncoder(c.fourcc);
    // Start is the test of the format: 8-bit input drops "MSVC", 24-bit input drops "MRLE". The
    // trial encoder is destroyed at the end of the pass.
    if (encoder != nullptr && encoder->Start(input, 7500, 0)) usable.push_back(std::move(c));
  }
  return usable;
}

}  // namespace media
