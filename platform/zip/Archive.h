#pragma once
// Unpacking the archives the programs download or copy: gzip files (zlib) and zip archives
// (libzip), in-process. Every file is written beside its target and renamed over it, so a failed
// unpack leaves no half-written file under the final name.
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace zipfile {

enum class ArchiveError { NotFound, CannotOpen, Corrupt, UnsafeEntry, WriteFailed };

// Unpacks the gzip file gzPath into outPath and then removes gzPath, as the command-line
// decompressor does.
base::Status<ArchiveError> GunzipFile(const std::string& gzPath, const std::string& outPath);

// Extracts into folder every file entry of the zip archive whose name matches pattern ("*.*"),
// each under the last part of its name: folders inside the archive are not made. An archive with
// an absolute name or a ".." part in any entry is refused before anything is written. Returns the
// paths written, in the archive's order.
base::Result<std::vector<std::string>, ArchiveError> ExtractZip(const std::string& zipPath, const std::string& folder,
                                                                const std::string& pattern);

}  // namespace zipfile
