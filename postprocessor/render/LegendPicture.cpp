/*
 * Replays a recorded list of legend elements onto a window or a printed page and holds the steps
 * legends share. DrawLaidOutLegend gets the device's pen first, because text is measured with it,
 * then has the layout function build the picture and paints it with the same pen. Elements are
 * painted in the order they were added, so a later one lies over an earlier one.
 */
#include "postprocessor/render/LegendPicture.h"

#include "postprocessor/render/VelocityArrows.h"

namespace vesk {

std::vector<std::string> LegendPicture::Texts() const {
  std::vector<std::string> texts;
  for (const LegendElement& e : m_elements) {
    if (e.kind == LegendElement::Kind::Text) texts.push_back(e.text);
  }
  return texts;
}

void LegendPicture::Paint(DevicePen& pen, const RenderArea& area) const {
  graphics::Surface& device = pen.Surface();
  // A key drawn in the main scale has its heads built there too, whatever the window's
  // orientation: built in the mirrored scale they would turn away from their shafts.
  ArrowPen arrows(device, area.device, area.frame, false);
  for (const LegendElement& e : m_elements) {
    switch (e.kind) {
      case LegendElement::Kind::Fill: device.Box(e.x1, e.y1, e.x2, e.y2, e.colour, true); break;
      case LegendElement::Kind::Outline: device.Box(e.x1, e.y1, e.x2, e.y2, e.colour, false); break;
      case LegendElement::Kind::Line: device.Line(e.x1, e.y1, e.x2, e.y2, e.colour); break;
      case LegendElement::Kind::Arrow:
        arrows.Draw(e.x1, e.y1, e.x2, e.y2, e.colour);
        device.SetScale(area.plotLeft, area.plotTop, area.plotRight, area.plotBottom);
        break;
      case LegendElement::Kind::Text:
        pen.MoveTo(e.x1, e.y1);
        pen.Print(e.text);
        break;
    }
  }
}

std::optional<DevicePen> LegendPen(const RenderArea& area) {
  if (area.device == 0) return DevicePen(area.surface);
  if (!area.printerText) return std::nullopt;
  // The limits go in as left, right, bottom, top here, not in the left, top, right, bottom order
  // that SetScale takes in Paint.
  return DevicePen(*area.printerText, area.plotLeft, area.plotRight, area.plotBottom, area.plotTop);
}

RenderResult DrawLaidOutLegend(const RenderArea& area, LegendLayout layOut) {
  RenderResult result;
  std::optional<DevicePen> pen = LegendPen(area);
  if (!pen) return result;
  layOut(area, *pen, result).Paint(*pen, area);
  return result;
}

void AddLegendTitles(LegendPicture& picture, const DevicePen& pen, const LegendTitles& titles, double xc, double top) {
  // Stopping at 1 keeps the unsigned counter from wrapping below 0.
  for (size_t line = 3; line >= 1; --line) {
    if (line > titles.Upper()) continue;
    const std::string& title = titles[line];
    picture.Text(title, xc - pen.Width(title) / 2, top + (4.5 - static_cast<double>(line)) * pen.Height("x"));
  }
}

}  // namespace vesk
