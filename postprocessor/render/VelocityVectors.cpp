#include "postprocessor/render/VelocityVectors.h"

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/graphics/Color.h"
#include "postprocessor/draw/OutletMarkers.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/draw/WindowScale.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/render/OverlayFrame.h"
#include "postprocessor/render/VelocityArrows.h"

namespace vesk {

namespace {

constexpr int kLightGrey = 7;

// The length of a velocity component as a share of an axis range: a twentieth of the range per
// speed factor, worked out once for all the frame's arrows. A speed factor of 0 or one that is not
// a number gives the component no length rather than an infinite one.
class Reach {
 public:
  Reach(double range, double factor)
      : m_valid(factor != 0 && std::isfinite(factor)), m_perVelocity(m_valid ? range / 20 / factor : 0) {}
  double operator()(double velocity) const { return m_valid ? velocity * m_perVelocity : 0; }

 private:
  bool m_valid;
  double m_perVelocity;
};

// The colour level of a pixel of the window as the display shows it: the last level of the
// scale shown in that colour, or the last level when none is. Cached per draw, since a frame's
// cells share a few hundred colours, and neighbouring cells mostly one.
class LevelOfPixel {
 public:
  LevelOfPixel(const ColorScale& scale, int depth) : m_scale(scale), m_depth(depth) {}

  int operator()(graphics::Color pixel) {
    if (m_last && m_last->first == pixel) return m_last->second;
    const auto known = m_levels.find(pixel);
    if (known != m_levels.end()) {
      m_last = *known;
      return known->second;
    }
    const auto shown = graphics::ShownColor(pixel, m_depth);
    const int count = std::min<int>(m_scale.scaleColorCount, static_cast<int>(m_scale.scaleShownColor.Upper()));
    int level = count;
    for (int j = count; j >= 1; --j) {
      if (m_scale.scaleShownColor[static_cast<size_t>(j)] == shown) {
        level = j;
        break;
      }
    }
    m_levels.emplace(pixel, level);
    m_last.emplace(pixel, level);
    return level;
  }

 private:
  const ColorScale& m_scale;
  int m_depth;  // the screen's bits per pixel
  std::unordered_map<graphics::Color, int> m_levels;
  std::optional<std::pair<graphics::Color, int>> m_last;
};

class VectorField {
 public:
  VectorField(const RenderArea& area, graphics::Surface& window, const FrameItem& item, const OverlayFrame& frame)
      : m_device(area.device), m_out(area.surface), m_window(window), m_w(static_cast<size_t>(area.window)),
        m_run(area.frame.itemSlots.headers[static_cast<size_t>(item.slot)]), m_frame(frame),
        m_s(area.frame.settings), m_boxes(area.frame.hitBoxes),
        m_sections(area.frame.shared.sections), m_scale(area.frame.colorScale),
        m_arrows(area.surface, area.device, area.frame, m_s.orientation == 1), m_E(item.header.segmentBoundaryDistance),
        m_labelBottom(m_boxes.dayLabelBox.MinY), m_levelOf(m_scale, area.frame.screenDepth) {}

  void WipeMargins() {
    double E1 = 0, E2 = 0;
    bool any = false;
    for (int s = m_frame.first; s <= m_frame.last; ++s) {
      if (!Visible(s)) continue;
      E1 = any ? std::min<double>(E1, Edge(s)) : Edge(s);
      E2 = any ? std::max<double>(E2, Edge(s + 1)) : Edge(s + 1);
      any = true;
    }
    if (!any) return;
    const graphics::Color back = m_window.BackColor();
    const double h = std::fabs(m_window.TextHeight("x"));
    m_window.Box(m_boxes.yTitleBox.MaxX, m_s.yMin, E1, m_labelBottom, back, true);
    m_window.Box(E2, m_s.yMin, m_s.xMax, m_labelBottom, back, true);
    m_window.Box(m_s.xMin, m_s.yMin, m_s.xMax, m_s.yMin - 2 * h, back, true);
  }

