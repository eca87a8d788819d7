#include "tests/support/RepeatedRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <vector>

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

void WriteSectionRun(const std::string& path, int segments, int layers, int64_t outputs, int constituents) {
  PlotFileLayout layout = SimpleRun(segments, layers, 1);
  layout.layerValues.clear();
  for (int k = 1; k <= layers; ++k) layout.layerValues.push_back(static_cast<float>(layers - k));
  layout.downstreamSegments = {segments - 1};
  layout.constituentCodes.clear();
  for (int c = 1; c <= constituents; ++c) layout.constituentCodes.push_back(c);
  layout.endDay = static_cast<float>(outputs);
  OutputTimeLayout& out = layout.outputs[0];
  out.time.day = 1;
  out.time.topLayer = 2;
  out.time.surfaceElevation = static_cast<float>(layers - 1);
  const auto lv = size_t(layout.leadingValues), ns = size_t(segments);
  std::vector<float>& v = out.time.values;
  v.assign(2 + lv + 3 * ns + 1, 0);
  v[0] = std::bit_cast<float>(int32_t{segments - 1});
  for (size_t s = 1; s <= ns; ++s) {
    v[s] = std::bit_cast<float>(int32_t{layers - 1});
    v[2 + lv + ns + s] = static_cast<float>(layers - 1);
    v[2 + lv + 2 * ns + s] = std::bit_cast<float>(int32_t{2});
  }
  std::vector<float> field(ns * size_t(layers));
  for (size_t c = 0; c < field.size(); ++c) {
    const size_t layer = c / ns, segment = c % ns;
    field[c] = static_cast<float>(layer) * 0.2f + float(segment) * 0.05f;
  }
  out.cells.assign(size_t(constituents) + 3, field);
  const size_t cellsAt = static_cast<size_t>(RecordLengthOf(layout));
  WriteRepeatedRun(path, layout, outputs, [cellsAt](std::string& block, int64_t n) {
    SetBlockDay(block, static_cast<float>(n));
    SetBlockReal(block, cellsAt, static_cast<float>(n % 20));
  });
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
