#include "tests/support/RepeatedRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <filesystem>

namespace testsupport {

void WriteRepeatedRun(const std::string& path, const PlotFileLayout& layout, int64_t outputs,
                      const std::function<void(std::string& block, int64_t n)>& change) {
  const int64_t first = TimeRecordOffset(layout, 1);
  const int64_t block = TimeRecordOffset(layout, 2) - first;
  const int64_t expected = first + outputs * block;
  if (std::filesystem::exists(path) && static_cast<int64_t>(std::filesystem::file_size(path)) == expected) return;
  const std::string bytes = BuildPlotFile(layout).Bytes();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(bytes.data(), 1, static_cast<size_t>(first), file);
  std::string blockBytes = bytes.substr(static_cast<size_t>(first), static_cast<size_t>(block));
  blockBytes.resize(static_cast<size_t>(block), '\0');
  for (int64_t n = 1; n <= outputs; ++n) {
    change(blockBytes, n);
    std::fwrite(blockBytes.data(), 1, blockBytes.size(), file);
  }
  std::fclose(file);
}

void SetBlockReal(std::string& block, size_t offset, float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  for (size_t b = 0; b < 4; ++b) block[offset + b] = static_cast<char>(bits >> (8 * b));
}

void SetBlockDay(std::string& block, float day) { SetBlockReal(block, 0, day); }

void DropFromCache(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

}  // namespace testsupport
