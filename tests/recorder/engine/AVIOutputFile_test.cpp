// Layout of the files the AVI writer makes, checked byte by byte and by ffprobe/ffmpeg.
#include "recorder/engine/AVIOutputFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AviTestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

using avitest::Chunk;
using avitest::FccAt;
using avitest::U32At;
using reelsp2::FourCC;

// Matches a chunk's id or a list's type, so "movi" finds its LIST. nth counts down on matches
// alone: for nth 1 the first match lowers it to 0 and the second is returned. The pointer goes
// into the given vector and lasts no longer than that does.
const Chunk* Find(const std::vector<Chunk>& chunks, const std::string& id, int nth = 0) {
  for (const Chunk& c : chunks) {
    if ((c.id == id || c.listType == id) && nth-- == 0) return &c;
  }
  return nullptr;
}

// Compares ids alone, so unlike Find it does not see list types.
int Count(const std::vector<Chunk>& chunks, const std::string& id) {
  return int(std::count_if(chunks.begin(), chunks.end(), [&](const Chunk& c) { return c.id == id; }));
}

class AVIOutputFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return m_dir + "/" + name; }

  // A 24-bit uncompressed video of w x h with one mono 16-bit sound chunk per frame, written to a
  // real file through the writer given.
  // With dropFrame, that frame is written as an empty chunk, as the recorder writes a dropped one.
  void WriteVideoWithSound(reelsp2::AVIOutputFile& writer, const std::string& path, int frames,
                           int dropFrame = -1, int w = 64, int h = 48) {
    // Creation order gives the stream numbers in the chunk ids: 00 for video, 01 for sound.
    auto* video = writer.CreateVideoStream();
    auto* audio = writer.CreateAudioStream();
    const std::string format = avitest::BitmapInfo(w, h, 24, 0);
    video->SetFormat(format.data(), int32_t(format.size()));
    video->SetStreamInfo(avitest::VideoHeader(FourCC("DIB "), int16_t(w), int16_t(h)));
    const std::string wave = avitest::WaveFormat(1, 22050, 16);
    audio->SetFormat(wave.data(), int32_t(wave.size()));
    audio->SetStreamInfo(avitest::AudioHeader(1, 22050, 16));
    reelsp2::SampleFileIO file(path);
    ASSERT_TRUE(writer.Init(&file));
    for (int i = 0; i < frames; ++i) {
      // Each frame is filled with 7 times its number, which stays below 256 for up to 37 frames,
      // so its first byte identifies it when an index entry is followed.
      const std::string frame(size_t(w * h * 3), char(i * 7));
      if (i == dropFrame) {
        video->Write(0, nullptr, 0, 1);
      } else {
        video->Write(1, frame.data(), uint32_t(frame.size()), 1);
      }
      // 2205 samples at 22050 Hz last 0.1 s, as does a frame at 10000/1000 per second, so both
      // streams stay in step.
      const std::string sound(size_t{2205} * 2, char(i));
      audio->Write(1, sound.data(), uint32_t(sound.size()), 2205);
    }
    // The recording has to be finished here, while file still exists; the writer belongs to the
    // caller and outlives it.
    writer.Finalize();
  }

  // Declared before m_dir, whose initialiser calls Path() on it; members are initialised in order
  // of declaration.
  testsupport::ScratchFolder m_folder;
  const std::string m_dir = m_folder.Path();
};

