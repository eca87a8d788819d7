#pragma once
// Microsoft Video 1 in its 16-bit form: 4 × 4 blocks of RGB555, each one colour, two colours, or
// two colours per 2 × 2 quarter, and runs of blocks unchanged since the previous frame skipped.
// Written for speed at full-HD sizes. Decoders read whole blocks only, so a picture whose sides
// are not multiples of 4 is coded a little larger, its last column and row repeated.
#include <cstdint>
#include <vector>

#include "platform/media/VideoEncoder.h"

namespace media {

class MsVideo1Encoder : public VideoEncoder {
 public:
  base::Status<EncoderError> Start(const BitmapFormat& input, int32_t quality, int32_t keyFrames) override;
  const BitmapFormat& OutputFormat() const override { return m_output; }
  base::Status<EncoderError> Compress(const uint8_t* frame, std::vector<uint8_t>& out, bool& keyFrame) override;

 private:
  BitmapFormat m_input;
  BitmapFormat m_output;
  int32_t m_keyFrames = 0;
  int64_t m_frameNumber = 0;
  std::vector<uint16_t> m_rows;      // one row of blocks in RGB555
  std::vector<uint16_t> m_previous;  // the blocks of the previous frame, 16 pixels each
  std::vector<uint8_t> m_code;       // the frame being coded
};

}  // namespace media
