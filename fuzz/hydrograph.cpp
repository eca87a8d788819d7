// Hydrograph files, and the trace set's run log and trace files.
#include "FuzzInput.h"
#include "postprocessor/portfolio/HydrographFile.h"
#include "postprocessor/portfolio/TraceSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzing::WriteInput(data, size, "flow.npt");
  vesk::ReadHydrographFile(path, base::CivilDate{1998, 1, 1}, 1);
  vesk::ReadRunLogDates(path, true);
  vesk::ReadTraceHydrograph(path, 7);
  return 0;
}
