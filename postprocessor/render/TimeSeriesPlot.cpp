/*
 * Draws each item's curve in a single loop, either from the shared curve store or by a pass over
 * the run's plot file; both ways feed the same pen, which draws the points and writes them to the
 * side file. The stored key decides which way is taken. One file pass also fills the curves of
 * later items with the same run and constituent and sets their keys, so those items replay when
 * the loop reaches them, which makes item order matter. Observations are drawn as the records are
 * read and once more in full after the curve.
 */
#include "postprocessor/render/TimeSeriesPlot.h"

#include <cmath>
#include <vector>

#include "platform/base/Numbers.h"
#include "postprocessor/draw/DashedLines.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/render/CurveFieldMarkers.h"
#include "postprocessor/render/CurveLegendRow.h"
#include "postprocessor/render/WindowSideFile.h"
#include "postprocessor/render/TimeSeriesExtraction.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

namespace {

constexpr int kRefreshEvery = 30;
constexpr float kNoLocation = -99;
constexpr double kKmPerMile = 5280 * 0.3048 / 1000;

// The curve drawn so far: points join the last one drawn unless a gap lifted the pen.
class CurvePen {
 public:
  CurvePen(const RenderArea& area, PlotSideFileWriter& tmpFile)
      : m_area(area), m_tmpFile(tmpFile),
        m_monochrome(area.frame.settings.colorOption == 1),
        m_scale(area.frame.windowScale),
        m_dashPen(area.frame.shared.dashPen) {}

  // One pen serves all the window's items, so it is lifted here; otherwise a new curve would be
  // joined to the last point of the one before.
  void Start(int colorNumber) {
    m_color = colorNumber;
    m_penUp = true;
  }

  // The values 3, missing, 4 give a dot at 3, a lifted pen and a dot at 4, with no line across the
  // gap.
  void Handle(float x, float y) {
    graphics::Surface& device = m_area.surface;
    if (y == kMissingValue) {
      m_penUp = true;
    } else if (m_penUp) {
      m_lastX = x, m_lastY = y;
      if (m_monochrome) {
        StyledMoveTo(m_dashPen, device, x, y);
      } else {
        // A line of no length marks the first point in colour, so that a value with gaps on both
        // sides still shows.
        device.Line(x, y, x, y, graphics::PaletteColor(m_color));
      }
      m_penUp = false;
    } else {
      if (m_monochrome) {
        StyledLineTo(m_dashPen, device, x, y, m_color, m_scale);
      } else {
        device.Line(m_lastX, m_lastY, x, y, graphics::PaletteColor(m_color));
      }
      m_lastX = x, m_lastY = y;
    }
    // A gap is written as its own day with the missing value, so the export keeps its place.
    m_tmpFile.Point({x, y});
  }

