#pragma once
// The pieces tez's windows are laid out from: captioned frames and buttons placed in twips.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Panel.h"

namespace tez {

// A frame with its caption along its top edge; captions keeps the caption's label.
std::unique_ptr<forms::Panel> Frame(forms::Container& parent, const std::string& caption, double left, double top,
                                    double width, double height, std::vector<std::unique_ptr<forms::Label>>& captions);

std::unique_ptr<forms::CommandButton> Button(forms::Container& parent, const std::string& caption, double left,
                                             double top, double width, double height);

}  // namespace tez
