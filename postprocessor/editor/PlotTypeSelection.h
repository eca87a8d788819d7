#pragma once
// The plot-type options and the window options of the item editor.
#include <cstdint>
#include <string>

namespace vesk {

class frmadd;

inline constexpr const char* kColorDepthWarning =
    "Warning: Insufficient color depth. For best results, change your display settings to 64K "
    "colors (16 bit) or above.";

// Click of the plot-type option of `type` (1..7).
void PlotTypeClick(frmadd& f, int16_t type);

// Click of the window option of window n (1..6).
void WindowOptionClick(frmadd& f, int n);

// Shown at most once while the program runs, and only on a display that reproduces fewer than 30
// grey levels exactly.
void ColorDepthWarning();

}  // namespace vesk
