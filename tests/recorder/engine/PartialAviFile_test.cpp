/*
 * Builds an AVI file as a recording killed midway leaves it and checks what can be saved from it.
 * CutOff sends chunks through SmallRiffWriter into memory and puts the bytes on disk without
 * finalising them. FinishPartialAvi then turns that partial file into the target, whose chunks,
 * index and stream lengths the tests read back. The last test shortens the same bytes step by step
 * and expects the whole chunks to survive, or an error kind when there are none.
 */
#include "recorder/engine/PartialAviFile.h"

#include <gtest/gtest.h>

#include "tests/recorder/engine/AviTestKit.h"
#include "tests/recorder/kit/TestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

using reelsp2::FourCC;

// What a killed recording leaves: a writer's file as it stood after its last chunk, never
// finalised (sizes are placeholders, no index, the reserved tail zero).
struct CutOff {
  testsupport::ScratchFolder folder;
  std::string partial = folder.File("clip.avi.recording");
  std::string target = folder.File("clip.avi");

  // frames video chunks of stream 0 (the third of them empty, a dropped frame) and, with sound,
  // an audio chunk of 400 sample frames after each; riffLimit small makes further RIFFs.
  void Write(uint32_t compression, int frames, bool sound, uint32_t riffLimit = 0x7F000000) {
    avitest::MemoryFile file;
    avitest::SmallRiffWriter writer(riffLimit);
    reelsp2::IMediaOutputStream* video = writer.CreateVideoStream();
    const std::string format = avitest::BitmapInfo(8, 4, 24, compression);
    video->SetFormat(format.data(), int32_t(format.size()));
    // Uncompressed video has compression 0 in its format, but the stream header is given the code
    // "DIB " for it.
    video->SetStreamInfo(avitest::VideoHeader(compression == 0 ? FourCC("DIB ") : compression, 8, 4));
    reelsp2::IMediaOutputStream* audio = nullptr;
    if (sound) {
      audio = writer.CreateAudioStream();
      const std::string wave = avitest::WaveFormat(1, 8000, 16);
      audio->SetFormat(wave.data(), int32_t(wave.size()));
      audio->SetStreamInfo(avitest::AudioHeader(1, 8000, 16));
    }
    // An AVI file holds its headers before its chunks, so both streams are described before Init
    // and the first Write.
    ASSERT_TRUE(writer.Init(&file));
    for (int i = 0; i < frames; ++i) {
      // A row is 8 pixels of 3 bytes, 24 bytes and thus without padding, and 4 rows make 96. The
      // letter tells the frames apart: 'a' for the first, 'f' for the sixth.
      const std::string pixels(i == 2 ? 0 : 96, char('a' + i));
      video->Write(1, pixels.data(), uint32_t(pixels.size()), 1);
      if (audio != nullptr) {
        // 400 sample frames of one 16-bit channel take 800 bytes.
        const std::string samples(800, char(i));
        audio->Write(1, samples.data(), 800, 400);
      }
    }
    testkit::WriteFile(partial, file.bytes);
  }
};