TEST_F(AVIOutputFileTest, SmallCompressedRecordingHasTheFixedLayout) {
  reelsp2::AVIOutputFile writer;
  auto* video = writer.CreateVideoStream();
  const std::string format = avitest::BitmapInfo(320, 240, 8, FourCC("MRLE"));
  ASSERT_EQ(format.size(), 1064u);
  video->SetFormat(format.data(), int32_t(format.size()));
  video->SetStreamInfo(avitest::VideoHeader(FourCC("MRLE"), 320, 240));
  avitest::MemoryFile file;
  ASSERT_TRUE(writer.Init(&file));
  // The odd length of 51 calls for a pad byte. The first argument of Write, 1 for the first frame
  // and 0 for the second, comes back as the 0x10 flag in idx1.
  const std::string key(100, 'k'), delta(51, 'd');
  video->Write(1, key.data(), 100, 1);
  video->Write(0, delta.data(), 51, 1);
  video->Write(0, nullptr, 0, 1);  // a dropped frame
  writer.Finalize();
  ASSERT_TRUE(file.closed);
  const std::string& b = file.bytes;

  // Headers: 12 + 12 + 64 (avih) + 12 + 64 (strh) + 1072 (strf) + 4128 (reserve) + 268 (odml) = 5632.
  ASSERT_EQ(b.size(), 8436u) << "the file ends right after idx1";
  EXPECT_EQ(FccAt(b, 0), "RIFF");
  EXPECT_EQ(U32At(b, 4), 8436u - 8);
  EXPECT_EQ(FccAt(b, 8), "AVI ");
  const auto chunks = avitest::WalkRiff(b);
  const Chunk* avih = Find(chunks, "avih");
  ASSERT_NE(avih, nullptr);
  EXPECT_EQ(avih->pos, 24);
  EXPECT_EQ(U32At(b, avih->pos + 8), 100000u) << "dwMicroSecPerFrame from 1000/10000";
  EXPECT_EQ(U32At(b, avih->pos + 8 + 12), 0x110u) << "has index, interleaved";
  // The empty chunk counts as a frame here, in dwLength and in dmlh.
  EXPECT_EQ(U32At(b, avih->pos + 8 + 16), 3u) << "dwTotalFrames";
  EXPECT_EQ(U32At(b, avih->pos + 8 + 24), 1u) << "dwStreams";
  EXPECT_EQ(U32At(b, avih->pos + 8 + 32), 320u);
  EXPECT_EQ(U32At(b, avih->pos + 8 + 36), 240u);
  const Chunk* strh = Find(chunks, "strh");
  ASSERT_NE(strh, nullptr);
  EXPECT_EQ(FccAt(b, strh->pos + 8), "vids");
  EXPECT_EQ(U32At(b, strh->pos + 8 + 32), 3u) << "dwLength";
  EXPECT_EQ(U32At(b, strh->pos + 8 + 36), 100u) << "dwSuggestedBufferSize: largest chunk";
  const Chunk* strf = Find(chunks, "strf");
  ASSERT_NE(strf, nullptr);
  EXPECT_EQ(b.substr(size_t(strf->pos + 8), strf->size), format);

  // Two JUNK chunks are expected, in file order: the first keeps room for a super index, 24 bytes
  // plus 256 entries of 16, and the second fills the gap up to the movi list.
  const Chunk* reserve = Find(chunks, "JUNK", 0);
  ASSERT_NE(reserve, nullptr);
  EXPECT_EQ(reserve->size, 4120u);
  EXPECT_EQ(reserve->depth, 3) << "inside the strl list";
  EXPECT_EQ(b.substr(size_t(reserve->pos + 8), 4120), std::string(4120, '\0'));
  const Chunk* dmlh = Find(chunks, "dmlh");
  ASSERT_NE(dmlh, nullptr);
  EXPECT_EQ(dmlh->size, 248u);
  EXPECT_EQ(U32At(b, dmlh->pos + 8), 3u) << "dmlh dwTotalFrames";
  const Chunk* align = Find(chunks, "JUNK", 1);
  ASSERT_NE(align, nullptr);
  EXPECT_EQ(align->pos, 5632);
  EXPECT_EQ(align->size, 8192u - 5632 - 8);

  const Chunk* movi = Find(chunks, "movi");
  ASSERT_NE(movi, nullptr);
  EXPECT_EQ(movi->pos, 8192);
  EXPECT_EQ(movi->size, 8380u - 8192 - 8);
  // From 8204 the chunks take 8 + 100, then 8 + 51 + 1 and 8 bytes, which puts them at 8204, 8312
  // and 8372 and idx1 at 8380. Its 8 + 3 * 16 bytes end the file at 8436.
  ASSERT_EQ(Count(chunks, "00dc"), 3);
  EXPECT_EQ(Find(chunks, "00dc", 0)->pos, 8204);
  EXPECT_EQ(Find(chunks, "00dc", 1)->pos, 8312);
  EXPECT_EQ(b[8312 + 8 + 51], '\0') << "odd chunk padded";
  EXPECT_EQ(Find(chunks, "00dc", 2)->size, 0u);

  const Chunk* idx1 = Find(chunks, "idx1");
  ASSERT_NE(idx1, nullptr);
  EXPECT_EQ(idx1->pos, 8380);
  ASSERT_EQ(idx1->size, 48u);
  struct Entry { uint32_t flags, offset, length; };
  // idx1 offsets are counted from the movi type at 8200, not from the start of the file: 8204,
  // 8312 and 8372 become 4, 112 and 172. The length leaves out the pad byte.
  const Entry expected[] = {{0x10, 4, 100}, {0, 112, 51}, {0, 172, 0}};
  for (int i = 0; i < 3; ++i) {
    const int64_t e = idx1->pos + 8 + 16 * int64_t{i};
    EXPECT_EQ(FccAt(b, e), "00dc");
    EXPECT_EQ(U32At(b, e + 4), expected[i].flags) << i;
    EXPECT_EQ(U32At(b, e + 8), expected[i].offset) << i;
    EXPECT_EQ(U32At(b, e + 12), expected[i].length) << i;
  }
  // While one RIFF holds this recording, the reserve stays JUNK and no standard index is written.
  EXPECT_EQ(Find(chunks, "indx"), nullptr);
  EXPECT_EQ(Find(chunks, "ix00"), nullptr);
}

