#include "platform/zip/Archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "platform/base/ByteSource.h"
#include "platform/base/FileDescriptor.h"
#include "platform/base/Path.h"
#include "platform/base/ReplacementFile.h"
#include "platform/base/StaleTemporaries.h"
#include "platform/base/Text.h"

namespace zipfile {

namespace {

constexpr size_t kChunk = size_t(1) << 20;
// The private folders of extractions, the Xs made by mkdtemp.
constexpr std::string_view kExtractPrefix = ".extract.";

base::Error<ArchiveError> Fail(ArchiveError kind, const std::string& text, const std::string& where) {
  return {kind, text, where};
}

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

// The archive opened read-only: "File not found" only for a path that is not there; a folder, a
// FIFO, a device or an unreadable file is named for what it is.
base::Result<base::FileDescriptor, ArchiveError> OpenArchive(const std::string& path) {
  auto opened = base::OpenForReading(path);
  if (opened) return std::move(opened.value());
  const auto& error = opened.error();
  if (error.kind == base::FileError::NotFound) return Fail(ArchiveError::NotFound, "File not found: " + path, path);
  return Fail(ArchiveError::CannotOpen, "Cannot open " + path + ": " + error.message, path);
}

// "Cannot write PATH: why", the path first, so that the system's words end the sentence.
base::Error<ArchiveError> CannotWrite(const std::string& path, const std::string& why) {
  return Fail(ArchiveError::WriteFailed, "Cannot write " + path + ": " + why, path);
}

base::Error<ArchiveError> WriteError(const base::Error<base::FileError>& error) {
  return CannotWrite(error.where, error.message);
}

using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

base::Result<ZipHandle, ArchiveError> OpenZip(const std::string& zipPath) {
  auto opened = OpenArchive(zipPath);
  if (!opened) return opened.error();
  int code = 0;
  ZipHandle archive(zip_fdopen(opened->Get(), ZIP_RDONLY, &code));
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return Fail(ArchiveError::CannotOpen, "Cannot open the archive " + zipPath + ": " + why, zipPath);
  }
  opened->Release();  // libzip closes it now
  return archive;
}

struct Entry {
  zip_uint64_t index;
  std::string name;   // the last part of its name
  zip_uint64_t size;  // as the archive states it
};

std::string CannotRead(const Entry& entry, const std::string& zipPath, const std::string& why) {
  return "Cannot read " + entry.name + " in " + zipPath + ": " + why;
}

std::string BeyondStatedSize(const Entry& entry) {
  return "it inflates beyond the " + std::to_string(entry.size) + " bytes it states";
}

// The file entries whose last name part is wanted. The archive is refused whole when any entry has
// an absolute name or a ".." part, or two wanted entries have one name: folders inside the archive
// are not made, so two entries of one name would be one file.
base::Result<std::vector<Entry>, ArchiveError> FileEntries(zip_t* archive, const std::string& zipPath,
                                                          const std::function<bool(const std::string&)>& wanted) {
  std::vector<Entry> entries;
  std::set<std::string> names;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
      continue;
    std::string name = stat.name;
    if (IsUnsafeName(name))
      return Fail(ArchiveError::UnsafeEntry,
                  "The archive " + zipPath + " holds an entry named outside its folder: " + name, name);
    if (name.back() == '/' || name.back() == '\\') continue;  // a folder entry
    std::string flat = base::FileNameOf(name);
    if (!wanted(flat)) continue;
    if (!names.insert(base::ToLower(flat)).second)
      return Fail(ArchiveError::UnsafeEntry, "The archive " + zipPath + " holds two entries named " + flat, name);
    entries.push_back({static_cast<zip_uint64_t>(i), flat, stat.valid & ZIP_STAT_SIZE ? stat.size : 0});
  }
  return entries;
}

