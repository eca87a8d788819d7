#pragma once
// The lines of a source file read in chunks, so a station file of any length is never held whole.
// A line ends at CR LF, LF or a lone CR; a last line without an end counts.
#include <optional>
#include <string>
#include <string_view>

#include "metdata/builder/BuildError.h"
#include <memory>

#include "platform/base/ByteSource.h"

namespace wendlor {

// A field of a fixed-column record: its first column, counted from 1, and its width.
struct SourceColumn {
  size_t first = 1, width = 0;
  bool operator==(const SourceColumn&) const = default;
  std::string_view Of(std::string_view line) const {
    if (first - 1 >= line.size()) return {};
    return line.substr(first - 1, width);
  }
};

// Where a source value lies, as the builders' messages name it: "in file <file>, line <n>" and,
// when given, ", field <name> (columns <a>-<b>)".
std::string SourcePlace(const std::string& file, long line, std::string_view field = {}, SourceColumn column = {});

// Far beyond a line of any station file; a longer one is no source of ours and is not held.
inline constexpr size_t kMaxSourceLine = size_t(1) << 20;

class SourceLines {
 public:
  // Opens the file read-only; false (with the file missing, unreadable or no regular file) leaves
  // nothing open, and Failure says which.
  bool Open(const std::string& path);
  // Reads from source (an archive's entry as it inflates) instead.
  void Open(std::unique_ptr<base::ByteSource> source);
  // The next line without its end, valid until the next call; false at the end of the file, on a
  // read error or at a line longer than kMaxSourceLine (ReadFailed tells the two last).
  bool Next(std::string_view& line);
  bool ReadFailed() const { return m_failed; }
  // Why Open or the reading failed, as the builders report it.
  BuildError Failure(const std::string& where) const;

 private:
  bool Fill();
  std::optional<base::Error<base::FileError>> m_openError;
  bool m_tooLong = false;
  long m_lineNumber = 0;
  std::unique_ptr<base::ByteSource> m_source;
  std::string m_readFailure;  // what the source said when a read failed
  std::string m_buffer;
  size_t m_start = 0;
  bool m_eof = false, m_failed = false;
  // A CR ended the last line at the end of a chunk: an LF that starts the next chunk belongs to it.
  bool m_skipLf = false;
};

}  // namespace wendlor
