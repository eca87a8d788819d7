#pragma once
// A title set turned a quarter turn on the window, reading upwards: printed upright at the
// window's top-left pixel, its ink kept in the title pixel buffer and erased, then set again pixel
// by pixel. The Y titles of the main plot area and of the hydrograph panel are drawn this way.
#include <optional>
#include <string>

#include "platform/graphics/Surface.h"
#include "postprocessor/state/draw.h"

namespace vesk {

// Leaves the window in pixels; width and height are the title's in pixels. The buffer grows to a
// title larger than its 251 x 31, so no pixel is ever kept outside it.
void ScanTitle(graphics::Surface& window, const std::string& title, TitlePixelBuffer& buffer, int& width,
               int& height);

// Sets the scanned title with text column i rising from pixel (x0, y0) and text row j running
// rightwards, so the letters' tops face left; each pixel also goes to overlay when given. Leaves the
// window in pixels. Gives the pixel y of the last pixel set, nullopt when none was.
std::optional<double> SetTurnedTitle(graphics::Surface& window, TitlePixelBuffer& buffer, int width, int height,
                                     double x0, double y0, OverlayList* overlay);

}  // namespace vesk
