#include "postprocessor/dialogs/StyleSwatches.h"

#include "postprocessor/dialogs/frmchange.h"
#include "postprocessor/draw/DashedLines.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {

namespace {

// The sample line of a grey swatch, in twips of the swatch.
constexpr double kLineStartX = 100, kLineEndX = 875, kLineY = 172.5;
constexpr double kSwatchWidth = 975, kSwatchHeight = 375;

}  // namespace

void FillStyleSwatches(frmchange& form, DashPen& pen) {
  const int w = programFlags.currentWindow;
  const bool colours = !IsPlotWindow(w) || portfolio.window[static_cast<size_t>(w)].colorOption == 0;
  // The swatch's own scale in twips, which the dash walker restores after each line.
  base::Array1<double> twipScale(4);
  twipScale[1] = 0, twipScale[2] = kSwatchWidth, twipScale[3] = kSwatchHeight, twipScale[4] = 0;
  for (int k = 0; k < kSwatches; ++k) {
    graphics::Surface& swatch = form.Swatch(k);
    if (colours) {
      swatch.SetBackColor(graphics::PaletteColor(k));
      swatch.Cls();
      continue;
    }
    swatch.SetBackColor(static_cast<graphics::Color>(form.BackColor()));
    swatch.Cls();
    swatch.SetScale(twipScale[1], twipScale[4], twipScale[2], twipScale[3]);
    swatch.SetForeColor(graphics::kBlack);
    StyledMoveTo(pen, swatch, kLineStartX, kLineY);
    StyledLineTo(pen, swatch, kLineEndX, kLineY, k, twipScale);
  }
  form.RefreshSwatches();
}

}  // namespace vesk::dialogs
