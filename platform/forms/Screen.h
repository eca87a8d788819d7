#pragma once
// The screen as the forms see it, in twips (1440 per logical inch).
#include <cstdint>

namespace forms::Screen {

int32_t Width();   // twips
int32_t Height();  // twips
double TwipsPerPixelX();
double TwipsPerPixelY();
// Device pixels per logical pixel: what another program reading the screen counts in.
double DevicePixelRatio();
// Bits per pixel of the display.
int Depth();
// The colour (red + 256 green + 65536 blue) that the display shows for the given colour, read back
// from a surface in the display's colour format.
uint32_t ShownColor(uint32_t color);

}  // namespace forms::Screen
