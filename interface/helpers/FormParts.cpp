/*
 * Creates the controls of a window one at a time: each function constructs a control on the given
 * parent, places it with Move and hands its ownership to the caller. Frame is the exception, as it
 * makes two controls and returns only the panel.
 */
#include "interface/helpers/FormParts.h"

namespace tez {

std::unique_ptr<forms::Panel> Frame(forms::Container& parent, const std::string& caption, double left, double top,
                                    double width, double height, std::vector<std::unique_ptr<forms::Label>>& captions) {
  auto panel = std::make_unique<forms::Panel>(parent);
  panel->Move(left, top, width, height);
  // The label belongs to the vector, not to the returned panel, so the caller has to keep captions
  // for as long as the caption is needed.
  captions.push_back(std::make_unique<forms::Label>(*panel, caption));
  // Leaves 120 twips free at each side: a frame 3000 wide gets a caption 2760 wide. The frame must
  // be wider than 240.
  captions.back()->Move(120, 0, width - 240, 255);
  return panel;
}

std::unique_ptr<forms::CommandButton> Button(forms::Container& parent, const std::string& caption, double left,
                                             double top, double width, double height) {
  auto button = std::make_unique<forms::CommandButton>(parent, caption);
  button->Move(left, top, width, height);
  return button;
}

std::unique_ptr<forms::Label> Caption(forms::Container& parent, const std::string& caption, double left, double top,
                                      double width, double height) {
  auto label = std::make_unique<forms::Label>(parent, caption);
  label->Move(left, top, width, height);
  return label;
}

std::unique_ptr<forms::TextBox> Box(forms::Container& parent, double left, double top, double width) {
  auto box = std::make_unique<forms::TextBox>(parent);
  box->Move(left, top, width, 285);
  return box;
}

std::unique_ptr<forms::OptionButton> Option(forms::Container& parent, const std::string& caption, double left,
                                            double top, double width) {
  auto option = std::make_unique<forms::OptionButton>(parent, caption);
  option->Move(left, top, width, 255);
  return option;
}

}  // namespace tez
