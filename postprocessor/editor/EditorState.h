#pragma once
// The item editor's own state in the portfolio window.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct EditorState {
  int32_t currentItemIndex = 0;  // slot that Add Item / Replace Item stores into
  int32_t selectedItem = 0;      // item the Delete key removes; 0 after a list refresh
  int16_t editorNewItem = 0;     // 1 while the editor holds a new item ("Add Item")
  int16_t editorPlotType = 0;    // plot type 1..7 of the edited item
};

inline EditorState editorState;
inline const StateReset editorStateReset{editorState};

// What PLOT prepares for the plot windows and the renderers.
struct PlotCommandState {
  std::string windowCaptionPrefix;
  base::Array1<int16_t> windowMixedConstituents{6};
  base::Array1<int16_t> windowResizePending{6};
  // Model-versus-field-data statistics of each window's profiles: sums (w, 1..3) and count.
  base::Array1<base::Array1<double>> profileStatSums{6, base::Array1<double>(3)};
  base::Array1<int32_t> profileStatCount{6};
  int16_t animationTickBusy = 0;
  int16_t redrawSameFrame = 0;
};

inline PlotCommandState plotCommand;
inline const StateReset plotCommandReset{plotCommand};

}  // namespace vesk
