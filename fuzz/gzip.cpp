// A gzip file unpacked, as the ISWO build unpacks a station-year.
#include "FuzzInput.h"
#include "platform/zip/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zipfile::GunzipFile(fuzzing::WriteInput(data, size, "72314095.gz"), fuzzing::Path("72314095"));
  return 0;
}
