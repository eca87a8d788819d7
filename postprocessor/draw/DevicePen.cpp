/*
 * Sends text, measurements and lines to one of two devices, fixed by the constructor: an empty
 * m_printer means the plot window, a filled one the printer. Moves and solid lines need no branch,
 * because m_surface is the printer's own surface in the second case. Text and dotted lines test
 * m_printer on each call, and printed text also passes on the four scale values.
 */
#include "postprocessor/draw/DevicePen.h"

#include <cmath>

namespace vesk {

namespace {
constexpr int kGridScreenColor = 8;  // dark grey of the 16-colour palette
}  // namespace

// The pen holds a reference only, so the surface must outlive it. The four scale values stay 0
// here and are not read.
DevicePen::DevicePen(graphics::Surface& window) : m_surface(window) {}

DevicePen::DevicePen(const PrinterText& printer, double scale1, double scale2, double scale3, double scale4)
    : m_surface(printer.printer), m_printer(printer), m_scale1(scale1), m_scale2(scale2), m_scale3(scale3),
      m_scale4(scale4) {}

double DevicePen::Height(const std::string& text) const {
  if (m_printer) return PrinterTextHeight(*m_printer, text);
  return std::fabs(m_surface.TextHeight(text));
}

double DevicePen::SignedHeight(const std::string& text) const {
  if (m_printer) return PrinterTextHeight(*m_printer, text);
  return m_surface.TextHeight(text);
}

double DevicePen::Width(const std::string& text) const {
  if (m_printer) return PrinterTextWidth(*m_printer, text);
  return m_surface.TextWidth(text);
}

void DevicePen::MoveTo(double x, double y) {
  m_surface.SetCurrentX(x);
  m_surface.SetCurrentY(y);
}

void DevicePen::Line(double x1, double y1, double x2, double y2) {
  m_surface.Line(x1, y1, x2, y2, graphics::PaletteColor(0));
}

void DevicePen::DottedLine(double x1, double y1, double x2, double y2, bool shown) {
  m_surface.SetDrawStyle(graphics::kDrawDot);
  if (m_printer) {
    // The printer ignores `shown`: the line is drawn even when it is false.
    m_surface.Line(x1, y1, x2, y2, graphics::PaletteColor(0));
  } else if (shown) {
    m_surface.Line(x1, y1, x2, y2, graphics::PaletteColor(kGridScreenColor));
  }
  m_surface.SetDrawStyle(graphics::kDrawSolid);
}

void DevicePen::Print(const std::string& text) {
  if (m_printer) {
    PrintTextBitmap(*m_printer, text, m_scale1, m_scale2, m_scale3, m_scale4);
  } else {
    m_surface.Print(text);
  }
}

void DevicePen::PrintRotated(const std::string& text) {
  if (m_printer) PrintTextRotated(*m_printer, text, m_scale1, m_scale2, m_scale3, m_scale4);
}

}  // namespace vesk
