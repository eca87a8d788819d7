/*
 * Recovers a cut-off recording by walking its chunks and passing them through the AVI writer
 * again. ReadPartialAvi finds the stream headers and the start of the data in the first part of
 * the file, then notes the place of every whole data chunk without loading its data.
 * FinishPartialAvi sets up one output stream for each stream read, in the same order so that
 * stream numbers carry over, and then calls Init, writes the chunks in file order and calls
 * Finalize. Failures come back as a PartialAviError; exceptions thrown while writing are turned
 * into CannotWrite.
 */
#include "recorder/engine/PartialAviFile.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "platform/base/Bytes.h"
#include "platform/base/FileDescriptor.h"
#include "recorder/engine/AVIOutputFile.h"
#include "recorder/engine/SampleFileIO.h"

namespace reelsp2 {

namespace {

constexpr size_t kMostHeaderBytes = 1 << 20;
constexpr uint32_t kMostChunkBytes = 0x7F000000;

base::Error<PartialAviError> Fail(PartialAviError kind, const std::string& message) { return {kind, message, ""}; }

const unsigned char* At(const std::string& bytes, size_t pos) {
  // There is no bounds check here: callers first make sure that the bytes they load lie inside the
  // string.
  return reinterpret_cast<const unsigned char*>(bytes.data()) + pos;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The stream number of a data chunk id ("01wb" is 1), or -1 for any other id.
int DataStream(uint32_t id, size_t streams) {
  // The id was loaded little-endian, so its first character is in the lowest byte.
  const char c[4] = {char(id & 0xFF), char(id >> 8 & 0xFF), char(id >> 16 & 0xFF), char(id >> 24)};
  if (!IsHex(c[0]) || !IsHex(c[1])) return -1;
  const std::string kind{c[2], c[3]};
  if (kind != "db" && kind != "dc" && kind != "wb") return -1;
  // Both digits were checked above, so stoi cannot throw; "0a" gives 10.
  const int number = std::stoi(std::string{c[0], c[1]}, nullptr, 16);
  return size_t(number) < streams ? number : -1;
}

// The 'strl' lists of the 'hdrl' list that runs from begin to end.
bool ReadStreams(const std::string& h, size_t begin, size_t end, std::vector<PartialAviStream>& streams) {
  for (size_t pos = begin; pos + 8 <= end;) {
    const uint32_t id = base::LoadU32(At(h, pos)), size = base::LoadU32(At(h, pos + 4));
    // The loop condition guarantees end - pos >= 8, so the subtraction cannot wrap. A list that
    // claims more than is left fails the whole read.
    if (size > end - pos - 8) return false;
    if (id == FourCC("LIST") && size >= 4 && base::LoadU32(At(h, pos + 8)) == FourCC("strl")) {
      PartialAviStream stream;
      bool haveHeader = false;
      // Starts 12 bytes in, after "LIST", the size and "strl".
      for (size_t at = pos + 12; at + 8 <= pos + 8 + size;) {
        const uint32_t cid = base::LoadU32(At(h, at)), csize = base::LoadU32(At(h, at + 4));
        if (csize > pos + 8 + size - at - 8) return false;
        if (cid == FourCC("strh") && csize >= AVIStreamHeader::kSize) {
          stream.header = AVIStreamHeader::Read(At(h, at + 8));
          haveHeader = true;
        }
        if (cid == FourCC("strf")) stream.format = h.substr(at + 8, csize);
        // Chunks are padded to an even length that the size does not count: a size of 5 takes 8 +
        // 5 + 1 = 14 bytes.
        at += 8 + csize + (csize & 1);
      }
      // A stream needs its 'strh'; without a 'strf' it only keeps an empty format.
      if (!haveHeader) return false;
      streams.push_back(std::move(stream));
    }
    pos += 8 + size + (size & 1);
  }
  return !streams.empty();
}

}  // namespace

base::Result<PartialAvi, PartialAviError> ReadPartialAvi(const std::string& path) {
  auto opened = base::OpenForReading(path);
  if (!opened) return Fail(PartialAviError::CannotRead, opened.error().message);
  const base::FileDescriptor& file = opened.value();
  std::string h(kMostHeaderBytes, '\0');
  // A file shorter than the buffer gives fewer bytes, and h is cut to them so that the checks
  // below use the real length.
  h.resize(file.ReadAt(0, h.data(), h.size()).bytes);
  if (h.size() < 12 || base::LoadU32(At(h, 0)) != FourCC("RIFF") || base::LoadU32(At(h, 8)) != FourCC("AVI ")) {
    return Fail(PartialAviError::NotAnAvi, "it is no AVI file");
  }
  PartialAvi avi;
  int64_t movi = -1;
  for (size_t pos = 12; pos + 12 <= h.size() && movi < 0;) {
    const uint32_t id = base::LoadU32(At(h, pos)), size = base::LoadU32(At(h, pos + 4));
    const uint32_t type = base::LoadU32(At(h, pos + 8));
    // Tested before the size check, because the size of a cut-off 'movi' list is a placeholder and
    // cannot be relied on.
    if (id == FourCC("LIST") && type == FourCC("movi")) {
      movi = int64_t(pos) + 12;
      break;
    }
    if (size > h.size() - pos - 8) break;
    if (id == FourCC("LIST") && type == FourCC("hdrl") && !ReadStreams(h, pos + 12, pos + 8 + size, avi.streams)) {
      return Fail(PartialAviError::NotAnAvi, "its stream headers are broken");
    }
    pos += 8 + size + (size & 1);
  }
  if (movi < 0 || avi.streams.empty()) return Fail(PartialAviError::NotAnAvi, "it holds no stream data");

  // The chunks run on to the first that is not whole: the writer reserves the file's space ahead
  // of them, so zeros follow the last.
  std::error_code noSize;
  const auto length = int64_t(std::filesystem::file_size(path, noSize));
  if (noSize) return Fail(PartialAviError::CannotRead, noSize.message());
  for (int64_t pos = movi; pos + 8 <= length;) {
    unsigned char head[24];
    if (file.ReadAt(pos, head, 8).bytes != 8) break;
    const uint32_t id = base::LoadU32(head), size = base::LoadU32(head + 4);
    if (id == FourCC("RIFF")) {
      // A further part: "RIFF" size "AVIX" "LIST" size "movi".
      if (file.ReadAt(pos, head, 24).bytes != 24 || base::LoadU32(head + 8) != FourCC("AVIX") ||
          base::LoadU32(head + 20) != FourCC("movi")) {
        break;
      }
      pos += 24;
      continue;
    }
    // No chunk of a recording is larger than a RIFF may be.
    if (int64_t(size) > length - pos - 8 || size > kMostChunkBytes) break;
    // The reserved zeros end the walk here: an id of 0 has no hexadecimal digits, so it gives -1,
    // and it is neither "JUNK" nor "idx1".
    const int stream = DataStream(id, avi.streams.size());
    if (stream >= 0) avi.chunks.push_back({pos + 8, size, stream});
    // Padding, and the first RIFF's own index when a further RIFF follows it.
    else if (id != FourCC("JUNK") && id != FourCC("idx1")) break;
    pos += 8 + int64_t(size) + (size & 1);
  }
  return avi;
}

base::Result<int64_t, PartialAviError> FinishPartialAvi(const std::string& path, const std::string& target) {
  auto read = ReadPartialAvi(path);
  if (!read) return read.error();
  const PartialAvi& avi = read.value();
  std::vector<bool> video, compressed;
  for (const PartialAviStream& s : avi.streams) {
    video.push_back(s.header.fccType == FourCC("vids"));
    // The format of a video stream is a BITMAPINFOHEADER, whose biCompression lies at byte 16; 0
    // means plain RGB. A format too short to hold it counts as uncompressed.
    compressed.push_back(video.back() && s.format.size() >= 20 && base::LoadU32(At(s.format, 16)) != 0);
  }
  const bool anyFrame = std::any_of(avi.chunks.begin(), avi.chunks.end(),
                                    [&](const PartialAviChunk& c) { return video[size_t(c.stream)]; });
  // Checked before target is opened, since opening empties it: a recording without frames leaves
  // an existing target alone.
  if (!anyFrame) return Fail(PartialAviError::NoFrames, "it holds no frame");
  auto opened = base::OpenForReading(path);
  if (!opened) return Fail(PartialAviError::CannotRead, opened.error().message);
  int64_t frames = 0;
  try {
    // The chunks are still being read from path while target is written, so the two must be
    // different files.
    SampleFileIO file(target);
    AVIOutputFile writer;
    std::vector<IMediaOutputStream*> streams;
    for (size_t i = 0; i < avi.streams.size(); ++i) {
      const PartialAviStream& s = avi.streams[i];
      IMediaOutputStream* stream = video[i] ? writer.CreateVideoStream() : writer.CreateAudioStream();
      AVIStreamHeader header = s.header;
      header.dwLength = 0;  // counted again as the chunks are written
      stream->SetStreamInfo(header);
      stream->SetFormat(s.format.data(), int32_t(s.format.size()));
      streams.push_back(stream);
    }
    if (!writer.Init(&file)) return Fail(PartialAviError::CannotWrite, "File write failure");
    std::vector<bool> keyGiven(avi.streams.size(), false);
    std::vector<uint8_t> data;
    for (const PartialAviChunk& c : avi.chunks) {
      const auto n = size_t(c.stream);
      data.resize(c.size);
      // A short read ends the copying, but the file is still finalized with the chunks written so
      // far.
      if (opened.value().ReadAt(c.dataPos, data.data(), c.size).bytes != c.size) break;
      // An empty chunk is not a key and does not use up the stream's first key. Compressed chunks
      // of 0, 900 and 800 bytes give no key, key, no key.
      const bool key = c.size > 0 && (!compressed[n] || !keyGiven[n]);
      if (key) keyGiven[n] = true;
      const uint32_t sampleSize = avi.streams[n].header.dwSampleSize;
      // A frame is one sample whatever its size. Sound is counted by its block: 4096 bytes at a
      // sample size of 4 are 1024 samples.
      const uint32_t samples = video[n] || sampleSize == 0 ? 1 : c.size / sampleSize;
      streams[n]->Write(key ? 1 : 0, data.data(), c.size, samples);
      if (video[n]) ++frames;
    }
    writer.Finalize();
  } catch (const std::exception& e) {
    return Fail(PartialAviError::CannotWrite, e.what());
  }
  return frames;
}

}  // namespace reelsp2
