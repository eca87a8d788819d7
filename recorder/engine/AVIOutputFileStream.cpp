/*
 * Holds one stream's format and header and turns its writes into chunks of the owning file. Write
 * passes the data to the writer's WriteChunk and updates the header afterwards; the writer reads
 * that header when it closes the first RIFF and when it finishes the file.
 */
#include "recorder/engine/AVIOutputFileStream.h"

#include <algorithm>

#include "platform/base/Bytes.h"
#include "recorder/engine/AVIOutputFile.h"
#include "recorder/engine/SampleFileIO.h"

namespace reelsp2 {

// The caller must supply at least kSize readable bytes; nothing here checks the length.
AVIStreamHeader AVIStreamHeader::Read(const unsigned char* p) {
  AVIStreamHeader h;
  h.fccType = base::LoadU32(p);
  h.fccHandler = base::LoadU32(p + 4);
  h.dwFlags = base::LoadU32(p + 8);
  h.wPriority = base::LoadU16(p + 12);
  h.wLanguage = base::LoadU16(p + 14);
  h.dwInitialFrames = base::LoadU32(p + 16);
  h.dwScale = base::LoadU32(p + 20);
  h.dwRate = base::LoadU32(p + 24);
  h.dwStart = base::LoadU32(p + 28);
  h.dwLength = base::LoadU32(p + 32);
  h.dwSuggestedBufferSize = base::LoadU32(p + 36);
  h.dwQuality = base::LoadU32(p + 40);
  h.dwSampleSize = base::LoadU32(p + 44);
  h.rcFrameLeft = base::LoadI16(p + 48);
  h.rcFrameTop = base::LoadI16(p + 50);
  h.rcFrameRight = base::LoadI16(p + 52);
  h.rcFrameBottom = base::LoadI16(p + 54);
  return h;
}

// Mirrors the field order of Read and yields 56 bytes, so the writer can replace the header in
// place.
std::string AVIStreamHeader::Bytes() const {
  std::string out;
  out.reserve(kSize);
  base::AppendU32(out, fccType);
  base::AppendU32(out, fccHandler);
  base::AppendU32(out, dwFlags);
  base::AppendU16(out, wPriority);
  base::AppendU16(out, wLanguage);
  base::AppendU32(out, dwInitialFrames);
  base::AppendU32(out, dwScale);
  base::AppendU32(out, dwRate);
  base::AppendU32(out, dwStart);
  base::AppendU32(out, dwLength);
  base::AppendU32(out, dwSuggestedBufferSize);
  base::AppendU32(out, dwQuality);
  base::AppendU32(out, dwSampleSize);
  base::AppendU16(out, static_cast<uint16_t>(rcFrameLeft));
  base::AppendU16(out, static_cast<uint16_t>(rcFrameTop));
  base::AppendU16(out, static_cast<uint16_t>(rcFrameRight));
  base::AppendU16(out, static_cast<uint16_t>(rcFrameBottom));
  return out;
}

void AVIOutputFileStream::SetFormat(const void* data, int32_t length) {
  if (data == nullptr || length <= 0) {
    m_format.clear();
    return;
  }
  m_format.assign(static_cast<const char*>(data), static_cast<size_t>(length));
}

void AVIOutputFileStream::Write(uint32_t flags, const void* data, uint32_t bytes, uint32_t samples) {
  const base::WritePiece piece{data, bytes};
  // With zero bytes no piece is passed, so data is not used; a chunk with an empty body is still
  // written.
  Write(flags, std::span<const base::WritePiece>(&piece, bytes > 0 ? 1 : 0), samples);
}

void AVIOutputFileStream::Write(uint32_t flags, std::span<const base::WritePiece> data, uint32_t samples) {
  // Summed in 64 bits so that many pieces cannot wrap around; a chunk's size field has only 32.
  uint64_t total = 0;
  for (const base::WritePiece& p : data) total += p.length;
  if (total > 0xFFFFFFFFu) throw FileIOFailure(kFileWriteFailure);
  const uint32_t bytes = uint32_t(total);
  // Comes before the header changes: if it throws, they are skipped, and if it closes the first
  // RIFF, dwLength does not yet include this chunk, which belongs to the next one.
  m_owner.WriteChunk(m_number, flags, data, bytes);
  m_header.dwSuggestedBufferSize = std::max(m_header.dwSuggestedBufferSize, bytes);
  const uint64_t length = uint64_t(m_header.dwLength) + samples;
  // Stops at the largest value instead of wrapping: 0xFFFFFFF0 plus 32 samples gives 0xFFFFFFFF.
  m_header.dwLength = length > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(length);
}

}  // namespace reelsp2
