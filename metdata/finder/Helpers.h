#pragma once
// Small path, field and listing functions that the finder and the met-file builders share. Paths
// keep their case: only what is compared or shown is changed in case.
#include <string>
#include <string_view>

#include "platform/base/Array1.h"
#include "platform/base/Path.h"
#include "platform/base/Result.h"

namespace wendlor {

// The text after the last separator ("\" or "/"), blanks at both ends removed; empty when that
// text holds no dot.
std::string FileNameOnly(std::string_view path);
enum class PathError { NoFolder };
// The folder part without a trailing separator; the path unchanged when its last part holds no
// dot. A path that is all file name gives NoFolder with the "DirOnly:" message (a box with no
// icon).
base::Result<std::string, PathError> DirOnly(std::string_view path);
// The last part of the path without its last extension, upper-cased.
std::string BaseNameUpper(std::string_view path);

enum class FieldError { TooWide };
// value right-aligned in exactly width characters; a value too long is written in the "0.###"
// form, right-aligned; when even that does not fit the value is refused so that no column shifts.
base::Result<std::string, FieldError> PadField(int width, std::string_view value);

// Splits at commas into fields(1...), each trimmed; stops after maxFields fields or at the
// array's bound. Elements past the last one stored keep their contents. Returns how many were
// stored.
int SplitCommaFields(std::string_view line, int maxFields, base::Array1<std::string>& fields);

// How many entries a listing left in its names: all of them, the full table when the folder held
// more, none for an unknown kind.
int ListedCount(const base::Result<int, base::ListingError>& listed);

}  // namespace wendlor
