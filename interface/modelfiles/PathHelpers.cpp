#include "interface/modelfiles/PathHelpers.h"

#include <optional>

#include "interface/modelfiles/RunError.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"

namespace tez {

std::string FileOnly(const std::string& path) { return base::FileNameOf(base::Trim(path)); }

std::string DirOnly(const std::string& path) {
  if (std::optional<std::string> folder = base::DirOnly(path)) return *folder;
  base::MsgBox("DirOnly: " + ErrorText(ErrInvalidArgument()) + msgBreak + "... Probably no directory found in path. " +
                   "  DP,X=/ " + path + " / " + FileOnly(path) + " / ",
               base::MsgButtons::OK, base::MsgIcon::None, kProgramTitle);
  return "";
}

std::string BaseNameOnly(const std::string& path) {
  std::string name = FileOnly(path);
  // Unlike base::BaseNameOf, a name that starts with its only dot (".profile") has no base name.
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

void FindFilesWithExt(std::string& folder, const std::string& pattern, int& count, base::Array1<std::string>& names,
                      int& capacity, const std::string& kind, int& failed) {
  count = 0;
  failed = 0;
  auto listed = base::FindFilesWithExt(folder, pattern, kind, names, capacity, base::Growth::AfterIndex);
  if (listed) {
    count = listed.value();
  } else if (listed.error().kind == base::ListingError::UnknownKind) {
    ShowWarning(listed.error().message);
  } else {
    ShowWarning(ErrorText(ErrOverflow()) + msgBreak + "in FindFilesWithExt." + msgBreak + "path=" + folder + "\r" +
                "Nam=" + listed.error().where + "\r" + "pNam=" + names[base::kMaxListedEntries]);
    failed = 1;
  }
}

}  // namespace tez
