/*
 * Cuts a byte source into lines through one buffer. Next looks for a line end in the unread part
 * and calls Fill for another chunk when there is none; m_start marks how far the buffer is used
 * up. A caller opens a source, calls Next until it is false, and then asks ReadFailed whether that
 * was the end or a failure, which Failure puts into words.
 */
#include "metdata/builder/SourceLines.h"

#include <algorithm>

namespace wendlor {

namespace {

constexpr size_t kChunk = size_t(1) << 20;

// The first CR or LF from start on, or npos. Two searches for one byte each (memchr underneath): a
// search for either byte at every position costs more than the whole rest of a build.
size_t LineEnd(const std::string& buffer, size_t start) {
  const std::string_view rest = std::string_view(buffer).substr(start);
  const size_t lfAt = std::min(rest.find('\n'), rest.size());
  // The CR is sought only in front of the first LF, so the nearer of the two wins and CR LF is
  // reported at its CR.
  const size_t crAt = rest.substr(0, lfAt).find('\r');
  if (crAt != std::string_view::npos) return start + crAt;
  return lfAt < rest.size() ? start + lfAt : std::string::npos;
}

}  // namespace

// The columns are shown with both ends included: first 59 and width 6 read "columns 59-64".
std::string SourcePlace(const std::string& file, long line, std::string_view field, SourceColumn column) {
  std::string place = "in file " + file + ", line " + std::to_string(line);
  if (!field.empty()) {
    place += ", field " + std::string(field);
    if (column.width > 0)
      place += " (columns " + std::to_string(column.first) + "-" + std::to_string(column.first + column.width - 1) +
               ")";
  }
  return place;
}

bool SourceLines::Open(const std::string& path) {
  auto opened = base::OpenForReading(path);
  if (!opened) {
    // Opening an empty source clears the state of an earlier file. It clears m_openError too, so
    // the new error must be stored after it.
    Open(std::unique_ptr<base::ByteSource>());
    m_openError = opened.error();
    return false;
  }
  Open(std::make_unique<base::FileSource>(std::move(opened.value())));
  return true;
}

void SourceLines::Open(std::unique_ptr<base::ByteSource> source) {
  m_source = std::move(source);
  m_openError.reset();
  m_readFailure.clear();
  m_buffer.clear();
  m_start = 0;
  m_lineNumber = 0;
  m_eof = m_failed = m_skipLf = m_tooLong = false;
}

// An error in opening comes before one in reading. Lines are counted as they are handed out, so an
// overlong one is number m_lineNumber + 1.
BuildError SourceLines::Failure(const std::string& where) const {
  if (m_openError && m_openError->kind != base::FileError::NotFound)
    return {BuildErrorKind::PathAccess, ErrorDescription(BuildErrorKind::PathAccess) + ": " + m_openError->message, where};
  if (m_openError) return MakeBuildError(BuildErrorKind::FileNotFound, where);
  if (m_tooLong)
    return {BuildErrorKind::ReadFailed,
            "Line " + std::to_string(m_lineNumber + 1) + " is longer than the " + std::to_string(kMaxSourceLine) +
                " characters a line of a station file may have",
            where};
  if (!m_readFailure.empty())
    return {BuildErrorKind::ReadFailed, ErrorDescription(BuildErrorKind::ReadFailed) + ": " + m_readFailure, where};
  return MakeBuildError(BuildErrorKind::ReadFailed, where);
}

// Moves the unread rest to the front and appends the next chunk; false when nothing was added.
bool SourceLines::Fill() {
  if (m_eof || !m_source) return false;
  // This moves the text that earlier views point into, which is why a line is valid only until the
  // next call.
  m_buffer.erase(0, m_start);
  m_start = 0;
  size_t had = m_buffer.size();
  m_buffer.resize(had + kChunk);
  base::Transfer got = m_source->Read(m_buffer.data() + had, kChunk);
  // Cuts off the part of the chunk that was not filled, which would otherwise be taken for text.
  m_buffer.resize(had + got.bytes);
  if (got.error != 0) {
    m_failed = m_eof = true;
    m_readFailure = m_source->FailureText();
  }
  if (got.bytes == 0) m_eof = true;
  return got.bytes > 0;
}

bool SourceLines::Next(std::string_view& line) {
  for (;;) {
    // When the buffer is still empty the flag stays set until Fill has brought the byte that
    // decides.
    if (m_skipLf && m_start < m_buffer.size()) {
      if (m_buffer[m_start] == '\n') ++m_start;
      m_skipLf = false;
    }
    size_t end = LineEnd(m_buffer, m_start);
    if (end != std::string::npos) {
      ++m_lineNumber;
      line = std::string_view(m_buffer).substr(m_start, end - m_start);
      if (m_buffer[end] == '\r') {
        if (end + 1 < m_buffer.size()) {
          m_start = end + (m_buffer[end + 1] == '\n' ? 2 : 1);
        } else {
          m_start = end + 1;
          m_skipLf = true;
        }
      } else {
        m_start = end + 1;
      }
      return true;
    }
    // Tested before another chunk is added, so text without a line end cannot make the buffer grow
    // without limit.
    if (m_buffer.size() - m_start > kMaxSourceLine) {
      m_tooLong = m_failed = true;
      return false;
    }
    if (!Fill()) {
      // After a failed read the unfinished rest may be a cut line and is not handed out; at a true
      // end it is the last line.
      if (m_failed || m_start >= m_buffer.size()) return false;
      ++m_lineNumber;
      line = std::string_view(m_buffer).substr(m_start);
      m_start = m_buffer.size();
      return true;
    }
  }
}

}  // namespace wendlor
