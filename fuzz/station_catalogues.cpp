// The station catalogues and the country list of the program folder, all from the same bytes.
#include "FuzzInput.h"
#include "metdata/finder/Catalogues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* name : {wendlor::kIswoFile, wendlor::kQclcdFile, wendlor::kIshdFile, wendlor::kCountryFile})
    fuzzing::WriteInput(data, size, name);
  const std::string& folder = fuzzing::Folder();
  wendlor::LoadIswoStations(folder);
  wendlor::LoadQclcdStations(folder);
  wendlor::LoadCountries(folder);
  std::string ishdFolder = folder;
  wendlor::LoadIshdStations(folder, "", ishdFolder);
  return 0;
}
