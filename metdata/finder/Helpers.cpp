/*
 * Handles the small text jobs around paths, fixed-width columns, comma-separated lines and folder
 * listings. The functions keep no state between calls; refusals come back as a Result carrying the
 * message and the offending text.
 */
#include "metdata/finder/Helpers.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"

namespace wendlor {

std::string FileNameOnly(std::string_view path) {
  std::string name = base::FileNameOf(base::Trim(path));
  return name.find('.') == std::string::npos ? std::string() : name;
}

base::Result<std::string, PathError> DirOnly(std::string_view path) {
  if (std::optional<std::string> folder = base::DirOnlyOfFile(path)) return *folder;
  return base::Error<PathError>{PathError::NoFolder,
                                "DirOnly: VB Error 5... Probably no directory found in path.   DP,X=/ " +
                                    std::string(path) + " / " + FileNameOnly(path) + " / ",
                                std::string(path)};
}

std::string BaseNameUpper(std::string_view path) {
  std::string name = base::FileNameOf(path);
  // Cutting at the last dot keeps earlier ones: "a.b.txt" gives "A.B".
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return base::ToUpper(name);
}

base::Result<std::string, FieldError> PadField(int width, std::string_view value) {
  // A negative width counts as 0, so the cast cannot turn it into a huge size.
  size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  if (value.size() <= w) return base::PadLeft(value, w);
  // Precision is given up only once the text is too long: at width 6, "12.34567" has 8 characters
  // and becomes "12.346".
  std::string shortForm = base::FormatPattern(base::ReadNumber(value), "0.###");
  if (shortForm.size() <= w) return base::PadLeft(shortForm, w);
  return base::Error<FieldError>{FieldError::TooWide,
                                 "The value " + std::string(value) + " does not fit in a field of " +
                                     std::to_string(width) + " characters.",
                                 std::string(value)};
}

int SplitCommaFields(std::string_view line, int maxFields, base::Array1<std::string>& fields) {
  int limit = static_cast<int>(std::min<long long>(maxFields, static_cast<long long>(fields.Upper())));
  int stored = 0;
  std::string collected;
  for (char c : line) {
    if (c != ',') {
      collected.push_back(c);
      continue;
    }
    // Reached with a limit of 0 or less, where nothing may be stored.
    if (stored >= limit) return stored;
    fields[static_cast<size_t>(++stored)] = base::Trim(collected);
    collected.clear();
    if (stored == limit) return stored;
  }
  // What follows the last comma is a field even when empty: "a,b," stores three fields, and an
  // empty line stores one empty field.
  if (stored < limit) fields[static_cast<size_t>(++stored)] = base::Trim(collected);
  return stored;
}

int ListedCount(const base::Result<int, base::ListingError>& listed) {
  if (listed) return listed.value();
  return listed.error().kind == base::ListingError::TooManyEntries ? base::kMaxListedEntries : 0;
}

}  // namespace wendlor
