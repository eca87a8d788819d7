/*
 * Writes an AVI file chunk by chunk and fills in sizes and indexes at the end. Streams are created
 * and given their formats first; Init then lays out the headers in m_header and opens the first
 * RIFF. Stream writes arrive in WriteChunk, which may close the RIFF and start another, and
 * Finalize writes the indexes and puts the header buffer over its old place. The header layout is
 * fixed at Init, so later values must fit the bytes reserved there. m_filePos, the end of the
 * written data, and one list of index entries are shared by these steps.
 */
#include "recorder/engine/AVIOutputFile.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/Bytes.h"

namespace reelsp2 {

namespace {

constexpr size_t k16KiB = size_t{16} * 1024;
constexpr int64_t k8MiB = 0x800000;
constexpr int64_t k4GiB = int64_t(1) << 32;
// Kept in bit 31 of IndexEntry::size. Standard indexes use the same bit, so they take the field
// unchanged, while 'idx1' and size sums must mask it off.
constexpr uint32_t kNotKeyFrame = 0x80000000u;

std::string U32(uint32_t v) {
  std::string out;
  base::AppendU32(out, v);
  return out;
}

// The stream's chunk id: its number as two lower-case hex digits and the kind of its data.
uint32_t ChunkId(int number, const char* kind) {
  char text[5];
  // Stream 1 with kind "wb" gives "01wb". The mask keeps the number at two digits, so the text and
  // its terminator fit the five bytes.
  std::snprintf(text, sizeof text, "%02x%c%c", number & 0xFF, kind[0], kind[1]);
  return FourCC({text[0], text[1], text[2], text[3], '\0'});
}

// Reads one 32-bit field of a stream format. A format too short to hold it reads as 0, so an unset
// format gives zero width and height instead of a read past its end.
uint32_t FormatField(const std::string& format, size_t offset) {
  if (format.size() < offset + 4) return 0;
  return base::LoadU32(reinterpret_cast<const unsigned char*>(format.data()) + offset);
}

}  // namespace

const char* MediaOutputAVIFileError::what() const noexcept {
  switch (m_code) {
    case 1: return "The AVI file would reach 4 GB";
    case 2: return "No disk space left for the AVI file";
    case 3: return "Too many index blocks in the AVI file";
    default: return "AVI file error";
  }
}

AVIOutputFile::AVIOutputFile() { m_header.reserve(k16KiB); }

// Destruction does not finish the file: without Finalize the RIFF and 'movi' sizes on disk are
// still placeholders.
AVIOutputFile::~AVIOutputFile() = default;

void AVIOutputFile::SetSegmentInfo(bool finalSegment, const std::string& nextFile) {
  m_hasSegment = true;
  m_segmentFinal = finalSegment;
  m_segmentText = nextFile;
}

void AVIOutputFile::SetIndexReserve(int superEntries, int entriesPerIndex) {
  if (m_initialised) return;  // the reserves are already in the file
  // Both values stay at 1 or more because IndexEstimate divides by the entries per index and
  // BuildStandardIndexes steps through the entries by it.
  m_maxSuper = std::clamp(superEntries, 1, 0xFFFF);
  m_maxStd = std::max(entriesPerIndex, 1);
}

IMediaOutputStream* AVIOutputFile::CreateStream(bool video) {
  // Chunk ids hold the stream number in two hex digits, and the headers are fixed at Init.
  if (m_initialised || m_streams.size() >= 256) return nullptr;
  StreamNode node;
  // The node owns the stream through a pointer, so the address handed to the caller stays valid
  // when m_streams grows.
  node.stream = std::make_unique<AVIOutputFileStream>(*this, int(m_streams.size()));
  node.video = video;
  m_streams.push_back(std::move(node));
  // The first stream of a kind becomes its default output. The first video stream also supplies
  // the frame size, frame duration and frame counts of the headers.
  int& output = video ? m_videoOutput : m_audioOutput;
  if (output < 0) output = int(m_streams.size()) - 1;
  return m_streams.back().stream.get();
}

IMediaOutputStream* AVIOutputFile::CreateAudioStream() { return CreateStream(false); }
IMediaOutputStream* AVIOutputFile::CreateVideoStream() { return CreateStream(true); }

IMediaOutputStream* AVIOutputFile::GetAudioOutput() {
  return m_audioOutput < 0 ? nullptr : m_streams[size_t(m_audioOutput)].stream.get();
}

IMediaOutputStream* AVIOutputFile::GetVideoOutput() {
  return m_videoOutput < 0 ? nullptr : m_streams[size_t(m_videoOutput)].stream.get();
}

uint32_t AVIOutputFile::FirstVideoLength() const {
  return m_videoOutput < 0 ? 0 : m_streams[size_t(m_videoOutput)].stream->GetStreamInfo().dwLength;
}

// ---- header buffer ----

void AVIOutputFile::HeaderPutAt(size_t pos, const std::string& bytes) {
  if (m_header.size() < pos + bytes.size()) m_header.resize(pos + bytes.size());
  m_header.replace(pos, bytes.size(), bytes);
}

void AVIOutputFile::HeaderPut(const std::string& bytes) {
  HeaderPutAt(m_headerPos, bytes);
  m_headerPos += bytes.size();
}

// Returns the position of the chunk's id, so its data starts 8 bytes later; Finalize relies on
// that offset. The pad byte after odd data is not counted in the size field.
size_t AVIOutputFile::HeaderChunk(uint32_t id, const std::string& data) {
  const size_t pos = m_headerPos;
  HeaderPut(U32(id) + U32(uint32_t(data.size())) + data);
  if (data.size() % 2 != 0) HeaderPut(std::string(1, '\0'));
  return pos;
}

void AVIOutputFile::HeaderBeginList(uint32_t type) {
  HeaderPut(U32(FourCC("LIST")) + U32(0) + U32(type));
  m_openLists.push_back(m_headerPos);
}

// Closes the innermost open list, so each begin needs its end in reverse order. The size counts
// the list type too: with 'LIST' at 12 and one 64-byte chunk inside, afterType is 24 and
// m_headerPos 88, so 68 is stored at 16.
void AVIOutputFile::HeaderEndList() {
  const size_t afterType = m_openLists.back();
  m_openLists.pop_back();
  HeaderPutAt(afterType - 8, U32(uint32_t(m_headerPos - afterType + 4)));
}

// Gives the same 56 bytes in length each time, which lets Finalize write the final frame count
// over the block made at Init.
std::string AVIOutputFile::MainHeaderBytes() const {
  std::string out;
  base::AppendU32(out, m_microSecPerFrame);
  base::AppendU32(out, 0);  // dwMaxBytesPerSec
  base::AppendU32(out, 0);  // dwPaddingGranularity
  base::AppendU32(out, m_avihFlags);
  base::AppendU32(out, m_totalFrames);
  base::AppendU32(out, 0);  // dwInitialFrames
  base::AppendU32(out, uint32_t(m_streams.size()));
  base::AppendU32(out, 0);  // dwSuggestedBufferSize
  base::AppendU32(out, m_width);
  base::AppendU32(out, m_height);
  out.append(16, '\0');  // dwReserved
  return out;
}

void AVIOutputFile::BuildHeaders() {
  m_header.clear();
  m_headerPos = 0;
  HeaderPut(U32(FourCC("RIFF")) + U32(0) + U32(FourCC("AVI ")));
  HeaderBeginList(FourCC("hdrl"));
  m_avihPos = HeaderChunk(FourCC("avih"), MainHeaderBytes());
  for (size_t i = 0; i < m_streams.size(); ++i) {
    StreamNode& node = m_streams[i];
    const char* kind = "wb";
    // Offset 16 is the compression field of a bitmap header: zero means plain bitmaps ('db'),
    // anything else compressed frames ('dc').
    if (node.video) kind = FormatField(node.stream->GetFormat(), 16) != 0 ? "dc" : "db";
    node.chunkId = ChunkId(int(i), kind);
    HeaderBeginList(FourCC("strl"));
    node.strhPos = HeaderChunk(FourCC("strh"), node.stream->GetStreamInfo().Bytes());
    node.strfLen = uint32_t(node.stream->GetFormat().size());
    node.strfPos = HeaderChunk(FourCC("strf"), node.stream->GetFormat());
    if (m_openDml) {
      // Holds the place of the super index: with 256 entries it is 24 + 16 * 256 = 4120 bytes, the
      // exact data size of the 'indx' chunk that may replace it. If none does, it remains a valid
      // 'JUNK' chunk.
      node.reservePos = HeaderChunk(FourCC("JUNK"), std::string(24 + 16 * size_t(m_maxSuper), '\0'));
    }
    HeaderEndList();
  }
  if (m_openDml) {
    HeaderBeginList(FourCC("odml"));
    m_dmlhPos = HeaderChunk(FourCC("dmlh"), std::string(248, '\0'));
    HeaderEndList();
  }
  if (m_hasSegment) {
    // The first byte is 0 for the final segment and 1 for others; the text follows it.
    m_segmPos = HeaderChunk(FourCC("segm"), std::string(1, m_segmentFinal ? '\0' : '\1') + m_segmentText);
  }
  HeaderEndList();
  // The first 'movi' starts at 8192 or at the next 2048-byte boundary after the headers.
  const size_t h = m_headerPos;
  if (h < 8192 || h % 2048 != 0) {
    // The 8 added to h leave room for the 'JUNK' header itself. With h = 5000 the padding is 8192
    // - 5000 - 8 = 3184 bytes; with h = 8190 the header would not fit before 8192, so the end
    // moves to 10240.
    const size_t end = std::max<size_t>((h + 8 + 2047) / 2048 * 2048, 8192);
    std::string padding(end - h - 8, '\0');
    padding.replace(0, std::min(padding.size(), m_paddingText.size()), m_paddingText, 0,
                    std::min(padding.size(), m_paddingText.size()));
    HeaderChunk(FourCC("JUNK"), padding);
  }
}

// ---- file output ----

bool AVIOutputFile::ReserveUpTo(int64_t length) {
  if (m_reserved > length) return true;
  if (!m_file->TruncateAt(length)) return false;
  m_reserved = length;
  return true;
}

void AVIOutputFile::WriteBytes(const void* data, uint32_t length) {
  const base::WritePiece piece{data, length};
  WriteBytes(std::span<const base::WritePiece>(&piece, 1), length);
}

void AVIOutputFile::WriteBytes(std::span<const base::WritePiece> pieces, uint32_t length) {
  if (!m_reserveStopped) {
    const int64_t x = m_filePos + m_indexEstimate + length;
    // Grows the file once less than 8 MiB would remain past the data and the estimated indexes.
    // The new length is x rounded up to 8 MiB plus another 8 MiB: x = 1,000,000 gives 16,777,216.
    if (x > m_reserved - k8MiB && !ReserveUpTo((x + 0xFFFFFF) & ~int64_t(0x7FFFFF))) {
      // After one refusal plain writes stop trying to reserve and simply write; WriteChunk still
      // checks space for itself.
      m_reserveStopped = true;
    }
  }
  // The position moves only by what reached the file.
  m_file->WriteAt(m_filePos, pieces);
  m_filePos += length;
}

// Opens a 'movi' list with placeholder sizes that Finalize overwrites. The first RIFF header is
// already in the header buffer at offset 0, so only later RIFFs write their own. In both cases
// moviPos is the position of 'LIST'.
void AVIOutputFile::StartRiff() {
  RiffRecord record;
  if (m_riffsClosed > 0) {
    record.riffStart = m_filePos;
    m_riffs.push_back(record);
    WriteBytes(U32(FourCC("RIFF")) + U32(0x7F000000) + U32(FourCC("AVIX")) + U32(FourCC("LIST")) +
               U32(0x7F000000) + U32(FourCC("movi")));
    m_riffs.back().moviPos = m_filePos - 12;
  } else {
    record.moviPos = m_filePos;
    m_riffs.push_back(record);
    WriteBytes(U32(FourCC("LIST")) + U32(0x7FFFFFFF) + U32(FourCC("movi")));
  }
}

void AVIOutputFile::CloseRiff() {
  RiffRecord& record = m_riffs.back();
  // Must be taken before 'idx1' is written, since that chunk follows the 'movi' list but still
  // counts in the RIFF size.
  record.moviSize = uint32_t(m_filePos - record.moviPos - 8);
  if (m_riffsClosed == 0) {
    // The main header counts the frames of the first RIFF only; the total of the whole file goes
    // to 'dmlh'.
    m_totalFrames = FirstVideoLength();
    WriteIdx1();
  }
  record.riffSize = uint32_t(m_filePos - record.riffStart - 8);
  ++m_riffsClosed;
  m_riffBytes = 0;
}

// Runs when the first RIFF closes, before the next chunk is entered, so the list then holds just
// that RIFF's chunks.
void AVIOutputFile::WriteIdx1() {
  WriteBytes(U32(FourCC("idx1")) + U32(uint32_t(16 * m_entryCount)));
  // Offsets count from the 'movi' type field. With the list at 8192 the base is 8200, and the
  // first chunk, at 8204, gets offset 4.
  const int64_t base = m_riffs.front().moviPos + 8;
  std::string batch;
  batch.reserve(k16KiB);
  for (size_t i = 0; i < m_entryCount; ++i) {
    const IndexEntry& e = EntryAt(i);
    base::AppendU32(batch, e.chunkId);
    base::AppendU32(batch, (e.size & kNotKeyFrame) ? 0 : 0x10);
    base::AppendU32(batch, uint32_t(e.pos - base));
    base::AppendU32(batch, e.size & ~kNotKeyFrame);
    if (batch.size() == k16KiB || i + 1 == m_entryCount) {
      WriteBytes(batch);
      batch.clear();
    }
  }
}

void AVIOutputFile::AddIndexEntry(const IndexEntry& entry) {
  // Blocks outlive a rollback of m_entryCount. If a failed chunk had opened block 1 and the count
  // returns to 1024, then 1024 / 1024 = 1 differs from the two blocks present, and block 1 is used
  // again.
  if (m_entryCount / 1024 == m_blocks.size()) m_blocks.push_back(std::make_unique<IndexBlock>());
  (*m_blocks[m_entryCount / 1024])[m_entryCount % 1024] = entry;
  ++m_entryCount;
}

// Estimates the index bytes still to be written, so that space for them is held back while
// recording. With one stream, default reserves and its first chunk at 8204, the result is 8 + 8196
// * 8 + 8 + 16 = 65600.
int64_t AVIOutputFile::IndexEstimate(int number) const {
  const StreamStats& s = m_streams[size_t(number)].stats;
  int64_t estimate = 8;
  for (const StreamNode& t : m_streams) {
    if (m_openDml && t.stats.largestDistance > 0) {
      // Chunks far apart mean fewer entries per standard index, as its offsets have 32 bits. The
      // added 1 keeps m from being 0. An index of m entries takes 32 + 8 * m bytes, which is (m +
      // 4) * 8.
      const int64_t m = std::min<int64_t>(m_maxStd, 0xFFFFFFFFLL / t.stats.largestDistance + 1);
      estimate += (int64_t(t.stats.chunks) + m - 1) / m * (m + 4) * 8 + 8 * int64_t(s.chunks);
    }
    estimate += 16 * int64_t(s.chunks);
  }
  return estimate;
}

AVIOutputFile::Mark AVIOutputFile::TakeMark() const {
  Mark mark{m_filePos, m_riffBytes, m_riffsClosed, m_riffs, m_entryCount, m_indexEstimate,
            m_totalFrames, {}};
  mark.stats.reserve(m_streams.size());
  for (const StreamNode& node : m_streams) mark.stats.push_back(node.stats);
  return mark;
}

// Undoes the bookkeeping of a failed chunk, so the next write goes over its bytes. m_reserved is
// left out because the file itself keeps the length it was given.
void AVIOutputFile::RestoreMark(const Mark& mark) {
  m_filePos = mark.filePos;
  m_riffBytes = mark.riffBytes;
  m_riffsClosed = mark.riffsClosed;
  m_riffs = mark.riffs;
  m_entryCount = mark.entryCount;
  m_indexEstimate = mark.indexEstimate;
  m_totalFrames = mark.totalFrames;
  for (size_t i = 0; i < m_streams.size(); ++i) m_streams[i].stats = mark.stats[i];
}

void AVIOutputFile::WriteChunk(int number, uint32_t flags, std::span<const base::WritePiece> data, uint32_t bytes) {
  if (!m_initialised) throw FileIOFailure(kFileWriteFailure);
  const Mark mark = TakeMark();
  try {
    StreamNode& node = m_streams[size_t(number)];
    const uint64_t counted = uint64_t(bytes) + (bytes % 2) + 16;
    const uint64_t limit = m_riffsClosed == 0 ? m_firstRiffLimit : m_laterRiffLimit;
    // Without OpenDML everything stays in one RIFF. With a limit of 4096 and 1000-byte chunks,
    // each counts 1016: four make 4064, and the fifth would reach 5080, so it opens a new RIFF.
    const bool newRiff = m_openDml && m_riffBytes + counted > limit;
    const int64_t chunkPos = m_filePos + (newRiff ? 24 : 0);

    StreamStats& stats = node.stats;
    stats.largestDistance = std::max(stats.largestDistance, chunkPos - stats.lastChunkPos);
    ++stats.chunks;
    m_indexEstimate = IndexEstimate(number);

    // Counts the indexes to come as well as this chunk, so that a full disk or the 4 GB guard
    // stops recording while the file can still be finished.
    const int64_t neededEnd = (m_indexEstimate + bytes + chunkPos + 6166) & ~int64_t(2047);
    if (m_limit4GB && neededEnd >= k4GiB) throw MediaOutputAVIFileError(1);
    if (!ReserveUpTo(neededEnd)) throw MediaOutputAVIFileError(2);
    stats.lastChunkPos = chunkPos;

    if (newRiff) {
      CloseRiff();
      StartRiff();
    }
    // m_filePos is read again here because closing one RIFF and opening the next may have moved
    // it.
    AddIndexEntry({m_filePos, node.chunkId, bytes | ((flags & 1) ? 0 : kNotKeyFrame)});
    m_riffBytes += counted;
    // The chunk's header, its data and its padding go in one write.
    const std::string header = U32(node.chunkId) + U32(bytes);
    const int64_t end = m_filePos + 8 + bytes;
    static constexpr char kZeros[8] = {};
    // Capture mode fills up to a multiple of 8 in the file: 101 bytes at 8204 end at 8313, so 7
    // zeros follow. Otherwise an odd length gets one zero. The chunk's size field excludes the
    // padding.
    const uint32_t padding = m_captureMode ? uint32_t((8 - end % 8) % 8) : bytes % 2;
    std::vector<base::WritePiece> pieces;
    pieces.reserve(data.size() + 2);
    pieces.push_back({header.data(), header.size()});
    pieces.insert(pieces.end(), data.begin(), data.end());
    if (padding > 0) pieces.push_back({kZeros, padding});
    WriteBytes(pieces, 8 + bytes + padding);
  } catch (...) {
    RestoreMark(mark);
    throw;
  }
}

bool AVIOutputFile::Init(IMediaOutputFileIO* file) {
  if (m_initialised || file == nullptr) return false;
  m_file = file;
  m_blocks.clear();
  m_blocks.reserve(16);
  m_entryCount = 0;

  m_avihFlags = 0x10 | (m_interleaved ? 0x100 : 0) | (m_captureMode ? 0x10000 : 0);
  m_totalFrames = 0;
  m_microSecPerFrame = m_width = m_height = 0;
  if (m_videoOutput >= 0) {
    const IMediaOutputStream& video = *m_streams[size_t(m_videoOutput)].stream;
    const AVIStreamHeader& h = video.GetStreamInfo();
    // The product needs 64 bits, as a dwScale of 4295 already overflows 32. A scale of 1001 and a
    // rate of 30000 give 33366; a zero rate leaves the field at 0.
    if (h.dwRate != 0) m_microSecPerFrame = uint32_t(uint64_t(h.dwScale) * 1000000 / h.dwRate);
    m_width = FormatField(video.GetFormat(), 4);
    m_height = FormatField(video.GetFormat(), 8);
  }

  BuildHeaders();
  m_filePos = 0;
  WriteBytes(m_header);
  StartRiff();
  m_reserved = m_file->GetSize();
  // Set last, so chunks are refused if a step above throws.
  m_initialised = true;
  return true;
}

std::string AVIOutputFile::WriteStandardIndex(const std::vector<IndexEntry>& entries, size_t first,
                                              size_t count, const StreamNode& node) {
  const int64_t groupStart = entries[first].pos;
  const uint32_t sampleSize = node.stream->GetStreamInfo().dwSampleSize;
  uint64_t sizes = 0;
  for (size_t i = first; i < first + count; ++i) sizes += entries[i].size & ~kNotKeyFrame;
  std::string super;
  // Taken before the chunk is written, because the super index entry must point at its start. The
  // size that follows includes the 8-byte chunk header.
  base::AppendU64(super, uint64_t(m_filePos));
  base::AppendU32(super, uint32_t(8 * count + 32));
  // The duration is in samples: three chunks of 4800 bytes with a sample size of 4 give 3600. With
  // no fixed sample size each chunk counts as one.
  base::AppendU32(super, sampleSize != 0 ? uint32_t(sizes / sampleSize) : uint32_t(count));

  const std::string id = U32(node.chunkId);
  std::string chunk = U32(FourCC({'i', 'x', id[0], id[1], '\0'})) + U32(uint32_t(24 + 8 * count));
  base::AppendU16(chunk, 2);  // wLongsPerEntry
  chunk.push_back('\0');      // bIndexSubType
  chunk.push_back('\1');      // bIndexType: index of chunks
  base::AppendU32(chunk, uint32_t(count));
  base::AppendU32(chunk, node.chunkId);
  // The base lies 8 bytes past the first chunk's header, so the differences between header
  // positions below lead straight to each chunk's data.
  base::AppendU64(chunk, uint64_t(groupStart + 8));
  base::AppendU32(chunk, 0);
  WriteBytes(chunk);
  std::string batch;
  for (size_t i = first; i < first + count; ++i) {
    base::AppendU32(batch, uint32_t(entries[i].pos - groupStart));
    base::AppendU32(batch, entries[i].size);
    if (batch.size() == size_t{64} * 8 || i + 1 == first + count) {
      WriteBytes(batch);
      batch.clear();
    }
  }
  return super;
}

std::string AVIOutputFile::BuildStandardIndexes(const StreamNode& node) {
  std::vector<IndexEntry> entries;
  entries.reserve(node.stats.chunks);
  for (size_t i = 0; i < m_entryCount; ++i) {
    if (EntryAt(i).chunkId == node.chunkId) entries.push_back(EntryAt(i));
  }
  const size_t n = entries.size();
  if (n == 0) return {};

  // Entries of one standard index lie less than 4 GiB past its first chunk.
  size_t k = size_t(m_maxStd);
  auto spansTooFar = [&](size_t groupSize) {
    for (size_t first = 0; first < n; first += groupSize) {
      const size_t last = std::min(n, first + groupSize) - 1;
      if (entries[last].pos >= entries[first].pos + k4GiB) return true;
    }
    return false;
  };
  while (k > 1 && spansTooFar(k)) --k;
  const size_t groups = (n - 1) / k + 1;
  // Checked before anything is written, so a stream that fails here leaves no partial indexes. For
  // example, 20000 entries in groups of 8192 need 3 indexes.
  if (groups > size_t(m_maxSuper)) throw MediaOutputAVIFileError(3);

  std::string superEntries;
  for (size_t first = 0; first < n; first += k) {
    superEntries += WriteStandardIndex(entries, first, std::min(k, n - first), node);
  }
  // Zero entries fill the unused places, so the chunk covers its reserve to the last byte and the
  // headers behind it stay where they are.
  superEntries.resize(16 * size_t(m_maxSuper), '\0');

  std::string indx = U32(FourCC("indx")) + U32(uint32_t(24 + 16 * m_maxSuper));
  base::AppendU16(indx, 4);  // wLongsPerEntry
  indx.push_back('\0');      // bIndexSubType
  indx.push_back('\0');      // bIndexType: index of indexes
  base::AppendU32(indx, uint32_t(groups));
  base::AppendU32(indx, node.chunkId);
  indx.append(12, '\0');
  return indx + superEntries;
}

void AVIOutputFile::Finalize() {
  if (!m_initialised) return;
  // Cleared first, so further chunks are refused and a second call does nothing.
  m_initialised = false;
  std::exception_ptr failure;
  try {
    CloseRiff();
    if (m_openDml) {
      if (m_videoOutput >= 0) HeaderPutAt(m_dmlhPos + 8, U32(FirstVideoLength()));
      // With a single RIFF 'idx1' already covers every chunk, and the reserves stay 'JUNK'.
      if (m_riffsClosed > 1) {
        for (const StreamNode& node : m_streams) {
          try {
            const std::string indx = BuildStandardIndexes(node);
            if (!indx.empty()) HeaderPutAt(node.reservePos, indx);
          } catch (const MediaOutputAVIFileError&) {
            // That stream keeps its reserve; the others and the file are still finished.
            if (!failure) failure = std::current_exception();
          }
        }
      }
    }
    // A reserved tail that cannot be cut only wastes space: the headers are still finished.
    if (!m_file->TruncateAt(m_filePos) && !failure) {
      failure = std::make_exception_ptr(FileIOFailure(kFileTruncateFailure));
    }

    HeaderPutAt(m_avihPos + 8, MainHeaderBytes());
    for (const StreamNode& node : m_streams) {
      // The stream headers go in again because their lengths and buffer sizes grew with the
      // chunks.
      HeaderPutAt(node.strhPos + 8, node.stream->GetStreamInfo().Bytes());
      // An audio format may change while recording; it is rewritten when it still fits its place.
      if (!node.video && node.stream->GetFormat().size() == node.strfLen) {
        HeaderPutAt(node.strfPos + 8, node.stream->GetFormat());
      }
    }
    if (m_hasSegment) {
      HeaderPutAt(m_segmPos + 8, std::string(1, m_segmentFinal ? '\0' : '\1') + m_segmentText);
    }
    m_file->WriteAt(0, m_header.data(), uint32_t(m_header.size()));
    // Has to follow the header write: the buffer still holds 0 as the size of the first RIFF and
    // would wipe out the real one.
    for (const RiffRecord& riff : m_riffs) {
      m_file->WriteAt(riff.riffStart + 4, U32(riff.riffSize).data(), 4);
      m_file->WriteAt(riff.moviPos + 4, U32(riff.moviSize).data(), 4);
    }
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
  // Closing is tried even after a failure, and the first failure is the one kept for the caller.
  try {
    m_file->Close();
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
  m_file = nullptr;
  if (failure) std::rethrow_exception(failure);
}

}  // namespace reelsp2
