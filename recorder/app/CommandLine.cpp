#include "recorder/app/CommandLine.h"

#include "recorder/app/RecorderSettings.h"
#include "recorder/app/state.h"

namespace reelsp2 {

std::optional<int> HandleOptionsFileSwitches(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return std::nullopt;
  const std::string& first = arguments[1];
  if (first == "-dumpopts") return ExportOptionsFile() ? 0 : 1;
  if (first == "-readopts") return ImportOptionsFile() ? 0 : 1;
  if (first == "-initfrom" && arguments.size() >= 3) {
    optionsFilePath = arguments[2];
    if (ReadOptionsFile(&optionsFilePath) == 0) optionsFilePath.clear();
  }
  return std::nullopt;
}

}  // namespace reelsp2
