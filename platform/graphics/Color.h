#pragma once
// Colours as the stored files and the drawing code hold them: 32-bit values with red in the low
// byte, then green, then blue. -1 stands for "no colour" (a pixel outside the surface).
#include <cstdint>

namespace graphics {

using Color = int32_t;

constexpr Color Rgb(int red, int green, int blue) {
  return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Color color) { return color & 0xFF; }
constexpr int GreenOf(Color color) { return (color >> 8) & 0xFF; }
constexpr int BlueOf(Color color) { return (color >> 16) & 0xFF; }

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);

// The 16-colour palette, 0 black to 15 white; numbers outside 0..15 give black.
Color PaletteColor(int number);

// The colour that a display of `depth` bits per pixel shows for `color`: 8 bits and below an
// indexed palette, 16 bits and below 5-6-5, above that the colour itself.
Color ShownColor(Color color, int depth);

}  // namespace graphics
