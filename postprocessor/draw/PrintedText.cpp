#include "postprocessor/draw/PrintedText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>


namespace vesk {

namespace {

using graphics::kBlack;
using graphics::ScaleMode;

// The form the canvas stands for is 7230 x 1260 twips; the canvas is kept wider and taller so
// that text at the 24 points used for printing is never clipped.
constexpr int kWorkWidthPixels = 2400;
constexpr int kWorkHeightPixels = 160;

int WholePixels(double value) { return static_cast<int>(std::lround(std::fabs(value))); }

// The page as it is oriented now: the size read at start-up is that of the orientation the
// printer had then, and a page turned to landscape since would measure text wrongly.
double PageWidthPixels(const PrinterText& p) { return std::max(1, p.printer.PixelWidth()); }
double PageHeightPixels(const PrinterText& p) { return std::max(1, p.printer.PixelHeight()); }

// Draws text on the canvas at its origin. Only exactly black pixels count as ink, so the text is
// drawn in black every time, the first text included.
void DrawOnWork(graphics::Surface& work, const std::string& text) {
  work.SetScaleMode(ScaleMode::Pixels);
  work.SetCurrentX(0);
  work.SetCurrentY(0);
  work.SetForeColor(kBlack);
  work.Print(text);
}

bool IsInk(const graphics::Surface& work, int i, int j) { return work.Point(i, j) == kBlack; }

}  // namespace

std::unique_ptr<graphics::Surface> CreateWorkCanvas() {
  auto work = graphics::Surface::ForScreen(kWorkWidthPixels, kWorkHeightPixels);
  work->SetScaleMode(ScaleMode::Pixels);
  work->SetFontName("MS Sans Serif");
  work->SetFontSize(12);
  work->SetFontBold(true);
  work->SetBackColor(graphics::kWhite);
  work->SetForeColor(kBlack);
  work->Cls();
  return work;
}

double PrinterTextWidth(const PrinterText& p, const std::string& text) {
  return p.printer.ScaleWidth() * p.work.TextWidth(text) * p.state.printerDotScale /
         PageWidthPixels(p);
}

double PrinterTextHeight(const PrinterText& p, const std::string& /*text*/) {
  return -(p.printer.ScaleHeight() * std::fabs(p.work.TextHeight("X")) * p.state.printerDotScale /
           PageHeightPixels(p));
}

void PrintTextBitmap(const PrinterText& p, const std::string& text, double scale1, double scale2,
                     double scale3, double scale4) {
  if (text.empty()) return;
  graphics::Surface& work = p.work;
  graphics::Surface& printer = p.printer;
  work.SetScaleMode(ScaleMode::Pixels);
  const int d = p.state.printerDotScale;
  const int h = WholePixels(work.TextHeight(text));
  printer.SetScaleMode(ScaleMode::Pixels);
  const double startX = printer.CurrentX();
  const double y0 = printer.CurrentY();
  const graphics::Color ink = printer.ForeColor();
  double x = startX;
  for (size_t s = 0; s < text.size(); ++s) {
    work.Cls();
    const std::string rest = text.substr(s);
    DrawOnWork(work, rest);
    // The advance of the character in its context keeps the screen spacing.
    double advance = work.TextWidth(rest);
    if (s + 1 < text.size()) advance -= work.TextWidth(text.substr(s + 1));
    const int c = static_cast<int>(std::lround(advance));
    for (int i = 0; i < c; ++i) {
      // A run of ink down the column is one filled rectangle: the same squares, fewer calls.
      for (int j = 0; j < h; ++j) {
        if (!IsInk(work, i, j)) continue;
        int last = j;
        while (last + 1 < h && IsInk(work, i, last + 1)) ++last;
        printer.Box(x, y0 + j * d, x + d - 1, y0 + (last + 1) * d - 1, ink, true);
        j = last;
      }
      x += d;
    }
  }
  work.Cls();
  printer.AddTextLayer(text, static_cast<int>(std::lround(startX)), static_cast<int>(std::lround(y0)),
                       static_cast<int>(std::lround(x - startX)), d * h);
  // The pen ends at the text's right end on its top line.
  printer.SetCurrentX(x);
  printer.SetCurrentY(y0);
  printer.SetScale(scale1, scale4, scale2, scale3);
}

void PrintTextRotated(const PrinterText& p, const std::string& text, double scale1, double scale2,
                      double scale3, double scale4) {
  graphics::Surface& work = p.work;
  graphics::Surface& printer = p.printer;
  work.Cls();
  DrawOnWork(work, text);
  const int w = WholePixels(work.TextWidth(text));
  const int h = WholePixels(work.TextHeight(text));
  const int d = p.state.printerDotScale;
  printer.SetScaleMode(ScaleMode::Pixels);
  const double penX = printer.CurrentX();
  const double penY = printer.CurrentY();
  double y = penY + d * w / 2.0;
  for (int i = 0; i < w; ++i) {
    double a = penX;
    for (int j = 0; j < h; ++j) {
      if (IsInk(work, i, j)) printer.Box(a, y - d + 1, a + d - 1, y, kBlack, true);
      a += d;
    }
    y -= d;
  }
  work.Cls();
  printer.SetCurrentX(penX);
  printer.SetCurrentY(penY);
  printer.SetScale(scale1, scale4, scale2, scale3);
}

std::optional<std::string> EnsureLandscapePrinter(graphics::Surface& printer, PrinterTextState& state) {
  state.printerWasLandscape = printer.Height() < printer.Width() ? 1 : 0;
  if (state.printerWasLandscape == 0) printer.SetOrientation(graphics::kLandscape);
  state.printerLandscape = printer.Height() < printer.Width() ? 1 : 0;
  if (state.printerLandscape == 1) return std::nullopt;
  return std::string("Printer must be in landscape mode.") + '\r' + "Vesk was unable to change the mode." + '\r' +
         "You must change the orientation from the printer control panel and try again.";
}

void RestorePrinterOrientation(graphics::Surface& printer, const PrinterTextState& state) {
  if (state.printerWasLandscape != 1) printer.SetOrientation(graphics::kPortrait);
}

}  // namespace vesk
