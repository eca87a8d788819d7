#pragma once
// The header reader of a model run's binary plot file (".w2p"): fills the run header of one item
// slot and the item fields that describe the file, and gives the run's handle.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "postprocessor/runfiles/PortfolioItem.h"
#include "postprocessor/runfiles/RunHandle.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

enum class PlotFileError {
  CannotOpen,        // missing, unreadable or not a regular file
  EmptyFile,
  OutOfRange,        // a count, a branch's segments or the record-header length beyond the tables
  BadRecordLength,   // a record length of 0 or less
  NoStartDate,       // the date of the first output time cannot be formed (a truncated file)
};

// itemFileVariant
inline constexpr int16_t kVariantPlain = 1;
inline constexpr int16_t kVariantDrv1 = 2;
inline constexpr int16_t kVariantRiverine = 3;
inline constexpr int16_t kVariantBranchShift = 4;

// The constituent code whose cell record holds cell volumes; runs ending with it get branch volumes.
inline constexpr int32_t kCellVolumeCode = 135;

// Length of the record-header block at the start of a file whose first bytes are start (bytes
// missing from it count as zeros): byte 1 + 256 * byte 2 when byte 0 is 247, else 0.
int32_t DetectRecordHeader(std::span<const unsigned char> start);

struct PlotFileHeaderRead {
  RunHandle run;
  // Values of the file that the reader replaced or lowered; nothing shows them to the user.
  std::vector<std::string> warnings;
};

// Reads the header of the plot file at path into item and header. With autoConvert, lengths and
// elevations are converted from metres to feet and miles. A file that cannot be read gives its
// error, whose message is the system's text: "Fatal Error reading geometry in file: ", the path,
// a carriage return and the reason; item and header are then left as they were.
base::Result<PlotFileHeaderRead, PlotFileError> ReadPlotFileHeader(const std::string& path, PortfolioItem& item,
                                                                   RunHeader& header, bool autoConvert);

}  // namespace vesk
