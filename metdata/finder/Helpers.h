#pragma once
// Small path, field and listing functions that the finder and the met-file builders share. Paths
// keep their case: only what is compared or shown is changed in case.
#include <string>
#include <string_view>

#include "platform/base/Array1.h"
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

// Grows list by step when index passes size.
void EnsureArraySize(int index, int& size, base::Array1<std::string>& list, int step);

enum class ListingError { UnknownFindWhat };
// Lists folder's entries matching pattern ("*.zip"; "*." for names without an extension) as
// folder + "/" + name into list(1..count). findWhat is "files" or "directories"; any other gives
// UnknownFindWhat with its message (warning icon) and count 0. folder is tidied in place:
// trimmed, one trailing separator dropped, a drive label "[...]" cut off.
base::Status<ListingError> FindFilesWithExt(std::string& folder, std::string_view pattern, int& count,
                      base::Array1<std::string>& list, int& size, std::string_view findWhat,
                      int& errFlag);

}  // namespace wendlor
