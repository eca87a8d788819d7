#include "postprocessor/driver/WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/ScopedFlag.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/window_forms.h"

namespace vesk {

namespace {

// Printer twips per "X" on the canvas beyond which each canvas pixel takes one more printer dot.
constexpr double kTwipsPerDotStep = 255;

}  // namespace

void PlaceWindow(int window, PlotWindowTarget& form) {
  const PlotWindowSettings& settings = portfolio.window[static_cast<size_t>(window)];
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  form.SetTop(static_cast<float>(settings.windowTop));
  form.SetLeft(static_cast<float>(settings.windowLeft));
  form.SetWidth(static_cast<float>(settings.windowWidth));
  form.SetHeight(static_cast<float>(settings.windowHeight));
  form.HideMapHolder();
}

void ApplyWindowFont(int window, graphics::Surface& canvas) {
  const double option = portfolio.window[static_cast<size_t>(window)].profileFontOption;
  if (option == 1) {
    canvas.SetFontName(windowForms.plotFormFont.name);
    canvas.SetFontSize(windowForms.plotFormFont.size);
  } else if (option == 2) {
    canvas.SetFontName(windowForms.mainFormFont.name);
    canvas.SetFontSize(8);
  }
}

void SetUpPrinter(graphics::Surface& printer, graphics::Surface& work, PrinterTextState& state) {
  printer.SetDrawStyle(graphics::kDrawSolid);
  printer.SetForeColor(graphics::PaletteColor(0));
  printer.SetScaleMode(graphics::ScaleMode::Pixels);
  work.SetScaleMode(graphics::ScaleMode::Pixels);
  work.SetFontSize(24);
  const double xWidth = work.TextWidth("X");
  const double ratio = xWidth > 0 ? std::floor(printer.Width()) / xWidth : 0;
  // A narrow page would give 0, and text without size; one dot per pixel is the least.
  const double dots = std::floor(ratio / kTwipsPerDotStep);
  state.printerDotScale = static_cast<int16_t>(std::clamp(dots, 1.0, 32767.0));
}

}  // namespace vesk
