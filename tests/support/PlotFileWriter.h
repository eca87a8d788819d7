#pragma once
// Writes small model plot files (".w2p") for tests, field by field as the model lays them out:
// any tag, plain or extended header, an optional record-header block, hours as a count or as the
// bits of a real, output times with their time records and cell records, and truncated or sparse
// files. Counts are written as given, so a test can write a file that contradicts itself.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct TimeRecordLayout {
  float day = 0;
  float julianDay = 0;
  std::string monthName = "January";  // padded with blanks or cut to nine characters
  int32_t dayOfMonth = 1;
  int32_t year = 1990;
  int32_t topLayer = 2;
  float surfaceElevation = 0;
  std::vector<float> values;  // values 1, 2, ... of the record; the time record ends after them
};

struct OutputTimeLayout {
  int64_t number = 0;  // output time n; 0 takes the one after the previous
  TimeRecordLayout time;
  // Cell records 1, 2, ... after the time record (constituents, then the three closing ones),
  // each segments x layers values layer by layer; records not given are zeros.
  std::vector<std::vector<float>> cells;
};

struct PlotFileLayout {
  std::string tag = "W2V1";  // four characters
  int32_t recordHeaderLength = 0;  // > 0: a block of that length opens the file, first byte 247
  bool extendedHeader = false;
  int32_t recordLength = 0;  // stored in an extended header; 0 there means 4 x segments x layers
  int32_t intervalDays = 1;
  int32_t intervalHours = 0;
  std::optional<float> intervalHoursReal;  // written as the bits of this real instead

  int32_t segments = 0;
  int32_t layers = 0;
  std::vector<int32_t> downstreamSegments;  // one per branch; its size is the branch count
  std::vector<int32_t> upstreamSegments;
  std::vector<float> layerValues;     // written as given, normally one per layer
  std::vector<float> segmentLengths;  // normally one per segment
  float endDay = 0;
  std::vector<int32_t> constituentCodes;  // its size is the constituent count
  int32_t leadingValues = 21;

  // The block of the file's kind, written only for its tag.
  std::vector<float> riverFirst, riverLengths, riverThird, riverLayers;  // "RVV1"
  float drvShift = 0;                                                    // "DRV1"
  std::vector<float> branchShifts;                                       // "W2V3"
  std::vector<float> outletElevations;                                   // "W2V2"
  std::vector<int32_t> tributaryCounts;                                  // "W2V2", one per branch
  std::vector<float> tributaryLocations;                                 // "W2V2", 20 per branch
  std::vector<std::array<int32_t, 3>> barriers;                          // "D2A4"

  std::vector<OutputTimeLayout> outputs;
  int64_t fileLength = -1;  // cut or extend the file to this length; -1 ends it after the last block
};

// A small, consistent grid: one branch over segments 2..segments-1, layer values 1, 2, ... and
// segment lengths of 1000 m, one constituent of code 1, an end day and output days 1, 2, ...
PlotFileLayout SimpleRun(int32_t segments, int32_t layers, int outputTimes);

// The record length the reader will use for layout.
int64_t RecordLengthOf(const PlotFileLayout& layout);
// Byte offset of the time record of output time n.
int64_t TimeRecordOffset(const PlotFileLayout& layout, int64_t n);

// The file as chunks at their offsets and the file's length; far-apart chunks make a sparse file.
struct PlotFileImage {
  std::vector<std::pair<int64_t, std::string>> chunks;
  int64_t length = 0;
  std::string Bytes() const;  // the whole file, for small files
};
PlotFileImage BuildPlotFile(const PlotFileLayout& layout);
// Writes the file, leaving the gaps between chunks unwritten (sparse).
void WritePlotFile(const std::string& path, const PlotFileLayout& layout);

// The bits of a real as a 32-bit integer.
int32_t RealBits(float value);

}  // namespace testsupport
