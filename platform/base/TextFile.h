#pragma once
// Line files: read whole with LF or CR LF ends, written with CR LF beside the target and renamed
// over it so that a failed write leaves the old file whole.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/FileDescriptor.h"
#include "platform/base/Result.h"

namespace base {

// The largest file read whole: far above any text file of the programs, far below what would
// exhaust memory.
inline constexpr int64_t kWholeFileLimit = int64_t(256) << 20;
// The longest line a line file may have: far above any line of the programs' files, so that a
// file of one endless line is refused rather than copied line by line.
inline constexpr size_t kLineLimit = size_t(4) << 20;

// Calls visit(line) for each line of the bytes, without its LF or CR LF end, until visit returns
// false; a last line without an end counts, and bytes ending in a line end have no empty last line.
// The lines are views into bytes.
template <class Visit>
void ForEachLine(std::string_view bytes, Visit visit) {
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t lf = bytes.find('\n', start);
    const size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    const size_t textEnd = end > start && bytes[end - 1] == '\r' ? end - 1 : end;
    if (!visit(bytes.substr(start, textEnd - start))) return;
    if (lf == std::string_view::npos) return;
    start = lf + 1;
  }
}

// Lines without their ends; a last line without an end counts; a file ending in a line end has no
// empty last line. Only regular files of at most limit bytes and lines of at most kLineLimit are
// read, a piece at a time, so that a file of one endless line is refused having taken little memory.
Result<std::vector<std::string>, FileError> ReadLines(const std::string& path, int64_t limit = kWholeFileLimit);
// The whole file as bytes; only regular files of at most limit bytes.
Result<std::string, FileError> ReadBytes(const std::string& path, int64_t limit = kWholeFileLimit);
// Calls visit(line) for each line of the file as ForEachLine does, reading it a piece at a time so
// that a file of any length takes no more memory than its longest line; a line longer than
// kLineLimit ends the reading with an error. Only regular files are read.
Status<FileError> ForEachFileLine(const std::string& path, const std::function<bool(std::string_view)>& visit);

Status<FileError> WriteLines(const std::string& path, const std::vector<std::string>& lines);
// Writes bytes as they stand, beside the target, then renames over it.
Status<FileError> WriteBytes(const std::string& path, const std::string& bytes);
// A scratch file that the program itself reads and removes again: written in place, without
// waiting for the disk, which a loaded machine can make take a second.
Status<FileError> WriteScratchBytes(const std::string& path, const std::string& bytes);

// A text file built line by line and put in place by Commit; until then, and if Commit is never
// called, the target is untouched.
class LineFileWriter {
 public:
  explicit LineFileWriter(std::string path) : m_path(std::move(path)) {}
  void Line(const std::string& text) { m_bytes += text; m_bytes += "\r\n"; }
  void Raw(const std::string& text) { m_bytes += text; }
  Status<FileError> Commit() const { return WriteBytes(m_path, m_bytes); }
  Status<FileError> CommitScratch() const { return WriteScratchBytes(m_path, m_bytes); }
  const std::string& Bytes() const { return m_bytes; }

 private:
  std::string m_path;
  std::string m_bytes;
};

}  // namespace base
