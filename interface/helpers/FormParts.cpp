#include "interface/helpers/FormParts.h"

namespace tez {

std::unique_ptr<forms::Panel> Frame(forms::Container& parent, const std::string& caption, double left, double top,
                                    double width, double height, std::vector<std::unique_ptr<forms::Label>>& captions) {
  auto panel = std::make_unique<forms::Panel>(parent);
  panel->Move(left, top, width, height);
  captions.push_back(std::make_unique<forms::Label>(*panel, caption));
  captions.back()->Move(120, 0, width - 240, 255);
  return panel;
}

std::unique_ptr<forms::CommandButton> Button(forms::Container& parent, const std::string& caption, double left,
                                             double top, double width, double height) {
  auto button = std::make_unique<forms::CommandButton>(parent, caption);
  button->Move(left, top, width, height);
  return button;
}

}  // namespace tez
