/*
 * Draws the release curves of a window item by item: the header and field data are read, the
 * legend row is drawn, then the time records become points for the curve store, the side file and
 * the pen, and the observations go on top. A record whose flow is not positive gives
 * kNoReleaseValue, which ReleasePen shows as a gap. The record buffer, curve store, field
 * observations and dash pen are shared frame data, so each item is finished before the next one
 * starts.
 */
#include "postprocessor/render/DamReleasesPlot.h"

#include <string>

#include "platform/base/Numbers.h"
#include "postprocessor/draw/DashedLines.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/render/CurveFieldMarkers.h"
#include "postprocessor/render/CurveLegendRow.h"
#include "postprocessor/render/WindowSideFile.h"
#include "postprocessor/runfiles/DayLookup.h"
#include "postprocessor/runfiles/RunHeader.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

namespace {

// Counted in stored points of the curve, gaps included.
constexpr int kRefreshEvery = 30;
// This code does not follow the others' offset rule in ReleaseValue: its value stands directly
// after the flow.
constexpr int16_t kTemperatureCode = 22;

struct ReleasePoint {
  float x = 0, y = 0;
  // Exact comparison is enough, since the mark is assigned from the same constant and never
  // computed.
  bool Gap() const { return y == kNoReleaseValue; }
};

// The item's own text wins; otherwise the run name is followed by a fixed phrase, or by the
// constituent's name when the window mixes constituents and the phrase would not tell its curves
// apart.
std::string LegendText(const PlotFrame& frame, const PortfolioItem& it) {
  if (it.itemUseDefaultLocationText == 0) return " " + it.itemLocationText;
  if (!frame.mixedConstituents) return " " + it.itemRunName + " Dam releases";
  const ConstituentTable& names = frame.tables.constituents;
  const auto& list = it.itemModelType == kPlotFileRun ? names.w2ConstName : names.releaseConstName;
  // A constituent outside the table gives an empty name, so the row shows the run name alone.
  const std::string name = list.InRange(it.itemConstituent) && it.itemConstituent >= 0
                               ? list[static_cast<size_t>(it.itemConstituent)]
                               : std::string();
  return " " + it.itemRunName + " " + name;
}

// One step of a release curve: a gap lifts the pen, and a value standing alone between gaps
// stays visible as a dot.
class ReleasePen {
 public:
  // The pen keeps references to the surface, the dash pen and the scale, so the area must outlive
  // it. The colour number is kept as the dash style even when the colour itself becomes black.
  ReleasePen(const RenderArea& area, int colorNumber)
      : m_device(area.surface),
        m_dashPen(area.frame.shared.dashPen),
        m_monochrome(area.frame.settings.colorOption == 1),
        m_scale(area.frame.windowScale),
        m_style(colorNumber),
        m_color(graphics::PaletteColor(m_monochrome ? 0 : colorNumber)) {}

  // For the values 5, gap, 7, the first step puts a dot on 5 and the second a dot on 7, with no
  // line between them. The step after that draws on from 7. Two gaps in a row draw nothing.
  void Step(ReleasePoint previous, ReleasePoint current) {
    if (previous.Gap()) {
      // Starting the step at its own end keeps the gap's mark from being used as a Y coordinate.
      previous = current;
      if (!current.Gap()) m_device.PSet(current.x, current.y, m_color);
    }
    if (!current.Gap()) {
      if (m_monochrome) {
        // The pattern runs on from the previous step.
        m_device.SetCurrentX(previous.x);
        m_device.SetCurrentY(previous.y);
        StyledLineTo(m_dashPen, m_device, current.x, current.y, m_style, m_scale);
      } else {
        m_device.Line(previous.x, previous.y, current.x, current.y, m_color);
      }
    } else if (!previous.Gap()) {
      m_device.PSet(previous.x, previous.y, m_color);
    }
  }

