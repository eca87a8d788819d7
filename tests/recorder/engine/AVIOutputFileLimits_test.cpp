// The AVI writer at its limits: failed writes, a full disk, a folder it cannot write to.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AviTestKit.h"
#include "recorder/engine/AVIOutputFile.h"

namespace {

using avitest::Chunk;
using reelsp2::FourCC;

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
  file.growLimit = 256 * 1024;
  ASSERT_TRUE(writer.Init(&file));
  int written = 0;
  try {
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
    std::ofstream(framesFile) << written;
    return 0;
  } catch (const std::exception&) {
    return 12;
  }
}

TEST(AVIOutputFileLimits, AFullDiskEndsWithError2AndLeavesAReadableFile) {
  const std::string dir = testkit::MakeTempFolder();
  const std::string disk = dir + "/disk";
  std::filesystem::create_directory(disk);
  const std::string result = dir + "/full.avi";
  const std::string framesFile = dir + "/frames.txt";
  // A small tmpfs in a private mount namespace where the machine allows it, else a file-size
  // limit; both end in the same full disk.
  const int code = testkit::InChild([&] {
    if (::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") == 0) {
      const int rc = RecordUntilFull(disk, framesFile);
      if (rc == 0) std::filesystem::copy_file(disk + "/full.avi", result);
      return rc;
    }
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1 << 20, 1 << 20};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int rc = RecordUntilFull(disk, framesFile);
    if (rc == 0) std::filesystem::rename(disk + "/full.avi", result);
    return rc;
  });
  ASSERT_EQ(code, 0);
  int frames = 0;
  std::ifstream(framesFile) >> frames;
  ASSERT_GT(frames, 50) << "about 1 MiB of frames of 9 KiB";
  const std::string bytes = testkit::ReadFile(result);
  EXPECT_LE(bytes.size(), size_t(1) << 20);
  ExpectWholeFile(bytes, size_t(frames));
  if (testkit::HaveProgram("ffprobe")) {
    EXPECT_EQ(avitest::ProbeVideo(result),
              "codec_name=rawvideo\nwidth=64\nheight=48\nnb_read_frames=" + std::to_string(frames) + "\n");
  }
  std::filesystem::remove_all(dir);
}

TEST(AVIOutputFileLimits, AFolderWithoutWriteAccessGivesFileOpenFailure) {
  const std::string dir = testkit::MakeTempFolder();
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                        std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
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
  std::filesystem::remove_all(dir);
}

}  // namespace
