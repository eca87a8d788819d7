/*
 * Passes pieces from a reading thread to the caller through m_ready, and emptied buffers back
 * through m_free, both under m_lock. The one condition variable wakes either side: the thread when
 * room appears or it must stop, the caller when a piece arrives.
 */
#include "platform/base/ReadAheadSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace base {

ReadAheadSource::ReadAheadSource(std::unique_ptr<ByteSource> source)
    : m_source(std::move(source)), m_thread(&ReadAheadSource::ReadAll, this) {}

ReadAheadSource::~ReadAheadSource() {
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_stopping = true;
  }
  // A source read already under way is not interrupted; join waits until it returns and the thread
  // sees m_stopping.
  m_changed.notify_all();
  m_thread.join();
}

void ReadAheadSource::ReadAll() {
  for (;;) {
    Piece piece;
    {
      std::unique_lock<std::mutex> lock(m_lock);
      m_changed.wait(lock, [this] { return m_stopping || m_ready.size() < kPieces; });
      if (m_stopping) return;
      if (!m_free.empty()) {
        piece.bytes = std::move(m_free.back());
        m_free.pop_back();
      }
    }
    if (!piece.bytes) piece.bytes.reset(new (std::nothrow) char[kPieceBytes]);
    const Transfer got = piece.bytes ? m_source->Read(piece.bytes.get(), kPieceBytes) : Transfer{0, ENOMEM};
    piece.size = got.bytes;
    piece.error = got.error;
    if (got.error != 0) piece.failure = piece.bytes ? m_source->FailureText() : std::strerror(ENOMEM);
    // A short piece is the source's last: it gives fewer bytes only at its end or on an error.
    const bool last = got.error != 0 || got.bytes < kPieceBytes;
    {
      std::lock_guard<std::mutex> lock(m_lock);
      m_ready.push_back(std::move(piece));
      // Set under the same lock as the push, so the caller cannot see the end without the last
      // piece. A source of exactly 2 MiB ends with a third piece of 0 bytes.
      m_ended = last;
    }
    m_changed.notify_all();
    if (last) return;
  }
}

Transfer ReadAheadSource::Read(void* buffer, size_t count) {
  Transfer done;
  char* bytes = static_cast<char*>(buffer);
  while (done.bytes < count) {
    if (m_taken == m_current.size) {
      // Looked at only after the piece's bytes are used up, so data read before the error is still
      // delivered. The piece stays current, and later calls that ask for bytes report the error
      // again.
      if (m_current.error != 0) {
        m_failure = m_current.failure;
        done.error = m_current.error;
        break;
      }
      std::unique_lock<std::mutex> lock(m_lock);
      m_changed.wait(lock, [this] { return !m_ready.empty() || m_ended; });
      // m_ended alone is not the end, since pieces may still be queued; they are drained first.
      if (m_ready.empty()) break;  // the end
      if (m_current.bytes) m_free.push_back(std::move(m_current.bytes));
      m_current = std::move(m_ready.front());
      m_ready.pop_front();
      m_taken = 0;
      lock.unlock();
      m_changed.notify_all();
      continue;
    }
    const size_t n = std::min(count - done.bytes, m_current.size - m_taken);
    std::memcpy(bytes + done.bytes, m_current.bytes.get() + m_taken, n);
    m_taken += n;
    done.bytes += n;
  }
  return done;
}

}  // namespace base
