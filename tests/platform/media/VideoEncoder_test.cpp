#include "platform/media/VideoEncoder.h"

#include <gtest/gtest.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <memory>
#include <vector>

#include "platform/media/LibavVideoEncoder.h"
#include "platform/media/MsVideo1Encoder.h"
#include "platform/media/Rle8Encoder.h"

namespace {

using media::BitmapFormat;

BitmapFormat Dib(int32_t width, int32_t height, uint16_t bits) {
  BitmapFormat f;
  f.biWidth = width;
  f.biHeight = height;
  f.biBitCount = bits;
  if (bits == 8) f.colors = media::FixedPalette();
  return f;
}

// Decodes compressed frames one after another with libavcodec, as players read them; each
// picture comes back as DIB rows (bottom-up) of its own pixel size.
class Decoder {
 public:
  Decoder(AVCodecID id, const BitmapFormat& format) {
    const AVCodec* codec = avcodec_find_decoder(id);
    m_context = avcodec_alloc_context3(codec);
    m_context->width = format.biWidth;
    m_context->height = format.biHeight;
    m_context->bits_per_coded_sample = format.biBitCount;
    m_palette = format.colors;
    EXPECT_EQ(avcodec_open2(m_context, codec, nullptr), 0);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
  }
  ~Decoder() {
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_context);
  }
  // The picture's rows from the bottom, bytesPerPixel each pixel.
  std::vector<uint8_t> Decode(const std::vector<uint8_t>& data, int bytesPerPixel) {
    av_new_packet(m_packet, int(data.size()));
    std::memcpy(m_packet->data, data.data(), data.size());
    if (!m_palette.empty()) {
      uint8_t* side = av_packet_new_side_data(m_packet, AV_PKT_DATA_PALETTE, 1024);
      for (size_t i = 0; i < 256; ++i) {
        const uint32_t argb = m_palette[i] | 0xFF000000u;
        std::memcpy(side + 4 * i, &argb, 4);
      }
    }
    EXPECT_EQ(avcodec_send_packet(m_context, m_packet), 0);
    av_packet_unref(m_packet);
    EXPECT_EQ(avcodec_receive_frame(m_context, m_frame), 0);
    std::vector<uint8_t> rows;
    for (int y = m_context->height - 1; y >= 0; --y) {
      const uint8_t* line = m_frame->data[0] + ptrdiff_t(y) * m_frame->linesize[0];
      rows.insert(rows.end(), line, line + ptrdiff_t(m_context->width) * bytesPerPixel);
    }
    return rows;
  }

 private:
  AVCodecContext* m_context = nullptr;
  AVFrame* m_frame = nullptr;
  AVPacket* m_packet = nullptr;
  std::vector<uint32_t> m_palette;
};

// A 16 × 8 frame of RGB555 pixels (bottom row first) that holds each kind of block: one colour
// (one with red 1, whose code would read as a skip), two colours, two per quarter, and a block of
// sixteen colours that can only be approximated.
std::vector<uint16_t> BlockPattern() {
  std::vector<uint16_t> p(size_t{16} * 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      uint16_t& v = p[size_t(y) * 16 + size_t(x)];
      const int bx = x / 4, by = y / 4;
      if (by == 0 && bx == 0) v = 0x7C00;                            // one colour
      if (by == 0 && bx == 1) v = 0x0400 | 0x001F;                    // one colour, red 1
      if (by == 0 && bx == 2) v = (x + y) % 3 == 0 ? 0x03E0 : 0x001F;  // two colours
      if (by == 0 && bx == 3) v = uint16_t(((x / 2) % 2) ? 0x1111 : 0x2222) + uint16_t((y / 2) * 0x100 + (x + y) % 2);
      if (by == 1) v = uint16_t((x * 2) << 10 | (y * 4) << 5 | (x + y));  // sixteen colours
    }
  }
  return p;
}

std::vector<uint8_t> Bytes555(const std::vector<uint16_t>& p) {
  std::vector<uint8_t> out(p.size() * 2);
  std::memcpy(out.data(), p.data(), out.size());
  return out;
}

