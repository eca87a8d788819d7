#pragma once
// Field observations shown beside model results: free-format files and the model's fixed-column
// ".npt" files.
#include <string>

#include "postprocessor/state/fielddata.h"

namespace vesk {

// Reads the file into obs (the arrays grow in steps of 500 and never shrink). A path that
// contains ".npt" in any case is read as a fixed-column file. False when the file cannot be read;
// the observations read before the failure stay.
bool ReadFieldObservations(const std::string& path, FieldObservations& obs);

// Reads the field-data file of item slot 0..61 into fieldObservations when the item shows field
// data; a file that cannot be read clears the item's field-data flag, so it is not drawn.
void ReadFieldDataFile(int item);

// The value of a fixed-column data line: the first number that begins at or after column 9.
double FixedColumnValue(const std::string& line);

}  // namespace vesk