TEST(FinishPartialAvi, ACutOffRecordingBecomesAFileWithItsFramesSoundAndIndex) {
  struct Case {
    const char* name;
    uint32_t compression;
    bool sound;
    uint32_t riffLimit;
  };
  // Five full frames and six sound chunks hold 5 * 96 + 6 * 800 = 5280 data bytes, well over the
  // limit of 2000 in the last case, so its chunks spread over several RIFFs.
  const Case cases[] = {{"uncompressed", 0, false, 0x7F000000},
                        {"compressed, with sound", FourCC("MRLE"), true, 0x7F000000},
                        {"beyond the first RIFF", 0, true, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CutOff cut;
    cut.Write(c.compression, 6, c.sound, c.riffLimit);
    const auto finished = reelsp2::FinishPartialAvi(cut.partial, cut.target);
    ASSERT_TRUE(finished) << finished.error().message;
    EXPECT_EQ(finished.value(), 6);

    const std::string bytes = testkit::ReadFile(cut.target);
    std::vector<std::string> video;
    int64_t sound = 0;
    bool idx1 = false;
    for (const avitest::Chunk& k : avitest::WalkRiff(bytes)) {
      // The test for the prefix accepts both "00db" and "00dc", the ids of uncompressed and
      // compressed frames. The data starts 8 bytes after the chunk, behind its id and size.
      if (k.id.rfind("00d", 0) == 0) video.push_back(bytes.substr(size_t(k.pos + 8), k.size));
      if (k.id == "01wb") sound += k.size;
      idx1 = idx1 || k.id == "idx1";
    }
    EXPECT_TRUE(idx1);
    ASSERT_EQ(video.size(), 6u);
    EXPECT_EQ(video[0], std::string(96, 'a'));
    // The dropped frame stays as an empty chunk. Leaving it out would move the later frames
    // forward against the sound.
    EXPECT_EQ(video[2], "");
    EXPECT_EQ(video[5], std::string(96, 'f'));
    EXPECT_EQ(sound, c.sound ? 6 * 800 : 0);
    const auto header = reelsp2::ReadPartialAvi(cut.target);
    ASSERT_TRUE(header);
    EXPECT_EQ(header.value().streams[0].header.dwLength, 6u);
    if (c.sound) {
      // The sound's length counts sample frames and not chunks: 6 * 400 = 2400.
      EXPECT_EQ(header.value().streams[1].header.dwLength, 2400u);
    }
    // The compressed case is left out, since its chunks hold repeated letters and no encoded
    // picture.
    if (testkit::HaveProgram("ffprobe") && c.compression == 0) {
      EXPECT_NE(avitest::ProbeVideo(cut.target).find("codec_name=rawvideo"), std::string::npos);
    }
  }
}

TEST(FinishPartialAvi, OfCompressedFramesOnlyTheFirstIsAKeyFrame) {
  CutOff cut;
  cut.Write(FourCC("MRLE"), 4, false);
  ASSERT_TRUE(reelsp2::FinishPartialAvi(cut.partial, cut.target));
  const std::string bytes = testkit::ReadFile(cut.target);
  std::vector<uint32_t> flags;
  for (const avitest::Chunk& k : avitest::WalkRiff(bytes)) {
    if (k.id != "idx1") continue;
    // An idx1 entry has 16 bytes: chunk id, flags, offset and size, so the flags are 4 bytes in.
    for (uint32_t at = 0; at + 16 <= k.size; at += 16) flags.push_back(avitest::U32At(bytes, k.pos + 8 + at + 4));
  }
  // 0x10 is the key frame flag of the index.
  EXPECT_EQ(flags, (std::vector<uint32_t>{0x10, 0, 0, 0}));
}

TEST(ReadPartialAvi, StopsAtTheFirstChunkThatIsNotWholeAndRefusesWhatIsNoRecording) {
  CutOff cut;
  cut.Write(0, 5, false);
  std::string bytes = testkit::ReadFile(cut.partial);
  const auto whole = reelsp2::ReadPartialAvi(cut.partial);
  ASSERT_TRUE(whole);
  ASSERT_EQ(whole.value().chunks.size(), 5u);
  // Cut inside the last chunk's data.
  bytes.resize(size_t(whole.value().chunks.back().dataPos + 10));
  testkit::WriteFile(cut.partial, bytes);
  const auto cutInside = reelsp2::ReadPartialAvi(cut.partial);
  ASSERT_TRUE(cutInside);
  // Only 10 of the last frame's 96 bytes are left, so that chunk is given up and the four before
  // it remain.
  EXPECT_EQ(cutInside.value().chunks.size(), 4u);

  struct Case {
    const char* name;
    std::string bytes;
    reelsp2::PartialAviError error;
  };
  // Eight bytes before the first chunk's data stands its id, so this cut keeps the headers and no
  // chunk at all.
  bytes.resize(size_t(whole.value().chunks.front().dataPos - 8));
  const Case cases[] = {{"empty", "", reelsp2::PartialAviError::NotAnAvi},
                        {"a WAVE file", std::string("RIFF\x04\0\0\0WAVE", 12), reelsp2::PartialAviError::NotAnAvi},
                        {"headers only", bytes, reelsp2::PartialAviError::NoFrames}};
  for (const Case& c : cases) {
    testkit::WriteFile(cut.partial, c.bytes);
    const auto finished = reelsp2::FinishPartialAvi(cut.partial, cut.target);
    ASSERT_FALSE(finished) << c.name;
    EXPECT_EQ(finished.error().kind, c.error) << c.name;
  }
  const auto missing = reelsp2::FinishPartialAvi(cut.folder.File("none"), cut.target);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, reelsp2::PartialAviError::CannotRead);
}

}  // namespace
