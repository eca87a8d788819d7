#pragma once
// Unpacking the archives the programs download or copy: gzip files (zlib) and zip archives
// (libzip), in-process. Every file is written beside its target and renamed over it, so a failed
// unpack leaves no half-written file under the final name.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ByteSource.h"
#include "platform/base/Result.h"

namespace zipfile {

enum class ArchiveError { NotFound, CannotOpen, Corrupt, UnsafeEntry, WriteFailed, NoSuchEntry };

// Unpacks the gzip file gzPath into outPath and then removes gzPath, as the command-line
// decompressor does. A damaged file is reported as shownAs when given: the user's file that
// gzPath is a copy of.
base::Status<ArchiveError> GunzipFile(const std::string& gzPath, const std::string& outPath,
                                      const std::string& shownAs = {});

// Files extracted into a private folder of their own, which goes with them when this goes.
class PrivateExtraction {
 public:
  PrivateExtraction() = default;
  ~PrivateExtraction();
  PrivateExtraction(PrivateExtraction&& other) noexcept
      : m_folder(std::exchange(other.m_folder, {})), m_files(std::exchange(other.m_files, {})) {}
  PrivateExtraction& operator=(PrivateExtraction&& other) noexcept;

  const std::string& Folder() const { return m_folder; }
  // The files extracted, in the archive's order; nothing else is ever in the folder.
  const std::vector<std::string>& Files() const { return m_files; }

 private:
  friend base::Result<PrivateExtraction, ArchiveError> ExtractZipPrivately(const std::string&, const std::string&,
                                                                           const std::string&);
  std::string m_folder;
  std::vector<std::string> m_files;
};

// Extracts every file entry of the zip archive whose name matches pattern ("*.*") into a new
// private folder inside beside, each under the last part of its name: folders inside the archive
// are not made. Refused before anything is written: an entry with an absolute name or a ".." part,
// two entries of one name, or stated sizes beyond the free space; an entry that inflates past its
// stated size stops the extraction. On a failure nothing extracted is left.
base::Result<PrivateExtraction, ArchiveError> ExtractZipPrivately(const std::string& zipPath, const std::string& beside,
                                                                  const std::string& pattern);

// Extracts into folder every file entry of the zip archive whose name matches pattern ("*.*"),
// by way of ExtractZipPrivately, so that the folder's files are replaced only when every entry
// inflated whole. Returns the paths written, in the archive's order.
base::Result<std::vector<std::string>, ArchiveError> ExtractZip(const std::string& zipPath, const std::string& folder,
                                                                const std::string& pattern);

// The entry of the zip archive whose last name part is name, in any case, inflated as it is read:
// a text of any length is read without being written out. The archive is refused as for
// extraction (an entry named outside its folder, two entries of the name); NoSuchEntry when it
// holds none. A read fails on a damaged entry, or one that inflates past its stated size, with a
// text naming the entry and the archive.
base::Result<std::unique_ptr<base::ByteSource>, ArchiveError> OpenZipEntry(const std::string& zipPath,
                                                                          const std::string& name);

}  // namespace zipfile
