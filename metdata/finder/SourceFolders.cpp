#include "metdata/finder/SourceFolders.h"

#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace wendlor {

std::string ReadFolderFile(const std::string& programFolder, const char* fileName) {
  auto lines = base::ReadLines(base::JoinPath(programFolder, fileName));
  if (!lines || lines->empty()) return std::string();
  return base::Trim(lines->front());
}

}  // namespace wendlor
