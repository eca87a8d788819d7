#include "recorder/engine/SampleFileIO.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelsp2 {

SampleFileIO::SampleFileIO(const std::string& fileName) {
  m_fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (m_fd < 0) throw FileIOFailure(kFileOpenFailure);
}

SampleFileIO::~SampleFileIO() {
  if (m_fd >= 0) ::close(m_fd);
}

void SampleFileIO::Close() {
  const int fd = m_fd;
  m_fd = -1;
  if (fd < 0 || ::close(fd) != 0) throw FileIOFailure(kFileCloseFailure);
}

bool SampleFileIO::Seek(int64_t position) {
  if (position < 0) return false;
  m_pointer = position;
  return true;
}

void SampleFileIO::WriteAt(int64_t position, const void* data, uint32_t length) {
  if (!Seek(position)) throw FileIOFailure(kFileWriteFailure);
  Write(data, length);
}

void SampleFileIO::Write(const void* data, uint32_t length) {
  const char* bytes = static_cast<const char*>(data);
  uint32_t done = 0;
  while (done < length) {
    const ssize_t n = ::pwrite(m_fd, bytes + done, length - done, m_pointer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw FileIOFailure(kFileWriteFailure);
    done += static_cast<uint32_t>(n);
    m_pointer += n;
  }
}

void SampleFileIO::Truncate() {
  if (::ftruncate(m_fd, m_pointer) != 0) throw FileIOFailure(kFileTruncateFailure);
}

int64_t SampleFileIO::GetSize() {
  struct stat st {};
  if (::fstat(m_fd, &st) != 0) throw FileIOFailure(kFileSizeFailure);
  return st.st_size;
}

bool SampleFileIO::TruncateAt(int64_t position) {
  struct stat st {};
  if (position < 0 || ::fstat(m_fd, &st) != 0) return false;
  if (position <= st.st_size) return ::ftruncate(m_fd, position) == 0;
  // Allocating (not just extending) is what makes a full disk show here, before a chunk is
  // written into space that is not there.
  if (::posix_fallocate(m_fd, st.st_size, position - st.st_size) == 0) return true;
  // A failed allocation may have grown the file partly; give the space back.
  (void)::ftruncate(m_fd, st.st_size);
  return false;
}

}  // namespace reelsp2
