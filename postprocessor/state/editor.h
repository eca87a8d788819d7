#pragma once
// The item editor's own state in the portfolio window.
#include <cstdint>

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

}  // namespace vesk
