#pragma once
// One stream of an AVI file being written: its format, its 56-byte stream header and its chunk
// writes. Streams are made by the writer and belong to it.
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/base/FileDescriptor.h"

namespace reelsp2 {

using base::FourCC;

// The AVI stream header ('strh') with its fields in file order.
struct AVIStreamHeader {
  uint32_t fccType = 0;
  uint32_t fccHandler = 0;
  uint32_t dwFlags = 0;
  uint16_t wPriority = 0;
  uint16_t wLanguage = 0;
  uint32_t dwInitialFrames = 0;
  uint32_t dwScale = 0;
  uint32_t dwRate = 0;
  uint32_t dwStart = 0;
  uint32_t dwLength = 0;
  uint32_t dwSuggestedBufferSize = 0;
  uint32_t dwQuality = 0;
  uint32_t dwSampleSize = 0;
  int16_t rcFrameLeft = 0;
  int16_t rcFrameTop = 0;
  int16_t rcFrameRight = 0;
  int16_t rcFrameBottom = 0;

  static constexpr uint32_t kSize = 56;
  // The header from its kSize bytes as a file holds them.
  static AVIStreamHeader Read(const unsigned char* bytes);
  std::string Bytes() const;
};

class IMediaOutputStream {
 public:
  virtual const std::string& GetFormat() const = 0;
  virtual int32_t GetFormatLen() const = 0;
  virtual void SetFormat(const void* data, int32_t length) = 0;
  virtual const AVIStreamHeader& GetStreamInfo() const = 0;
  virtual void SetStreamInfo(const AVIStreamHeader& header) = 0;
  // flags bit 0: key frame. Throws what the writer throws; the header changes only on success.
  virtual void Write(uint32_t flags, const void* data, uint32_t bytes, uint32_t samples) = 0;
  // The same with the chunk's data in pieces that follow each other (rows that lie apart).
  virtual void Write(uint32_t flags, std::span<const base::WritePiece> data, uint32_t samples) = 0;

 protected:
  // Users never delete a stream: the writer does.
  virtual ~IMediaOutputStream() = default;
};

class AVIOutputFile;

class AVIOutputFileStream : public IMediaOutputStream {
 public:
  AVIOutputFileStream(AVIOutputFile& owner, int number) : m_owner(owner), m_number(number) {}
  ~AVIOutputFileStream() override = default;
  AVIOutputFileStream(const AVIOutputFileStream&) = delete;
  AVIOutputFileStream& operator=(const AVIOutputFileStream&) = delete;

  const std::string& GetFormat() const override { return m_format; }
  int32_t GetFormatLen() const override { return static_cast<int32_t>(m_format.size()); }
  void SetFormat(const void* data, int32_t length) override;
  const AVIStreamHeader& GetStreamInfo() const override { return m_header; }
  void SetStreamInfo(const AVIStreamHeader& header) override { m_header = header; }
  void Write(uint32_t flags, const void* data, uint32_t bytes, uint32_t samples) override;
  void Write(uint32_t flags, std::span<const base::WritePiece> data, uint32_t samples) override;

 private:
  AVIOutputFile& m_owner;
  int m_number;
  std::string m_format;
  AVIStreamHeader m_header;
};

}  // namespace reelsp2
