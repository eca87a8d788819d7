#pragma once
// The axes of a window's main plot area, drawn on the window (device 0) or the printer after its
// Scale and frame: the X axis in model days, dates or distance, the velocity axis along the top of
// a Profile window with a withdrawal zone, and the Y axis. On the window they record their ticks
// and labels in the window's overlay list and set the axes' clickable boxes.
namespace vesk {

// The main X axis: none when the window shows its hydrograph panel alone; calendar dates for a
// time plot whose dates option is on; else numbers.
void DrawXAxis(int window, int device);
void DrawDateXAxis(int window, int device);
void DrawNumericXAxis(int window, int device);
// Only for a Profile window whose withdrawal zone is on.
void DrawVelocityAxis(int window, int device);
// Returns the left end of the leftmost label position, from which the turned Y title is placed.
double DrawYAxis(int window, int device);

}  // namespace vesk
