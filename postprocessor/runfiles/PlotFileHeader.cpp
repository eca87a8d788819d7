#include "postprocessor/runfiles/PlotFileHeader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/base/Calendar.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

namespace {

constexpr unsigned char kRecordHeaderMark = 247;
constexpr int32_t kExtendedHeaderMark = -1;
// An hours field above this is not a count but the bits of a real number of hours.
constexpr int32_t kLargestHoursCount = 1000000;
constexpr int32_t kDefaultLeadingValues = 21;
constexpr int32_t kMaxLeadingValues = 250;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerMile = 5280;
// Put before the run name of "DRV1" files.
const char* const kDrv1ModelName = "CE-QUAL-W2";

// The first read takes in the header of a run of ordinary size and often its first time record.
// A header within the tables' sizes, after the longest record-header block, ends before the second
// limit, so a larger header costs one more read.
constexpr int64_t kFirstRead = 4096;
constexpr int64_t kHeaderReach = 65536;
// Bytes of the first time record that the header takes: day, Julian day, month, day, year.
constexpr int32_t kStartDateBytes = 25;

// The first bytes of a plot file, read in at most two reads, and single fields farther on, each in
// a read of its own. Bytes beyond the end of the file count as zeros, as every read past the end
// delivers them.
class HeaderBytes {
 public:
  HeaderBytes(const BigFile& file, int64_t size) : m_file(file), m_size(size) { Extend(std::min(kFirstRead, size)); }

  // The count bytes at offset, valid until the next call: from the bytes held, or read on their own.
  std::span<const unsigned char> At(int64_t offset, int32_t count) {
    if (offset + count <= m_held) return {m_bytes.data() + offset, static_cast<size_t>(count)};
    m_far.assign(static_cast<size_t>(count), 0);
    int32_t delivered = count;
    ReadBlockAt(m_file, offset, delivered, m_far);
    return m_far;
  }
  // As At for a field of the header record, which the second read takes in with the rest of it.
  std::span<const unsigned char> HeaderField(int64_t offset, int32_t count) {
    if (offset + count > m_held) Extend(kHeaderReach);
    return At(offset, count);
  }

 private:
  // Holds bytes 0 to end; what lies past the end of the file stays zero without being read.
  void Extend(int64_t end) {
    if (end <= m_held) return;
    const int64_t from = m_held;
    m_bytes.resize(static_cast<size_t>(end), 0);
    m_held = end;
    if (from >= m_size) return;
    int32_t count = static_cast<int32_t>(std::min(end, m_size) - from);
    ReadBlockAt(m_file, from, count, std::span<unsigned char>(m_bytes).subspan(static_cast<size_t>(from)));
  }

