// An LCD or QCLCD station file built into both kinds of met file.
#include "MetBuild.h"
#include "metdata/builder/LcdConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzing::WriteInput(data, size, "station.lcd");
  for (auto model : {wendlor::MetModel::W2, wendlor::MetModel::Rqual}) {
    const wendlor::BuildSettings settings = fuzzing::MetSettings(model);
    wendlor::ConvertLcdFile(path, "USW00003927", settings);
  }
  return 0;
}
