// A field-data file of observations.
#include "FuzzInput.h"
#include "postprocessor/portfolio/FieldData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vesk::FieldObservations obs;
  // The reader's outcome is ignored: whatever it makes of the bytes, the target returns 0.
  vesk::ReadFieldObservations(fuzzing::WriteInput(data, size, "field.dat"), obs);
  return 0;
}
