#pragma once
// Writes a portfolio in the newest file version.
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/Result.h"
#include "postprocessor/portfolio/PlotWindowForm.h"
#include "postprocessor/portfolio/Portfolio.h"

namespace vesk {

enum class PortfolioWriteError { WriteFailed };

// Writes the portfolio with the fonts and placements of the six plot-window forms (placements as
// fractions of the screen) to path, beside the old file and renamed over it, so a failed write
// leaves the old file whole. Nothing but the file changes; the caller sets the saved axis copies
// of the windows it wrote (SaveAxes) as a save does.
base::Status<PortfolioWriteError> WritePortfolioFile(const std::string& path,
                                                     const Portfolio& portfolio,
                                                     const base::Array1<PlotWindowForm>& windowForm,
                                                     ScreenTwips screen);

}  // namespace vesk
