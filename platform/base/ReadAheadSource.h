#pragma once
// A byte source read ahead on a thread of its own, so that the caller works on one piece while the
// next is read (an archive's entry inflating, its checksum taken) instead of after it.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/ByteSource.h"

namespace base {

class ReadAheadSource final : public ByteSource {
 public:
  // Starts reading source at once; at most kPieces pieces wait read and unclaimed, so the reading
  // ahead never holds more than kPieces x kPieceBytes.
  explicit ReadAheadSource(std::unique_ptr<ByteSource> source);
  // Stops the reading thread and joins it, also when the caller stopped reading early.
  ~ReadAheadSource() override;

  Transfer Read(void* buffer, size_t count) override;
  std::string FailureText() const override { return m_failure; }

  static constexpr size_t kPieces = 3;
  static constexpr size_t kPieceBytes = size_t(1) << 20;

 private:
  struct Piece {
    std::unique_ptr<char[]> bytes;  // kPieceBytes, of which size were read
    size_t size = 0;
    int error = 0;
    std::string failure;  // the source's text of the error
  };
  void ReadAll();

  std::unique_ptr<ByteSource> m_source;  // read by the thread alone
  std::mutex m_lock;
  std::condition_variable m_changed;
  std::deque<Piece> m_ready;  // under m_lock
  // Under m_lock: the memory of pieces the caller has read, used again so that the reading does not
  // fault in fresh pages for every piece.
  std::vector<std::unique_ptr<char[]>> m_free;
  bool m_ended = false;     // under m_lock: the thread read its last piece
  bool m_stopping = false;  // under m_lock
  // The piece the caller reads from, taken out of m_ready.
  Piece m_current;
  size_t m_taken = 0;
  std::string m_failure;
  std::thread m_thread;  // last: it starts once everything it uses is made
};

}  // namespace base
