/*
 * Draws the profiles of a window's items one after another on a single surface, all in the same
 * axis scale. For each item the run and the observations are read into the shared draw data, then
 * the legend row, the curve, the observations and the statistics row follow in that order. The
 * order matters because the observations are compared with the points that the curve step has just
 * kept. The legend position and the side file live in the draw object and carry over from item to
 * item, while sums and stored figures go to the frame's cache, which is reset before the first
 * item.
 */
#include "postprocessor/render/ProfilesOverlaid.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Numbers.h"
#include "postprocessor/draw/DashedLines.h"
#include "postprocessor/draw/DevicePen.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/render/CurveColors.h"
#include "postprocessor/render/FieldDataMarkers.h"
#include "postprocessor/render/ItemProfile.h"
#include "postprocessor/render/ProfileFieldData.h"
#include "postprocessor/render/ProfileTexts.h"
#include "postprocessor/render/WindowSideFile.h"
#include "postprocessor/runfiles/DayLookup.h"

namespace vesk {

namespace {

constexpr int kMaxOverlaidProfiles = 10;
// Offsets of the two statistics columns to the right of the plot, as fractions of the x range: on
// an axis from 0 to 20 they start at 21 and 24.6.
constexpr double kAbsColumn = 0.05, kRmsColumn = 0.23;

class OverlaidDraw {
 public:
  OverlaidDraw(const RenderArea& area, DevicePen& pen)
      : m_area(area),
        m_w(area.window),
        m_s(area.frame.settings),
        m_shared(area.frame.shared),
        m_pen(pen),
        m_device(area.surface),
        m_scale(area.frame.windowScale),
        m_rho(area.legendRows + 0.5) {}

  void Item(int k, int i, RenderResult& result);
  void Frame() { m_device.Box(m_s.xMin, m_s.yMin, m_s.xMax, m_s.yMax, graphics::PaletteColor(0), false); }
  PlotSideFileWriter& Side() { return m_side; }

 private:
  bool OnScreen() const { return m_area.device == 0; }
  // The legend row of the k-th profile; gives the statistics label (empty when no row was drawn
  // on the screen).
  std::string LegendRow(int k, int i, int col, RenderResult& result);
  void DrawProfile(int i, int col, const BigFile& file, RenderResult& result);
  ProfileComparison FieldData(int i, int seg, int colPrime);
  void StatisticsRow(int k, int col, const std::string& absText, const std::string& rmsText);

