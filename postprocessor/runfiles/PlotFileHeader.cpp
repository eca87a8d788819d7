#include "postprocessor/runfiles/PlotFileHeader.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/base/Calendar.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "postprocessor/runfiles/CellArray.h"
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

base::Status<PlotFileError> ReadPlotFileHeader(const std::string& path, PortfolioItem& slotItem,
                                               RunHeader& slotHeader, bool autoConvert,
                                               int16_t& recordHeaderLength) {
  OpenedBigFile opened = OpenBigFile(path);
  if (!opened.file.IsOpen()) return Refuse(PlotFileError::CannotOpen, path, "Could not open file");
  const BigFile& file = opened.file;
  const int64_t size = opened.size;
  if (size == 0) return Refuse(PlotFileError::EmptyFile, path, "File is empty");

  const int32_t h = DetectRecordHeader(file);
  if (h > std::numeric_limits<int16_t>::max())
    return Refuse(PlotFileError::OutOfRange, path,
                  RangeReason("Record header length", h, 0, std::numeric_limits<int16_t>::max()));
  recordHeaderLength = static_cast<int16_t>(h);

  // Filled in copies, so that a refused file leaves the slot as it was.
  PortfolioItem item = slotItem;
  RunHeader header = slotHeader;
  header.runDisplayName = item.itemRunName;
  item.itemModelType = kPlotFileRun;
  item.itemFileVariant = kVariantPlain;

  const std::string tag = ReadText(file, h, 4);
  const int version = tag == "W2V2" ? 2 : 1;
  if (tag == "DRV1") {
    item.itemFileVariant = kVariantDrv1;
    header.runDisplayName = std::string(kDrv1ModelName) + " - " + header.runDisplayName;
  } else if (tag == "W2V3") {
    item.itemFileVariant = kVariantBranchShift;
  } else if (tag == "RVV1") {
    item.itemFileVariant = kVariantRiverine;
  }

  FieldReader in(file, h + 4);
  const int32_t a = in.Long();
  const bool extended = a == kExtendedHeaderMark;
  int64_t recordLength = 0;
  int32_t intervalDays = a;
  if (extended) {
    recordLength = in.Long();
    intervalDays = in.Long();
  }
  const int32_t hours = in.Long();
  header.runTimes[kIntervalDaysColumn] = intervalDays;
  header.runTimes[kIntervalHoursColumn] =
      hours > kLargestHoursCount ? std::bit_cast<float>(hours) : static_cast<double>(hours);

  const int32_t imx = in.Long();
  if (!InRange(imx, 0, kMaxSegments))
    return Refuse(PlotFileError::OutOfRange, path, RangeReason("Number of segments", imx, 0, kMaxSegments));
  const int32_t kmx = in.Long();
  if (!InRange(kmx, 0, kMaxLayers))
    return Refuse(PlotFileError::OutOfRange, path, RangeReason("Number of layers", kmx, 0, kMaxLayers));
  if (!extended) recordLength = 4LL * imx * kmx;
  if (recordLength <= 0)
    return Refuse(PlotFileError::BadRecordLength, path, "Record length out of range: " + std::to_string(recordLength));
  const int32_t nb = in.Long();
  if (!InRange(nb, 0, kMaxBranches))
    return Refuse(PlotFileError::OutOfRange, path, RangeReason("Number of branches", nb, 0, kMaxBranches));
  header.segmentCount = imx;
  header.layerCount = kmx;
  header.branchCount = nb;
  item.itemRecordLength = static_cast<int32_t>(recordLength);
  for (int b = 1; b <= nb; ++b) header.branchDownstreamSegment[b] = in.Long();
  for (int b = 1; b <= nb; ++b) header.branchUpstreamSegment[b] = in.Long();
  for (int b = 1; b <= nb; ++b) {
    const int32_t up = header.branchUpstreamSegment[b], down = header.branchDownstreamSegment[b];
    if (!InRange(up, 1, imx) || !InRange(down, 1, imx))
      return Refuse(PlotFileError::OutOfRange, path,
                    "Segments of branch " + std::to_string(b) + " out of range (1 to " +
                        std::to_string(imx) + "): " + std::to_string(up) + " to " + std::to_string(down));
  }

  for (int k = 1; k <= kmx; ++k) {
    const float value = in.Single();
    header.layerDepth[k] = autoConvert ? FromMetres(value) : value;
  }
  for (int i = 1; i <= imx; ++i) {
    const float length = in.Single();
    header.segmentBoundaryDistance[i] = autoConvert ? FromMetresToMiles(length) : length;
  }
  if (autoConvert) item.itemFileVariant = kVariantBranchShift;

  // Lengths become distances along each branch; the entry past a branch's last segment takes
  // the branch's total length.
  const bool inKilometres = item.itemFileVariant == kVariantPlain || item.itemFileVariant == kVariantRiverine;
  for (int b = 1; b <= nb; ++b) {
    double sum = 0;
    const int32_t up = header.branchUpstreamSegment[b], down = header.branchDownstreamSegment[b];
    for (int32_t i = up; i <= down; ++i) {
      const double start = sum;
      sum += inKilometres ? header.segmentBoundaryDistance[i] / 1000.0 : header.segmentBoundaryDistance[i];
      header.segmentBoundaryDistance[i] = static_cast<float>(start);
    }
    header.segmentBoundaryDistance[down + 1] = static_cast<float>(sum);
  }

  header.runTimes[kEndDayColumn] = in.Single();
  const int32_t nc = in.Long();
  if (!InRange(nc, 0, kMaxConstituents))
    return Refuse(PlotFileError::OutOfRange, path,
                  RangeReason("Number of constituents", nc, 0, kMaxConstituents));
  header.runTimes[kConstituentCountColumn] = nc;
  for (int p = 1; p <= nc; ++p) header.constituentCode[p] = in.Long();
  for (int p = 1; p <= 4; ++p)
    if (header.constituentCode[p] == 0) header.constituentCode[p] = 70 + p;
  const int32_t leading = in.Long();
  header.recordLeadingValues = leading <= 0 || leading > kMaxLeadingValues ? kDefaultLeadingValues : leading;

  if (item.itemFileVariant == kVariantRiverine) {
    for (int i = 1; i <= imx; ++i) header.riverSegmentValue[i] = in.Single() * 1000;
    for (int i = 1; i <= imx; ++i) header.riverSegmentElevation[i] = in.Single();
    for (int i = 1; i <= imx; ++i) {
      const double centre = i == 1 ? header.riverSegmentElevation[1] / 2000.0
                                   : header.riverSegmentKm[i - 1] +
                                         (double(header.riverSegmentElevation[i - 1]) +
                                          header.riverSegmentElevation[i]) / 2000.0;
      header.riverSegmentKm[i] = static_cast<float>(centre);
    }
    for (int i = 1; i <= imx; ++i) header.riverSegmentElevation[i] = in.Single();
    for (int k = 1; k <= kmx; ++k) header.riverLayerThickness[k] = in.Single();
  }
  if (item.itemFileVariant == kVariantDrv1) {
    const float shift = in.Single();
    for (int i = 1; i <= imx + 1; ++i) header.segmentBoundaryDistance[i] += shift;
  }
  if (tag == "W2V3") {
    for (int b = 1; b <= nb; ++b) {
      const float shift = in.Single();
      for (int32_t i = header.branchUpstreamSegment[b]; i <= header.branchDownstreamSegment[b] + 1; ++i)
        header.segmentBoundaryDistance[i] += shift;
    }
  }

  header.outletCount = 0;
  for (int b = 1; b <= kMaxBranches; ++b) header.tributaryCount[b] = 0;
  if (version == 2) {
    const int32_t no = in.Long();
    if (!InRange(no, 0, kMaxOutlets))
      return Refuse(PlotFileError::OutOfRange, path, RangeReason("Number of outlets", no, 0, kMaxOutlets));
    header.outletCount = static_cast<int16_t>(no);
    for (int k = 1; k <= no; ++k) {
      const float elevation = in.Single();
      header.outletElevation[k] = autoConvert ? FromMetres(elevation) : elevation;
    }
    for (int b = 1; b <= nb; ++b) {
      const int32_t count = in.Long();
      if (!InRange(count, 0, kMaxTributariesPerBranch))
        return Refuse(PlotFileError::OutOfRange, path,
                      RangeReason("Number of tributaries of branch " + std::to_string(b), count, 0,
                                  kMaxTributariesPerBranch));
      header.tributaryCount[b] = static_cast<int16_t>(count);
    }
    for (int b = 1; b <= nb; ++b)
      for (int k = 1; k <= kMaxTributariesPerBranch; ++k) {
        const float location = in.Single();
        header.tributaryLocation[b][k] = autoConvert ? FromMetresToMiles(location) : location;
      }
  }

  header.barrierCount = 0;
  if (tag == "D2A4") {
    const int32_t count = in.Long();
    if (!InRange(count, 0, kMaxBarriers))
      return Refuse(PlotFileError::OutOfRange, path, RangeReason("Number of barriers", count, 0, kMaxBarriers));
    header.barrierCount = static_cast<int16_t>(count);
    for (int k = 1; k <= count; ++k) {
      // 16-bit fields take the low half of the stored integers.
      header.barrierSegment[k] = static_cast<int16_t>(in.Long());
      header.barrierTopLayer[k] = static_cast<int16_t>(in.Long());
      header.barrierBottomLayer[k] = static_cast<int16_t>(in.Long());
    }
  }

  // The first output time gives the run's first day and its calendar date.
  const int64_t first = RecordOffset(h, recordLength, 2);
  header.runTimes[kFirstDayColumn] = ReadSingleAt(first, file);
  const std::string monthName = base::Trim(ReadText(file, first + 8, 9));
  const int32_t dayOfMonth = ReadLongAt(first + 17, file);
  const int32_t year = ReadLongAt(first + 21, file);
  const int month = base::MonthFromName(monthName);
  if (month == 0 || !InRange(year, 1, 9999) || !base::IsValidDate(year, month, dayOfMonth))
    return Refuse(PlotFileError::NoStartDate, path, "Date of the first output time cannot be read");
  item.itemStartDate = {year, month, dayOfMonth};

  // The last output time present: the last time record that begins inside the file, found by
  // arithmetic so that a run of any length costs one read.
  const int64_t blockLength = (int64_t(nc) + 1 + kExtraCellRecords) * recordLength;
  if (first < size) {
    const int64_t lastOutput = (size - 1 - first) / blockLength + 1;
    const float lastDay = ReadSingleAt(first + (lastOutput - 1) * blockLength, file);
    const double interval = header.runTimes[kIntervalDaysColumn] + header.runTimes[kIntervalHoursColumn] / 24;
    if (lastDay < header.runTimes[kEndDayColumn] - interval / 4) header.runTimes[kEndDayColumn] = lastDay;
  }

  if (nc >= 1 && header.constituentCode[nc] == kCellVolumeCode) {
    CellArray cells(imx, kmx);
    ReadArrayRecord(RecordOffset(h, recordLength, nc + 2), file, cells);
    for (int b = 1; b <= nb; ++b) {
      double volume = 0;
      for (int32_t i = header.branchUpstreamSegment[b]; i <= header.branchDownstreamSegment[b]; ++i)
        for (int32_t k = 1; k <= kmx; ++k)
          if (cells(i, k) > 0) volume += cells(i, k);
      item.itemBranchVolume[b] = static_cast<float>(volume);
    }
  }

  slotItem = std::move(item);
  slotHeader = std::move(header);
  return {};
}

}  // namespace vesk
