// The AVI writer at its limits: failed writes, a full disk, a folder it cannot write to.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "AviTestKit.h"
#include "tests/support/ScratchFolder.h"
#include "recorder/engine/AVIOutputFile.h"

namespace {

using avitest::Chunk;
using reelsp2::FourCC;

// The size is 9216 bytes: 64 pixels of 3 bytes make a row of 192, already a multiple of 4, so no
// row padding is due. It is even too, so frame chunks follow each other every 9224 bytes without a
// pad byte.
constexpr int kFrameBytes = 64 * 48 * 3;

struct Recording {
  reelsp2::IMediaOutputStream* video = nullptr;
};

Recording AddVideo(reelsp2::AVIOutputFile& writer) {
  Recording r;
  r.video = writer.CreateVideoStream();
  const std::string format = avitest::BitmapInfo(64, 48, 24, 0);
  r.video->SetFormat(format.data(), int32_t(format.size()));
  r.video->SetStreamInfo(avitest::VideoHeader(FourCC("DIB "), 64, 48));
  return r;
}

// Fills frame i with one letter, A to Z and then A again, so that the first data byte at a
// position tells which frame landed there: frame 27 is all 'B'.
std::string Frame(int i) { return std::string(kFrameBytes, char('A' + i % 26)); }

std::vector<int64_t> ChunkPositions(const std::vector<Chunk>& chunks) {
  std::vector<int64_t> out;
  for (const Chunk& c : chunks) {
    if (c.id == "00db") out.push_back(c.pos);
  }
  return out;
}

// The file is whole: its RIFF spans it, idx1 follows the last chunk and lists every chunk.
void ExpectWholeFile(const std::string& b, size_t frames) {
  ASSERT_GE(b.size(), 12u);
  EXPECT_EQ(avitest::U32At(b, 4), b.size() - 8);
  const auto chunks = avitest::WalkRiff(b);
  const auto positions = ChunkPositions(chunks);
  ASSERT_EQ(positions.size(), frames);
  const Chunk& idx1 = chunks.back();
  ASSERT_EQ(idx1.id, "idx1");
  EXPECT_EQ(idx1.size, 16 * frames);
  // With 6 frames the first chunk sits at 8204, behind the 12-byte movi list header, and idx1 at
  // 8204 + 6 * 9224 = 63548. Its 8 + 96 bytes then end the file at 63652.
  EXPECT_EQ(idx1.pos, frames == 0 ? 8192 + 12 : positions.back() + 8 + kFrameBytes);
  EXPECT_EQ(idx1.pos + 8 + idx1.size, int64_t(b.size()));
  for (size_t i = 0; i < frames; ++i) {
    EXPECT_EQ(b[size_t(positions[i] + 8)], char('A' + int(i) % 26)) << i;
  }
}

TEST(AVIOutputFileLimits, AFailedWriteReachesTheCallerAndTheFileEndsAtTheLastWholeChunk) {
  reelsp2::AVIOutputFile writer;
  Recording r = AddVideo(writer);
  avitest::MemoryFile file;
  ASSERT_TRUE(writer.Init(&file));
  for (int i = 0; i < 5; ++i) r.video->Write(1, Frame(i).data(), kFrameBytes, 1);

  // A third of a frame is 3072 bytes: more than a chunk header takes but less than the 9216 bytes
  // of data, so the write carrying the data is the one that throws.
  file.failAfterBytes = file.written + kFrameBytes / 3;  // the next chunk's data half reaches the file
  try {
    r.video->Write(1, Frame(5).data(), kFrameBytes, 1);
    FAIL() << "the write failure must reach the caller";
  } catch (const reelsp2::FileIOFailure& failure) {
    EXPECT_STREQ(failure.what(), "File write failure");
  }
  EXPECT_EQ(r.video->GetStreamInfo().dwLength, 5u) << "the failed frame is not counted";

  // Writing goes on at the end of the last whole chunk.
  file.failAfterBytes = -1;
  // The same frame is sent again, so the six chunks must read A to F in order. Bytes left over
  // from the half-written chunk would move a position or break the walk.
  r.video->Write(1, Frame(5).data(), kFrameBytes, 1);
  writer.Finalize();
  EXPECT_TRUE(file.closed);
  ExpectWholeFile(file.bytes, 6);
  EXPECT_EQ(avitest::U32At(file.bytes, 24 + 8 + 16), 6u) << "avih dwTotalFrames";
}

TEST(AVIOutputFileLimits, AChunkWithoutDiskSpaceStopsWithError2BeforeAnyOfItsBytes) {
  reelsp2::AVIOutputFile writer;
  Recording r = AddVideo(writer);
  avitest::MemoryFile file;
  // growLimit binds TruncateAt alone; a plain write could still grow the file past it. The error
  // therefore comes only if the writer claims space through TruncateAt ahead of the chunk.
  file.growLimit = int64_t{256} * 1024;
  ASSERT_TRUE(writer.Init(&file));
  int written = 0;
  try {
    // written goes up after Write returns, so the frame that throws is not counted.
    for (; written < 100; ++written) r.video->Write(1, Frame(written).data(), kFrameBytes, 1);
    FAIL() << "the disk never filled";
  } catch (const reelsp2::MediaOutputAVIFileError& error) {
    EXPECT_EQ(error.Code(), 2);
  }
  ASSERT_GT(written, 0);
  writer.Finalize();
  ExpectWholeFile(file.bytes, size_t(written));
  EXPECT_LE(file.bytes.size(), size_t(256 * 1024)) << "the index fitted in the space held for it";
}

// Records into folder/full.avi until the disk is full and writes the number of frames written
// to framesFile; 0 when it ended with error 2 and a finished file.
int RecordUntilFull(const std::string& folder, const std::string& framesFile) {
  // Outcomes leave as numbers, because the function runs inside InChild: 10 when the disk never
  // filled, 11 for another error code of the writer, 12 for a different standard exception.
  try {
    reelsp2::AVIOutputFile writer;
    Recording r = AddVideo(writer);
    reelsp2::SampleFileIO file(folder + "/full.avi");
    writer.Init(&file);
    int written = 0;
    try {
      for (; written < 100000; ++written) r.video->Write(1, Frame(written).data(), kFrameBytes, 1);
      return 10;
    } catch (const reelsp2::MediaOutputAVIFileError& error) {
      if (error.Code() != 2) return 11;
    }
    writer.Finalize();
    // framesFile lies outside the full disk, where even a few digits might not fit. The temporary
    // stream closes at the end of the statement, so the number is written out before the return.
    std::ofstream(framesFile) << written;
    return 0;
  } catch (const std::exception&) {
    return 12;
  }
}

TEST(AVIOutputFileLimits, AFullDiskEndsWithError2AndLeavesAReadableFile) {
  const testsupport::ScratchFolder folder;
  const std::string dir = folder.Path();
  const std::string disk = dir + "/disk";
  std::filesystem::create_directory(disk);
  const std::string result = dir + "/full.avi";
  const std::string framesFile = dir + "/frames.txt";
  // A small tmpfs in a private mount namespace where the machine allows it, else a file-size
  // limit; both end in the same full disk.
  const int code = testkit::InChild([&] {
    // Private propagation has to come before the tmpfs mount, or the mount could spread to the
    // namespace the process came from. The && chain keeps that order, and a refusal at any step
    // falls through to the size limit.
    if (::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") == 0) {
      const int rc = RecordUntilFull(disk, framesFile);
      // The tmpfs is visible in this namespace alone and goes away with it, so the result is
      // copied out; a rename cannot cross file systems.
      if (rc == 0) std::filesystem::copy_file(disk + "/full.avi", result);
      return rc;
    }
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond 1 MiB fails with an error instead of ending the
    // process, so the writer can report it. The limit applies to each file by itself, which leaves
    // room for framesFile.
    rlimit limit{1 << 20, 1 << 20};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int rc = RecordUntilFull(disk, framesFile);
    if (rc == 0) std::filesystem::rename(disk + "/full.avi", result);
    return rc;
  });
  ASSERT_EQ(code, 0);
  int frames = 0;
  std::ifstream(framesFile) >> frames;
  // frames stays 0 if the file is missing. At 9240 bytes per frame with its index entry, 112 is
  // the most that fits 1 MiB; 50 leaves slack for space held in reserve.
  ASSERT_GT(frames, 50) << "about 1 MiB of frames of 9 KiB";
  const std::string bytes = testkit::ReadFile(result);
  EXPECT_LE(bytes.size(), size_t(1) << 20);
  ExpectWholeFile(bytes, size_t(frames));
  if (testkit::HaveProgram("ffprobe")) {
    EXPECT_EQ(avitest::ProbeVideo(result),
              "codec_name=rawvideo\nwidth=64\nheight=48\nnb_read_frames=" + std::to_string(frames) + "\n");
  }
}

// A file of several gigabytes that keeps only its small writes (headers and indexes); the data of
// large chunks is never read, so a tiny buffer can stand for it.
class SparseFile : public reelsp2::IMediaOutputFileIO {
 public:
  void Close() override { closed = true; }
  void WriteAt(int64_t position, const void* data, uint32_t length) override {
    // The length test must stay ahead of the copy: for a large chunk data points at a single byte,
    // and copying length bytes would read far past it.
    if (length <= 65536) m_writes[position] = std::string(static_cast<const char*>(data), length);
    length_ = std::max(length_, position + int64_t(length));
  }
  void Write(const void*, uint32_t) override {}
  void Truncate() override {}
  int64_t GetSize() override { return length_; }
  bool TruncateAt(int64_t position) override {
    length_ = position;
    return true;
  }
  // The bytes at pos; later pieces at the same place replace earlier ones.
  std::string At(int64_t pos, size_t n) const {
    std::string out(n, '\0');
    for (const auto& [start, bytes] : m_writes) {
      // Clips a piece to the range asked for. For 8 bytes from 100 and a 10-byte piece at 104, the
      // overlap is 104 to 108 and fills the last four places; bytes no piece covers stay zero.
      const int64_t from = std::max(pos, start), to = std::min(pos + int64_t(n), start + int64_t(bytes.size()));
      if (from < to) out.replace(size_t(from - pos), size_t(to - from), bytes, size_t(from - start), size_t(to - from));
    }
    return out;
  }
  uint32_t U32(int64_t pos) const { return avitest::U32At(At(pos, 4), 0); }
  uint64_t U64(int64_t pos) const { return U32(pos) | uint64_t(U32(pos + 4)) << 32; }
  int64_t Find(const std::string& fcc, int64_t from, int64_t to) const {
    const std::string bytes = At(from, size_t(to - from));
    const size_t at = bytes.find(fcc);
    return at == std::string::npos ? -1 : from + int64_t(at);
  }

