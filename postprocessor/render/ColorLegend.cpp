/*
 * Lays out a colour legend beside the plot as a picture of fills, lines and texts, which
 * DrawLaidOutLegend turns into output. The item's constituent code selects default limits and
 * titles, then the legend body is built either as separate bands or as a continuous bar with
 * ticks. Both bodies also write the colour scale limits into the shared section state, so laying
 * out a legend affects more than the picture. The vector variant can add a velocity key under the
 * legend.
 */
#include "postprocessor/render/ColorLegend.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/base/Numbers.h"
#include "postprocessor/draw/AxisSteps.h"
#include "postprocessor/draw/BandLabels.h"
#include "postprocessor/draw/DevicePen.h"
#include "postprocessor/draw/SectionCells.h"
#include "postprocessor/render/LegendPicture.h"

namespace vesk {

namespace {

// A step that would need more ticks than this, or that no longer moves a single-precision value,
// is no scale to walk.
constexpr int kMaxLegendTicks = 10000;
// Far above any plot coordinate in ordinary use, so the first label passes the spacing test.
constexpr double kNoLabelYet = 1E10;

// What the two kinds of run give the legend.
struct LegendColumns {
  // The zeros stay when the constituent code is out of range. Used as default limits they give a
  // scale of equal ends, which shows a single tick at 0.
  double min = 0, max = 0, step = 0;
  LegendTitles title;
  double bottom = 0;     // the legend's lower end
  bool differenceDefaults = false;
};

// Keeps references to the area, pen, columns and picture, so these must outlive it. The
// constructor fixes the top and bottom, and the body supplies the left and right of the box.
class Legend {
 public:
  Legend(const RenderArea& area, const DevicePen& pen, const LegendColumns& columns, LegendPicture& picture)
      : m_area(area), m_pen(pen), m_columns(columns), m_picture(picture), m_s(area.frame.settings),
        m_screen(area.device == 0) {
    m_xMin = m_s.xMin, m_xMax = m_s.xMax, m_yMin = m_s.yMin, m_yMax = m_s.yMax;
    // With a plot from 0 to 100 and a text height of 2, the legend starts at 100 - 10 - 6 = 84.
    m_top = m_yMax - 0.1 * (m_yMax - m_yMin) - 3 * H("x");
    m_box.MaxY = m_top;
    m_box.MinY = columns.bottom;
  }

  // The body, the titles and, on screen, the legend's box.
  void LayOut(RenderResult& result) {
    // The body goes first because it returns the centre for the titles and completes the box that
    // is reported below.
    const double xc = m_s.colorType == 1 ? LayOutBands() : LayOutBar(result);
    AddLegendTitles(m_picture, m_pen, m_columns.title, xc, m_top);
    if (m_screen) result.hitBoxes.push_back({RenderedBox::ColorLegend, 0, m_box});
  }

 private:
  double H(const std::string& text) const { return m_pen.Height(text); }
  double W(const std::string& text) const { return m_pen.Width(text); }

  double LayOutBands() {
    // This is the width between the plot and the right edge of the window's scale. With 100 units
    // there and the plot ending at 400, the box spans 410 to 490, the swatches 415 to 420, and the
    // titles centre on 450.
    const double m = m_area.frame.windowScale[2] - m_xMax;
    m_box.MinX = m_xMax + 0.1 * m;
    m_box.MaxX = m_xMax + 0.9 * m;
    const double bx1 = m_xMax + 0.15 * m, bx2 = m_xMax + 0.20 * m;
    int n = 0;
    for (int k = 1; k <= kBandBreaks; ++k) n += m_s.bandActive[static_cast<size_t>(k)] == 1 ? 1 : 0;
    SectionFrameState& section = m_area.frame.shared.sections.frame;
    section.colorScaleStart = 0;
    section.colorScaleEnd = static_cast<float>(n + 1);
    // The spacing shrinks when the bands would not fit. With 60 units of height and 5 active bands
    // the cap is 60 / 6 = 10. Adding 1 also avoids a division by zero when no band is active.
    const double pitch = std::min(1.5 * H("X"), std::fabs(m_top - m_columns.bottom) / (n + 1));
    double y = m_top;
    for (const BandLabel& band : BandLabels(m_s)) {
      // Moving down first puts the first swatch one full step below the legend's top.
      y -= pitch;
      const double half = H("x") / 2;
      const graphics::Color colour = SectionColor(m_area.frame, 1, m_s.bandColor[static_cast<size_t>(band.band)]);
      m_picture.Fill(bx1, y - half, bx2, y + half, colour);
      m_picture.Outline(bx1, y - half, bx2, y + half);
      m_picture.Text(band.label, bx2 + W("X"), y + H(band.label) / 2);
    }
    return m_xMax + 0.5 * m;
  }

