#pragma once
// The recorder's AVI writer: a RIFF AVI file with the OpenDML extension (further 'AVIX' RIFFs,
// 'indx' super indexes and 'ix##' standard indexes) and the legacy 'idx1' in the first RIFF.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "recorder/engine/AVIOutputFileStream.h"
#include "recorder/engine/SampleFileIO.h"

namespace reelsp2 {

// The writer's own failure: 1 the 4 GB guard, 2 no disk space for the next chunk, 3 a stream
// needs more standard indexes than its super index holds.
class MediaOutputAVIFileError : public std::exception {
 public:
  explicit MediaOutputAVIFileError(int code) : m_code(code) {}
  int Code() const { return m_code; }
  const char* what() const noexcept override;

 private:
  int m_code;
};

class IMediaOutput {
 public:
  virtual ~IMediaOutput() = default;
  // The file object is the caller's; the writer uses it until Finalize closes it.
  virtual bool Init(IMediaOutputFileIO* file) = 0;
  virtual void Finalize() = 0;
  virtual IMediaOutputStream* CreateAudioStream() = 0;
  virtual IMediaOutputStream* CreateVideoStream() = 0;
  virtual IMediaOutputStream* GetAudioOutput() = 0;
  virtual IMediaOutputStream* GetVideoOutput() = 0;
};

class IMediaOutputAVIFile : public IMediaOutput {
 public:
  virtual void DisableOpenDml() = 0;
  virtual void LimitFirstRiff() = 0;
  virtual void Enable4GBLimit() = 0;
  virtual void SetCaptureFlag(bool on) = 0;
  virtual void SetInterleavedFlag(bool on) = 0;
  virtual void SetSegmentInfo(bool finalSegment, const std::string& nextFile) = 0;
  virtual void SetPaddingText(const std::string& text) = 0;
  virtual void SetIndexReserve(int superEntries, int entriesPerIndex) = 0;
};

class AVIOutputFile : public IMediaOutputAVIFile {
 public:
  AVIOutputFile();
  ~AVIOutputFile() override;
  AVIOutputFile(const AVIOutputFile&) = delete;
  AVIOutputFile& operator=(const AVIOutputFile&) = delete;

  bool Init(IMediaOutputFileIO* file) override;
  // Ends the file from what was written, also after a failed chunk, and closes it; a failure is
  // rethrown after the file is closed.
  void Finalize() override;
  IMediaOutputStream* CreateAudioStream() override;
  IMediaOutputStream* CreateVideoStream() override;
  IMediaOutputStream* GetAudioOutput() override;
  IMediaOutputStream* GetVideoOutput() override;

  void DisableOpenDml() override { m_openDml = false; }
  void LimitFirstRiff() override { m_firstRiffLimit = 0x3F000000; }
  void Enable4GBLimit() override { m_limit4GB = true; }
  void SetCaptureFlag(bool on) override { m_captureMode = on; }
  void SetInterleavedFlag(bool on) override { m_interleaved = on; }
  void SetSegmentInfo(bool finalSegment, const std::string& nextFile) override;
  void SetPaddingText(const std::string& text) override { m_paddingText = text; }
  void SetIndexReserve(int superEntries, int entriesPerIndex) override;

 protected:
  // Both RIFF limits at once, so that tests can make multi-RIFF files of a few kilobytes.
  void SetRiffLimits(uint32_t limit) { m_firstRiffLimit = m_laterRiffLimit = limit; }

 private:
  friend class AVIOutputFileStream;

