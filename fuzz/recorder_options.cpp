// The recorder's options file, read into its table and asked for some values of each kind.
#include "FuzzInput.h"
#include "recorder/settings/OptionsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzing::WriteInput(data, size, "Reelsp2.options");
  if (reelsp2::ReadOptionsFile(&path) != 1) return 0;
  for (const char* name : {"RelStartX", "Width", "FileName", "FrameRate"}) {
    uint32_t type = 0, size = 0;
    reelsp2::QueryOptionValue(nullptr, name, &type, nullptr, &size);
    std::string value(size, '\0');
    reelsp2::QueryOptionValue(nullptr, name, &type, value.data(), &size);
  }
  return 0;
}
