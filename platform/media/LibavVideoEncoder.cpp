/*
 * Compresses DIB video frames with libavcodec, choosing the encoder by its RIFF four-character
 * code. Codecs lists the usable encoders and Open picks one without opening it; Start then opens
 * it for a given frame format and prepares the reusable frame, the packet and the pixel converter,
 * and describes the compressed stream in m_output. Compress relies on all of these, so it may run
 * only after a Start that succeeded. It converts one DIB into the encoder's pixel format, sends it
 * and collects at most one packet.
 */
#include "platform/media/LibavVideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace media {

namespace {

struct ContextDeleter {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleDeleter {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

base::Error<EncoderError> Failure(EncoderError kind, const std::string& what, int code) {
  return {kind, what + ": " + ErrorText(code), {}};
}

// Encoders opened on formats they refuse, as the compressor list does for every one, talk on
// standard error; their failures come back as codes all the same. MEDIA_DEBUG set lets them talk.
void QuietLibrary() {
  static std::once_flag once;
  // The log level is global to the library, so it is set once for the process and the variable is
  // not read again later.
  std::call_once(once, [] {
    const char* debug = std::getenv("MEDIA_DEBUG");
    av_log_set_level(debug != nullptr && *debug != 0 ? AV_LOG_DEBUG : AV_LOG_QUIET);
  });
}

// Names the library's layout for each uncompressed DIB depth; AV_PIX_FMT_NONE marks a depth that
// Start refuses.
AVPixelFormat DibPixelFormat(int bits) {
  switch (bits) {
    case 8: return AV_PIX_FMT_PAL8;
    case 16: return AV_PIX_FMT_RGB555LE;
    case 24: return AV_PIX_FMT_BGR24;
    case 32: return AV_PIX_FMT_BGR0;
    default: return AV_PIX_FMT_NONE;
  }
}

}  // namespace

struct LibavVideoEncoder::Impl {
  uint32_t fourcc = 0;
  const AVCodec* codec = nullptr;
  std::unique_ptr<AVCodecContext, ContextDeleter> context;
  std::unique_ptr<AVFrame, FrameDeleter> frame;
  std::unique_ptr<AVPacket, PacketDeleter> packet;
  std::unique_ptr<SwsContext, ScaleDeleter> scale;
  BitmapFormat input;
  uint32_t palette[256] = {};
  // Number of the next frame, used as its timestamp.
  int64_t pts = 0;
};

LibavVideoEncoder::LibavVideoEncoder(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
LibavVideoEncoder::~LibavVideoEncoder() = default;

std::unique_ptr<LibavVideoEncoder> LibavVideoEncoder::Open(uint32_t fourcc) {
  QuietLibrary();
  const AVCodecTag* const tags[] = {avformat_get_riff_video_tags(), nullptr};
  // Several codes may map to one codec, so the code asked for is kept in Impl and given to the
  // encoder in Start.
  const AVCodecID id = av_codec_get_id(tags, fourcc);
  if (id == AV_CODEC_ID_NONE) return nullptr;
  const AVCodec* codec = avcodec_find_encoder(id);
  if (codec == nullptr) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->fourcc = fourcc;
  impl->codec = codec;
  return std::unique_ptr<LibavVideoEncoder>(new LibavVideoEncoder(std::move(impl)));
}

std::vector<VideoCompressor> LibavVideoEncoder::Codecs() {
  QuietLibrary();
  const AVCodecTag* const tags[] = {avformat_get_riff_video_tags(), nullptr};
  std::vector<VideoCompressor> codecs;
  void* state = nullptr;
  while (const AVCodec* codec = av_codec_iterate(&state)) {
    // The encoder Open takes for the codec, once; hardware encoders need devices a desktop may
    // lack, and experimental ones refuse to open.
    if (codec->type != AVMEDIA_TYPE_VIDEO || !av_codec_is_encoder(codec) || avcodec_find_encoder(codec->id) != codec ||
        (codec->capabilities & (AV_CODEC_CAP_HARDWARE | AV_CODEC_CAP_EXPERIMENTAL)) != 0) {
      continue;
    }
    const unsigned int tag = av_codec_get_tag(tags, codec->id);
    // A codec without a RIFF code could not be named in biCompression or found again by Open.
    if (tag == 0) continue;
    const AVCodecDescriptor* d = avcodec_descriptor_get(codec->id);
    codecs.push_back({uint32_t(tag), d != nullptr && d->long_name != nullptr ? d->long_name : codec->name});
  }
  return codecs;
}

base::Status<EncoderError> LibavVideoEncoder::Start(const BitmapFormat& input, int32_t quality, int32_t keyFrames) {
  const AVPixelFormat source = DibPixelFormat(input.biBitCount);
  if (input.biCompression != kBiRgb || source == AV_PIX_FMT_NONE || input.biWidth < 1 || DibRows(input) < 1) {
    return base::Error<EncoderError>{EncoderError::FormatRefused, "The encoder takes 8 to 32-bit frames only", {}};
  }
  m->input = input;
  // The library's palette entries carry alpha in the top byte, which is the reserved byte in a
  // DIB; setting it makes each colour opaque.
  for (size_t i = 0; i < input.colors.size() && i < 256; ++i) m->palette[i] = input.colors[i] | 0xFF000000u;

  AVPixelFormat wanted = AV_PIX_FMT_NONE;
  if (m->codec->pix_fmts != nullptr) {
    // The encoder's first format is the fallback, but the DIB's own is taken when listed, since it
    // needs no change of pixel layout. Without a list the DIB's format is tried and avcodec_open2
    // decides.
    wanted = m->codec->pix_fmts[0];
    for (const AVPixelFormat* f = m->codec->pix_fmts; *f != AV_PIX_FMT_NONE; ++f) {
      if (*f == source) wanted = source;
    }
  } else {
    wanted = source;
  }

  m->context.reset(avcodec_alloc_context3(m->codec));
  if (!m->context) return base::Error<EncoderError>{EncoderError::FormatRefused, "Out of memory", {}};
  AVCodecContext& c = *m->context;
  c.width = input.biWidth;
  c.height = DibRows(input);
  c.pix_fmt = wanted;
  // Timestamps rise by one for each frame, so to the encoder every frame lasts one millisecond,
  // whatever the real recording rate.
  c.time_base = AVRational{1, 1000};
  c.framerate = AVRational{1000, 1};
  // Zero or less sets the interval so high that in practice no key frame comes from it after the
  // first.
  c.gop_size = keyFrames > 0 ? keyFrames : 1 << 30;
  c.keyint_min = keyFrames > 0 ? keyFrames : 1 << 30;
  c.max_b_frames = 0;
  // Frames are written one chunk each, in the order given: no delay, no reordering.
  c.flags |= AV_CODEC_FLAG_LOW_DELAY;
  c.codec_tag = m->fourcc;
  if (quality > 0) {
    c.flags |= AV_CODEC_FLAG_QSCALE;
    // Maps quality 1 to 10000 onto quantisers 31 to 1, where lower is better: 5000 gives 31 - 15 =
    // 16 and 10000 gives 1. The max holds values above 10000 at 1; zero or less leaves the
    // encoder's own default.
    c.global_quality = FF_QP2LAMBDA * std::max(1, 31 - quality * 30 / 10000);
  }
  if (const int rc = avcodec_open2(&c, m->codec, nullptr); rc < 0) {
    return Failure(EncoderError::FormatRefused, "The encoder refused the format", rc);
  }
  m->frame.reset(av_frame_alloc());
  m->packet.reset(av_packet_alloc());
  if (!m->frame || !m->packet) return base::Error<EncoderError>{EncoderError::FormatRefused, "Out of memory", {}};
  // av_frame_get_buffer works out its allocation from these three fields, so they must be set
  // before it.
  m->frame->format = wanted;
  m->frame->width = c.width;
  m->frame->height = c.height;
  if (const int rc = av_frame_get_buffer(m->frame.get(), 0); rc < 0) {
    return Failure(EncoderError::FormatRefused, "No frame buffer", rc);
  }
  // Both sides have the same size, so only the pixel format changes and the simplest scaling
  // method is enough.
  m->scale.reset(sws_getContext(c.width, c.height, source, c.width, c.height, wanted, SWS_POINT, nullptr,
                                nullptr, nullptr));
  if (!m->scale) return base::Error<EncoderError>{EncoderError::FormatRefused, "No conversion to the encoder's pixels", {}};
  m->pts = 0;

  m_output = BitmapFormat{};
  m_output.biWidth = c.width;
  m_output.biHeight = c.height;
  const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(wanted);
  // The encoder's own figure wins when it sets one; otherwise the pixel format's average is used,
  // which is 12 for YUV 4:2:0.
  m_output.biBitCount = uint16_t(c.bits_per_coded_sample > 0 ? c.bits_per_coded_sample
                                                             : (d != nullptr ? av_get_bits_per_pixel(d) : 24));
  m_output.biCompression = m->fourcc;
  // The encoder fills its extra data while it is opened, so this can only be read after
  // avcodec_open2.
  if (c.extradata != nullptr && c.extradata_size > 0) {
    m_output.extra.assign(reinterpret_cast<const char*>(c.extradata), size_t(c.extradata_size));
  }
  return {};
}

base::Status<EncoderError> LibavVideoEncoder::Compress(const uint8_t* frame, std::vector<uint8_t>& out, bool& keyFrame) {
  const int stride = int(DibStride(m->input.biWidth, m->input.biBitCount));
  // A bottom-up DIB's last row in memory is the picture's top: read it upwards.
  const int32_t rows = DibRows(m->input);
  const bool topDown = m->input.biHeight < 0;
  // For three bottom-up rows of 16 bytes, reading starts at frame + 32 with a stride of -16, so
  // the converter receives the top row first without a copy being made.
  const uint8_t* planes[4] = {topDown ? frame : frame + size_t(rows - 1) * size_t(stride), nullptr, nullptr, nullptr};
  int strides[4] = {topDown ? stride : -stride, 0, 0, 0};
  if (m->input.biBitCount == 8) {
    // For paletted input the converter takes the colours from the second plane.
    planes[1] = reinterpret_cast<const uint8_t*>(m->palette);
    strides[1] = 0;
  }
  // The encoder may still hold a reference to the buffer of the previous frame; in that case this
  // gives the frame a buffer of its own before it is overwritten.
  if (const int rc = av_frame_make_writable(m->frame.get()); rc < 0) {
    return Failure(EncoderError::CompressionFailed, "video compression failure", rc);
  }
  sws_scale(m->scale.get(), planes, strides, 0, rows, m->frame->data, m->frame->linesize);
  // Encoders expect rising timestamps, so the counter moves on with each frame, even if sending it
  // then fails.
  m->frame->pts = m->pts++;
  if (const int rc = avcodec_send_frame(m->context.get(), m->frame.get()); rc < 0) {
    return Failure(EncoderError::CompressionFailed, "video compression failure", rc);
  }
  // Both results are reset before the packet is asked for, so a frame the encoder holds back
  // leaves an empty chunk that is not marked as a key frame.
  out.clear();
  keyFrame = false;
  const int rc = avcodec_receive_packet(m->context.get(), m->packet.get());
  if (rc == AVERROR(EAGAIN)) return {};  // held back by the encoder: an empty chunk in its place
  if (rc < 0) return Failure(EncoderError::CompressionFailed, "video compression failure", rc);
  // The bytes are copied out because the packet's data is released below, and the packet itself is
  // used again for the next frame.
  out.assign(m->packet->data, m->packet->data + m->packet->size);
  keyFrame = (m->packet->flags & AV_PKT_FLAG_KEY) != 0;
  av_packet_unref(m->packet.get());
  return {};
}

}  // namespace media
