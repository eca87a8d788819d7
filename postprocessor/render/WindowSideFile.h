#pragma once
// Opening the plot side file of the window being drawn, as every curve renderer does first.
#include "postprocessor/portfolio/PlotSideFileWriter.h"
#include "postprocessor/render/Renderer.h"

namespace vesk {

// Re-creates the frame's window's side file in the data folder, and says so in the result. A data
// folder that cannot take it leaves the writer closed: the plot is drawn all the same, and only its
// export has nothing to take.
inline void OpenWindowSideFile(PlotSideFileWriter& writer, const PlotFrame& frame, RenderResult& result) {
  writer.Open(PlotSideFilePath(frame.dataFolder, frame.window));
  result.sideFileOpened = true;
}

}  // namespace vesk