  bool closed = false;
  int64_t length_ = 0;

 private:
  std::map<int64_t, std::string> m_writes;
};

class IndexLimitWriter : public reelsp2::AVIOutputFile {
 public:
  IndexLimitWriter(int superEntries, int entriesPerIndex) { SetIndexReserve(superEntries, entriesPerIndex); }
};

TEST(AVIOutputFileLimits, StandardIndexesSpanLessThan4GiBAndTheSuperIndexBoundsThem) {
  constexpr uint32_t kChunk = 0x60000000;  // 1.5 GiB: every chunk opens a new RIFF
  const char stand = 'x';
  for (int superEntries : {256, 1}) {
    IndexLimitWriter writer(superEntries, 4);
    Recording r = AddVideo(writer);
    SparseFile file;
    ASSERT_TRUE(writer.Init(&file));
    for (int i = 0; i < 5; ++i) r.video->Write(1, &stand, kChunk, 1);
    int code = 0;
    try {
      writer.Finalize();
    } catch (const reelsp2::MediaOutputAVIFileError& error) {
      code = error.Code();
    }
    EXPECT_TRUE(file.closed);
    const int64_t indx = file.Find("indx", 0, 8192);
    if (superEntries == 1) {
      EXPECT_EQ(code, 3) << "two standard indexes do not fit one super entry";
      EXPECT_EQ(indx, -1) << "the reserve stays";
      // The first RIFF ends after its chunk and its idx1 of one entry.
      EXPECT_EQ(file.U32(4), 8204u + 8 + kChunk + 24 - 8) << "the file is still finished";
      EXPECT_EQ(file.At(8204 + 8 + kChunk, 4), "idx1");
      continue;
    }
    ASSERT_EQ(code, 0);
    ASSERT_GT(indx, 0);
    // Four chunks would span 4.5 GiB: groups of three and two.
    ASSERT_EQ(file.U32(indx + 12), 2u);
    // Measured from the first, the chunks start at about 0, 1.5, 3 and 4.5 GiB. Offsets in a
    // standard index have 32 bits, so the fourth opens a new one although the count limit of 4
    // would admit it.
    const uint32_t expectedCounts[] = {3, 2};
    for (int64_t g = 0; g < 2; ++g) {
      // Super index entries start 32 bytes after the id and take 16 each: a 64-bit offset, a
      // 32-bit size and a 32-bit duration. The second one is at 48, its duration at 60.
      const int64_t ix = int64_t(file.U64(indx + 32 + 16 * g));
      EXPECT_EQ(file.At(ix, 4), "ix00") << g;
      EXPECT_EQ(file.U32(ix + 12), expectedCounts[g]) << g;
      EXPECT_EQ(file.U32(indx + 32 + 16 * g + 12), expectedCounts[g]) << "dwDuration";
      const uint64_t base = file.U64(ix + 20);
      for (uint32_t e = 0; e < expectedCounts[g]; ++e) {
        const int64_t data = int64_t(base + file.U32(ix + 32 + 8 * int64_t{e}));
        EXPECT_EQ(file.At(data - 8, 4), "00db") << g << " " << e;
        EXPECT_EQ(file.U32(data - 4), kChunk) << g << " " << e;
        EXPECT_LT(data - int64_t(base), int64_t(1) << 32);
      }
    }
  }
}

TEST(AVIOutputFileLimits, The4GBGuardStopsTheChunkThatWouldReachIt) {
  constexpr uint32_t kChunk = 0x40000000;  // 1 GiB
  const char stand = 'x';
  reelsp2::AVIOutputFile writer;
  writer.Enable4GBLimit();
  Recording r = AddVideo(writer);
  SparseFile file;
  ASSERT_TRUE(writer.Init(&file));
  int written = 0;
  try {
    // Three chunks take 3 GiB plus the headers; the fourth would end beyond 4 GiB. Without an
    // exception written would reach 5, which the check after the catch rejects.
    for (; written < 5; ++written) r.video->Write(1, &stand, kChunk, 1);
  } catch (const reelsp2::MediaOutputAVIFileError& error) {
    EXPECT_EQ(error.Code(), 1);
  }
  EXPECT_EQ(written, 3);
  writer.Finalize();
  EXPECT_LT(file.length_, int64_t(1) << 32);
  const int64_t dmlh = file.Find("dmlh", 0, 8192);
  ASSERT_GT(dmlh, 0);
  EXPECT_EQ(file.U32(dmlh + 8), 3u);
}

TEST(AVIOutputFileLimits, AFolderWithoutWriteAccessGivesFileOpenFailure) {
  const testsupport::ScratchFolder folder;
  const std::string dir = folder.Path();
  // Nobody may write, the owner included. Others keep read and search rights, because the child
  // may run as a user who does not own the folder and must still reach it.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                        std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  // Giving up root cannot be undone, so it happens in the child; the group goes first, while the
  // process still has the right to change it. Code 20 means the change failed, 21 that the file
  // opened, 22 a different message.
  const int code = testkit::InChild([&] {
    // Root ignores folder permissions: test as an ordinary user.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 20;
    try {
      reelsp2::SampleFileIO file(dir + "/clip.avi");
      return 21;
    } catch (const reelsp2::FileIOFailure& failure) {
      return std::string(failure.what()) == "File open failure" ? 0 : 22;
    }
  });
  EXPECT_EQ(code, 0);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
}

}  // namespace
