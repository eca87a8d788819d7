#pragma once
// Helpers for the AVI writer's tests: stream formats as the recorder builds them, an in-memory
// file that can be told to fail, a RIFF walker over the bytes, and ffprobe runs.
#include <cstdint>
#include <string>
#include <vector>

#include "recorder/engine/AVIOutputFile.h"
#include "tests/recorder/kit/TestKit.h"

namespace avitest {

// BITMAPINFOHEADER (+ palette for 8 bits).
std::string BitmapInfo(int32_t width, int32_t height, uint16_t bits, uint32_t compression);
std::string WaveFormat(uint16_t channels, uint32_t rate, uint16_t bits);
reelsp2::AVIStreamHeader VideoHeader(uint32_t handler, int16_t width, int16_t height);
reelsp2::AVIStreamHeader AudioHeader(uint16_t channels, uint32_t rate, uint16_t bits);

// A writer whose RIFF limits can be made small.
class SmallRiffWriter : public reelsp2::AVIOutputFile {
 public:
  explicit SmallRiffWriter(uint32_t limit) { SetRiffLimits(limit); }
};

// A file in memory; writes fail (after writing half of the bytes) once failAfterBytes is passed,
// and growing fails beyond growLimit.
class MemoryFile : public reelsp2::IMediaOutputFileIO {
 public:
  void Close() override { closed = true; }
  void WriteAt(int64_t position, const void* data, uint32_t length) override;
  void Write(const void* data, uint32_t length) override;
  void Truncate() override { bytes.resize(size_t(pointer)); }
  int64_t GetSize() override { return int64_t(bytes.size()); }
  bool TruncateAt(int64_t position) override;

  std::string bytes;
  int64_t pointer = 0;
  int64_t failAfterBytes = -1;  // total bytes written before writes fail; -1 never
  int64_t growLimit = -1;       // largest length TruncateAt may give; -1 none
  int64_t written = 0;
  bool closed = false;
};

struct Chunk {
  std::string id;    // chunk id, or "RIFF"/"LIST" with their type in listType
  std::string listType;
  int64_t pos = 0;   // of the id
  uint32_t size = 0;
  int depth = 0;
};
// Every chunk and list of the bytes in file order; stops at the first one that runs past the end.
std::vector<Chunk> WalkRiff(const std::string& bytes);
uint32_t U32At(const std::string& bytes, int64_t pos);
std::string FccAt(const std::string& bytes, int64_t pos);

// ffprobe's key=value lines for the first video stream, frames counted.
std::string ProbeVideo(const std::string& path);

}  // namespace avitest
