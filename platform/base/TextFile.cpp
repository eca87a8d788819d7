/*
 * Reads files whole or line by line and writes them back. ReadLines and ForEachFileLine share
 * VisitLines, which cuts lines out of 64 KB pieces; ReadBytes has a loop of its own that keeps the
 * bytes as they are. WriteLines gathers its text in a LineFileWriter, whose Commit comes back to
 * WriteBytes and its ReplacementFile, while WriteScratchBytes writes into the target itself.
 * Failures found here carry a message that ends in the path.
 */
#include "platform/base/TextFile.h"

#include <cstring>
#include <limits>

#include "platform/base/ReplacementFile.h"

namespace base {

namespace {

Error<FileError> Fail(FileError kind, const std::string& path, const std::string& what) {
  return {kind, what + ": " + path, path};
}

Error<FileError> TooLarge(const std::string& path, int64_t limit) {
  return Fail(FileError::TooLarge, path, "File too large to read (over " + std::to_string(limit) + " bytes)");
}

// The lines of an open file as ForEachFileLine gives them, of at most limit bytes in all. The
// lines are cut from the pending bytes as each piece comes; a line split between two pieces waits
// at the front of the next, so no more than the longest line is held.
Status<FileError> VisitLines(FileDescriptor& fd, const std::string& path, int64_t limit,
                             const std::function<bool(std::string_view)>& visit) {
  std::string pending;
  char chunk[65536];
  int64_t lineNumber = 0, total = 0;
  auto tooLong = [&](int64_t line) {
    return Fail(FileError::TooLarge, path,
                "Line " + std::to_string(line) + " is longer than the " + std::to_string(kLineLimit) +
                    " characters a line may have");
  };
  for (;;) {
    const Transfer got = fd.Read(chunk, sizeof chunk);
    if (got.error != 0) return Fail(FileError::ReadFailed, path, std::strerror(got.error));
    total += static_cast<int64_t>(got.bytes);
    if (total > limit) return TooLarge(path, limit);
    // A read of no bytes marks the end; the round still runs, to give out a last line that has no
    // line end.
    const bool atEnd = got.bytes == 0;
    pending.append(chunk, got.bytes);
    size_t start = 0;
    for (;;) {
      const size_t lf = pending.find('\n', start);
      // Without an LF the rest waits for the next piece, except at the end of the file. With
      // "a\r\nb" the first round gives "a" and keeps "b", which is given once a read returns
      // nothing.
      if (lf == std::string::npos && !(atEnd && start < pending.size())) break;
      const size_t end = lf == std::string::npos ? pending.size() : lf;
      const size_t textEnd = end > start && pending[end - 1] == '\r' ? end - 1 : end;
      if (textEnd - start > kLineLimit) return tooLong(lineNumber + 1);
      ++lineNumber;
      // The view points into pending, which changes with the next piece, so visit must copy what
      // it wants to keep. Stopping early counts as success.
      if (!visit(std::string_view(pending).substr(start, textEnd - start))) return {};
      start = lf == std::string::npos ? pending.size() : lf + 1;
    }
    pending.erase(0, start);
    // One byte over the limit is let through because it may be the CR of a line of exactly
    // kLineLimit characters whose LF is still to come.
    if (pending.size() > kLineLimit + 1) return tooLong(lineNumber + 1);
    if (atEnd) return {};
  }
}

}  // namespace

Result<std::string, FileError> ReadBytes(const std::string& path, int64_t limit) {
  auto opened = OpenForReading(path);
  if (!opened) return opened.error();
  FileDescriptor& fd = opened.value();
  const int64_t size = fd.Size();
  if (size > limit) return TooLarge(path, limit);
  std::string bytes;
  // A negative size would turn into a huge reservation in the cast, so it counts as 0.
  bytes.reserve(static_cast<size_t>(size > 0 ? size : 0));
  // Read to the end rather than to the size taken above: a file that grows meanwhile is still
  // bounded by the limit.
  char chunk[65536];
  for (;;) {
    const Transfer got = fd.Read(chunk, sizeof chunk);
    if (got.error != 0) return Fail(FileError::ReadFailed, path, std::strerror(got.error));
    if (got.bytes == 0) break;
    if (static_cast<int64_t>(bytes.size() + got.bytes) > limit) return TooLarge(path, limit);
    bytes.append(chunk, got.bytes);
  }
  return bytes;
}

// When an error comes back, the lines before the failure may already have been visited.
Status<FileError> ForEachFileLine(const std::string& path, const std::function<bool(std::string_view)>& visit) {
  auto opened = OpenForReading(path);
  if (!opened) return opened.error();
  return VisitLines(opened.value(), path, std::numeric_limits<int64_t>::max(), visit);
}

Result<std::vector<std::string>, FileError> ReadLines(const std::string& path, int64_t limit) {
  auto opened = OpenForReading(path);
  if (!opened) return opened.error();
  // This refuses a large file before any of it is read; VisitLines counts the bytes again in case
  // the file grows meanwhile.
  if (opened->Size() > limit) return TooLarge(path, limit);
  std::vector<std::string> lines;
  const auto read = VisitLines(opened.value(), path, limit, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  if (!read) return read.error();
  return lines;
}

Status<FileError> WriteBytes(const std::string& path, const std::string& bytes) {
  ReplacementFile file(path);
  file.Write(bytes);
  return file.Commit();
}

Status<FileError> WriteScratchBytes(const std::string& path, const std::string& bytes) {
  auto created = CreateForWriting(path);
  if (!created) return created.error();
  const Transfer put = created->Write(bytes.data(), bytes.size());
  int error = put.error;
  // Close runs even after a failed write, but its error counts only when the write gave none, so
  // the first cause is the one reported.
  if (const int closed = created->Close(); error == 0) error = closed;
  if (error != 0) return Fail(FileError::WriteFailed, path, std::strerror(error));
  return {};
}

Status<FileError> WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  LineFileWriter writer(path);
  for (const auto& line : lines) writer.Line(line);
  return writer.Commit();
}

}  // namespace base
