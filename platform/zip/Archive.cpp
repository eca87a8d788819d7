#include "platform/zip/Archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/base/FileDescriptor.h"
#include "platform/base/Path.h"

namespace zipfile {

namespace {

constexpr size_t kChunk = size_t(1) << 20;

base::Error<ArchiveError> Fail(ArchiveError kind, const std::string& text, const std::string& where) {
  return {kind, text, where};
}

// A file written under a temporary name in its target's folder and renamed over the target by
// Commit; dropped without Commit, it leaves nothing behind.
class TargetFile {
 public:
  explicit TargetFile(std::string path) : m_path(std::move(path)) {
    std::string folder = base::FolderOf(m_path);
    m_temp = (folder.empty() ? std::string("./") : folder) + "." + base::FileNameOf(m_path) + ".XXXXXX";
    m_fd = base::FileDescriptor(::mkstemp(m_temp.data()));
    if (!m_fd.IsOpen()) m_error = errno;
  }
  ~TargetFile() {
    if (m_committed) return;
    if (m_fd.IsOpen()) m_fd.Close();
    ::unlink(m_temp.c_str());
  }
  TargetFile(const TargetFile&) = delete;
  TargetFile& operator=(const TargetFile&) = delete;

  bool Write(const void* data, size_t count) {
    if (m_error != 0) return false;
    base::Transfer put = m_fd.Write(data, count);
    m_error = put.error;
    return m_error == 0;
  }
  base::Status<ArchiveError> Commit() {
    if (m_error == 0) {
      mode_t mask = ::umask(0);
      ::umask(mask);
      ::fchmod(m_fd.Get(), 0666 & ~mask);
      m_error = m_fd.Close();
    }
    if (m_error == 0 && ::rename(m_temp.c_str(), m_path.c_str()) != 0) m_error = errno;
    if (m_error != 0) {
      ::unlink(m_temp.c_str());
      return Fail(ArchiveError::WriteFailed, "Cannot write " + m_path + ": " + std::strerror(m_error), m_path);
    }
    m_committed = true;
    return {};
  }

 private:
  std::string m_path, m_temp;
  base::FileDescriptor m_fd;
  int m_error = 0;
  bool m_committed = false;
};

struct GzCloser {
  void operator()(gzFile_s* file) const { gzclose_r(file); }
};
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// An entry name that would place its file outside the extraction folder.
bool IsUnsafeName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return true;
  if (name.size() >= 2 && name[1] == ':') return true;  // a drive letter
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

base::Status<ArchiveError> GunzipFile(const std::string& gzPath, const std::string& outPath) {
  if (!base::FileExists(gzPath)) return Fail(ArchiveError::NotFound, "File not found: " + gzPath, gzPath);
  std::unique_ptr<gzFile_s, GzCloser> in(gzopen(gzPath.c_str(), "rb"));
  if (!in) return Fail(ArchiveError::CannotOpen, "Cannot open " + gzPath + ": " + std::strerror(errno), gzPath);
  gzbuffer(in.get(), kChunk);
  TargetFile out(outPath);
  std::unique_ptr<char[]> buffer(new char[kChunk]);
  auto corrupt = [&](const std::string& why) {
    return Fail(ArchiveError::Corrupt, "The file " + gzPath + " cannot be unpacked: " + why, gzPath);
  };
  bool first = true;
  for (;;) {
    int got = gzread(in.get(), buffer.get(), static_cast<unsigned>(kChunk));
    if (got < 0) {
      int code = 0;
      return corrupt(gzerror(in.get(), &code));
    }
    // zlib passes a file without the gzip header through as it stands; that is no gzip file.
    if (first && gzdirect(in.get())) return corrupt("it is not a gzip file");
    first = false;
    if (got == 0) break;
    if (!out.Write(buffer.get(), static_cast<size_t>(got))) break;
  }
  int code = Z_OK;
  const char* why = gzerror(in.get(), &code);
  if (code != Z_OK) return corrupt(why);
  if (gzclose_r(in.release()) != Z_OK) return corrupt("unexpected end of file");
  if (auto committed = out.Commit(); !committed) return committed;
  ::unlink(gzPath.c_str());
  return {};
}

base::Result<std::vector<std::string>, ArchiveError> ExtractZip(const std::string& zipPath, const std::string& folder,
                                                                const std::string& pattern) {
  if (!base::FileExists(zipPath)) return Fail(ArchiveError::NotFound, "File not found: " + zipPath, zipPath);
  int code = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &code));
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return Fail(ArchiveError::CannotOpen, "Cannot open the archive " + zipPath + ": " + why, zipPath);
  }
  zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  struct Entry {
    zip_uint64_t index;
    std::string name;
  };
  std::vector<Entry> entries;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (raw == nullptr) continue;
    std::string name = raw;
    if (IsUnsafeName(name))
      return Fail(ArchiveError::UnsafeEntry,
                  "The archive " + zipPath + " holds an entry named outside its folder: " + name, name);
    if (name.back() == '/' || name.back() == '\\') continue;  // a folder entry
    std::string flat = base::FileNameOf(name);
    if (!base::MatchesPattern(flat, pattern)) continue;
    entries.push_back({static_cast<zip_uint64_t>(i), flat});
  }
  std::vector<std::string> written;
  std::unique_ptr<char[]> buffer(new char[kChunk]);
  for (const Entry& entry : entries) {
    std::string target = base::JoinPath(folder, entry.name);
    std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(archive.get(), entry.index, 0));
    if (!in)
      return Fail(ArchiveError::Corrupt,
                  "Cannot read " + entry.name + " in " + zipPath + ": " + zip_strerror(archive.get()), entry.name);
    TargetFile out(target);
    for (;;) {
      zip_int64_t got = zip_fread(in.get(), buffer.get(), kChunk);
      if (got < 0)
        return Fail(ArchiveError::Corrupt,
                    "Cannot read " + entry.name + " in " + zipPath + ": " + zip_file_strerror(in.get()), entry.name);
      if (got == 0) break;
      if (!out.Write(buffer.get(), static_cast<size_t>(got))) break;
    }
    if (auto committed = out.Commit(); !committed) return committed.error();
    written.push_back(target);
  }
  return written;
}

}  // namespace zipfile