// One entry inflated as it is read, its stated size and (by libzip, at its end) its checksum
// checked.
class ZipEntrySource final : public base::ByteSource {
 public:
  ZipEntrySource(ZipHandle archive, std::unique_ptr<zip_file_t, ZipFileCloser> file, Entry entry, std::string zipPath)
      : m_archive(std::move(archive)), m_file(std::move(file)), m_entry(std::move(entry)), m_zipPath(std::move(zipPath)) {}

  base::Transfer Read(void* buffer, size_t count) override {
    base::Transfer done;
    char* bytes = static_cast<char*>(buffer);
    while (done.bytes < count) {
      const zip_int64_t got = zip_fread(m_file.get(), bytes + done.bytes, count - done.bytes);
      if (got < 0) return Failed(done, zip_file_strerror(m_file.get()));
      if (got == 0) break;
      done.bytes += static_cast<size_t>(got);
      m_inflated += static_cast<zip_uint64_t>(got);
      if (m_inflated > m_entry.size) return Failed(done, BeyondStatedSize(m_entry));
    }
    return done;
  }
  std::string FailureText() const override { return m_failure; }

 private:
  base::Transfer Failed(base::Transfer done, const std::string& why) {
    m_failure = CannotRead(m_entry, m_zipPath, why);
    done.error = EIO;
    return done;
  }
  ZipHandle m_archive;  // outlives the entry's file, which it reads
  std::unique_ptr<zip_file_t, ZipFileCloser> m_file;
  Entry m_entry;
  std::string m_zipPath;
  zip_uint64_t m_inflated = 0;
  std::string m_failure;
};

}  // namespace

base::Status<ArchiveError> GunzipFile(const std::string& gzPath, const std::string& outPath,
                                      const std::string& shownAs) {
  auto opened = OpenArchive(gzPath);
  if (!opened) return opened.error();
  std::unique_ptr<gzFile_s, GzCloser> in(gzdopen(opened->Get(), "rb"));
  if (!in) return Fail(ArchiveError::CannotOpen, "Cannot open " + gzPath + ": " + std::strerror(errno), gzPath);
  opened->Release();  // zlib closes it now
  gzbuffer(in.get(), kChunk);
  base::ReplacementFile out(outPath);
  std::unique_ptr<char[]> buffer(new char[kChunk]);
  auto corrupt = [&](const std::string& why) {
    const std::string& name = shownAs.empty() ? gzPath : shownAs;
    return Fail(ArchiveError::Corrupt, "The file " + name + " cannot be unpacked: " + why, name);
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
    if (!out.Write(std::string_view(buffer.get(), static_cast<size_t>(got)))) break;
  }
  int code = Z_OK;
  const char* why = gzerror(in.get(), &code);
  if (code != Z_OK) return corrupt(why);
  if (gzclose_r(in.release()) != Z_OK) return corrupt("unexpected end of file");
  if (auto committed = out.Commit(); !committed) return WriteError(committed.error());
  ::unlink(gzPath.c_str());
  return {};
}

PrivateExtraction::~PrivateExtraction() {
  for (const std::string& file : m_files) ::unlink(file.c_str());
  if (!m_folder.empty()) ::rmdir(m_folder.c_str());
}

PrivateExtraction& PrivateExtraction::operator=(PrivateExtraction&& other) noexcept {
  if (this != &other) {
    PrivateExtraction gone(std::move(*this));
    m_folder = std::exchange(other.m_folder, {});
    m_files = std::exchange(other.m_files, {});
  }
  return *this;
}

