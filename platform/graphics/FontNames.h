#pragma once
// Windows font names, as the stored settings and the drawing code name them, mapped to the faces
// installed here, so that layouts made in twips for the Windows fonts still fit.
#include <string>

namespace graphics {

struct InstalledFont {
  std::string family;
  double pointSize = 8.25;
};

// "MS Sans Serif" and "Small Fonts" -> Liberation Sans Narrow at 9/8.25 of the size, which measures
// as MS Sans Serif 8 does at 96 dpi: an "x" of 5 pixels, letters of 5.5 to 6.5 pixels on average
// and a 13-pixel line. "Arial" -> Liberation Sans, "Arial Narrow" -> Liberation Sans Narrow,
// "Courier New" and "courier" -> Liberation Mono, each metric-compatible at the same size. Case is
// ignored; any other name is kept with its size.
InstalledFont InstalledFontFor(const std::string& windowsName, double pointSize);

}  // namespace graphics
