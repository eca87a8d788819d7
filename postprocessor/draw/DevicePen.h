#pragma once
// The one pen of the axis and title phases on either device: text measured and printed on the
// plot window in its own scale, or on the printer through the printed-text routines, which set
// the printer's user scale again after every text.
#include <optional>
#include <string>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PrintedText.h"

namespace vesk {

class DevicePen {
 public:
  // The plot window, in its user scale.
  explicit DevicePen(graphics::Surface& window);
  // The printer, with the user scale (left, right, bottom, top) printed text restores.
  DevicePen(const PrinterText& printer, double scale1, double scale2, double scale3, double scale4);

  bool OnScreen() const { return !m_printer.has_value(); }
  graphics::Surface& Surface() const { return m_surface; }

  // Height of a line of text as a length: the window's |TextHeight|, or PrinterTextHeight as the
  // printer returns it.
  double Height(const std::string& text) const;
  // The window's height with its sign (negative where Y runs upwards); the printer's as above.
  double SignedHeight(const std::string& text) const;
  double Width(const std::string& text) const;

  double X() const { return m_surface.CurrentX(); }
  double Y() const { return m_surface.CurrentY(); }
  void MoveTo(double x, double y);
  // A solid black line; the pen ends at (x2, y2).
  void Line(double x1, double y1, double x2, double y2);
  // A dotted line: dark grey on the window, where `shown` false leaves it out, black on the
  // printer. The draw style is set back to solid either way.
  void DottedLine(double x1, double y1, double x2, double y2, bool shown);
  // Text at the pen, its top-left corner there; the pen ends at its right end.
  void Print(const std::string& text);
  // The same turned a quarter turn, reading upwards (printer only).
  void PrintRotated(const std::string& text);

 private:
  graphics::Surface& m_surface;
  std::optional<PrinterText> m_printer;
  double m_scale1 = 0, m_scale2 = 0, m_scale3 = 0, m_scale4 = 0;
};

}  // namespace vesk
