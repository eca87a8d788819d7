// The settings file and the side files of the data folder: discrete colours, colour map, white
// space, constituent definitions, all from the same bytes.
#include "FuzzInput.h"
#include "postprocessor/portfolio/ConstituentDefinitions.h"
#include "postprocessor/portfolio/PaletteFiles.h"
#include "postprocessor/portfolio/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::WriteInput(data, size, "vesk.ini");
  vesk::ReadSettingsFile(fuzzing::Folder(), {15360, 11520});
  const std::string side = fuzzing::WriteInput(data, size, "side.dat");
  vesk::CategoryColors colors;
  vesk::ReadDiscreteColors(side, colors);
  vesk::ColorScale scale;
  vesk::ReadColorMap(side, scale);
  vesk::PlotMargins margins;
  vesk::ReadWhiteSpace(side, margins);
  vesk::ConstituentTable table;
  vesk::ReadConstituentDefinitions(side, table);
  return 0;
}