  void DrawArrows() {
    const SectionFrameState& f = m_sections.frame;
    const CellField& cells = m_sections.cells;
    const double yMin = m_s.yMin, yMax = m_s.yMax;
    const double groundFloor = m_boxes.xAxisBox.MinY;
    const Reach across(static_cast<double>(m_s.xMax) - m_s.xMin, m_s.xScalingFactor);
    const Reach upwards(yMax - yMin, m_s.yScalingFactor);
    for (int s = m_frame.first; s <= m_frame.last; ++s) {
      // A dry column keeps a count of one cell, but has no water to draw from.
      if (!m_frame.Wet(s)) continue;
      const size_t ss = static_cast<size_t>(s);
      SetOverlayColumnDepths(m_run, m_sections.frame, m_frame, s);
      const double surface = f.windowSurfaceElevation(m_w, ss);
      const double left = Edge(s), right = Edge(s + 1);
      const bool inside = Visible(s);
      double top = surface, bottom = surface;
      for (int n = 1; n <= f.segmentCellCount[ss]; ++n) {
        const size_t sn = static_cast<size_t>(n);
        bottom = surface - f.columnDepths[sn];
        if (inside && top >= yMin && top <= yMax && bottom >= yMin && bottom <= yMax) {
          const double xc = (left + right) / 2, yc = (top + bottom) / 2;
          const double xt = xc - across(cells.cellValues(ss, sn));
          const double yt = yc - upwards(cells.cellValuesAux(ss, sn));
          DrawArrow(xc, yc, xt, yt);
        }
        if (inside) top = bottom;
      }
      double ground = bottom;
      if (ground < groundFloor) ground = groundFloor;
      if (ground > yMax) ground = yMax;
      if (inside && m_device == 0) m_window.Box(left, ground, right, yMin, m_window.BackColor(), true);
    }
  }

 private:
  double Edge(int s) const { return m_E[static_cast<size_t>(s)]; }
  bool Visible(int s) const { return Edge(s) >= m_s.xMin && Edge(s + 1) <= m_s.xMax; }

  void CutLine(double xc, double yc, double xk, double yk) { m_out.Line(xc, yc, xk, yk, graphics::kBlack); }

  void DrawArrow(double xc, double yc, double xt, double yt) {
    const double xMin = m_s.xMin, xMax = m_s.xMax, yMin = m_s.yMin, L = m_labelBottom;
    const double branchStart = Edge(m_frame.first), branchEnd = Edge(m_frame.last + 1);
    if (xt < xMin || xt < branchStart || xt > xMax || xt > branchEnd) {
      const double xCut = xt < xMin ? xMin : xt < branchStart ? branchStart : xt > xMax ? xMax : branchEnd;
      double xk = xCut, yk = yc + (yt - yc) * (xk - xc) / (xt - xc);
      if (yk > L) {
        if (yc > L || yk == yc) return;
        xk = xc + (xk - xc) * (L - yc) / (yk - yc);
        yk = L;
      }
      if (yk < yMin) {
        xk = xc + (xk - xc) * (yMin - yc) / (yk - yc);
        yk = yMin;
      }
      if (xk < xMin || xk > xMax) return;
      CutLine(xc, yc, xk, yk);
      return;
    }
    if (yt > L) {
      if (yc > L || yt == yc) return;
      CutLine(xc, yc, xc + (xt - xc) * (L - yc) / (yt - yc), L);
      return;
    }
    if (yt < yMin) {
      const double xk = xc + (xt - xc) * (yMin - yc) / (yt - yc);
      if (xk >= xMin && xk <= xMax) CutLine(xc, yc, xk, yMin);
      return;
    }
    if (m_device != 0) {
      m_arrows.Draw(xc, yc, xt, yt, graphics::kBlack);
      return;
    }
    // Light grey over the darkest tenth of the scale, where black would not show: the colour is
    // read where the shaft begins on the window, the surface the arrows are drawn on.
    const ArrowPen::Placed arrow = m_arrows.Place(xc, yc, xt, yt);
    const double px = arrow.shaft.x1, py = arrow.shaft.y1;
    const graphics::Color pixel = m_window.PointInPixels(px, py);
    const bool dark = m_levelOf(pixel) < m_scale.scaleColorCount / 10.0;
    m_arrows.DrawPlaced(arrow, dark ? graphics::PaletteColor(kLightGrey) : graphics::kBlack);
    // The cell's own colour goes back to the pixel it was read from, where the next overlay reads it.
    if (pixel >= 0) m_window.PSetInPixels(px, py, pixel);
  }