  double LayOutBar(RenderResult& result) {
    const double xL = m_xMax + 0.2 * (m_xMax - m_xMin), xR = m_xMax + 0.25 * (m_xMax - m_xMin);
    const double bottom = m_columns.bottom;
    const ColorScale& colours = m_area.frame.colorScale;
    const int count = colours.scaleColorCount;
    // Without colours the strip height is 0 and the loop draws nothing.
    const double strip = count > 0 ? (m_top - bottom) / count : 0;
    // The loop stops at the array's upper bound even if the count is larger. Colour 1 lies at the
    // top, which is also where the ticks place the scale's minimum.
    for (int i = 1; i <= std::min<int>(count, static_cast<int>(colours.scaleColor.Upper())); ++i) {
      m_picture.Fill(xL, m_top - (i - 1) * strip, xR, m_top - i * strip, colours.scaleColor[static_cast<size_t>(i)]);
    }
    m_box.MinX = xL;
    m_box.MaxX = xR;
    LegendScale scale{m_s.colorLegendMin, m_s.colorLegendMax, m_s.colorLegendStep};
    if (m_s.colorLegendDefault == 1) {
      scale = {static_cast<float>(m_columns.min), static_cast<float>(m_columns.max), static_cast<float>(m_columns.step)};
      // The fixed range replaces the constituent's defaults only when the window shows a
      // difference and the caller allows it.
      if (m_columns.differenceDefaults && m_s.differenceFlag == 1) scale = {-10, 10, 2};
      // Only a default scale is reported back. Limits set in the window are used as they are.
      result.legendScale = scale;
    }
    SectionFrameState& section = m_area.frame.shared.sections.frame;
    section.colorScaleStart = scale.min;
    section.colorScaleEnd = scale.max;
    // Comes after the box has its first edges, because each tick may push the left edge further
    // out for its label.
    LayOutTicks(xL, scale);
    // On screen the titles centre on the bar together with its labels. With a bar from 120 to 125
    // and labels reaching 105 that is 115, while on another device it is 122.5.
    return m_screen ? (m_box.MinX + m_box.MaxX) / 2 : (xL + xR) / 2;
  }