 private:
  const RenderArea& m_area;
  PlotSideFileWriter& m_tmpFile;
  bool m_monochrome;
  const base::Array1<double>& m_scale;
  DashPen& m_dashPen;
  int m_color = 0;
  bool m_penUp = true;
  float m_lastX = 0, m_lastY = 0;
};

// Whether an observation's location lies on the item's segment s; -99 is every location.
bool LocationMatches(const PlotFrame& frame, const PortfolioItem& it, const RunHeader& run, int s, float location) {
  if (location == kNoLocation) return true;
  // Both edges are read below, so s + 1 must be within the array too. A segment of 0, which
  // FieldSegment returns when it finds none, ends here.
  if (s < 1 || !run.segmentBoundaryDistance.InRange(s + 1)) return false;
  double from = run.segmentBoundaryDistance[static_cast<size_t>(s)];
  double to = run.segmentBoundaryDistance[static_cast<size_t>(s) + 1];
  // The boundaries are scaled to kilometres before the comparison: an edge at 10 becomes 16.09344.
  // Those of a plot-file run are compared as they stand.
  if (it.itemModelType != kPlotFileRun && frame.kmDistances) {
    from *= kKmPerMile;
    to *= kKmPerMile;
  }
  // Both ends count, so a location exactly on a shared edge matches the segments on either side of
  // it.
  return from <= location && location <= to;
}

// The segment whose edges the observations are matched against.
int FieldSegment(const FrameItem& item) {
  const PortfolioItem& it = item.item;
  const RunHeader& run = item.header;
  if (it.itemModelType == kPlotFileRun) return ItemSegment(run, it);
  const int p = static_cast<int>(it.itemPlotOptions[3].Number());
  const long long b = static_cast<long long>(it.itemBranch);
  if (b <= 1) return p;
  // From the second branch on, the position is offset by the previous branch's entry: branch 2,
  // position 3 and an entry of 20 give segment 23. With no such entry the result is 0, which
  // matches only observations valid at every location.
  return run.branchDownstreamSegment.InRange(b - 1) ? p + run.branchDownstreamSegment[static_cast<size_t>(b - 1)] : 0;
}

// The observations of the item's field data near a day (within an interval of it) or, with no day,
// all of them, that fall within the X range on the item's segment.
void DrawObservations(const RenderArea& area, const FrameItem& item, int colorNumber, int s, FieldLinePoints& line,
                      const float* nearDay, double interval) {
  const PortfolioItem& it = item.item;
  if (it.itemPlotFieldData != 1) return;
  const PlotWindowSettings& window = area.frame.settings;
  const RunHeader& run = item.header;
  const double size = FieldMarkerSize(window, it.itemFieldSymbolSize);
  const FieldObservations& obs = area.frame.shared.fieldObservations;
  for (int32_t o = 1; o <= obs.fieldCount; ++o) {
    const float t = obs.fieldTime[static_cast<size_t>(o)];
    if (t < window.xMin || t > window.xMax) continue;
    // The interval reaches both ways and includes its ends, so neighbouring records can draw the
    // same observation again: with 0.25 day, one at 10.1 is near both 10.0 and 10.25.
    if (nearDay != nullptr && std::fabs(t - *nearDay) > interval) continue;
    if (!LocationMatches(area.frame, it, run, s, obs.fieldLocation[static_cast<size_t>(o)])) continue;
    DrawFieldObservation(area, item, size, t, obs.fieldValue[static_cast<size_t>(o)], colorNumber, line);
  }
}

}  // namespace

std::string TimeSeriesLegendText(const PlotFrame& frame, const PortfolioItem& it) {
  const bool plotFile = it.itemModelType == kPlotFileRun;
  std::string units;
  if (plotFile) {
    if (it.itemFileVariant == 1 || it.itemFileVariant == 3) units = " KM:";
    if (it.itemFileVariant == 2 || it.itemFileVariant == 4) units = " MI:";
  } else {
    units = frame.kmDistances ? " KM:" : " Mile:";
  }
  std::string text = " " + it.itemRunName + units + base::NumberText(it.itemPlotOptions[1].Number());
  // The item's own location text replaces the run name and units as well as the number.
  if (it.itemUseDefaultLocationText == 0) text = " " + it.itemLocationText;
  // An item's own depth text ends the legend, so no constituent name follows it even in a mixed
  // window.
  if (it.itemUseDefaultDepthText != 1) return text + " " + it.itemDepthText;
  if (plotFile && it.itemConstituent == kElevationCode) return text;
  // The sign tells the two kinds apart: -5 reads as depth 5. For a plot-file run 5120 reads as
  // elevation 120, while other runs store the elevation without the 5000.
  const double o = it.itemPlotOptions[2].Number();
  if (o <= 0) {
    text += " Depth:" + base::NumberText(-o);
  } else {
    text += " Elevation:" + base::NumberText(plotFile ? o - 5000 : o);
  }
  if (frame.mixedConstituents) {
    const ConstituentTable& names = frame.tables.constituents;
    const auto& list = plotFile ? names.w2ConstName : names.cmdRunConstName;
    if (list.InRange(it.itemConstituent) && it.itemConstituent >= 0) text += " " + list[static_cast<size_t>(it.itemConstituent)];
  }
  return text;
}

