/*
 * Wraps the path and folder-listing functions of the base library for tez, turning their failures
 * into PathError values that carry the message text the caller shows.
 */
#include "interface/modelfiles/PathHelpers.h"

#include <optional>

#include "interface/modelfiles/RunError.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"

namespace tez {

std::string FileOnly(const std::string& path) { return base::FileNameOf(base::Trim(path)); }

base::Result<std::string, PathError> DirOnly(const std::string& path) {
  if (std::optional<std::string> folder = base::DirOnly(path)) return *folder;
  // The error carries both the message and the path as given, so a caller can use either.
  return base::Error<PathError>{PathError::NoFolder,
                                "DirOnly: " + ErrorText(ErrInvalidArgument()) + msgBreak +
                                    "... Probably no directory found in path. " + "  DP,X=/ " + path + " / " +
                                    FileOnly(path) + " / ",
                                path};
}

std::string BaseNameOnly(const std::string& path) {
  std::string name = FileOnly(path);
  // Unlike base::BaseNameOf, a name that starts with its only dot (".profile") has no base name.
  size_t dot = name.rfind('.');
  // A name without a dot stays whole; "w2_con.npt" becomes "w2_con".
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

base::Status<PathError> FindFilesWithExt(std::string& folder, const std::string& pattern, int& count,
                                         base::Array1<std::string>& names, int& capacity, const std::string& kind,
                                         int& failed) {
  // Both results are reset before the listing, so a failing return leaves count at 0 whatever the
  // caller passed in.
  failed = 0;
  count = 0;
  base::Result<int, base::ListingError> listed =
      base::FindFilesWithExt(folder, pattern, kind, names, capacity, base::Growth::AfterIndex);
  if (listed) {
    count = listed.value();
    return {};
  }
  const base::Error<base::ListingError>& error = listed.error();
  // An unknown kind is a mistake in the call, not in the folder, so failed stays 0 here.
  if (error.kind == base::ListingError::UnknownKind) {
    return base::Error<PathError>{PathError::UnknownKind, error.message, kind};
  }
  failed = 1;
  // Reads the entry at the highest index a listing may fill; this relies on the listing having
  // grown names that far before it gave up.
  const std::string stored = names[static_cast<size_t>(base::kMaxListedEntries)];
  return base::Error<PathError>{PathError::TooManyEntries,
                                ErrorText(ErrOverflow()) + msgBreak + "in FindFilesWithExt." + msgBreak + "path=" +
                                    folder + "\r" + "Nam=" + error.where + "\r" + "pNam=" + stored,
                                folder};
}

}  // namespace tez