  struct StreamStats {
    uint32_t chunks = 0;
    int64_t lastChunkPos = 0;
    int64_t largestDistance = 0;
  };
  struct StreamNode {
    std::unique_ptr<AVIOutputFileStream> stream;
    bool video = false;
    uint32_t chunkId = 0;
    size_t strhPos = 0, strfPos = 0, reservePos = 0;
    uint32_t strfLen = 0;
    StreamStats stats;
  };
  struct RiffRecord {
    int64_t riffStart = 0;
    int64_t moviPos = 0;
    uint32_t riffSize = 0;
    uint32_t moviSize = 0;
  };
  struct IndexEntry {
    int64_t pos = 0;  // the chunk's 8-byte header
    uint32_t chunkId = 0;
    uint32_t size = 0;  // bit 31 set when not a key frame
  };
  using IndexBlock = std::array<IndexEntry, 1024>;
  // What a chunk write changes, so that a failed chunk leaves the writer at the last whole one.
  struct Mark {
    int64_t filePos;
    uint64_t riffBytes;
    int riffsClosed;
    std::vector<RiffRecord> riffs;
    size_t entryCount;
    int64_t indexEstimate;
    uint32_t totalFrames;
    std::vector<StreamStats> stats;
  };

  IMediaOutputStream* CreateStream(bool video);
  // data holds bytes in all.
  void WriteChunk(int number, uint32_t flags, std::span<const base::WritePiece> data, uint32_t bytes);
  Mark TakeMark() const;
  void RestoreMark(const Mark& mark);
  int64_t IndexEstimate(int number) const;

  void WriteBytes(const void* data, uint32_t length);
  // The pieces, length bytes in all, in one write.
  void WriteBytes(std::span<const base::WritePiece> pieces, uint32_t length);
  void WriteBytes(const std::string& bytes) { WriteBytes(bytes.data(), uint32_t(bytes.size())); }
  bool ReserveUpTo(int64_t length);
  void StartRiff();
  void CloseRiff();
  void WriteIdx1();
  void AddIndexEntry(const IndexEntry& entry);
  const IndexEntry& EntryAt(size_t i) const { return (*m_blocks[i / 1024])[i % 1024]; }
  // The 'indx' chunk of a stream, writing its 'ix##' chunks first.
  std::string BuildStandardIndexes(const StreamNode& node);
  std::string WriteStandardIndex(const std::vector<IndexEntry>& entries, size_t first, size_t count,
                                 const StreamNode& node);

  void BuildHeaders();
  void HeaderPut(const std::string& bytes);
  void HeaderPutAt(size_t pos, const std::string& bytes);
  size_t HeaderChunk(uint32_t id, const std::string& data);
  void HeaderBeginList(uint32_t type);
  void HeaderEndList();
  std::string MainHeaderBytes() const;
  uint32_t FirstVideoLength() const;

  // settings
  bool m_openDml = true;
  uint32_t m_firstRiffLimit = 0x7F000000;
  uint32_t m_laterRiffLimit = 0x7F000000;
  bool m_captureMode = false;
  bool m_interleaved = true;
  bool m_limit4GB = false;
  int m_maxSuper = 256;
  int m_maxStd = 8192;
  std::string m_paddingText;
  bool m_hasSegment = false;
  bool m_segmentFinal = false;
  std::string m_segmentText;

  // main header fields the writer fills
  uint32_t m_microSecPerFrame = 0;
  uint32_t m_avihFlags = 0;
  uint32_t m_totalFrames = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;

  IMediaOutputFileIO* m_file = nullptr;
  std::string m_header;
  size_t m_headerPos = 0;
  std::vector<size_t> m_openLists;
  size_t m_avihPos = 0, m_dmlhPos = 0, m_segmPos = 0;
  std::vector<StreamNode> m_streams;
  int m_audioOutput = -1;
  int m_videoOutput = -1;
  std::vector<RiffRecord> m_riffs;
  std::vector<std::unique_ptr<IndexBlock>> m_blocks;
  size_t m_entryCount = 0;
  int64_t m_filePos = 0;
  int64_t m_reserved = 0;
  uint64_t m_riffBytes = 0;
  int m_riffsClosed = 0;
  int64_t m_indexEstimate = 0;
  bool m_initialised = false;
  bool m_reserveStopped = false;
};

}  // namespace reelsp2
