#pragma once
// The font that "Default Font" gives a plot window: the portfolio window's font at 6.6 points,
// or, for a window no taller than a third of the screen, the plot windows' start-up font.
#include "postprocessor/portfolio/PlotWindowForm.h"

namespace vesk {

// Heights in twips, compared in single precision as the window stores them.
FormFont DefaultProfileFont(float screenHeight, float windowHeight);

}  // namespace vesk