TEST_F(AVIOutputFileTest, UncompressedVideoAndSoundGetTheirChunkIds) {
  reelsp2::AVIOutputFile writer;
  auto* video = writer.CreateVideoStream();
  auto* audio = writer.CreateAudioStream();
  EXPECT_EQ(writer.GetVideoOutput(), video);
  EXPECT_EQ(writer.GetAudioOutput(), audio);
  const std::string format = avitest::BitmapInfo(4, 2, 24, 0);
  video->SetFormat(format.data(), int32_t(format.size()));
  video->SetStreamInfo(avitest::VideoHeader(FourCC("DIB "), 4, 2));
  const std::string wave = avitest::WaveFormat(1, 8000, 8);
  audio->SetFormat(wave.data(), int32_t(wave.size()));
  audio->SetStreamInfo(avitest::AudioHeader(1, 8000, 8));
  avitest::MemoryFile file;
  ASSERT_TRUE(writer.Init(&file));
  const std::string frame(24, 'v'), sound(11, 's');
  video->Write(1, frame.data(), 24, 1);
  audio->Write(1, sound.data(), 11, 11);
  // dwLength stops at the largest 32-bit value.
  audio->Write(1, sound.data(), 11, 0xFFFFFFFFu);
  // A plain 32-bit sum of 11 and 0xFFFFFFFF would wrap to 10.
  EXPECT_EQ(audio->GetStreamInfo().dwLength, 0xFFFFFFFFu);
  // The sound format as it stands at the end is the one kept.
  const std::string stereo = avitest::WaveFormat(2, 8000, 8);
  // The new format has the same 18 bytes as the old one, so replacing it after Init moves nothing
  // in the headers.
  audio->SetFormat(stereo.data(), int32_t(stereo.size()));
  writer.Finalize();

  const auto chunks = avitest::WalkRiff(file.bytes);
  EXPECT_EQ(Count(chunks, "00db"), 1);
  EXPECT_EQ(Count(chunks, "01wb"), 2);
  const Chunk* idx1 = Find(chunks, "idx1");
  ASSERT_NE(idx1, nullptr);
  ASSERT_EQ(idx1->size, 48u);
  EXPECT_EQ(FccAt(file.bytes, idx1->pos + 8), "00db");
  EXPECT_EQ(FccAt(file.bytes, idx1->pos + 24), "01wb");
  // Counted from the movi type: 4 bytes of type, then the frame's 8 + 24. The next entry adds 8 +
  // 11 and one pad byte.
  EXPECT_EQ(U32At(file.bytes, idx1->pos + 24 + 8), 4u + 32);
  EXPECT_EQ(U32At(file.bytes, idx1->pos + 40 + 8), 4u + 32 + 20) << "past the padded 11-byte chunk";
  const Chunk* strf = Find(chunks, "strf", 1);
  ASSERT_NE(strf, nullptr);
  EXPECT_EQ(file.bytes.substr(size_t(strf->pos + 8), 18), stereo);
}