base::Result<PrivateExtraction, ArchiveError> ExtractZipPrivately(const std::string& zipPath, const std::string& beside,
                                                                  const std::string& pattern) {
  auto archive = OpenZip(zipPath);
  if (!archive) return archive.error();
  auto listed = FileEntries(archive->get(), zipPath,
                            [&](const std::string& flat) { return base::MatchesPattern(flat, pattern); });
  if (!listed) return listed.error();
  const std::vector<Entry>& entries = listed.value();
  zip_uint64_t total = 0;
  for (const Entry& entry : entries) total += entry.size;
  PrivateExtraction out;
  // Extractions a kill or a crash left beside us go first: they can hold whole archives' texts.
  base::RemoveStaleTemporaries(beside, kExtractPrefix, base::TemporaryKind::Folder);
  std::string folder = base::JoinPath(beside.empty() ? "." : beside, std::string(kExtractPrefix) + "XXXXXX");
  if (::mkdtemp(folder.data()) == nullptr)
    return CannotWrite(beside, std::strerror(errno));
  out.m_folder = folder;
  struct statvfs space {};
  if (::statvfs(folder.c_str(), &space) == 0 && total > zip_uint64_t(space.f_bavail) * space.f_frsize)
    return Fail(ArchiveError::WriteFailed,
                "The archive " + zipPath + " unpacks to " + std::to_string(total) + " bytes, more than the " +
                    std::to_string(zip_uint64_t(space.f_bavail) * space.f_frsize) + " free in " + beside,
                zipPath);
  std::unique_ptr<char[]> buffer(new char[kChunk]);
  for (const Entry& entry : entries) {
    auto unreadable = [&](const std::string& why) {
      return Fail(ArchiveError::Corrupt, CannotRead(entry, zipPath, why), entry.name);
    };
    std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(archive->get(), entry.index, 0));
    if (!in) return unreadable(zip_strerror(archive->get()));
    const std::string target = base::JoinPath(folder, entry.name);
    auto created = base::CreateForWriting(target);
    if (!created) return WriteError(created.error());
    out.m_files.push_back(target);
    zip_uint64_t inflated = 0;
    for (;;) {
      zip_int64_t got = zip_fread(in.get(), buffer.get(), kChunk);
      if (got < 0) return unreadable(zip_file_strerror(in.get()));
      if (got == 0) break;
      inflated += static_cast<zip_uint64_t>(got);
      // The stated sizes were weighed against the free space; an entry inflating past its own is
      // no sound archive.
      if (inflated > entry.size) return unreadable(BeyondStatedSize(entry));
      if (base::Transfer put = created->Write(buffer.get(), static_cast<size_t>(got)); put.error != 0)
        return CannotWrite(target, std::strerror(put.error));
    }
    if (const int closed = created->Close(); closed != 0)
      return CannotWrite(target, std::strerror(closed));
  }
  return out;
}

base::Result<std::vector<std::string>, ArchiveError> ExtractZip(const std::string& zipPath, const std::string& folder,
                                                                const std::string& pattern) {
  // Every entry is inflated whole before any file of the folder is replaced.
  auto extracted = ExtractZipPrivately(zipPath, folder, pattern);
  if (!extracted) return extracted.error();
  std::vector<std::string> written;
  for (const std::string& file : extracted->Files()) {
    const std::string target = base::JoinPath(folder, base::FileNameOf(file));
    if (::rename(file.c_str(), target.c_str()) != 0)
      return CannotWrite(target, std::strerror(errno));
    written.push_back(target);
  }
  return written;
}

base::Result<std::unique_ptr<base::ByteSource>, ArchiveError> OpenZipEntry(const std::string& zipPath,
                                                                          const std::string& name) {
  auto archive = OpenZip(zipPath);
  if (!archive) return archive.error();
  const std::string wantedName = base::ToLower(name);
  auto listed = FileEntries(archive->get(), zipPath,
                            [&](const std::string& flat) { return base::ToLower(flat) == wantedName; });
  if (!listed) return listed.error();
  if (listed->empty())
    return Fail(ArchiveError::NoSuchEntry, "The archive " + zipPath + " holds no file " + name + ".", zipPath);
  const Entry& entry = listed->front();
  std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive->get(), entry.index, 0));
  if (!file)
    return Fail(ArchiveError::Corrupt, CannotRead(entry, zipPath, zip_strerror(archive->get())), zipPath);
  return std::unique_ptr<base::ByteSource>(
      std::make_unique<ZipEntrySource>(std::move(archive.value()), std::move(file), entry, zipPath));
}

}  // namespace zipfile