TEST(MsVideo1Encoder, ExactBlocksDecodeToTheSamePixelsAndApproximatedOnesStayClose) {
  const BitmapFormat input = Dib(16, 8, 16);
  media::MsVideo1Encoder encoder;
  ASSERT_TRUE(encoder.Start(input, 8500, 100));
  const std::vector<uint16_t> pattern = BlockPattern();
  std::vector<uint8_t> out;
  bool key = false;
  ASSERT_TRUE(encoder.Compress(Bytes555(pattern).data(), out, key));
  EXPECT_TRUE(key);

  Decoder decoder(AV_CODEC_ID_MSVIDEO1, encoder.OutputFormat());
  const std::vector<uint8_t> decoded = decoder.Decode(out, 2);
  ASSERT_EQ(decoded.size(), pattern.size() * 2);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const uint16_t got = uint16_t((decoded[2 * i] | decoded[2 * i + 1] << 8) & 0x7FFF);
    const int x = int(i % 16), y = int(i / 16);
    if (y < 4) {
      EXPECT_EQ(got, pattern[i]) << "x " << x << " y " << y;
    } else {
      // Two colours a quarter for four different ones: each channel within a few steps.
      for (int shift : {0, 5, 10}) {
        EXPECT_LE(std::abs(((got >> shift) & 31) - ((pattern[i] >> shift) & 31)), 4) << "x " << x << " y " << y;
      }
    }
  }
}

TEST(MsVideo1Encoder, UnchangedBlocksAreSkippedBetweenKeyFrames) {
  const BitmapFormat input = Dib(64, 64, 24);
  media::MsVideo1Encoder encoder;
  ASSERT_TRUE(encoder.Start(input, 8500, 3));
  std::vector<uint8_t> frame(media::DibStride(64, 24) * size_t{64}, 0x80);
  Decoder decoder(AV_CODEC_ID_MSVIDEO1, encoder.OutputFormat());
  std::vector<uint8_t> out;
  std::vector<bool> keys;
  std::vector<size_t> sizes;
  for (int n = 0; n < 7; ++n) {
    // One pixel changes in frame 2: its block alone is coded.
    if (n == 2) frame[3 * 64 * 10 + 3 * 20] = 0xFF;
    bool key = false;
    ASSERT_TRUE(encoder.Compress(frame.data(), out, key));
    keys.push_back(key);
    sizes.push_back(out.size());
    const std::vector<uint8_t> decoded = decoder.Decode(out, 2);
    // The decoders keep the top bit of one-colour blocks; RGB555 ignores it.
    const auto pixel = [&](size_t i) { return (decoded[2 * i] | decoded[2 * i + 1] << 8) & 0x7FFF; };
    const int grey = 0x10 << 10 | 0x10 << 5 | 0x10;
    EXPECT_EQ(pixel(0), grey) << "frame " << n;
    EXPECT_EQ(pixel(10 * 64 + 20), n >= 2 ? (grey | 0x1F) : grey) << "frame " << n;
  }
  EXPECT_EQ(keys, (std::vector<bool>{true, false, false, true, false, false, true}));
  EXPECT_GT(sizes[0], 256u * 2);  // every one of the 256 blocks coded
  EXPECT_LE(sizes[1], 4u);        // one skip code and the end
  EXPECT_GT(sizes[2], sizes[1]);
}

TEST(VideoEncoder, ATopDownScreenFrameEncodesAsItsBottomUp24BitCopy) {
  // 24 x 8 pixels, each of its own colour; the screen's form is BGRA from the top row down.
  const int32_t w = 24, h = 8;
  std::vector<uint8_t> screen(size_t(w * h) * 4), dib(media::DibStride(w, 24) * size_t(h));
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      uint8_t* p = &screen[size_t(y * w + x) * 4];
      p[0] = uint8_t(x * 10), p[1] = uint8_t(y * 30), p[2] = uint8_t(x * y), p[3] = 0xA5;
      std::memcpy(&dib[size_t(h - 1 - y) * media::DibStride(w, 24) + size_t(x) * 3], p, 3);
    }
  }
  BitmapFormat topDown = Dib(w, h, 32);
  topDown.biHeight = -h;
  for (auto open : {+[] { return std::unique_ptr<media::VideoEncoder>(std::make_unique<media::MsVideo1Encoder>()); },
                    +[] { return media::OpenLibavVideoEncoder(media::FourCC("MSVC")); }}) {
    auto fromDib = open(), fromScreen = open();
    ASSERT_TRUE(fromDib->Start(Dib(w, h, 24), 8500, 10));
    ASSERT_TRUE(fromScreen->Start(topDown, 8500, 10));
    EXPECT_EQ(fromScreen->OutputFormat().biHeight, h) << "the stream is of the usual form";
    std::vector<uint8_t> a, b;
    bool keyA = false, keyB = false;
    ASSERT_TRUE(fromDib->Compress(dib.data(), a, keyA));
    ASSERT_TRUE(fromScreen->Compress(screen.data(), b, keyB));
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.empty());
  }
}