  // The area and what hangs from it are referenced, not copied, so they must outlive this object.
  const RenderArea& m_area;
  const int m_w;
  const PlotWindowSettings& m_s;
  SharedDrawData& m_shared;
  DevicePen& m_pen;
  graphics::Surface& m_device;
  const base::Array1<double>& m_scale;
  PlotSideFileWriter m_side;
  // Height of the next legend row above the plot, in text heights. With three legend rows it runs
  // 3.5, 2.5, 1.5; the next step reaches 0.5, so it returns to 3.5 and the fourth profile starts
  // the middle column.
  double m_rho;
  bool m_middleColumn = false;
};

std::string OverlaidDraw::LegendRow(int k, int i, int col, RenderResult& result) {
  const bool blackAndWhite = m_s.colorOption == 1;
  // In black and white the text stays black, because the dash sample in front of it identifies the
  // curve.
  m_device.SetForeColor(blackAndWhite ? graphics::PaletteColor(0) : CurveColor(col));
  std::string label;
  if (m_s.showLegend == 1) {
    const double th = m_pen.Height("X");
    const double x = (m_middleColumn ? (m_s.xMin + m_s.xMax) / 2 : m_s.xMin) + m_pen.Width("x");
    const double y = m_s.yMax + th * m_rho;
    if (OnScreen()) m_device.SetFontBold(false);
    const std::string text = ProfileLegendText(m_area.frame, m_area.frame.itemSlots.items[static_cast<size_t>(i)]);
    m_pen.MoveTo(x, y);
    if (blackAndWhite) {
      // A sample of the curve's dash pattern in front of its text.
      const double sampleY = OnScreen() ? y - th / 2 : y - m_pen.Height("x") / 2;
      StyledMoveTo(m_shared.dashPen, m_device, x, sampleY);
      StyledLineTo(m_shared.dashPen, m_device, x + m_pen.Width("XXXXXX"), sampleY, col, m_scale);
      // The text begins one character past the sample; the surface's current x still marks the
      // sample's end here, so nothing may move the pen in between.
      m_pen.MoveTo(m_device.CurrentX() + m_pen.Width("X"), y);
    }
    m_pen.Print(text);
    if (OnScreen()) {
      // The current x is now the end of the printed text, which closes the hit box on the right.
      // The box starts at x and therefore takes in the dash sample as well.
      result.hitBoxes.push_back({RenderedBox::LegendItem, k, HitBox{x, m_device.CurrentX(), y - th, y}});
      m_side.CurveHeader(text);
      label = text;
      m_device.SetFontBold(true);
    }
    m_rho -= 1;
    if (m_rho <= 0.5) {
      m_rho = m_area.legendRows + 0.5;
      m_middleColumn = true;
    }
  }
  m_device.SetForeColor(graphics::PaletteColor(0));
  return label;
}

void OverlaidDraw::DrawProfile(int i, int col, const BigFile& file, RenderResult& result) {
  const PortfolioItem& it = m_area.frame.itemSlots.items[static_cast<size_t>(i)];
  const double day = it.itemPlotOptions[2].Number();
  const int64_t t = RecordForDay(day, OutputTimesOf(m_area.frame.itemSlots, i));
  if (t == 0) {
    // The warning of a day between outputs; the profile is left out rather than read before the
    // run's first record.
    result.messages.push_back(MissingOutputWarning(day, i));
    // The shared point count stays at the zero set by Item, so the item's observations are still
    // drawn but compared with nothing.
    return;
  }
  const std::vector<ProfilePoint> points =
      ReadItemProfile(m_area.frame, i, t, ItemProfileSegment(m_area.frame.itemSlots, i), file);
  // FieldData compares the observations with these kept points, so this has to happen before it
  // runs.
  KeepProfilePoints(m_shared.profilePoints, points);
  if (points.empty()) return;
  for (const ProfilePoint& p : points) m_side.Point({p.value, p.elevation});
  if (m_s.colorOption == 1) {
    StyledMoveTo(m_shared.dashPen, m_device, points.front().value, points.front().elevation);
    for (size_t j = 1; j < points.size(); ++j) {
      StyledLineTo(m_shared.dashPen, m_device, points[j].value, points[j].elevation, col, m_scale);
    }
    return;
  }
  const graphics::Color color = CurveColor(col);
  // The zero-length line covers a profile of a single point, for which the loop below does not
  // run.
  m_device.Line(points.front().value, points.front().elevation, points.front().value, points.front().elevation, color);
  for (size_t j = 1; j < points.size(); ++j) {
    m_device.Line(points[j - 1].value, points[j - 1].elevation, points[j].value, points[j].elevation, color);
  }
}

ProfileComparison OverlaidDraw::FieldData(int i, int seg, int colPrime) {
  const PortfolioItem& it = m_area.frame.itemSlots.items[static_cast<size_t>(i)];
  m_side.FieldDataHeader();
  const ProfileFieldWindow window = FieldWindowOf(m_area.frame, i, seg, it.itemPlotOptions[2].Number());
  // The symbol size is in x-axis units, 1/200 of the range before the item's factor: 0.1 on an
  // axis from 0 to 20.
  const double size = (static_cast<double>(m_s.xMax) - m_s.xMin) / 200 * MarkerSizeFactor(it.itemFieldSymbolSize);
  const graphics::Color lineColor = CurveColor(colPrime);
  ObservationDrawing drawing;
  drawing.lineSymbol = it.itemFieldDataSymbol == kMarkerLine;
  // Both callbacks capture locals by reference, so they are valid only until this method returns.
  drawing.marker = [&](float v, float e) {
    DrawMarker(m_area.device, m_device, size, v, e, it.itemFieldDataSymbol, colPrime, m_scale);
  };
  drawing.line = [&](float x1, float y1, float x2, float y2) { m_device.Line(x1, y1, x2, y2, lineColor); };
  return DrawProfileObservations(m_shared.fieldObservations, m_shared.profilePoints, window, m_side, drawing);
}

void OverlaidDraw::StatisticsRow(int k, int col, const std::string& absText, const std::string& rmsText) {
  const double h = m_pen.Height("x");
  const double v = static_cast<double>(m_s.yMax) - m_s.yMin, r = static_cast<double>(m_s.xMax) - m_s.xMin;
  // The rows start a tenth of the y range below the top, moved by one text height up on the screen
  // and down on the printer. With a y axis from 0 to 100 and a text height of 1 on the screen,
  // base is 91, so the first profile's row lies at 88.5 and the second's at 87.5.
  const double base = m_s.yMax - 0.1 * v + (OnScreen() ? h : -h);
  const double y = base - (k + 1.5) * h;
  m_device.SetForeColor(m_s.colorOption == 0 ? CurveColor(col) : graphics::PaletteColor(0));
  m_pen.MoveTo(m_s.xMax + kAbsColumn * r, y);
  m_pen.Print(absText);
  m_pen.MoveTo(m_s.xMax + kRmsColumn * r, y);
  m_pen.Print(rmsText);
  m_device.SetForeColor(graphics::PaletteColor(0));
}

// Handles one profile from reading to statistics. Here k is its running number from 1, which sets
// its legend and statistics rows, and i is its item slot. A run that cannot be read adds a message
// but does not end the item: its legend row and observations are still drawn.
void OverlaidDraw::Item(int k, int i, RenderResult& result) {
  const size_t si = static_cast<size_t>(i);
  PortfolioItem& it = m_area.frame.itemSlots.items[si];
  if (k == 1) m_area.frame.cache.mainItem = i;
  bool runRead = false;
  std::string path;
  if (it.itemModelType == kPlotFileRun) {
    m_area.frame.form->SetMenuVisible("withdraw", false);
    m_area.frame.form->SetMenuVisible("dash3", false);
    path = it.itemFolder + it.itemRunName + ".w2p";
    const auto read = ReadProfileRun(m_area.frame, i, path);
    if (!read) result.messages.push_back(read.error().message);
    runRead = read.ok();
  }
  ReadItemFieldData(it, m_shared.fieldObservations);
  // Only a plot-file run whose header was read has a file to open.
  OpenedBigFile opened;
  if (runRead) opened = OpenBigFile(path);
  const int col = ItemCurveColorNumber(m_s, k, it);
  // In black and white the observations take colour number 0 whatever the curve's number, which
  // there only selects the dash pattern.
  const int colPrime = m_s.colorOption == 1 ? 0 : col;
  // Cleared before the curve step, which may be skipped or return early; otherwise this item's
  // observations would be compared with the previous item's points.
  m_shared.profilePoints.profilePointCount = 0;
  const std::string label = LegendRow(k, i, col, result);
  if (runRead && opened.file.IsOpen()) DrawProfile(i, col, opened.file, result);
  const bool statistics = m_s.statisticsFlag == 1;
  // An item without field data still fills its row with dashes, so that each row keeps to its
  // profile number.
  if (statistics && it.itemPlotFieldData == 0) StatisticsRow(k, col, "-------", "-------");
  if (it.itemPlotFieldData == 1) {
    const ProfileComparison comparison = FieldData(i, ItemProfileSegment(m_area.frame.itemSlots, i), colPrime);
    if (statistics) {
      // The window sums grow on both devices, but the figures per profile are stored only when
      // drawing on the screen.
      AddToWindowSums(m_area.frame.cache, comparison);
      const bool none = comparison.count == 0;
      StatisticsRow(k, col, none ? "-------" : base::FormatPattern(comparison.Abs(), "##0.000"),
                    none ? "-------" : base::FormatPattern(comparison.Rms(), "##0.000"));
      if (OnScreen()) {
        StoreProfileStatistics(m_area.frame.cache, comparison, label, it.itemPlotOptions[2].Number(), it.itemPlotOptions[1].Number());
      }
    }
  }
  CloseBigFile(opened.file);
}

}  // namespace

RenderResult DrawProfilesOverlaid(const RenderArea& area) {
  RenderResult result;
  const int w = area.window;
  if (w < 1 || w > kPlotWindows || area.frame.form == nullptr) return result;
  // The printer pen below dereferences printerText, so a print without it ends here with an empty
  // result.
  if (area.device != 0 && !area.printerText) return result;
  // The pen has a different constructor for each device, so it is built in place once the device
  // is known.
  std::optional<DevicePen> pen;
  if (area.device == 0) {
    pen.emplace(area.surface);
  } else {
    pen.emplace(*area.printerText, area.plotLeft, area.plotRight, area.plotBottom, area.plotTop);
  }
  OverlaidDraw draw(area, *pen);
  OpenWindowSideFile(draw.Side(), area.frame, result);
  // Must come before the first item, since each item adds its comparison to these sums.
  ResetProfileStatistics(area.frame.cache);
  int k = 0;
  for (const FrameItem& fi : area.frame.items) {
    const int i = fi.slot;
    // The count rises before the test, so the tenth item is drawn and the eleventh ends the loop.
    if (++k > kMaxOverlaidProfiles) break;
    draw.Item(k, i, result);
  }
  // The frame is drawn last so that curves and markers do not cover it.
  draw.Frame();
  draw.Side().Close();
  return result;
}

}  // namespace vesk
