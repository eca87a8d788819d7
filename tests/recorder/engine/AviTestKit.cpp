/*
 * Builds the formats and headers fed to an AVI writer, takes the place of its disk, and reads back
 * what it wrote. A test gives a stream BitmapInfo or WaveFormat with the matching header, records
 * into MemoryFile, then hands the bytes to WalkRiff, whose positions U32At and FccAt take. Both
 * readers answer out-of-range positions with zero or an empty string, so a damaged file fails a
 * comparison instead of crashing the test. MemoryFile's writes share one pointer: WriteAt moves it
 * and Write goes on from there.
 */
#include "AviTestKit.h"

#include "platform/base/Bytes.h"

namespace avitest {

using reelsp2::FourCC;

std::string BitmapInfo(int32_t width, int32_t height, uint16_t bits, uint32_t compression) {
  std::string out;
  base::AppendU32(out, 40);
  base::AppendI32(out, width);
  base::AppendI32(out, height);
  base::AppendU16(out, 1);
  base::AppendU16(out, bits);
  base::AppendU32(out, compression);
  base::AppendU32(out, uint32_t(width * height * bits / 8));
  base::AppendU32(out, 0);
  base::AppendU32(out, 0);
  // At 8 bits this is 256 colours, and the palette below brings the whole to 40 + 256 * 4 = 1064
  // bytes; at 24 bits the 40 of the header stand alone.
  base::AppendU32(out, bits <= 8 ? 1u << bits : 0);
  base::AppendU32(out, 0);
  if (bits <= 8) {
    for (uint32_t i = 0; i < (1u << bits); ++i) base::AppendU32(out, i * 0x010101u);
  }
  return out;
}

std::string WaveFormat(uint16_t channels, uint32_t rate, uint16_t bits) {
  std::string out;
  base::AppendU16(out, 1);  // PCM
  base::AppendU16(out, channels);
  base::AppendU32(out, rate);
  base::AppendU32(out, rate * channels * bits / 8);
  base::AppendU16(out, uint16_t(channels * bits / 8));
  base::AppendU16(out, bits);
  base::AppendU16(out, 0);
  return out;
}

reelsp2::AVIStreamHeader VideoHeader(uint32_t handler, int16_t width, int16_t height) {
  reelsp2::AVIStreamHeader h;
  h.fccType = FourCC("vids");
  h.fccHandler = handler;
  h.dwScale = 1000;
  h.dwRate = 10000;
  h.dwQuality = 8500;
  h.rcFrameRight = width;
  h.rcFrameBottom = height;
  return h;
}

reelsp2::AVIStreamHeader AudioHeader(uint16_t channels, uint32_t rate, uint16_t bits) {
  reelsp2::AVIStreamHeader h;
  h.fccType = FourCC("auds");
  // dwRate / dwScale gives samples per second: 16-bit mono at 22050 has a scale of 2 and a rate of
  // 44100.
  h.dwScale = uint32_t(channels * bits / 8);
  h.dwRate = rate * h.dwScale;
  h.dwSampleSize = h.dwScale;
  return h;
}

void MemoryFile::WriteAt(int64_t position, const void* data, uint32_t length) {
  pointer = position;
  Write(data, length);
}

void MemoryFile::Write(const void* data, uint32_t length) {
  uint32_t n = length;
  const bool fail = failAfterBytes >= 0 && written + length > failAfterBytes;
  // Half the bytes land and both counters move before the throw, so the caller is left with a torn
  // write.
  if (fail) n = length / 2;
  if (bytes.size() < size_t(pointer + n)) bytes.resize(size_t(pointer + n));
  bytes.replace(size_t(pointer), n, static_cast<const char*>(data), n);
  pointer += n;
  written += n;
  if (fail) throw reelsp2::FileIOFailure(reelsp2::kFileWriteFailure);
}

bool MemoryFile::TruncateAt(int64_t position) {
  if (growLimit >= 0 && position > growLimit) return false;
  bytes.resize(size_t(position));
  return true;
}

uint32_t U32At(const std::string& bytes, int64_t pos) {
  if (pos < 0 || size_t(pos) + 4 > bytes.size()) return 0;
  return base::LoadU32(reinterpret_cast<const unsigned char*>(bytes.data()) + pos);
}

std::string FccAt(const std::string& bytes, int64_t pos) {
  if (pos < 0 || size_t(pos) + 4 > bytes.size()) return "";
  return bytes.substr(size_t(pos), 4);
}

namespace {
void Walk(const std::string& bytes, int64_t pos, int64_t end, int depth, std::vector<Chunk>& out) {
  while (pos + 8 <= end) {
    Chunk c;
    c.id = FccAt(bytes, pos);
    c.size = U32At(bytes, pos + 4);
    c.pos = pos;
    c.depth = depth;
    const int64_t dataEnd = pos + 8 + c.size;
    // A chunk that claims more bytes than there are is left out, and the walk of this level ends.
    if (dataEnd > int64_t(bytes.size())) return;
    if (c.id == "RIFF" || c.id == "LIST") {
      c.listType = FccAt(bytes, pos + 8);
      out.push_back(c);
      Walk(bytes, pos + 12, dataEnd, depth + 1, out);
    } else {
      out.push_back(c);
    }
    // The size leaves out the pad byte of an odd chunk: after one of 51 bytes the next starts 60
    // bytes on, not 59.
    pos = dataEnd + (c.size % 2);
  }
}
}  // namespace

std::vector<Chunk> WalkRiff(const std::string& bytes) {
  std::vector<Chunk> out;
  Walk(bytes, 0, int64_t(bytes.size()), 0, out);
  return out;
}

std::string ProbeVideo(const std::string& path) {
  return testkit::Run({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
              "stream=codec_name,width,height,nb_read_frames", "-of", "default=noprint_wrappers=1",
              path})
      .out;
}

}  // namespace avitest