TEST_F(AVIOutputFileTest, HeadersAreAlignedFor8192OrTheNext2048Boundary) {
  // Header size = 4568 + the video format's length.
  struct Case { size_t formatLength; std::string padding; int64_t moviPos; int64_t junkSize; };
  // A format of 3626 gives headers of 8194 bytes, 2 too many for 8192, so movi moves to 10240 and
  // the chunk between holds 10240 - 8194 - 8 = 2038. A junkSize of -1 means that no such chunk is
  // expected.
  const Case cases[] = {
      {3624, "", 8192, -1},  // exactly 8192: no alignment chunk
      {3626, "", 10240, 2038},
      {1064, "Reelsp2 padding", 8192, 8192 - 5632 - 8},
  };
  for (const Case& c : cases) {
    reelsp2::AVIOutputFile writer;
    writer.SetPaddingText(c.padding);
    auto* video = writer.CreateVideoStream();
    std::string format = avitest::BitmapInfo(8, 8, 24, 0);
    // Zeros behind the 40-byte header bring the headers to the size the case needs.
    format.resize(c.formatLength, '\0');
    video->SetFormat(format.data(), int32_t(format.size()));
    video->SetStreamInfo(avitest::VideoHeader(FourCC("DIB "), 8, 8));
    avitest::MemoryFile file;
    ASSERT_TRUE(writer.Init(&file));
    writer.Finalize();
    const auto chunks = avitest::WalkRiff(file.bytes);
    const Chunk* movi = Find(chunks, "movi");
    ASSERT_NE(movi, nullptr) << c.formatLength;
    EXPECT_EQ(movi->pos, c.moviPos) << c.formatLength;
    // Index 1, since the first JUNK is the stream's index reserve, which stays in a file this
    // small.
    const Chunk* align = Find(chunks, "JUNK", 1);
    if (c.junkSize < 0) {
      EXPECT_EQ(align, nullptr) << c.formatLength;
      continue;
    }
    ASSERT_NE(align, nullptr) << c.formatLength;
    EXPECT_EQ(align->size, uint32_t(c.junkSize)) << c.formatLength;
    EXPECT_EQ(align->pos + 8 + align->size, c.moviPos) << c.formatLength;
    // The text is followed by a zero byte; with empty text the comparison is of that one zero
    // alone.
    EXPECT_EQ(file.bytes.substr(size_t(align->pos + 8), c.padding.size() + 1), c.padding + '\0');
  }
}

TEST_F(AVIOutputFileTest, PlayersReadAndDecodeTheWritersFiles) {
  if (!testkit::HaveProgram("ffprobe") || !testkit::HaveProgram("ffmpeg")) {
    GTEST_SKIP() << "ffmpeg is not installed";
  }
  const std::string path = Path("clip.avi"), dropped = Path("dropped.avi");
  reelsp2::AVIOutputFile writer, droppingWriter;
  WriteVideoWithSound(writer, path, 25);
  WriteVideoWithSound(droppingWriter, dropped, 25, 12);
  EXPECT_EQ(avitest::ProbeVideo(path), "codec_name=rawvideo\nwidth=64\nheight=48\nnb_read_frames=25\n");
  // A player shows the frame before an empty chunk on, so it decodes one picture less.
  EXPECT_EQ(avitest::ProbeVideo(dropped), "codec_name=rawvideo\nwidth=64\nheight=48\nnb_read_frames=24\n");
  for (const std::string& file : {path, dropped}) {
    // Decodes everything and throws the pictures away. ffmpeg can exit with 0 after a damaged
    // frame, so its error output must be empty as well.
    const auto decode = testkit::Run({"ffmpeg", "-v", "error", "-i", file, "-f", "null", "-"});
    EXPECT_EQ(decode.exitCode, 0) << file;
    EXPECT_EQ(decode.err, "") << file;
  }
}

