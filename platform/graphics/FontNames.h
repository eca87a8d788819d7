#pragma once
// Windows font names, as the stored settings and the drawing code name them, mapped to the faces
// installed here.
#include <string>

namespace graphics {

// "MS Sans Serif" and "Small Fonts" -> DejaVu Sans, "Arial" -> Liberation Sans, "Arial Narrow" ->
// Liberation Sans Narrow, "Courier New" and "courier" -> Liberation Mono; case is ignored; any
// other name is returned as it stands.
std::string InstalledFontName(const std::string& windowsName);

}  // namespace graphics
