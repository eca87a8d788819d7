#pragma once
// What the plot windows' mouse, keys and clicks keep between events: the pointer and the buttons
// and keys of the last mouse-down, the rubber band of a zoom, and the click hand-off to the
// element editor.
#include <cstdint>

#include "postprocessor/state/state_reset.h"

namespace vesk {

struct PlotPointerState {
  // Last pointer position over a plot window or a sub-plot box, in that surface's scale units.
  float mouseX = 0, mouseY = 0;
  // Approximate screen position in twips, from the pointer's place in the window's scale.
  double mouseScreenX = 0, mouseScreenY = 0;
  int16_t leftButtonDown = 0, rightButtonDown = 0;
  int16_t ctrlKeyDown = 0, altKeyDown = 0;
  int16_t pointerMoved = 0;  // 1 after a move outside a drag
};

struct ZoomBand {
  double bandStartX = 0, bandStartY = 0;  // the press point
  double bandEndX = 0, bandEndY = 0;      // the moving corner
  double zoomDragging = 0;                // 1 from a press inside the axis ranges to the release
  double clickDownX = 0, clickDownY = 0;
  int16_t zoomJustDone = 0;  // 1 after a zoom: the click that follows is swallowed
  // The band is on the window (drawn inverted, so drawing it again removes it).
  bool bandShown = false;
};

struct PlotClickState {
  int16_t clickHandled = 0;       // 1 when the element editor did everything itself
  int16_t animationMenuBusy = 0;  // 1 while the Animation menu sets its check marks
  int16_t pickTypeChoice = 0;     // the add-item chooser's answer: 1 Profile, 2 Time Series, 0 Cancel
};

inline PlotPointerState pointer;
inline const StateReset pointerReset{pointer};
inline ZoomBand zoomBand;
inline const StateReset zoomBandReset{zoomBand};
inline PlotClickState plotClick;
inline const StateReset plotClickReset{plotClick};

}  // namespace vesk