  void LayOutTicks(double xL, const LegendScale& scale) {
    const float min = scale.min, max = scale.max, step = scale.step;
    // A step that is not finite counts as 0, so that the labels of the two ends can still be
    // formatted.
    const float labelStep = std::isfinite(step) ? step : 0;
    double lastLabelY = kNoLabelYet;
    auto tick = [&](float v) {
      // The minimum sits at the top and the maximum at the bottom. For a scale of 0 to 10 between
      // heights 80 and 40, the value 2.5 lands at 80 - 2.5 * 40 / 10 = 70. Equal ends go to the
      // top, since the division would be by zero.
      const double y = max == min ? m_top : m_top - (static_cast<double>(v) - min) * (m_top - m_columns.bottom) / (static_cast<double>(max) - min);
      m_picture.Line(xL, y, xL - W("X") / 2, y);
      // For steps below 1 a hundredth of the step is added, which lifts a running sum that fell
      // just short of its mark: with step 0.1 the value 0.3 is formatted from about 0.301.
      std::string label = std::fabs(labelStep) >= 1
                              ? base::NumberTextSingleTrimmed(v)
                              : FormatAxisLabel(static_cast<double>(v) + std::fabs(labelStep) / 100.0, labelStep);
      // A negative value whose label came back without its sign gets the sign here.
      if (v < 0 && label.rfind('-', 0) != 0) label = "-" + label;
      const double left = xL - W("X") / 2 - W("x") / 2 - W(label);
      if (m_screen && left < m_box.MinX) m_box.MinX = left;
      // The tick line is already drawn, only its label is dropped. With a text height of 2 and
      // ticks 1.5 apart, every second tick is labelled.
      if (lastLabelY - y <= H("x")) return;
      m_picture.Text(label, left, y + H(label) / 2);
      lastLabelY = y;
    };
    // No position can be computed from such an end, so the bar stays without ticks.
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    // A scale the step cannot walk from its top to its bottom shows its two ends only.
    const bool walks = std::isfinite(step) && step != 0 && max != min && (max - min) / step > 0 &&
                       (static_cast<double>(max) - min) / step <= kMaxLegendTicks;
    // A scale from 10 to 0 with step -2 is walked, but with step 2 the quotient is -5 and only the
    // ends show. So does 0 to 20000 by 1, which exceeds the tick limit.
    if (!walks) {
      tick(min);
      if (max != min) tick(max);
      return;
    }
    // The hundredth of a step absorbs rounding. Ten single-precision additions of 0.1 end slightly
    // above 1, and the limit of 1.001 still admits that last tick. A negative step lowers the
    // limit accordingly.
    const double limit = static_cast<double>(max) + static_cast<double>(step) / 100;
    for (float v = min; step > 0 ? v <= limit : v >= limit;) {
      tick(v);
      const float next = v + step;
      // At 100000000 a step of 1 is lost in single precision, and without this check the loop
      // would never end.
      if (next == v) break;
      v = next;
    }
  }

