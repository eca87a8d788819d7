#include "tests/support/PlotFileWriter.h"

#include <algorithm>
#include <bit>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "platform/base/Bytes.h"

namespace testsupport {

namespace {

constexpr int64_t kExtraCellRecords = 3;

void Ints(std::string& out, const std::vector<int32_t>& values) {
  for (int32_t v : values) base::AppendI32(out, v);
}
void Reals(std::string& out, const std::vector<float>& values) {
  for (float v : values) base::AppendF32(out, v);
}

std::string HeaderRecord(const PlotFileLayout& s) {
  std::string out = (s.tag + std::string(4, ' ')).substr(0, 4);
  if (s.extendedHeader) {
    base::AppendI32(out, -1);
    base::AppendI32(out, static_cast<int32_t>(RecordLengthOf(s)));
  }
  base::AppendI32(out, s.intervalDays);
  base::AppendI32(out, s.intervalHoursReal ? RealBits(*s.intervalHoursReal) : s.intervalHours);
  base::AppendI32(out, s.segments);
  base::AppendI32(out, s.layers);
  base::AppendI32(out, static_cast<int32_t>(s.downstreamSegments.size()));
  Ints(out, s.downstreamSegments);
  Ints(out, s.upstreamSegments);
  Reals(out, s.layerValues);
  Reals(out, s.segmentLengths);
  base::AppendF32(out, s.endDay);
  base::AppendI32(out, static_cast<int32_t>(s.constituentCodes.size()));
  Ints(out, s.constituentCodes);
  base::AppendI32(out, s.leadingValues);
  if (s.tag == "RVV1") {
    Reals(out, s.riverFirst);
    Reals(out, s.riverLengths);
    Reals(out, s.riverThird);
    Reals(out, s.riverLayers);
  } else if (s.tag == "DRV1") {
    base::AppendF32(out, s.drvShift);
  } else if (s.tag == "W2V3") {
    Reals(out, s.branchShifts);
  } else if (s.tag == "W2V2") {
    base::AppendI32(out, static_cast<int32_t>(s.outletElevations.size()));
    Reals(out, s.outletElevations);
    Ints(out, s.tributaryCounts);
    Reals(out, s.tributaryLocations);
  } else if (s.tag == "D2A4") {
    base::AppendI32(out, static_cast<int32_t>(s.barriers.size()));
    for (const auto& barrier : s.barriers) Ints(out, {barrier[0], barrier[1], barrier[2]});
  }
  return out;
}

std::string TimeRecord(const TimeRecordLayout& t) {
  std::string out;
  base::AppendF32(out, t.day);
  base::AppendF32(out, t.julianDay);
  out += (t.monthName + std::string(9, ' ')).substr(0, 9);
  base::AppendI32(out, t.dayOfMonth);
  base::AppendI32(out, t.year);
  base::AppendI32(out, t.topLayer);
  base::AppendF32(out, t.surfaceElevation);
  Reals(out, t.values);
  return out;
}

}  // namespace

int32_t RealBits(float value) { return std::bit_cast<int32_t>(value); }

PlotFileLayout SimpleRun(int32_t segments, int32_t layers, int outputTimes) {
  PlotFileLayout s;
  s.segments = segments;
  s.layers = layers;
  s.downstreamSegments = {segments - 1};
  s.upstreamSegments = {2};
  for (int k = 1; k <= layers; ++k) s.layerValues.push_back(static_cast<float>(k));
  s.segmentLengths.assign(static_cast<size_t>(segments), 1000.f);
  s.endDay = static_cast<float>(outputTimes);
  s.constituentCodes = {1};
  for (int n = 1; n <= outputTimes; ++n) {
    OutputTimeLayout out;
    out.time.day = static_cast<float>(n);
    out.time.julianDay = static_cast<float>(n);
    out.time.dayOfMonth = n;
    s.outputs.push_back(out);
  }
  return s;
}

int64_t RecordLengthOf(const PlotFileLayout& s) {
  if (s.extendedHeader && s.recordLength != 0) return s.recordLength;
  return 4LL * s.segments * s.layers;
}

int64_t TimeRecordOffset(const PlotFileLayout& s, int64_t n) {
  const int64_t nc = static_cast<int64_t>(s.constituentCodes.size());
  const int64_t record = 2 + (n - 1) * (nc + 1 + kExtraCellRecords);
  return s.recordHeaderLength + (record - 1) * RecordLengthOf(s);
}

PlotFileImage BuildPlotFile(const PlotFileLayout& s) {
  PlotFileImage image;
  const int64_t length = RecordLengthOf(s);
  const int64_t nc = static_cast<int64_t>(s.constituentCodes.size());
  if (s.recordHeaderLength > 0) {
    std::string block(static_cast<size_t>(s.recordHeaderLength), '\0');
    block[0] = static_cast<char>(247);
    if (s.recordHeaderLength >= 3) {
      block[1] = static_cast<char>(s.recordHeaderLength & 0xFF);
      block[2] = static_cast<char>(s.recordHeaderLength >> 8);
    }
    image.chunks.emplace_back(0, block);
  }
  std::string header = HeaderRecord(s);
  if (length > 0 && static_cast<int64_t>(header.size()) > length && !s.outputs.empty())
    throw std::logic_error("the header record does not fit into one record; use a larger grid");
  image.chunks.emplace_back(s.recordHeaderLength, header);
  image.length = s.recordHeaderLength + static_cast<int64_t>(header.size());

  int64_t n = 0;
  for (const OutputTimeLayout& out : s.outputs) {
    n = out.number > 0 ? out.number : n + 1;
    const int64_t at = TimeRecordOffset(s, n);
    image.chunks.emplace_back(at, TimeRecord(out.time));
    for (size_t c = 0; c < out.cells.size(); ++c) {
      std::string cells;
      Reals(cells, out.cells[c]);
      image.chunks.emplace_back(at + static_cast<int64_t>(c + 1) * length, cells);
    }
    image.length = at + (nc + 1 + kExtraCellRecords) * length;
  }
  if (s.fileLength >= 0) image.length = s.fileLength;
  return image;
}

std::string PlotFileImage::Bytes() const {
  std::string bytes(static_cast<size_t>(length), '\0');
  for (const auto& [offset, chunk] : chunks)
    for (size_t i = 0; i < chunk.size() && offset + static_cast<int64_t>(i) < length; ++i)
      bytes[static_cast<size_t>(offset) + i] = chunk[i];
  return bytes;
}

void WritePlotFile(const std::string& path, const PlotFileLayout& layout) {
  const PlotFileImage image = BuildPlotFile(layout);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd == -1) throw std::runtime_error("cannot write " + path);
  bool ok = true;
  for (const auto& [offset, chunk] : image.chunks) {
    if (offset >= image.length) continue;
    const size_t size = std::min(chunk.size(), static_cast<size_t>(image.length - offset));
    ok = ok && ::pwrite(fd, chunk.data(), size, offset) == static_cast<ssize_t>(size);
  }
  ok = ok && ::ftruncate(fd, image.length) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace testsupport
