#pragma once
// Video compressors chosen by the four-character code of the stream: sequential compression of
// DIB frames, each frame one chunk.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/media/Bitmap.h"

namespace media {

enum class EncoderError { FormatRefused, CompressionFailed };

class VideoEncoder {
 public:
  virtual ~VideoEncoder() = default;
  // Readies the encoder for frames of the input format. quality 0 to 10000; keyFrames is the
  // distance between key frames (0 or less: the first frame only).
  virtual base::Status<EncoderError> Start(const BitmapFormat& input, int32_t quality, int32_t keyFrames) = 0;
  // The format of the compressed frames, as the stream's format.
  virtual const BitmapFormat& OutputFormat() const = 0;
  // One frame of the input format (rows from the bottom up) into out, replacing its contents.
  virtual base::Status<EncoderError> Compress(const uint8_t* frame, std::vector<uint8_t>& out, bool& keyFrame) = 0;
};

// Our own encoders for "MSVC" (and "CRAM") and "MRLE", else the libavcodec encoder that AVI files
// know by that code; none when there is no encoder for it.
std::unique_ptr<VideoEncoder> OpenVideoEncoder(uint32_t fourcc);
// Always the libavcodec encoder, for comparison with our own.
std::unique_ptr<VideoEncoder> OpenLibavVideoEncoder(uint32_t fourcc);

// A compressor that can be chosen by its code, with its description.
struct VideoCompressor {
  uint32_t fourcc = 0;
  std::string description;
};

// The compressors that accept frames of the input format (each is started on it once): our own,
// then one per libavcodec encoder that AVI files know by a code, named by its codec's first code.
std::vector<VideoCompressor> InstalledVideoCompressors(const BitmapFormat& input);

}  // namespace media
