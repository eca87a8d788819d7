#pragma once
// Opening the plot side file of the window being drawn, as every curve renderer does first.
#include "postprocessor/portfolio/PlotSideFileWriter.h"
#include "postprocessor/state/settings.h"
#include "postprocessor/state/side_file.h"

namespace vesk {

// Re-creates window w's side file in the data folder. A data folder that cannot take it leaves the
// writer closed: the plot is drawn all the same, and only its export has nothing to take.
inline void OpenWindowSideFile(PlotSideFileWriter& writer, int w) {
  writer.Open(PlotSideFilePath(programSettings.dataFolder, w));
  sideFile.tmpFileOpen = 1;
}

}  // namespace vesk
