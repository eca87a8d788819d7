#pragma once
// Field observations shown beside model results: free-format files and the model's fixed-column
// ".npt" files.
#include <array>
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/Result.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

inline constexpr int32_t kFieldDataStep = 500;  // the arrays start with and grow by this many
// The size factors of the field-data symbols offered in the legend options, by itemFieldSymbolSize.
inline constexpr std::array<const char*, 6> kFieldSymbolSizeTexts{"0.25", "0.50", "0.75", "1.00", "1.50", "2.00"};

struct FieldObservations {
  int32_t fieldCount = 0;  // entries 1..fieldCount are valid
  int32_t fieldDataCapacity = kFieldDataStep;
  base::Array1<float> fieldTime{kFieldDataStep};
  base::Array1<float> fieldLocation{kFieldDataStep};
  base::Array1<float> fieldDepth{kFieldDataStep};
  base::Array1<float> fieldValue{kFieldDataStep};
  base::Array1<std::string> fieldLabel{kFieldDataStep};
};

enum class FieldDataError {
  CannotRead,       // missing, locked or unreadable
  MissingHeadLines  // a fixed-column file shorter than its three head lines
};

// Reads the file into obs (the arrays grow in steps of 500 and never shrink). A path that
// contains ".npt" in any case is read as a fixed-column file. On failure the observations read
// before it stay; the program shows no message for it.
base::Status<FieldDataError> ReadFieldObservations(const std::string& path, FieldObservations& obs);

// Reads item's field-data file into obs when the item shows field data; a file that cannot be read
// clears the item's field-data flag, so it is not drawn.
void ReadItemFieldData(PortfolioItem& item, FieldObservations& obs);

// The value of a fixed-column data line: the first number that begins at or after column 9.
double FixedColumnValue(const std::string& line);

}  // namespace vesk