RenderResult DrawTimeSeriesPlot(const RenderArea& area) {
  RenderResult result;
  const int w = area.window;
  if (w < 1 || w > kPlotWindows) return result;
  const size_t sw = static_cast<size_t>(w);
  const PlotFrame& frame = area.frame;
  SharedDrawData& memory = frame.shared;
  CurveStore& curves = memory.curves;
  PlotSideFileWriter tmpFile;
  OpenWindowSideFile(tmpFile, frame, result);
  FieldLinePoints fieldLine;
  PlotWindowTarget* form = frame.form;
  if (form != nullptr) form->SetMenuVisible("cmddata", true);
  const PlotWindowSettings& s = frame.settings;
  CurveLegendLayout layout(area.legendRows);
  CurvePen pen(area, tmpFile);
  const bool onScreen = area.device == 0;

  int n = 0;
  for (const FrameItem& fi : area.frame.items) {
    const int i = fi.slot;
    if (++n > kLegendCurves) break;
    const size_t si = static_cast<size_t>(i);
    const PortfolioItem& it = fi.item;
    const int k = CurveNumber(w, n);
    // Held by reference, because RegisterCompanions in an earlier turn of the loop may have set
    // this key.
    std::string& storedKey = curves.curveSourceKey[sw][static_cast<size_t>(n)];
    const std::string path = it.itemFolder + it.itemRunName + ".w2p";
    const bool readable = ReadCurveItem(area, n, fi, path, result);
    const int color = DrawItemLegendRow(area, layout, n, it, TimeSeriesLegendText(frame, it), tmpFile, result);
    const bool monochrome = s.colorOption == 1;

    const int segment = FieldSegment(fi);
    const int fieldColor = monochrome ? 0 : color;
    pen.Start(color);
    // Stored points go through the same pen as fresh ones, so gaps and the side file are treated
    // alike.
    auto replay = [&] {
      for (int32_t p = 1; p <= curves.curvePointCount[static_cast<size_t>(k)]; ++p) {
        float x = 0, y = 0;
        GetCurvePoint(curves, k, p, x, y);
        pen.Handle(x, y);
      }
    };
    if (readable) {
      // Stored curves are replayed unless the data changed and their source is another.
      const bool kept = !storedKey.empty() && !frame.reloadData;
      // Without a reload a key already set is taken as it is, and the file's time is not looked at
      // again. An empty key cannot equal a newly built one, so that curve is read.
      const std::string key = kept ? storedKey : CurveSourceKey(frame, it, path);
      if (key == storedKey) {
        replay();
      } else {
        const std::vector<SeriesCurve> companions = RegisterCompanions(frame, fi, n, path);
        const RunHeader& run = fi.header;
        // Days plus hours as a fraction of a day: 0 days and 6 hours give 0.25.
        const double interval = run.runTimes[kIntervalDaysColumn] + run.runTimes[kIntervalHoursColumn] / 24;
        int handled = 0;
        SeriesHandlers handlers;
        handlers.point = [&](float day, float value) {
          // Progress is shown at the first point and every thirtieth after it, on the window only.
          if (onScreen && handled++ % kRefreshEvery == 0 && form != nullptr) {
            form->ShowProgress();
          }
          pen.Handle(day, value);
        };
        handlers.record = [&](float day) { DrawObservations(area, fi, fieldColor, segment, fieldLine, &day, interval); };
        ReadSeries(frame, fi, n, path, key, companions, handlers);
      }
    }
    fieldLine.prevFieldX[si] = kNoFieldPoint;
    // A replayed curve has no record steps, so this pass is what draws its observations; it also
    // draws those of an item whose run could not be read.
    DrawObservations(area, fi, fieldColor, segment, fieldLine, nullptr, 0);
  }
  return result;
}

}  // namespace vesk
