#pragma once
// 8-bit run-length encoding (BI_RLE8, "MRLE"): each row as runs of one index and literal
// stretches, rows ended by an end-of-line code and the frame by end-of-bitmap. Between key frames
// a frame holds only what changed since the previous one: the pixels that stayed are passed over
// with the format's delta codes.
#include <cstdint>
#include <vector>

#include "platform/media/VideoEncoder.h"

namespace media {

class Rle8Encoder : public VideoEncoder {
 public:
  base::Status<EncoderError> Start(const BitmapFormat& input, int32_t quality, int32_t keyFrames) override;
  const BitmapFormat& OutputFormat() const override { return m_output; }
  base::Status<EncoderError> Compress(const uint8_t* frame, std::vector<uint8_t>& out, bool& keyFrame) override;

 private:
  BitmapFormat m_output;
  int32_t m_keyFrames = 0;
  int64_t m_frameNumber = 0;
  std::vector<uint8_t> m_previous;  // the frame before, as given
};

}  // namespace media