 private:
  graphics::Surface& m_device;
  DashPen& m_dashPen;
  bool m_monochrome;
  const base::Array1<double>& m_scale;
  int m_style;
  graphics::Color m_color;
};

// The release value of a time record, or nothing when the record cannot hold its position.
bool ReleaseValue(const OutputRecord& record, const RunHeader& run, int16_t code, float& y) {
  // With 2 branches and 30 segments the flow is at position 33, code 22 at 34 and code 3 at 37.
  const int32_t flowPosition = run.branchCount + run.segmentCount + 1;
  const int32_t position = flowPosition + 1 + (code == kTemperatureCode ? 0 : code);
  if (flowPosition < 1 || position < 1 || position > kRecordValues) return false;
  y = record.values[static_cast<size_t>(position)];
  // Without flow the stored value describes no released water. The function still returns true, so
  // the curve continues after the gap instead of ending.
  if (record.values[static_cast<size_t>(flowPosition)] <= 0) y = kNoReleaseValue;
  return true;
}

// Reads and draws the curve of item (legend item n) from its plot file at path.
void DrawReleaseCurve(const RenderArea& area, const FrameItem& item, int n, const std::string& path, int colorNumber,
                      PlotSideFileWriter& tmpFile) {
  const int w = area.window;
  const PortfolioItem& it = item.item;
  const RunHeader& run = item.header;
  const RunHandle& handle = item.handle;
  const PlotWindowSettings& s = area.frame.settings;
  CurveStore& curves = area.frame.shared.curves;
  const int k = CurveNumber(w, n);
  // Null on the printer, which turns off the caption and progress handling below.
  PlotWindowTarget* form = area.device == 0 ? area.frame.form : nullptr;
  const std::string caption = form != nullptr ? form->WindowCaption() : std::string();

  OpenedBigFile opened = OpenBigFile(path);
  // The key and the zero count are set before reading, so a file that does not open leaves an
  // empty curve and an early stop leaves just the points read so far.
  curves.curveSourceKey[static_cast<size_t>(w)][static_cast<size_t>(n)] = path;
  curves.curvePointCount[static_cast<size_t>(k)] = 0;
  ReleasePen pen(area, colorNumber);
  bool first = true;
  double previousDay = run.runTimes[kFirstDayColumn];
  ReleasePoint previous;
  const double interval = run.runTimes[kIntervalDaysColumn] + run.runTimes[kIntervalHoursColumn] / 24;
  OutputRecord& record = area.frame.shared.recordBits;
  // Reading starts at the first output inside the window's range, not at record 1. A file that is
  // not open gets no pass at all.
  for (int64_t r = FirstOutputAtOrAfter(run.runTimes[kFirstDayColumn], interval, s.xMin); opened.file.IsOpen(); ++r) {
    if (TimeRecordOffset(handle, r) >= opened.size || area.frame.StopRequested()) break;
    if (!ReadOutputRecord(handle, r, opened.file, record)) break;
    ReleasePoint current;
    if (!ReleaseValue(record, run, it.itemConstituent, current.y)) break;
    // The day is compared as its text reads back, to seven digits.
    if (base::ReadNumber(base::NumberTextSingle(record.day)) < previousDay) break;
    // An equal day is accepted; only a step back in time ends the curve.
    previousDay = record.day;
    current.x = record.day;
    if (current.x > s.xMax) break;
    // The first point is stored but not drawn; it becomes the start of the next step.
    if (first) previous = current;
    AppendCurvePoint(curves, k, current.x, current.y);
    if (first) {
      // The first point opens the curve; the side file keeps it with the rest for the export.
      first = false;
      tmpFile.Point({current.x, current.y});
      continue;
    }
    if (form != nullptr && curves.curvePointCount[static_cast<size_t>(k)] % kRefreshEvery == 0) {
      form->ShowProgress();
      const std::string now = form->WindowCaption();
      // The suffix is added only while the caption lacks the word, so repeated refreshes do not
      // pile it up.
      if (now.find("working") == std::string::npos) {
        form->SetWindowCaption(now + " working..." + base::NumberTextSingle(record.day));
      }
    }
    pen.Step(previous, current);
    previous = current;
    tmpFile.Point({current.x, current.y});
  }
  // Every exit from the loop passes here, so the caption saved at the start returns after a stop
  // or a failed read too.
  if (form != nullptr) form->SetWindowCaption(caption);
}

}  // namespace

RenderResult DrawDamReleasesPlot(const RenderArea& area) {
  RenderResult result;
  const int w = area.window;
  // The window number indexes the curve store, so a number out of range returns an empty result
  // before anything is touched.
  if (w < 1 || w > kPlotWindows) return result;
  const PlotFrame& frame = area.frame;
  SharedDrawData& memory = frame.shared;
  PlotSideFileWriter tmpFile;
  // Opened before the first item, so that a window without items also gets its old side file
  // replaced.
  OpenWindowSideFile(tmpFile, frame, result);
  PlotWindowTarget* form = frame.form;
  if (form != nullptr) form->SetMenuVisible("cmddata", true);
  const PlotWindowSettings& s = frame.settings;
  CurveLegendLayout layout(area.legendRows);
  FieldLinePoints fieldLine;

  int n = 0;
  for (const FrameItem& fi : area.frame.items) {
    // n counts from 1 and is the curve's index in the store as well as the legend's item number;
    // items beyond the limit are ignored.
    if (++n > kLegendCurves) break;
    const PortfolioItem& it = fi.item;
    const std::string path = it.itemFolder + it.itemRunName + ".w2p";
    // This must precede DrawReleaseCurve, which takes the run's times, branch count and segment
    // count from the item's header.
    const bool readable = ReadCurveItem(area, n, fi, path, result);
    const int color = DrawItemLegendRow(area, layout, n, it, LegendText(frame, it), tmpFile, result);
    const bool monochrome = s.colorOption == 1;
    if (readable) DrawReleaseCurve(area, fi, n, path, color, tmpFile);
    if (it.itemPlotFieldData != 1) continue;
    const int markerColor = monochrome ? 0 : color;
    const double size = FieldMarkerSize(s, it.itemFieldSymbolSize);
    const FieldObservations& obs = memory.fieldObservations;
    for (int32_t o = 1; o <= obs.fieldCount; ++o) {
      const float t = obs.fieldTime[static_cast<size_t>(o)];
      // Skipped observations do not reach the line symbol's memory, so its line joins only those
      // inside the range.
      if (t < s.xMin || t > s.xMax) continue;
      DrawFieldObservation(area, fi, size, t, obs.fieldValue[static_cast<size_t>(o)], markerColor, fieldLine);
    }
  }
  return result;
}

}  // namespace vesk
