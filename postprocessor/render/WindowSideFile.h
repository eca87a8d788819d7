#pragma once
// The side file of the window a curve renderer draws, re-created at the start of every draw.
#include "postprocessor/portfolio/PlotSideFileWriter.h"
#include "postprocessor/state/settings.h"
#include "postprocessor/state/side_file.h"

namespace vesk {

// Opens window w's "windowN.tmp" for the draw, dropping its old lines, and marks it open for the
// export; a file that cannot be created takes no lines and the draw goes on.
inline void OpenWindowSideFile(PlotSideFileWriter& writer, int w) {
  writer.Open(PlotSideFilePath(programSettings.dataFolder, w));
  sideFile.tmpFileOpen = 1;
}

}  // namespace vesk
