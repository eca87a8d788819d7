#include "metdata/finder/Helpers.h"

#include <algorithm>
#include <optional>

#include "metdata/finder/FinderText.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"

namespace wendlor {

std::string FileNameOnly(std::string_view path) {
  std::string name = base::FileNameOf(base::Trim(path));
  return name.find('.') == std::string::npos ? std::string() : name;
}

std::string DirOnly(std::string_view path) {
  std::string name = FileNameOnly(path);
  if (name.empty()) return std::string(path);
  if (std::optional<std::string> folder = base::DirOnly(path)) return *folder;
  base::MsgBox("DirOnly: VB Error 5... Probably no directory found in path.   DP,X=/ " + std::string(path) + " / " +
                   name + " / ",
               base::MsgButtons::OK);
  return std::string();
}

std::string BaseNameUpper(std::string_view path) {
  std::string name = base::FileNameOf(path);
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return base::ToUpper(name);
}

base::Result<std::string, FieldError> PadField(int width, std::string_view value) {
  size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  if (value.size() <= w) return base::PadLeft(value, w);
  std::string shortForm = base::FormatPattern(base::ReadNumber(value), "0.###");
  if (shortForm.size() <= w) return base::PadLeft(shortForm, w);
  return base::Error<FieldError>{FieldError::TooWide,
                                 "The value " + std::string(value) + " does not fit in a field of " +
                                     std::to_string(width) + " characters.",
                                 std::string(value)};
}

int SplitCommaFields(std::string_view line, int maxFields, base::Array1<std::string>& fields) {
  int limit = std::min<long long>(maxFields, static_cast<long long>(fields.Upper()));
  int stored = 0;
  std::string collected;
  for (char c : line) {
    if (c != ',') {
      collected.push_back(c);
      continue;
    }
    if (stored >= limit) return stored;
    fields[static_cast<size_t>(++stored)] = base::Trim(collected);
    collected.clear();
    if (stored == limit) return stored;
  }
  if (stored < limit) fields[static_cast<size_t>(++stored)] = base::Trim(collected);
  return stored;
}

void FindFilesWithExt(std::string& folder, std::string_view pattern, int& count,
                      base::Array1<std::string>& list, int& size, std::string_view findWhat,
                      int& errFlag) {
  count = 0;
  errFlag = 0;
  auto listed = base::FindFilesWithExt(folder, pattern, findWhat, list, size, base::Growth::ByStep);
  if (listed) {
    count = listed.value();
  } else if (listed.error().kind == base::ListingError::UnknownKind) {
    base::MsgBox(listed.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
  } else {
    base::MsgBox("Error 6 in FindFilesWithExt." + msgBreak + "path=" + folder + "\r" + "Nam=" + listed.error().where +
                     "\r" + "pNam=" + list[base::kMaxListedEntries],
                 base::MsgButtons::OK, base::MsgIcon::Exclamation);
    errFlag = 1;
  }
}

}  // namespace wendlor
