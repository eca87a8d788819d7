#pragma once
// What the portfolio and settings files keep of a form besides its settings: its font and its
// place on the screen, in twips (1440 per logical inch).
#include <cstdint>
#include <string>

namespace vesk {

struct FormFont {
  std::string name;
  float size = 0;  // points
  bool operator==(const FormFont&) const = default;
};

struct FormPlacement {
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const FormPlacement&) const = default;
};

struct PlotWindowForm {
  FormFont font;
  FormPlacement placement;
};

// The whole primary screen, to which the portfolio file's placements are fractions.
struct ScreenTwips {
  int32_t width = 0, height = 0;
};

}  // namespace vesk
