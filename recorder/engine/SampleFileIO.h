#pragma once
// The AVI writer's file layer: every failure is thrown as one of the fixed texts below, which the
// recorder shows as it stands.
#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "platform/base/FileDescriptor.h"

namespace reelsp2 {

inline constexpr const char* kFileOpenFailure = "File open failure";
inline constexpr const char* kFileCloseFailure = "File close failure";
inline constexpr const char* kFileWriteFailure = "File write failure";
inline constexpr const char* kFileTruncateFailure = "File truncate failure";
inline constexpr const char* kFileSizeFailure = "File size failure";

// A failure of the file layer, carrying one of the constant texts above.
class FileIOFailure : public std::exception {
 public:
  explicit FileIOFailure(const char* text) : m_text(text) {}
  const char* what() const noexcept override { return m_text; }

 private:
  const char* m_text;
};

class IMediaOutputFileIO {
 public:
  virtual ~IMediaOutputFileIO() = default;
  virtual void Close() = 0;
  virtual void WriteAt(int64_t position, const void* data, uint32_t length) = 0;
  // The pieces one after another from position on; by default one write each.
  virtual void WriteAt(int64_t position, std::span<const base::WritePiece> pieces);
  virtual void Write(const void* data, uint32_t length) = 0;
  virtual void Truncate() = 0;
  virtual int64_t GetSize() = 0;
  // Sets the file's length to position, growing it with allocated space; true on success.
  virtual bool TruncateAt(int64_t position) = 0;
};

// An output file created (or emptied) for writing, at 64-bit positions.
class SampleFileIO : public IMediaOutputFileIO {
 public:
  explicit SampleFileIO(const std::string& fileName);  // throws kFileOpenFailure
  SampleFileIO(const SampleFileIO&) = delete;
  SampleFileIO& operator=(const SampleFileIO&) = delete;

  void Close() override;
  void WriteAt(int64_t position, const void* data, uint32_t length) override;
  // Gathered into as few system calls as the system takes.
  void WriteAt(int64_t position, std::span<const base::WritePiece> pieces) override;
  // On failure the file pointer stays behind the bytes that really reached the file.
  void Write(const void* data, uint32_t length) override;
  void Truncate() override;
  int64_t GetSize() override;
  bool TruncateAt(int64_t position) override;

  bool Seek(int64_t position);
  int64_t Tell() const { return m_pointer; }

 private:
  base::FileDescriptor m_fd;
  int64_t m_pointer = 0;
};

}  // namespace reelsp2
