// An unpacked ISWO station-year built into both kinds of met file.
#include "MetBuild.h"
#include "metdata/builder/IswoBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzing::WriteInput(data, size, "72314095");
  for (auto model : {wendlor::MetModel::W2, wendlor::MetModel::Rqual}) {
    const wendlor::BuildSettings settings = fuzzing::MetSettings(model);
    wendlor::ConvertIswoFile(path, path, "t", wendlor::IswoFileNames(fuzzing::Folder(), "723140", "95"), settings);
  }
  return 0;
}