TEST(Rle8Encoder, RunsAndLiteralStretchesOfEveryLengthDecodeToTheSameIndices) {
  const int32_t width = 600, height = 3;
  std::vector<uint8_t> frame(media::DibStride(width, 8) * size_t(height));
  // Row 0: runs of 1, 2, 3, 255 and 300; row 1: a literal stretch longer than 255 with an odd
  // tail; row 2: pairs, which are too short for runs.
  size_t x = 0;
  for (int run : {1, 2, 3, 255, 300 - 1 - 2 - 3 + 43}) {
    for (int k = 0; k < run && x < size_t(width); ++k) frame[x++] = uint8_t(run);
  }
  while (x < size_t(width)) frame[x++] = 9;
  for (int i = 0; i < width; ++i) frame[size_t(width) + size_t(i)] = uint8_t(i * 7 + 1);
  for (int i = 0; i < width; ++i) frame[2 * size_t(width) + size_t(i)] = uint8_t(i / 2);

  media::Rle8Encoder encoder;
  ASSERT_TRUE(encoder.Start(Dib(width, height, 8), 0, 0));
  EXPECT_EQ(encoder.OutputFormat().biCompression, media::kBiRle8);
  std::vector<uint8_t> out;
  bool key = false;
  ASSERT_TRUE(encoder.Compress(frame.data(), out, key));
  EXPECT_TRUE(key);
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[out.size() - 2], 0);
  EXPECT_EQ(out[out.size() - 1], 1);  // end of bitmap
  Decoder decoder(AV_CODEC_ID_MSRLE, encoder.OutputFormat());
  EXPECT_EQ(decoder.Decode(out, 1), frame);
}

TEST(Rle8Encoder, BetweenKeyFramesOnlyWhatChangedIsCodedAndDecodesToTheWholeFrame) {
  const int32_t width = 300, height = 300;
  std::vector<uint8_t> frame(media::DibStride(width, 8) * size_t(height));
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint8_t((i * 7 + i / 300 * 13) % 251);
  std::vector<std::vector<uint8_t>> frames{frame};
  // Changes far apart on one row and many rows apart, a run in a row, the very last pixel.
  frame[5] = 1;
  frame[290] = 2;
  for (size_t x = 10; x < 21; ++x) frame[size_t{2} * 300 + x] = 3;
  frame[290 * 300 + 7] = 4;
  frame.back() = 5;
  frames.push_back(frame);
  frames.push_back(frame);  // unchanged
  frame[0] = 9;
  frames.push_back(frame);  // the next key frame

  media::Rle8Encoder encoder;
  ASSERT_TRUE(encoder.Start(Dib(width, height, 8), 0, 3));
  Decoder decoder(AV_CODEC_ID_MSRLE, encoder.OutputFormat());
  std::vector<bool> keys;
  std::vector<size_t> sizes;
  for (const std::vector<uint8_t>& f : frames) {
    std::vector<uint8_t> out;
    bool key = false;
    ASSERT_TRUE(encoder.Compress(f.data(), out, key));
    keys.push_back(key);
    sizes.push_back(out.size());
    EXPECT_EQ(decoder.Decode(out, 1), f) << "frame " << keys.size() - 1;
  }
  EXPECT_EQ(keys, (std::vector<bool>{true, false, false, true}));
  EXPECT_LT(sizes[1], 100u);
  EXPECT_EQ(sizes[2], 2u) << "only the end of the bitmap";
  EXPECT_GT(sizes[3], size_t(width) * height) << "a whole frame, in literal stretches";
}

