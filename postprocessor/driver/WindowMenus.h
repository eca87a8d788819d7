#pragma once
// The menus of a plot window by its plot type and settings: shown, hidden, enabled, checked and
// captioned before every draw, so each window offers only its own commands.
#include <optional>

#include "platform/base/Message.h"
#include "postprocessor/draw/PlotWindowTarget.h"

namespace vesk {

// The first menu states, once per driver call on either device.
void SetFirstMenuStates(int window, PlotWindowTarget& form);
// The rest, once per pass on the screen. Clears the statistics of a Profile window without field
// data, and turns off the hydrograph panel of an Animation window whose hydrograph file is gone,
// returning the message that says once which file it was.
[[nodiscard]] std::optional<base::MessageRequest> ConfigureWindowMenus(int window, PlotWindowTarget& form);
// A multi-plot window can be neither printed nor given a legend or colour choice from its menus.
void RestrictMultiplotMenus(int window, PlotWindowTarget& form);

}  // namespace vesk
