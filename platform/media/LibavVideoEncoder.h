#pragma once
// A libavcodec encoder for the codec that AVI files name by a four-character code, fed with DIB
// frames through a pixel-format conversion when the encoder wants another layout.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/VideoEncoder.h"

namespace media {

class LibavVideoEncoder : public VideoEncoder {
 public:
  // None when libavcodec has no encoder for the code.
  static std::unique_ptr<LibavVideoEncoder> Open(uint32_t fourcc);
  // One code per codec that AVI files know and libavcodec encodes in software (its first code in
  // the AVI tag table), with the codec's description.
  static std::vector<VideoCompressor> Codecs();
  ~LibavVideoEncoder() override;

  base::Status<EncoderError> Start(const BitmapFormat& input, int32_t quality, int32_t keyFrames) override;
  const BitmapFormat& OutputFormat() const override { return m_output; }
  base::Status<EncoderError> Compress(const uint8_t* frame, std::vector<uint8_t>& out, bool& keyFrame) override;

 private:
  struct Impl;
  explicit LibavVideoEncoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m;
  BitmapFormat m_output;
};

}  // namespace media
