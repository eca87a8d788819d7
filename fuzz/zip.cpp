// A zip archive extracted whole into a private folder, which goes again.
#include "FuzzInput.h"
#include "platform/zip/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zipfile::ExtractZipPrivately(fuzzing::WriteInput(data, size, "station.zip"), fuzzing::Folder(), "*.*");
  return 0;
}
