#pragma once
// Fonts as the forms name them; Windows names are mapped to installed faces when applied.
#include <string>

namespace forms {

struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
};

}  // namespace forms
