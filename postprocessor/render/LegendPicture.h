#pragma once
// What the colour and limiting-factor legends share: the picture they lay out before it is drawn
// (so that what a legend shows can be read back), the pen of the device they draw on, and the
// three title lines over the legend.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Array1.h"
#include "postprocessor/draw/DevicePen.h"
#include "postprocessor/render/Renderer.h"

namespace vesk {

// Lines 1..3 of a constituent's legend title, line 1 the highest.
using LegendTitles = base::Array1<std::string>;

// One element of a legend, in the window's user units: a filled box, a box outline or a line
// between two corners in a colour, a velocity arrow from (x1, y1) to (x2, y2), or a text with its
// top-left corner at (x1, y1).
struct LegendElement {
  enum class Kind { Fill, Outline, Line, Arrow, Text };
  Kind kind = Kind::Text;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  graphics::Color colour = graphics::kBlack;
  std::string text;
};

class LegendPicture {
 public:
  void Fill(double x1, double y1, double x2, double y2, graphics::Color colour) {
    m_elements.push_back({LegendElement::Kind::Fill, x1, y1, x2, y2, colour, ""});
  }
  void Outline(double x1, double y1, double x2, double y2) {
    m_elements.push_back({LegendElement::Kind::Outline, x1, y1, x2, y2, graphics::kBlack, ""});
  }
  void Line(double x1, double y1, double x2, double y2) {
    m_elements.push_back({LegendElement::Kind::Line, x1, y1, x2, y2, graphics::kBlack, ""});
  }
  void Arrow(double x1, double y1, double x2, double y2) {
    m_elements.push_back({LegendElement::Kind::Arrow, x1, y1, x2, y2, graphics::kBlack, ""});
  }
  void Text(const std::string& text, double x, double y) {
    m_elements.push_back({LegendElement::Kind::Text, x, y, 0, 0, graphics::kBlack, text});
  }
  const std::vector<LegendElement>& Elements() const { return m_elements; }
  // The texts in the order laid out.
  std::vector<std::string> Texts() const;

  // Draws the elements in their order on the area's device: shapes on the pen's surface, texts
  // through the pen. Arrows are drawn in the window's main scale, heads included, and the
  // area's scale is set again after each.
  void Paint(DevicePen& pen, const RenderArea& area) const;

 private:
  std::vector<LegendElement> m_elements;
};

// The window in its scale, or the printer with the plot scale that printed text restores; none
// when printing without the printed-text routines.
std::optional<DevicePen> LegendPen(const RenderArea& area);

// What lays a legend out for a device and pen, leaving its boxes in the result.
using LegendLayout = LegendPicture (*)(const RenderArea& area, const DevicePen& pen, RenderResult& result);
// Lays the legend out and paints it; nothing while printing without the printed-text routines.
RenderResult DrawLaidOutLegend(const RenderArea& area, LegendLayout layOut);

// Lines 3, 2 and 1 with their tops 1.5, 2.5 and 3.5 heights of "x" above the legend top, each
// centred on xc.
void AddLegendTitles(LegendPicture& picture, const DevicePen& pen, const LegendTitles& titles, double xc, double top);

}  // namespace vesk
