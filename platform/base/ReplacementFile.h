#pragma once
// The one way a file of the user's is replaced: written beside its target under a temporary name
// and renamed over it by Commit, so that a failed or interrupted write leaves the old file whole.
// A symbolic link is written through, to the file it names; a file without write permission is
// kept and refused; temporaries of ours left by an interrupted save are removed.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/FileDescriptor.h"
#include "platform/base/Result.h"

namespace base {

class ReplacementFile {
 public:
  // Opens the temporary; a failure shows at Write and Commit.
  explicit ReplacementFile(std::string path);
  // Without Commit the temporary goes and the target stays as it was.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // False once a write has failed; Commit then reports it.
  bool Write(std::string_view bytes);
  // The temporary's name, for a library that writes a file only by its name and truncates it in
  // place rather than through Write; Commit then puts what it wrote in place. Empty when there is
  // no temporary (a read-only target, a folder that is not there): Commit says why.
  const std::string& TemporaryPath() const { return m_temp; }
  // Puts the file in place, with the permissions of the file it replaces (a new one gets the
  // usual ones). The message is the system's, with the path: "Permission denied: /x/w2_con.npt".
  Status<FileError> Commit();

 private:
  Status<FileError> Failure() const;

  std::string m_path;    // as the caller named it
  std::string m_target;  // the file that is replaced: m_path, or the file its link names
  std::string m_temp;
  FileDescriptor m_fd;
  int m_error = 0;
  bool m_committed = false;
};

// A line file written as it is made, through a ReplacementFile, for files too large to build in
// memory first.
class StreamedLineFile {
 public:
  explicit StreamedLineFile(std::string path) : m_file(std::move(path)) {}
  void Line(std::string_view text);
  Status<FileError> Commit();

 private:
  ReplacementFile m_file;
  std::string m_buffer;
};

}  // namespace base