  int m_device;
  graphics::Surface& m_out;
  graphics::Surface& m_window;
  size_t m_w;
  RunHeader& m_run;  // its layer boundaries are set again column by column
  const OverlayFrame& m_frame;
  const PlotWindowSettings& m_s;
  const WindowHitBoxes& m_boxes;
  SectionState& m_sections;
  const ColorScale& m_scale;
  ArrowPen m_arrows;
  const base::Array1<float>& m_E;
  double m_labelBottom;
  LevelOfPixel m_levelOf;
};

// The frame outline on the device and, on the window, the axis annotations recorded by the
// driver; the device is left in the window's user scale, mirrored for orientation 1.
void DrawFrameAndAnnotations(graphics::Surface& out, int device, const PlotFrame& frame) {
  const PlotWindowSettings& s = frame.settings;
  const auto& scale = frame.windowScale;
  SetWindowScale(out, frame.Corners(false));
  out.Box(s.xMin, s.yMin, s.xMax, s.yMax, graphics::kBlack, false);
  if (device == 0) {
    ReplayOverlayList(frame.cache.overlays, out, scale[1], scale[2], scale[3], scale[4]);
  }
  SetWindowScale(out, frame.Corners(s.orientation == 1));
}

}  // namespace

RenderResult DrawVelocityVectors(const RenderArea& area) {
  RenderResult result;
  const int w = area.window;
  if (w < 1 || w > kPlotWindows || (area.device != 0 && area.device != 1)) return result;
  graphics::Surface* window = area.device == 0 ? &area.surface
                              : area.frame.form != nullptr ? &area.frame.form->Canvas()
                                                           : nullptr;
  const PlotWindowSettings& s = area.frame.settings;
  const bool mirrored = s.orientation == 1;
  const FrameItem* first = area.frame.FirstItem();
  const bool animationItem = first != nullptr && first->item.itemPlotType == kAnimation;
  if (animationItem) {
    const PortfolioItem& it = first->item;
    SectionFrameState& f = area.frame.shared.sections.frame;
    f.colorScaleStart = s.colorLegendMin;
    f.colorScaleEnd = s.colorLegendMax;
    if (it.itemModelType == kCommandFileRun) return result;
    const OpenedBigFile opened = OpenBigFile(it.itemFolder + it.itemRunName + ".w2p");
    if (window != nullptr) {
      window->SetForeColor(graphics::kBlack);
      const int32_t nc = first->handle.constituentCount;
      const auto frame = ReadOverlayFrame(area.frame, first->slot, opened.file, {nc + 2, nc + 3, false});
      if (frame) {
        SetWindowScale(area.surface, area.frame.Corners(mirrored));
        SetWindowScale(*window, area.frame.Corners(mirrored));
        VectorField field(area, *window, *first, frame.value());
        field.WipeMargins();
        field.DrawArrows();
      }
    }
  }
  DrawFrameAndAnnotations(area.surface, area.device, area.frame);
  if (animationItem && window != nullptr) {
    if (area.device != 0) SetWindowScale(*window, area.frame.Corners(mirrored));
    DrawRunMarkers(*window, s, first->item, first->header, area.frame.Corners(mirrored));
  }
  return result;
}

}  // namespace vesk
