// A control file read for viewing its bathymetry, which reads the bathymetry file it names too.
#include "FuzzInput.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "platform/base/Prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::ScriptedPrompter prompter;
  tez::ModelDescription model;
  model.control.controlFilePath = fuzzing::WriteInput(data, size, "w2_con.npt");
  tez::ReadW2Con(model, "viewbath");
  return 0;
}