TEST_F(AVIOutputFileTest, DataBeyondTheRiffLimitGoesIntoAvixPartsWithOpenDmlIndexes) {
  // A frame and its sound take 9224 + 4418 = 13642 bytes, so 30 of them make 409260, more than six
  // times the limit of 65536.
  avitest::SmallRiffWriter writer(64 * 1024);
  const std::string path = Path("long.avi");
  const int frames = 30;
  WriteVideoWithSound(writer, path, frames);
  const std::string b = testkit::ReadFile(path);
  const auto chunks = avitest::WalkRiff(b);

  std::vector<const Chunk*> top;
  for (const Chunk& c : chunks) {
    if (c.depth == 0) top.push_back(&c);
  }
  ASSERT_GE(top.size(), 4u);
  EXPECT_EQ(top[0]->listType, "AVI ");
  // After the loop i is the index of the first top-level entry that is no RIFF, which the checks
  // below rely on.
  size_t i = 1;
  while (i < top.size() && top[i]->id == "RIFF") EXPECT_EQ(top[i++]->listType, "AVIX");
  EXPECT_GE(i, 3u) << "several AVIX parts";
  ASSERT_EQ(top.size() - i, 2u) << "one standard index per stream after the last RIFF";
  EXPECT_EQ(top[i]->id, "ix00");
  EXPECT_EQ(top[i + 1]->id, "ix01");
  EXPECT_EQ(top.back()->pos + 8 + top.back()->size, int64_t(b.size()));

  // The reserves became super indexes pointing at the standard indexes.
  EXPECT_EQ(Count(chunks, "JUNK"), 1) << "only the alignment chunk is left";
  for (int s = 0; s < 2; ++s) {
    const Chunk* indx = Find(chunks, "indx", s);
    ASSERT_NE(indx, nullptr);
    // The super index has the size of the reserve it replaces, so no later byte moves.
    EXPECT_EQ(indx->size, 4120u);
    EXPECT_EQ(U32At(b, indx->pos + 12), 1u) << "nEntriesInUse";
    EXPECT_EQ(FccAt(b, indx->pos + 16), s == 0 ? "00db" : "01wb");
    EXPECT_EQ(U32At(b, indx->pos + 32), uint32_t(top[i + size_t(s)]->pos)) << "qwOffset";
    // A standard index takes 32 bytes before its entries and 8 per chunk: 272 for 30 frames.
    // Duration is in stream units, 30 frames but 66150 samples.
    EXPECT_EQ(U32At(b, indx->pos + 40), 32u + 8 * frames) << "dwSize";
    EXPECT_EQ(U32At(b, indx->pos + 44), uint32_t(s == 0 ? frames : frames * 2205)) << "dwDuration";
  }
  // Frames of the first RIFF are counted in avih and idx1; all of them in dmlh.
  int firstRiffFrames = 0, firstRiffChunks = 0;
  for (const Chunk& c : chunks) {
    if (c.pos >= top[1]->pos) break;
    firstRiffFrames += c.id == "00db";
    firstRiffChunks += c.id == "00db" || c.id == "01wb";
  }
  ASSERT_GT(firstRiffFrames, 0);
  // If the first RIFF held all the frames, avih and dmlh would agree and the checks below could
  // not tell which count each one stores.
  ASSERT_LT(firstRiffFrames, frames);
  EXPECT_EQ(U32At(b, Find(chunks, "avih")->pos + 8 + 16), uint32_t(firstRiffFrames));
  EXPECT_EQ(U32At(b, Find(chunks, "dmlh")->pos + 8), uint32_t(frames));
  EXPECT_EQ(Find(chunks, "idx1")->size, 16u * firstRiffChunks);
  EXPECT_EQ(Count(chunks, "idx1"), 1);
  EXPECT_EQ(Count(chunks, "00db"), frames);

  // Each standard index entry points at its chunk's data.
  const Chunk& ix00 = *top[i];
  // The 64-bit base is stored low half first; each entry adds a 32-bit offset that leads to the
  // data, 8 bytes past the chunk's id.
  const uint64_t baseOffset = U32At(b, ix00.pos + 20) | uint64_t(U32At(b, ix00.pos + 24)) << 32;
  for (int f = 0; f < frames; f += 7) {
    const int64_t data = int64_t(baseOffset + U32At(b, ix00.pos + 32 + 8 * int64_t{f}));
    EXPECT_EQ(FccAt(b, data - 8), "00db") << f;
    EXPECT_EQ(b[size_t(data)], char(f * 7)) << f;
  }

  if (testkit::HaveProgram("ffprobe")) {
    EXPECT_EQ(avitest::ProbeVideo(path), "codec_name=rawvideo\nwidth=64\nheight=48\nnb_read_frames=30\n");
  }
}

TEST(AVIStreamHeader, ReadsBackTheBytesItWrites) {
  reelsp2::AVIStreamHeader h;
  // Each field its own pattern, so that a shifted field shows.
  h.fccType = 0x11121314;
  h.fccHandler = 0x21222324;
  h.dwFlags = 0x31323334;
  h.wPriority = 0x4142;
  h.wLanguage = 0x5152;
  h.dwInitialFrames = 0x61626364;
  h.dwScale = 0x71727374;
  h.dwRate = 0x81828384;
  h.dwStart = 0x91929394;
  h.dwLength = 0xA1A2A3A4;
  h.dwSuggestedBufferSize = 0xB1B2B3B4;
  h.dwQuality = 0xC1C2C3C4;
  h.dwSampleSize = 0xD1D2D3D4;
  // The negative values check that the sign survives: in 16 bits -2 is FFFE and -32768 is 8000.
  h.rcFrameLeft = -2;
  h.rcFrameTop = 0x0E0F;
  h.rcFrameRight = 0x1F10;
  h.rcFrameBottom = -32768;
  const std::string bytes = h.Bytes();
  ASSERT_EQ(bytes.size(), reelsp2::AVIStreamHeader::kSize);
  // A field that Read skipped or took from the wrong place would change the second set of bytes,
  // as no two fields share a pattern.
  EXPECT_EQ(reelsp2::AVIStreamHeader::Read(reinterpret_cast<const unsigned char*>(bytes.data())).Bytes(), bytes);
}

}  // namespace
