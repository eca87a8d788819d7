#pragma once
// The pieces tez's windows are laid out from: captioned frames, labels, boxes and buttons placed in twips.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"
#include "platform/forms/TextBox.h"

namespace tez {

// A frame with its caption along its top edge; captions keeps the caption's label.
std::unique_ptr<forms::Panel> Frame(forms::Container& parent, const std::string& caption, double left, double top,
                                    double width, double height, std::vector<std::unique_ptr<forms::Label>>& captions);

std::unique_ptr<forms::CommandButton> Button(forms::Container& parent, const std::string& caption, double left,
                                             double top, double width, double height);

std::unique_ptr<forms::Label> Caption(forms::Container& parent, const std::string& caption, double left, double top,
                                      double width, double height = 255);

// A one-line text box of the standard height.
std::unique_ptr<forms::TextBox> Box(forms::Container& parent, double left, double top, double width);

std::unique_ptr<forms::OptionButton> Option(forms::Container& parent, const std::string& caption, double left,
                                            double top, double width);

}  // namespace tez
