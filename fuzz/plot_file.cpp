// The plot file's header, then its first output records as the plot driver reads them.
#include "FuzzInput.h"
#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/PlotFileHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzing::WriteInput(data, size, "run.w2p");
  for (bool autoConvert : {false, true}) {
    vesk::PortfolioItem item;
    vesk::RunHeader header;
    auto read = vesk::ReadPlotFileHeader(path, item, header, autoConvert);
    if (!read) continue;
    vesk::OpenedBigFile opened = vesk::OpenBigFile(path);
    vesk::OutputRecord record;
    for (int64_t n = 1; n <= 3 && n <= vesk::OutputCount(read->run); ++n)
      vesk::ReadOutputRecord(read->run, n, opened.file, record);
  }
  return 0;
}
