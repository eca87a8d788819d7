// An ISHD text file: its head line, then the year 1995 built into both kinds of met file.
#include "MetBuild.h"
#include "metdata/builder/IshdBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzing::WriteInput(data, size, "723140.txt");
  for (auto model : {wendlor::MetModel::W2, wendlor::MetModel::Rqual}) {
    wendlor::SourceLines lines;
    if (!lines.Open(path)) return 0;
    auto headLine = wendlor::ReadIshdHeadLine(lines, path);
    if (!headLine) return 0;
    const wendlor::BuildSettings settings = fuzzing::MetSettings(model);
    wendlor::ConvertIshdFile(lines, headLine.value(), path, "1995", -5, "t",
                             wendlor::IshdFileNames(fuzzing::Folder(), "723140", "1995", -5), settings);
  }
  return 0;
}
