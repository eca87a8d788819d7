#pragma once
// The header reader of a model run's binary plot file (".w2p"): fills the run header of one item
// slot and the item fields that describe the file.
#include <cstdint>
#include <string>

#include "platform/base/Result.h"
#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/PortfolioItem.h"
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

// Length of the record-header block at the start of the file: byte 1 + 256 * byte 2 when byte 0
// is 247, else 0.
int32_t DetectRecordHeader(const BigFile& file);

// Reads the header of the plot file at path into item and header, and sets recordHeaderLength
// from the file. With autoConvert, lengths and elevations are converted from metres to feet and
// miles. A file that cannot be read shows "Fatal Error reading geometry in file: " with the path
// and the reason, and fails; item and header are then left as they were.
base::Status<PlotFileError> ReadPlotFileHeader(const std::string& path, PortfolioItem& item,
                                               RunHeader& header, bool autoConvert,
                                               int16_t& recordHeaderLength);

}  // namespace vesk