  const BigFile& m_file;
  const int64_t m_size;
  std::vector<unsigned char> m_bytes;
  int64_t m_held = 0;
  std::vector<unsigned char> m_far;
};

base::Error<PlotFileError> Refuse(PlotFileError kind, const std::string& path, const std::string& reason) {
  return {kind, "Fatal Error reading geometry in file: " + path + "\r" + reason, path};
}

std::string RangeReason(const std::string& what, int64_t value, int64_t low, int64_t high) {
  return what + " out of range (" + std::to_string(low) + " to " + std::to_string(high) +
         "): " + std::to_string(value);
}

bool InRange(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

float FromMetres(float value) { return static_cast<float>(value / kMetresPerFoot); }
float FromMetresToMiles(float value) { return static_cast<float>(value / kMetresPerFoot / kFeetPerMile); }

struct Refusal {
  PlotFileError kind;
  std::string reason;
};
using Step = std::optional<Refusal>;

Step OutOfRange(const std::string& what, int64_t value, int64_t low, int64_t high) {
  return Refusal{PlotFileError::OutOfRange, RangeReason(what, value, low, high)};
}

// Reads the header's fields one after another from a starting offset.
class FieldReader {
 public:
  FieldReader(HeaderBytes& bytes, int64_t offset) : m_bytes(bytes), m_offset(offset) {}
  int32_t Long() { return base::LoadI32(Next()); }
  float Single() { return base::LoadF32(Next()); }

 private:
  const unsigned char* Next() {
    const unsigned char* field = m_bytes.HeaderField(m_offset, 4).data();
    m_offset += 4;
    return field;
  }

  HeaderBytes& m_bytes;
  int64_t m_offset;
};

// One read of a header, step by step in the order of the fields; each step reads on where the
// previous one stopped and fills the copies of the slot's item and run header. The header is
// record 1, which lies at H like every record, so its fields follow the tag from H on.
class HeaderReader {
 public:
  HeaderReader(const BigFile& file, HeaderBytes& bytes, RunHandle& run, bool autoConvert, PortfolioItem& item,
               RunHeader& header)
      : m_file(file), m_bytes(bytes), m_run(run), m_autoConvert(autoConvert),
        m_in(bytes, run.recordHeaderLength + 4), m_item(item), m_header(header) {}

  Step TagAndInterval();
  Step Grid();
  Step Constituents();
  Step KindBlocks();
  Step FirstOutputTime();
  void LowerEndDay();
  void BranchVolumes();

  std::vector<std::string> warnings;

 private:
  void LengthsToDistances();
  double Interval() const {
    return m_header.runTimes[kIntervalDaysColumn] + m_header.runTimes[kIntervalHoursColumn] / 24;
  }

  const BigFile& m_file;
  HeaderBytes& m_bytes;
  RunHandle& m_run;
  const bool m_autoConvert;
  FieldReader m_in;
  PortfolioItem& m_item;
  RunHeader& m_header;
  std::string m_tag;
  bool m_extended = false;
  int32_t m_imx = 0, m_kmx = 0, m_nb = 0, m_nc = 0;
};

Step HeaderReader::TagAndInterval() {
  m_header.runDisplayName = m_item.itemRunName;
  m_item.itemModelType = kPlotFileRun;
  m_item.itemFileVariant = kVariantPlain;
  const std::span<const unsigned char> tag = m_bytes.HeaderField(m_run.recordHeaderLength, 4);
  m_tag.assign(tag.begin(), tag.end());
  if (m_tag == "DRV1") {
    m_item.itemFileVariant = kVariantDrv1;
    m_header.runDisplayName = std::string(kDrv1ModelName) + " - " + m_header.runDisplayName;
  } else if (m_tag == "W2V3") {
    m_item.itemFileVariant = kVariantBranchShift;
  } else if (m_tag == "RVV1") {
    m_item.itemFileVariant = kVariantRiverine;
  }

  const int32_t a = m_in.Long();
  m_extended = a == kExtendedHeaderMark;
  int32_t intervalDays = a;
  if (m_extended) {
    m_run.recordLength = m_in.Long();
    intervalDays = m_in.Long();
  }
  const int32_t hours = m_in.Long();
  m_header.runTimes[kIntervalDaysColumn] = intervalDays;
  m_header.runTimes[kIntervalHoursColumn] =
      hours > kLargestHoursCount ? std::bit_cast<float>(hours) : static_cast<double>(hours);
  return {};
}

Step HeaderReader::Grid() {
  m_imx = m_in.Long();
  if (!InRange(m_imx, 0, kMaxSegments)) return OutOfRange("Number of segments", m_imx, 0, kMaxSegments);
  m_kmx = m_in.Long();
  if (!InRange(m_kmx, 0, kMaxLayers)) return OutOfRange("Number of layers", m_kmx, 0, kMaxLayers);
  if (!m_extended) m_run.recordLength = 4LL * m_imx * m_kmx;
  if (m_run.recordLength <= 0)
    return Refusal{PlotFileError::BadRecordLength,
                   "Record length out of range: " + std::to_string(m_run.recordLength)};
  m_nb = m_in.Long();
  if (!InRange(m_nb, 0, kMaxBranches)) return OutOfRange("Number of branches", m_nb, 0, kMaxBranches);
  m_header.segmentCount = m_imx;
  m_header.layerCount = m_kmx;
  m_header.branchCount = m_nb;
  m_item.itemRecordLength = static_cast<int32_t>(m_run.recordLength);

  for (int b = 1; b <= m_nb; ++b) m_header.branchDownstreamSegment[b] = m_in.Long();
  for (int b = 1; b <= m_nb; ++b) m_header.branchUpstreamSegment[b] = m_in.Long();
  for (int b = 1; b <= m_nb; ++b) {
    const int32_t up = m_header.branchUpstreamSegment[b], down = m_header.branchDownstreamSegment[b];
    if (!InRange(up, 1, m_imx) || !InRange(down, 1, m_imx))
      return Refusal{PlotFileError::OutOfRange, "Segments of branch " + std::to_string(b) + " out of range (1 to " +
                                                    std::to_string(m_imx) + "): " + std::to_string(up) +
                                                    " to " + std::to_string(down)};
  }

  for (int k = 1; k <= m_kmx; ++k) {
    const float value = m_in.Single();
    m_header.layerDepth[k] = m_autoConvert ? FromMetres(value) : value;
  }
  for (int i = 1; i <= m_imx; ++i) {
    const float length = m_in.Single();
    m_header.segmentBoundaryDistance[i] = m_autoConvert ? FromMetresToMiles(length) : length;
  }
  if (m_autoConvert) m_item.itemFileVariant = kVariantBranchShift;
  LengthsToDistances();
  return {};
}

// Segment lengths become distances along each branch; the entry past a branch's last segment
// takes the branch's total length.
void HeaderReader::LengthsToDistances() {
  const bool inKilometres =
      m_item.itemFileVariant == kVariantPlain || m_item.itemFileVariant == kVariantRiverine;
  base::Array1<float>& distance = m_header.segmentBoundaryDistance;
  for (int b = 1; b <= m_nb; ++b) {
    double sum = 0;
    const int32_t up = m_header.branchUpstreamSegment[b], down = m_header.branchDownstreamSegment[b];
    for (int32_t i = up; i <= down; ++i) {
      const double start = sum;
      sum += inKilometres ? distance[i] / 1000.0 : distance[i];
      distance[i] = static_cast<float>(start);
    }
    distance[down + 1] = static_cast<float>(sum);
  }
}

Step HeaderReader::Constituents() {
  m_header.runTimes[kEndDayColumn] = m_in.Single();
  m_nc = m_in.Long();
  if (!InRange(m_nc, 0, kMaxConstituents)) return OutOfRange("Number of constituents", m_nc, 0, kMaxConstituents);
  m_header.runTimes[kConstituentCountColumn] = m_nc;
  m_run.constituentCount = m_nc;
  for (int p = 1; p <= m_nc; ++p) m_header.constituentCode[p] = m_in.Long();
  for (int p = 1; p <= 4; ++p)
    if (m_header.constituentCode[p] == 0) m_header.constituentCode[p] = 70 + p;
  const int32_t leading = m_in.Long();
  m_header.recordLeadingValues = leading;
  if (!InRange(leading, 1, kMaxLeadingValues)) {
    m_header.recordLeadingValues = kDefaultLeadingValues;
    warnings.push_back(RangeReason("Leading-values count", leading, 1, kMaxLeadingValues) + "; " +
                       std::to_string(kDefaultLeadingValues) + " used");
  }
  return {};
}

// The block of the file's kind: the variant decides on the riverine and "DRV1" blocks (so the
// conversion switch skips them), the tag on the others.
Step HeaderReader::KindBlocks() {
  RunHeader& h = m_header;
  if (m_item.itemFileVariant == kVariantRiverine) {
    for (int i = 1; i <= m_imx; ++i) h.riverSegmentValue[i] = m_in.Single() * 1000;
    // The lengths stand in the elevation table until the third values replace them.
    for (int i = 1; i <= m_imx; ++i) h.riverSegmentElevation[i] = m_in.Single();
    for (int i = 1; i <= m_imx; ++i) {
      const double centre =
          i == 1 ? h.riverSegmentElevation[1] / 2000.0
                 : h.riverSegmentKm[i - 1] +
                       (double(h.riverSegmentElevation[i - 1]) + h.riverSegmentElevation[i]) / 2000.0;
      h.riverSegmentKm[i] = static_cast<float>(centre);
    }
    for (int i = 1; i <= m_imx; ++i) h.riverSegmentElevation[i] = m_in.Single();
    for (int k = 1; k <= m_kmx; ++k) h.riverLayerThickness[k] = m_in.Single();
  }
  if (m_item.itemFileVariant == kVariantDrv1) {
    const float shift = m_in.Single();
    for (int i = 1; i <= m_imx + 1; ++i) h.segmentBoundaryDistance[i] += shift;
  }
  if (m_tag == "W2V3") {
    for (int b = 1; b <= m_nb; ++b) {
      const float shift = m_in.Single();
      for (int32_t i = h.branchUpstreamSegment[b]; i <= h.branchDownstreamSegment[b] + 1; ++i)
        h.segmentBoundaryDistance[i] += shift;
    }
  }

  h.outletCount = 0;
  for (int b = 1; b <= kMaxBranches; ++b) h.tributaryCount[b] = 0;
  if (m_tag == "W2V2") {
    const int32_t no = m_in.Long();
    if (!InRange(no, 0, kMaxOutlets)) return OutOfRange("Number of outlets", no, 0, kMaxOutlets);
    h.outletCount = static_cast<int16_t>(no);
    for (int k = 1; k <= no; ++k) {
      const float elevation = m_in.Single();
      h.outletElevation[k] = m_autoConvert ? FromMetres(elevation) : elevation;
    }
    for (int b = 1; b <= m_nb; ++b) {
      const int32_t count = m_in.Long();
      if (!InRange(count, 0, kMaxTributariesPerBranch))
        return OutOfRange("Number of tributaries of branch " + std::to_string(b), count, 0,
                          kMaxTributariesPerBranch);
      h.tributaryCount[b] = static_cast<int16_t>(count);
    }
    for (int b = 1; b <= m_nb; ++b)
      for (int k = 1; k <= kMaxTributariesPerBranch; ++k) {
        const float location = m_in.Single();
        h.tributaryLocation[b][k] = m_autoConvert ? FromMetresToMiles(location) : location;
      }
  }

  h.barrierCount = 0;
  if (m_tag == "D2A4") {
    const int32_t count = m_in.Long();
    if (!InRange(count, 0, kMaxBarriers)) return OutOfRange("Number of barriers", count, 0, kMaxBarriers);
    h.barrierCount = static_cast<int16_t>(count);
    for (int k = 1; k <= count; ++k) {
      // 16-bit fields take the low half of the stored integers.
      h.barrierSegment[k] = static_cast<int16_t>(m_in.Long());
      h.barrierTopLayer[k] = static_cast<int16_t>(m_in.Long());
      h.barrierBottomLayer[k] = static_cast<int16_t>(m_in.Long());
    }
  }
  return {};
}

// The first output time gives the run's first day and its calendar date.
Step HeaderReader::FirstOutputTime() {
  const std::span<const unsigned char> first = m_bytes.At(TimeRecordOffset(m_run, 1), kStartDateBytes);
  m_header.runTimes[kFirstDayColumn] = base::LoadF32(&first[0]);
  const std::string monthName = base::Trim(std::string(first.begin() + 8, first.begin() + 17));
  const int32_t dayOfMonth = base::LoadI32(&first[17]);
  const int32_t year = base::LoadI32(&first[21]);
  const int month = base::MonthFromName(monthName);
  if (month == 0 || !InRange(year, 1, 9999) || !base::IsValidDate(year, month, dayOfMonth))
    return Refusal{PlotFileError::NoStartDate, "Date of the first output time cannot be read"};
  m_item.itemStartDate = {year, month, dayOfMonth};
  return {};
}

// The last time record that begins inside the file, found by arithmetic so that a run of any
// length costs one read; an end day beyond it by more than a quarter interval comes down to it.
void HeaderReader::LowerEndDay() {
  const int64_t last = OutputCount(m_run);
  if (last == 0) return;
  const float lastDay = base::LoadF32(m_bytes.At(TimeRecordOffset(m_run, last), 4).data());
  const double endDay = m_header.runTimes[kEndDayColumn];
  if (lastDay < endDay - Interval() / 4) {
    m_header.runTimes[kEndDayColumn] = lastDay;
    warnings.push_back("End day " + base::NumberTextSingleTrimmed(static_cast<float>(endDay)) + " lowered to " +
                       base::NumberTextSingleTrimmed(lastDay) + ", the last output day in the file");
  }
}

// A run whose last constituent is the cell volume gets the water volume of each branch from the
// first output time: the sum of its positive cells.
void HeaderReader::BranchVolumes() {
  if (m_nc < 1 || m_header.constituentCode[m_nc] != kCellVolumeCode) return;
  base::CellArray1<float> cells(static_cast<size_t>(m_imx), static_cast<size_t>(m_kmx));
  // Cells cut off by the end of the file count as empty.
  ReadArrayRecord(m_run, 1, m_nc, m_file, cells);
  for (int b = 1; b <= m_nb; ++b) {
    double volume = 0;
    for (int32_t i = m_header.branchUpstreamSegment[b]; i <= m_header.branchDownstreamSegment[b]; ++i)
      for (int32_t k = 1; k <= m_kmx; ++k)
        if (cells(i, k) > 0) volume += cells(i, k);
    m_item.itemBranchVolume[b] = static_cast<float>(volume);
  }
}

}  // namespace

int32_t DetectRecordHeader(std::span<const unsigned char> start) {
  auto byte = [&](size_t i) -> int32_t { return i < start.size() ? start[i] : 0; };
  if (byte(0) != kRecordHeaderMark) return 0;
  return byte(1) + 256 * byte(2);
}

base::Result<PlotFileHeaderRead, PlotFileError> ReadPlotFileHeader(const std::string& path, PortfolioItem& slotItem,
                                                                   RunHeader& slotHeader, bool autoConvert) {
  OpenedBigFile opened = OpenBigFile(path);
  if (!opened.file.IsOpen()) {
    // A missing file is what the words have always meant; anything else is told for what it is.
    const bool missing = !opened.failure || opened.failure->kind == base::FileError::NotFound;
    return Refuse(PlotFileError::CannotOpen, path,
                  missing ? std::string("Could not open file") : "Could not open file\r" + opened.failure->message);
  }
  if (opened.size == 0) return Refuse(PlotFileError::EmptyFile, path, "File is empty");
  HeaderBytes bytes(opened.file, opened.size);
  const int32_t h = DetectRecordHeader(bytes.At(0, 3));
  if (h > std::numeric_limits<int16_t>::max())
    return Refuse(PlotFileError::OutOfRange, path,
                  RangeReason("Record header length", h, 0, std::numeric_limits<int16_t>::max()));
  PlotFileHeaderRead read;
  read.run.recordHeaderLength = static_cast<int16_t>(h);
  read.run.fileSize = opened.size;

  // Filled in copies, so that a refused file leaves the slot as it was.
  PortfolioItem item = slotItem;
  RunHeader header = slotHeader;
  HeaderReader reader(opened.file, bytes, read.run, autoConvert, item, header);
  for (Step (HeaderReader::*step)() : {&HeaderReader::TagAndInterval, &HeaderReader::Grid,
                                       &HeaderReader::Constituents, &HeaderReader::KindBlocks,
                                       &HeaderReader::FirstOutputTime})
    if (Step refusal = (reader.*step)()) return Refuse(refusal->kind, path, refusal->reason);
  reader.LowerEndDay();
  reader.BranchVolumes();

  slotItem = std::move(item);
  slotHeader = std::move(header);
  read.warnings = std::move(reader.warnings);
  return read;
}

}  // namespace vesk
