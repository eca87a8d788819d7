#include "platform/base/ReadAheadSource.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace base {
namespace {

// Bytes whose every position has its own value, failing after failAt of them when that is set.
class CountingSource final : public ByteSource {
 public:
  CountingSource(size_t length, size_t failAt) : m_length(length), m_failAt(failAt) {}
  Transfer Read(void* buffer, size_t count) override {
    Transfer done;
    char* bytes = static_cast<char*>(buffer);
    while (done.bytes < count && m_at < m_length) {
      if (m_at == m_failAt) {
        done.error = EIO;
        return done;
      }
      bytes[done.bytes++] = static_cast<char>(m_at++ % 251);
    }
    return done;
  }
  std::string FailureText() const override { return "the disc is scratched"; }

 private:
  size_t m_length, m_failAt, m_at = 0;
};

std::string Expected(size_t length) {
  std::string text;
  for (size_t k = 0; k < length; ++k) text += static_cast<char>(k % 251);
  return text;
}

// What the caller gets, read in pieces that do not line up with the read-ahead's.
std::pair<std::string, Transfer> ReadAll(ByteSource& source) {
  std::string text;
  char buffer[300000];
  for (;;) {
    Transfer got = source.Read(buffer, sizeof buffer);
    text.append(buffer, got.bytes);
    if (got.error != 0 || got.bytes < sizeof buffer) return {text, got};
  }
}

TEST(ReadAheadSource, GivesTheSourcesBytesInOrderAndItsFailureWhereItCame) {
  const size_t piece = ReadAheadSource::kPieceBytes;
  const size_t none = std::string::npos;
  struct Case {
    size_t length, failAt;
  };
  for (Case c : {Case{0, none}, Case{piece, none}, Case{7 * piece + 12345, none}, Case{5 * piece, 3 * piece + 7}}) {
    SCOPED_TRACE(c.length);
    ReadAheadSource source(std::make_unique<CountingSource>(c.length, c.failAt));
    auto [text, last] = ReadAll(source);
    const bool fails = c.failAt != none;
    EXPECT_EQ(text, Expected(fails ? c.failAt : c.length));
    EXPECT_EQ(last.error, fails ? EIO : 0);
    if (fails) {
      EXPECT_EQ(source.FailureText(), "the disc is scratched");
    }
    // Read again after the end, it stays at the end.
    char byte;
    EXPECT_EQ(source.Read(&byte, 1).bytes, 0u);
  }
}

TEST(ReadAheadSource, ACallerThatStopsEarlyEndsTheReadingThread) {
  // Far more than the pieces read ahead: the thread waits for room when the source goes.
  ReadAheadSource source(std::make_unique<CountingSource>(size_t(1) << 40, std::string::npos));
  char buffer[100];
  EXPECT_EQ(source.Read(buffer, sizeof buffer).bytes, sizeof buffer);
}

}  // namespace
}  // namespace base
