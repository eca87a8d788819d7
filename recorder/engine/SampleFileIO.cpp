/*
 * Writes a file at 64-bit positions, keeping the place of the next write in m_pointer and passing
 * it along with the data. Writes move m_pointer by the bytes that went out, even when they then
 * fail. Failures to open, close, write, truncate or get the size throw FileIOFailure, while Seek
 * and TruncateAt return false.
 */
#include "recorder/engine/SampleFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelsp2 {

SampleFileIO::SampleFileIO(const std::string& fileName)
    : m_fd(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
  if (!m_fd.IsOpen()) throw FileIOFailure(kFileOpenFailure);
}

void SampleFileIO::Close() {
  if (m_fd.Close() != 0) throw FileIOFailure(kFileCloseFailure);
}

bool SampleFileIO::Seek(int64_t position) {
  if (position < 0) return false;
  // Only the pointer changes; the file is not touched until the next write or Truncate.
  m_pointer = position;
  return true;
}

void SampleFileIO::WriteAt(int64_t position, const void* data, uint32_t length) {
  if (!Seek(position)) throw FileIOFailure(kFileWriteFailure);
  Write(data, length);
}

// The piecewise form, one write for each piece: pieces of 8 and 100 bytes at position 0 go to 0
// and 8.
void IMediaOutputFileIO::WriteAt(int64_t position, std::span<const base::WritePiece> pieces) {
  for (const base::WritePiece& p : pieces) {
    WriteAt(position, p.data, uint32_t(p.length));
    position += int64_t(p.length);
  }
}

void SampleFileIO::WriteAt(int64_t position, std::span<const base::WritePiece> pieces) {
  if (!Seek(position)) throw FileIOFailure(kFileWriteFailure);
  size_t total = 0;
  for (const base::WritePiece& p : pieces) total += p.length;
  const base::Transfer put = m_fd.WriteAt(m_pointer, pieces);
  m_pointer += static_cast<int64_t>(put.bytes);
  // A short write without an error is a failure too, hence the total.
  if (put.error != 0 || put.bytes < total) throw FileIOFailure(kFileWriteFailure);
}

void SampleFileIO::Write(const void* data, uint32_t length) {
  const base::Transfer put = m_fd.WriteAt(m_pointer, data, length);
  m_pointer += static_cast<int64_t>(put.bytes);
  if (put.error != 0) throw FileIOFailure(kFileWriteFailure);
}

void SampleFileIO::Truncate() {
  // Cuts at m_pointer, so the caller seeks to the wanted end first.
  if (::ftruncate(m_fd.Get(), m_pointer) != 0) throw FileIOFailure(kFileTruncateFailure);
}

int64_t SampleFileIO::GetSize() {
  struct stat st {};
  if (::fstat(m_fd.Get(), &st) != 0) throw FileIOFailure(kFileSizeFailure);
  return st.st_size;
}

// Leaves m_pointer alone. For a file of 600 bytes, position 1000 allocates 400 bytes from 600 on,
// and position 500 cuts it.
bool SampleFileIO::TruncateAt(int64_t position) {
  struct stat st {};
  if (position < 0 || ::fstat(m_fd.Get(), &st) != 0) return false;
  if (position <= st.st_size) return ::ftruncate(m_fd.Get(), position) == 0;
  // Allocating (not just extending) is what makes a full disk show here, before a chunk is
  // written into space that is not there.
  if (::posix_fallocate(m_fd.Get(), st.st_size, position - st.st_size) == 0) return true;
  // A failed allocation may have grown the file partly; give the space back.
  (void)::ftruncate(m_fd.Get(), st.st_size);
  return false;
}

}  // namespace reelsp2
