#pragma once
// Fonts as the forms name them; Windows names are mapped to installed families when applied.
#include <string>

namespace forms {

struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
};

// The installed family that stands for a Windows font name ("MS Sans Serif" -> "DejaVu Sans").
std::string InstalledFamily(const std::string& windowsName);

}  // namespace forms