TEST(MsVideo1Encoder, APictureOfPartBlocksIsCodedWholeWithItsLastColumnAndRowRepeated) {
  // 10 × 6: three rows of one colour over three of another, in a 12 × 8 frame of whole blocks.
  const uint16_t top = 0x7C00, bottom = 0x001F;
  std::vector<uint16_t> pixels(size_t{10} * 6);
  for (int r = 0; r < 6; ++r) {
    for (int x = 0; x < 10; ++x) pixels[size_t(r) * 10 + size_t(x)] = r < 3 ? bottom : top;  // rows from the bottom
  }
  media::MsVideo1Encoder encoder;
  ASSERT_TRUE(encoder.Start(Dib(10, 6, 16), 8500, 0));
  EXPECT_EQ(encoder.OutputFormat().biWidth, 12);
  EXPECT_EQ(encoder.OutputFormat().biHeight, 8);
  std::vector<uint8_t> out;
  bool key = false;
  ASSERT_TRUE(encoder.Compress(Bytes555(pixels).data(), out, key));
  Decoder decoder(AV_CODEC_ID_MSVIDEO1, encoder.OutputFormat());
  const std::vector<uint8_t> decoded = decoder.Decode(out, 2);
  for (int t = 0; t < 8; ++t) {  // rows from the top of the picture
    for (int x = 0; x < 12; ++x) {
      const size_t at = (size_t(7 - t) * 12 + size_t(x)) * 2;
      EXPECT_EQ((decoded[at] | decoded[at + 1] << 8) & 0x7FFF, std::min(t, 5) < 3 ? top : bottom) << t << "," << x;
    }
  }
}

TEST(OpenVideoEncoder, ByFourCCWithFormatsEachEncoderRefuses) {
  EXPECT_NE(dynamic_cast<media::MsVideo1Encoder*>(media::OpenVideoEncoder(media::FourCC("MSVC")).get()), nullptr);
  EXPECT_NE(dynamic_cast<media::MsVideo1Encoder*>(media::OpenVideoEncoder(media::FourCC("msvc")).get()), nullptr);
  EXPECT_NE(dynamic_cast<media::Rle8Encoder*>(media::OpenVideoEncoder(media::FourCC("MRLE")).get()), nullptr);
  EXPECT_EQ(media::OpenVideoEncoder(media::FourCC("QQQQ")), nullptr);

  struct Case {
    const char* code;
    uint16_t bits;
  };
  for (const Case c : {Case{"MSVC", 8}, Case{"MRLE", 24}}) {
    auto encoder = media::OpenVideoEncoder(media::FourCC({c.code[0], c.code[1], c.code[2], c.code[3], 0}));
    const auto status = encoder->Start(Dib(32, 32, c.bits), 8500, 10);
    ASSERT_FALSE(status) << c.code;
    EXPECT_EQ(status.error().kind, media::EncoderError::FormatRefused);
  }
}

TEST(LibavVideoEncoder, Video1FromLibavcodecDecodesLikeOurs) {
  auto encoder = media::OpenLibavVideoEncoder(media::FourCC("MSVC"));
  ASSERT_NE(encoder, nullptr);
  ASSERT_TRUE(encoder->Start(Dib(16, 8, 16), 8500, 10));
  EXPECT_EQ(encoder->OutputFormat().biCompression, media::FourCC("MSVC"));
  EXPECT_EQ(encoder->OutputFormat().biBitCount, 16);
  const std::vector<uint16_t> pattern = BlockPattern();
  std::vector<uint8_t> out;
  bool key = false;
  ASSERT_TRUE(encoder->Compress(Bytes555(pattern).data(), out, key));
  EXPECT_TRUE(key);
  Decoder decoder(AV_CODEC_ID_MSVIDEO1, encoder->OutputFormat());
  const std::vector<uint8_t> decoded = decoder.Decode(out, 2);
  // The one-colour block of the bottom row: the same colour, the right way up.
  EXPECT_EQ((decoded[0] | decoded[1] << 8) & 0x7FFF, 0x7C00);
}

TEST(InstalledVideoCompressors, TheLibraryKeepsQuietWhileTheListIsFilled) {
  // Every encoder is tried on formats many refuse; what they would say goes nowhere.
  unsetenv("MEDIA_DEBUG");
  char path[] = "/tmp/media-stderr-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  std::fflush(stderr);
  const int saved = dup(2);
  dup2(file, 2);
  const auto listed = media::InstalledVideoCompressors(Dib(64, 48, 24));
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  close(file);
  std::stringstream said;
  said << std::ifstream(path).rdbuf();
  std::remove(path);
  EXPECT_FALSE(listed.empty());
  EXPECT_EQ(said.str(), "");
}

}  // namespace
