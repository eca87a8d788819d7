/*
 * Reads through the descriptor, keeping each read's error number for FailureText to word.
 */
#include "platform/base/ByteSource.h"

#include <cstring>

namespace base {

Transfer FileSource::Read(void* buffer, size_t count) {
  Transfer got = m_fd.Read(buffer, count);
  m_error = got.error;
  return got;
}

std::string FileSource::FailureText() const { return std::strerror(m_error); }

}  // namespace base