  const RenderArea& m_area;
  const DevicePen& m_pen;
  const LegendColumns& m_columns;
  LegendPicture& m_picture;
  const PlotWindowSettings& m_s;
  bool m_screen;
  double m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0, m_top = 0;
  HitBox m_box;
};

bool Drawable(const RenderArea& area) {
  // The main item is used as a slot index, so both ends of its range are checked before the
  // lookup.
  return area.window >= 1 && area.window <= kPlotWindows && area.mainItem >= 1 && area.mainItem <= kEditSlot;
}

// The defaults and titles of the item's constituent from one kind of run's columns; none for a
// code beyond them.
LegendColumns ConstituentColumns(const RenderArea& area, int codes, const base::Array1<double>& min,
                                 const base::Array1<double>& max, const base::Array1<double>& step,
                                 const base::Array1<LegendTitles>& titles) {
  LegendColumns columns;
  const int q = area.frame.itemSlots.items[static_cast<size_t>(area.mainItem)].itemConstituent;
  // Codes count from 1. Beyond the table the untouched columns are returned, with zero limits and
  // default titles.
  if (q < 1 || q > codes) return columns;
  const size_t sq = static_cast<size_t>(q);
  columns.min = min[sq];
  columns.max = max[sq];
  columns.step = step[sq];
  columns.title = titles[sq];
  return columns;
}

// The velocity key below the legend: a horizontal and a vertical arrow of a twentieth of the axis
// ranges, labelled with the window's speed factors, and the title "Velocity".
void LayOutVelocityKey(const RenderArea& area, const DevicePen& pen, LegendPicture& picture, RenderResult& result) {
  const PlotWindowSettings& s = area.frame.settings;
  const double xMin = s.xMin, xMax = s.xMax, yMin = s.yMin, yMax = s.yMax;
  // With both axes from 0 to 100 the horizontal arrow spans 120 to 125 at height 5.
  const double x1 = xMax + 0.2 * (xMax - xMin), x2 = x1 + (xMax - xMin) / 20, yK = yMin + (yMax - yMin) / 20;
  if (s.orientation == 0) {
    picture.Arrow(x2, yK, x1, yK);
  } else {
    picture.Arrow(x1, yK, x2, yK);
  }
  const std::string across = base::FormatPattern(s.xScalingFactor, "#0.0###") + " m/s";
  const double acrossLeft = (x1 + x2) / 2 - pen.Width(across) / 2, acrossTop = yK + 1.25 * pen.Height(across);
  picture.Text(across, acrossLeft, acrossTop);
  // The vertical arrow shares the first point of the horizontal one, so it changes sides with the
  // orientation.
  if (s.orientation != 0) {
    picture.Arrow(x1, yK, x1, yMin);
  } else {
    picture.Arrow(x2, yK, x2, yMin);
  }
  const std::string down = base::FormatPattern(s.yScalingFactor, "#0.0###") + " mm/s";
  const double downLeft = x1 - pen.Width(down) / 2;
  picture.Text(down, downLeft, yMin);
  picture.Text("Velocity", x1 - pen.Width("Velocity") / 2, yK + 2.2 * pen.Height("Velocity"));
  // Only the screen has clickable boxes.
  if (area.device != 0) return;
  HitBox box;
  box.MinX = std::min({x1, acrossLeft, downLeft});
  box.MaxX = std::max({x2, acrossLeft + pen.Width(across), downLeft + pen.Width(down)});
  box.MinY = yMin - pen.Height("x");
  // The top edge is 2.25 text heights above the arrow, just enough to take in the title placed at
  // 2.2.
  box.MaxY = acrossTop + pen.Height("X");
  result.hitBoxes.push_back({RenderedBox::VelocityKey, 0, box});
}

}  // namespace

LegendPicture LayOutColorLegend(const RenderArea& area, const DevicePen& pen, RenderResult& result) {
  LegendPicture picture;
  // An undrawable area gives an empty picture and leaves the result and the shared colour scale
  // untouched.
  if (!Drawable(area)) return picture;
  const ConstituentTable& t = area.frame.tables.constituents;
  LegendColumns columns = ConstituentColumns(area, kCmdRunConstRows, t.cmdRunConstLegendMin, t.cmdRunConstLegendMax,
                                             t.cmdRunConstLegendStep, t.cmdRunConstLegendTitle);
  columns.bottom = area.frame.settings.yMin;
  Legend(area, pen, columns, picture).LayOut(result);
  return picture;
}

LegendPicture LayOutColorVectorLegend(const RenderArea& area, const DevicePen& pen, RenderResult& result) {
  LegendPicture picture;
  if (!Drawable(area)) return picture;
  const PlotWindowSettings& s = area.frame.settings;
  const ConstituentTable& t = area.frame.tables.constituents;
  LegendColumns columns = ConstituentColumns(area, kW2ConstCodes, t.w2ConstLegendMin, t.w2ConstLegendMax,
                                             t.w2ConstLegendStep, t.w2ConstLegendTitle);
  // Room below the legend for the velocity key.
  columns.bottom = s.arrowOption == 1 ? s.yMin + 0.3 * (static_cast<double>(s.yMax) - s.yMin) : s.yMin;
  // Lets the bar use the fixed difference range, which the other legend never does.
  columns.differenceDefaults = true;
  Legend(area, pen, columns, picture).LayOut(result);
  if (s.arrowOption != 0) LayOutVelocityKey(area, pen, picture, result);
  return picture;
}

RenderResult DrawColorLegend(const RenderArea& area) { return DrawLaidOutLegend(area, LayOutColorLegend); }

RenderResult DrawColorVectorLegend(const RenderArea& area) { return DrawLaidOutLegend(area, LayOutColorVectorLegend); }

}  // namespace vesk
