#include "postprocessor/runfiles/PlotFileHeader.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/base/Calendar.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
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

// Reads the header's fields one after another from a starting offset.
class FieldReader {
 public:
  FieldReader(const BigFile& file, int64_t offset) : m_file(file), m_offset(offset) {}
  int32_t Long() {
    int32_t value = ReadLongAt(m_offset, m_file);
    m_offset += 4;
    return value;
  }
  float Single() {
    float value = ReadSingleAt(m_offset, m_file);
    m_offset += 4;
    return value;
  }

 private:
  const BigFile& m_file;
  int64_t m_offset;
};

std::string ReadText(const BigFile& file, int64_t offset, int32_t length) {
  std::string bytes(static_cast<size_t>(length), '\0');
  int32_t count = length;
  ReadBlockAt(file, offset, count,
              std::span<unsigned char>(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()));
  return bytes;
}

base::Error<PlotFileError> Refuse(PlotFileError kind, const std::string& path, const std::string& reason) {
  std::string message = "Fatal Error reading geometry in file: " + path + "\r" + reason;
  base::MsgBox(message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
  return {kind, message, path};
}

std::string RangeReason(const std::string& what, int64_t value, int64_t low, int64_t high) {
  return what + " out of range (" + std::to_string(low) + " to " + std::to_string(high) +
         "): " + std::to_string(value);
}

bool InRange(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

float FromMetres(float value) { return static_cast<float>(value / kMetresPerFoot); }
float FromMetresToMiles(float value) { return static_cast<float>(value / kMetresPerFoot / kFeetPerMile); }

}  // namespace

int32_t DetectRecordHeader(const BigFile& file) {
  unsigned char bytes[3] = {0, 0, 0};
  int32_t count = 1;
  ReadBlockAt(file, 0, count, std::span<unsigned char>(bytes, 1));
  if (bytes[0] != kRecordHeaderMark) return 0;
  count = 2;
  ReadBlockAt(file, 1, count, std::span<unsigned char>(bytes + 1, 2));
  return bytes[1] + 256 * bytes[2];
}

namespace {

struct Refusal {
  PlotFileError kind;
  std::string reason;
};
using Step = std::optional<Refusal>;

Step OutOfRange(const std::string& what, int64_t value, int64_t low, int64_t high) {
  return Refusal{PlotFileError::OutOfRange, RangeReason(what, value, low, high)};
}

// One read of a header, step by step in the order of the fields; each step reads on where the
// previous one stopped and fills the copies of the slot's item and run header. The header is
// record 1, which lies at H like every record, so its fields follow the tag from H on.
class HeaderReader {
 public:
  HeaderReader(const BigFile& file, int64_t size, int32_t h, bool autoConvert, PortfolioItem& item,
               RunHeader& header)
      : m_file(file), m_size(size), m_h(h), m_autoConvert(autoConvert), m_in(file, h + 4), m_item(item),
        m_header(header) {}

  Step TagAndInterval();
  Step Grid();
  Step Constituents();
  Step KindBlocks();
  Step FirstOutputTime();
  void LowerEndDay();
  void BranchVolumes();

 private:
  void LengthsToDistances();

  const BigFile& m_file;
  const int64_t m_size;
  const int32_t m_h;
  const bool m_autoConvert;
  FieldReader m_in;
  PortfolioItem& m_item;
  RunHeader& m_header;
  std::string m_tag;
  bool m_extended = false;
  int64_t m_recordLength = 0;
  int32_t m_imx = 0, m_kmx = 0, m_nb = 0, m_nc = 0;
};

Step HeaderReader::TagAndInterval() {
  m_header.runDisplayName = m_item.itemRunName;
  m_item.itemModelType = kPlotFileRun;
  m_item.itemFileVariant = kVariantPlain;
  m_tag = ReadText(m_file, m_h, 4);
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
    m_recordLength = m_in.Long();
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
  if (!m_extended) m_recordLength = 4LL * m_imx * m_kmx;
  if (m_recordLength <= 0)
    return Refusal{PlotFileError::BadRecordLength, "Record length out of range: " + std::to_string(m_recordLength)};
  m_nb = m_in.Long();
  if (!InRange(m_nb, 0, kMaxBranches)) return OutOfRange("Number of branches", m_nb, 0, kMaxBranches);
  m_header.segmentCount = m_imx;
  m_header.layerCount = m_kmx;
  m_header.branchCount = m_nb;
  m_item.itemRecordLength = static_cast<int32_t>(m_recordLength);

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
  for (int p = 1; p <= m_nc; ++p) m_header.constituentCode[p] = m_in.Long();
  for (int p = 1; p <= 4; ++p)
    if (m_header.constituentCode[p] == 0) m_header.constituentCode[p] = 70 + p;
  const int32_t leading = m_in.Long();
  m_header.recordLeadingValues = leading <= 0 || leading > kMaxLeadingValues ? kDefaultLeadingValues : leading;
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
  const int64_t first = RecordOffset(m_h, m_recordLength, 2);
  m_header.runTimes[kFirstDayColumn] = ReadSingleAt(first, m_file);
  const std::string monthName = base::Trim(ReadText(m_file, first + 8, 9));
  const int32_t dayOfMonth = ReadLongAt(first + 17, m_file);
  const int32_t year = ReadLongAt(first + 21, m_file);
  const int month = base::MonthFromName(monthName);
  if (month == 0 || !InRange(year, 1, 9999) || !base::IsValidDate(year, month, dayOfMonth))
    return Refusal{PlotFileError::NoStartDate, "Date of the first output time cannot be read"};
  m_item.itemStartDate = {year, month, dayOfMonth};
  return {};
}

// The last time record that begins inside the file, found by arithmetic so that a run of any
// length costs one read; an end day beyond it by more than a quarter interval comes down to it.
void HeaderReader::LowerEndDay() {
  const int64_t first = RecordOffset(m_h, m_recordLength, 2);
  if (first >= m_size) return;
  const int64_t block = (int64_t(m_nc) + 1 + kExtraCellRecords) * m_recordLength;
  const int64_t lastOutput = (m_size - 1 - first) / block + 1;
  const float lastDay = ReadSingleAt(first + (lastOutput - 1) * block, m_file);
  const double interval = m_header.runTimes[kIntervalDaysColumn] + m_header.runTimes[kIntervalHoursColumn] / 24;
  if (lastDay < m_header.runTimes[kEndDayColumn] - interval / 4) m_header.runTimes[kEndDayColumn] = lastDay;
}

// A run whose last constituent is the cell volume gets the water volume of each branch from the
// first output time: the sum of its positive cells.
void HeaderReader::BranchVolumes() {
  if (m_nc < 1 || m_header.constituentCode[m_nc] != kCellVolumeCode) return;
  base::CellArray1<float> cells(static_cast<size_t>(m_imx), static_cast<size_t>(m_kmx));
  ReadArrayRecord(RecordOffset(m_h, m_recordLength, m_nc + 2), m_file, cells);
  for (int b = 1; b <= m_nb; ++b) {
    double volume = 0;
    for (int32_t i = m_header.branchUpstreamSegment[b]; i <= m_header.branchDownstreamSegment[b]; ++i)
      for (int32_t k = 1; k <= m_kmx; ++k)
        if (cells(i, k) > 0) volume += cells(i, k);
    m_item.itemBranchVolume[b] = static_cast<float>(volume);
  }
}

}  // namespace

base::Status<PlotFileError> ReadPlotFileHeader(const std::string& path, PortfolioItem& slotItem,
                                               RunHeader& slotHeader, bool autoConvert,
                                               int16_t& recordHeaderLength) {
  OpenedBigFile opened = OpenBigFile(path);
  if (!opened.file.IsOpen()) return Refuse(PlotFileError::CannotOpen, path, "Could not open file");
  if (opened.size == 0) return Refuse(PlotFileError::EmptyFile, path, "File is empty");
  const int32_t h = DetectRecordHeader(opened.file);
  if (h > std::numeric_limits<int16_t>::max())
    return Refuse(PlotFileError::OutOfRange, path,
                  RangeReason("Record header length", h, 0, std::numeric_limits<int16_t>::max()));
  recordHeaderLength = static_cast<int16_t>(h);

  // Filled in copies, so that a refused file leaves the slot as it was.
  PortfolioItem item = slotItem;
  RunHeader header = slotHeader;
  HeaderReader reader(opened.file, opened.size, h, autoConvert, item, header);
  for (Step (HeaderReader::*step)() : {&HeaderReader::TagAndInterval, &HeaderReader::Grid,
                                       &HeaderReader::Constituents, &HeaderReader::KindBlocks,
                                       &HeaderReader::FirstOutputTime})
    if (Step refusal = (reader.*step)()) return Refuse(refusal->kind, path, refusal->reason);
  reader.LowerEndDay();
  reader.BranchVolumes();

  slotItem = std::move(item);
  slotHeader = std::move(header);
  return {};
}

}  // namespace vesk
