#pragma once
// A recording cut off before its end (the program killed): its headers and chunks are whole but
// its sizes are placeholders and it has no index. It is read here and written out again by the
// AVI writer, which gives it its sizes and indexes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "recorder/engine/AVIOutputFileStream.h"

namespace reelsp2 {

enum class PartialAviError { CannotRead, NotAnAvi, NoFrames, CannotWrite };

// One stream as its header list held it.
struct PartialAviStream {
  AVIStreamHeader header;
  std::string format;
};

// One chunk of stream data: where its data lies, its size and stream.
struct PartialAviChunk {
  int64_t dataPos = 0;
  uint32_t size = 0;
  int stream = 0;
};

struct PartialAvi {
  std::vector<PartialAviStream> streams;
  std::vector<PartialAviChunk> chunks;  // in file order, up to the last whole one
};

// The streams and the whole chunks of a recording's file; the headers are read from its first
// 1 MiB, the chunks by their 8-byte headers at 64-bit offsets, never the whole file.
base::Result<PartialAvi, PartialAviError> ReadPartialAvi(const std::string& path);

// Writes the cut-off recording at path to target as a finished AVI file; the number of video
// frames it holds. Every chunk keeps its stream and data; uncompressed frames and sound are key
// chunks, and of compressed frames only the first, since which others were is not recorded.
base::Result<int64_t, PartialAviError> FinishPartialAvi(const std::string& path, const std::string& target);

}  // namespace reelsp2
