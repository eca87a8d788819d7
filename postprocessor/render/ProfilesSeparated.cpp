/*
 * Draws each item of a window in a box of its own, the boxes forming a grid. On the screen a box
 * is a separate surface; on the printer it is a part of the page, reached by changing the page's
 * scale. Run clears the target, lays out and frames the boxes, then goes through the items once,
 * or a second time to add the profiles of a second run. Within the first pass an item's own day
 * leaves its points in the shared draw data, and its observations are compared with them
 * afterwards. The scale of a box must be set through PenOf before anything is drawn in it.
 */
#include "postprocessor/render/ProfilesSeparated.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/draw/AxisSteps.h"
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

// The grid table in SeparatedGrid has one entry for each count up to this number, so the two must
// change together.
constexpr int kMaxBoxes = 15;
// Yesterday and the second run can share a number because a second run turns the neighbouring days
// off. In black and white these numbers choose dash patterns instead of colours.
constexpr int kYesterday = 12, kToday = 0, kTomorrow = 9, kSecondRun = 12;  // palette numbers
// A step that would take more labels than this across an axis is damaged; no labels are drawn.
constexpr double kMaxAxisSteps = 10000;

const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Where a box lies: on the screen its own picture in its own scale; on the printer a rectangle of
// the page, reached by a page scale that puts the box's user rectangle there.
struct BoxPlace {
  // Borrowed from the form or the render area, not owned; on the printer every box points to the
  // same page.
  graphics::Surface* surface = nullptr;
  double left = 0, top = 0, right = 0, bottom = 0;  // the user scale of the box
  // The scale that surface takes for the box: the box's own on the screen, the page's on paper.
  double scaleLeft = 0, scaleTop = 0, scaleRight = 0, scaleBottom = 0;
};

class SeparatedDraw {
 public:
  SeparatedDraw(const RenderArea& area, RenderResult& result)
      : m_area(area), m_result(result), m_w(area.window), m_shared(area.frame.shared),
        m_s(area.frame.settings), m_multiday(m_s.multidayFlag == 1 && m_s.secondProfileFlag != 1),
        m_dx(static_cast<double>(m_s.xMax) - m_s.xMin), m_dy(static_cast<double>(m_s.yMax) - m_s.yMin) {}

  void Run();

 private:
  bool OnScreen() const { return m_area.device == 0; }
  // Needs a form; DrawProfilesSeparated returns before this object is made when there is none.
  PlotWindowTarget& Form() const { return *m_area.frame.form; }
  PortfolioItem& ItemIn(int slot) const { return m_area.frame.itemSlots.items[static_cast<size_t>(slot)]; }
  void LayOutBoxes(int n);
  void FrameBox(int b);
  // Puts the box's surface into the box's scale and gives the pen that draws on it.
  DevicePen PenOf(int b) const;
  void Item(int pass, int i, int b);
  void Titles(int pass, int i, int b, DevicePen& pen);
  void Profiles(int pass, int i, int b, DevicePen& pen, const BigFile& file);
  void FieldData(int i, int seg, DevicePen& pen);
  int SecondRunSegment(int i, int seg) const;

  const RenderArea& m_area;
  RenderResult& m_result;
  const int m_w;
  SharedDrawData& m_shared;
  const PlotWindowSettings& m_s;
  // A second run turns the neighbouring days off.
  const bool m_multiday;
  const double m_dx, m_dy;
  PlotSideFileWriter m_side;
  std::vector<BoxPlace> m_boxes;
  // The place of the second title line, where the date goes instead when the legend shows dates.
  double m_dateX = 0, m_dateY = 0;
  // The first-pass title of the item being drawn, cleared for each item and used as the label of
  // its stored statistics.
  std::string m_boxTitle;
};

// The page scale under which the user rectangle of a box fills its part of the page.
void PlaceBoxOnPage(const graphics::Surface& page, BoxPlace& box, double leftTwips, double topTwips,
                    double widthTwips, double heightTwips) {
  // Extends the box's user scale over the whole page. A box with x from 0 to 10, 2000 twips wide
  // and 4000 twips from the left of an 8000 twip page, has 0.005 units per twip, so the page runs
  // from -20 to 20 and the box's 0 falls on twip 4000. The y factor is negative because user y
  // grows upward.
  const double xPerTwip = (box.right - box.left) / widthTwips, yPerTwip = (box.bottom - box.top) / heightTwips;
  box.scaleLeft = box.left - leftTwips * xPerTwip;
  box.scaleTop = box.top - topTwips * yPerTwip;
  box.scaleRight = box.scaleLeft + page.Width() * xPerTwip;
  box.scaleBottom = box.scaleTop + page.Height() * yPerTwip;
}

// Chooses the font, then places and frames one box for each of the n items, row by row; cells of
// the grid beyond n stay unused.
void SeparatedDraw::LayOutBoxes(int n) {
  const SubPlotGrid grid = SeparatedGrid(n);
  graphics::Surface& canvas = Form().Canvas();
  const double H = canvas.Height(), W = canvas.Width();
  graphics::Surface* page = OnScreen() ? nullptr : &m_area.surface;
  const double pageH = page ? page->Height() : H, pageW = page ? page->Width() : W;
  const FormFont& plotFont = m_area.frame.plotFormFont;
  std::string fontName = m_area.frame.mainFormFont.name;
  double fontSize = 8;
  // With three rows the boxes are small, so the plot font replaces the 8 point main font when the
  // canvas is no higher than a third of the screen plus 10 twips. For a screen of 15000 twips that
  // means up to 5010. The window's font option below overrides this choice.
  if (grid.rows == 3 && m_area.frame.screenHeightTwips / 3.0 + 10 >= H) {
    fontName = plotFont.name;
    fontSize = plotFont.size;
  }
  if (m_s.profileFontOption == 1) {
    fontName = plotFont.name;
    fontSize = plotFont.size;
  } else if (m_s.profileFontOption == 2) {
    fontName = m_area.frame.mainFormFont.name;
    fontSize = 8;
  }
  int k = 0;
  for (int r = 1; r <= grid.rows && k < n; ++r) {
    for (int c = 1; c <= grid.columns && k < n; ++c, ++k) {
      // The box's scale reaches beyond the axes to leave room for titles above and labels below
      // and beside them. With x from 0 to 10 and y from 0 to 100 it runs from -0.8 to 11.5 across
      // and from 130 down to -20.
      BoxPlace place{nullptr, m_s.xMin - 0.08 * m_dx, m_s.yMax + 0.3 * m_dy, m_s.xMax + 0.15 * m_dx,
                     m_s.yMin - 0.2 * m_dy};
      if (OnScreen()) {
        // The grid takes the upper 80 percent of the height: on a canvas 5000 high with two rows,
        // the second row starts at 2000 and is 2000 high.
        Form().PlaceSubPlotBox(k, (c - 1) * W / grid.columns, (r - 1) * H * 0.8 / grid.rows, W / grid.columns,
                               H * 0.8 / grid.rows);
        place.surface = Form().SubPlotBox(k);
        if (place.surface == nullptr) continue;
        place.surface->Cls();
        place.scaleLeft = place.left, place.scaleTop = place.top;
        place.scaleRight = place.right, place.scaleBottom = place.bottom;
      } else {
        place.surface = page;
        PlaceBoxOnPage(*page, place, (c - 1) * pageW / grid.columns, (r - 1) * pageH * 0.8 / grid.rows,
                       pageW / grid.columns, pageH * 0.8 / grid.rows);
      }
      if (!fontName.empty()) place.surface->SetFontName(fontName);
      if (fontSize > 0) place.surface->SetFontSize(fontSize);
      // FrameBox looks the place up in this list, so it has to be added first.
      m_boxes.push_back(place);
      FrameBox(k);
    }
  }
}

DevicePen SeparatedDraw::PenOf(int b) const {
  const BoxPlace& box = m_boxes[static_cast<size_t>(b)];
  // Repeated for each use of a box, because on the printer the boxes share the page and the scale
  // of the box used last would still be in force.
  box.surface->SetScale(box.scaleLeft, box.scaleTop, box.scaleRight, box.scaleBottom);
  if (OnScreen()) return DevicePen(*box.surface);
  // Printed text sets the page scale of the box again afterwards.
  return DevicePen(*m_area.printerText, box.scaleLeft, box.scaleRight, box.scaleBottom, box.scaleTop);
}

void SeparatedDraw::FrameBox(int b) {
  DevicePen pen = PenOf(b);
  const double xMin = m_s.xMin, xMax = m_s.xMax, yMin = m_s.yMin, yMax = m_s.yMax;
  pen.Line(xMin, yMin, xMax, yMin);
  pen.Line(xMin, yMax, xMax, yMax);
  WindowHitBoxes& hit = m_area.frame.cache.hitBoxes;
  if (OnScreen()) {
    // One set of axis hit boxes serves the whole window, since every box has the same user scale;
    // each box framed overwrites the values of the one before.
    hit.xAxisBox.MinX = xMin, hit.xAxisBox.MaxX = xMax, hit.xAxisBox.MaxY = yMin;
    hit.yAxisBox.MinX = xMin, hit.yAxisBox.MinY = yMin, hit.yAxisBox.MaxY = yMax;
  }
  // Without elevation labels this stays at the left edge, so that only the vertical line on the
  // edge itself is left out below.
  double labelEnd = xMin;
  // A step of zero would keep the loop from ending, hence the first test.
  if (m_s.yStep > 0 && m_dy / m_s.yStep <= kMaxAxisSteps) {
    const double half = pen.Height("X") / 2;
    for (double y = yMin; y <= yMax; y += m_s.yStep) {
      // The edges already have their solid lines and get no label: from 0 to 20 in steps of 5, the
      // labels are 5, 10 and 15.
      if (y == yMin || y == yMax) continue;
      pen.MoveTo(xMin, y + half);
      pen.Print(base::Trim(base::FormatPattern(y, "###0")) + "  ");
      labelEnd = pen.X();
      // The dotted line starts where the label ended, so it does not run through the number.
      pen.DottedLine(labelEnd, y, xMax, y, true);
    }
    if (OnScreen()) hit.yAxisBox.MaxX = labelEnd;
  }
  if (m_s.xStep > 0 && m_dx / m_s.xStep <= kMaxAxisSteps) {
    const double tick = pen.Height("x") / 4;
    // The extra hundredth of a step absorbs rounding in the repeated addition: with a step of 0.1
    // and an end of 0.3, a sum of 0.3000001 still gets its tick because the limit is 0.301.
    for (double x = xMin; x <= xMax + m_s.xStep / 100; x += m_s.xStep) {
      // Vertical lines that would cross the elevation labels are left out; their ticks and labels
      // are still drawn.
      if (x > labelEnd) pen.DottedLine(x, yMin, x, yMax, true);
      pen.Line(x, yMin, x, yMin - tick);
      const std::string label = TickLabel(static_cast<float>(x), m_s.xStep);
      pen.MoveTo(x - pen.Width(label) / 2, yMin - tick);
      pen.Print(label);
      if (OnScreen()) {
        hit.xAxisBox.MaxY = yMin - tick;
        hit.xAxisBox.MinY = hit.xAxisBox.MaxY - pen.Height(label);
      }
    }
  }
}

// Finds the segment by location instead of by number: the one in the item's branch whose boundary
// distance is nearest. Distances 10, 12 and 15 with a location of 13 give the segment at 12. On a
// tie the lower segment number wins, and if the branch has no segment in range the given seg is
// returned.
int SeparatedDraw::SecondRunSegment(int i, int seg) const {
  const size_t si = static_cast<size_t>(i);
  const RunHeader& run = m_area.frame.itemSlots.headers[si];
  // The branch number is forced into the valid range because it indexes the header's arrays below.
  const int b = std::clamp(static_cast<int>(ItemIn(i).itemBranch), 1, kMaxBranches);
  const int first = std::max(1, run.branchUpstreamSegment[static_cast<size_t>(b)]);
  const int last = std::min<int>(run.branchDownstreamSegment[static_cast<size_t>(b)], kMaxSegments);
  const double location = ItemIn(i).itemPlotOptions[1].Number();
  double nearest = 99999;
  int found = seg;
  for (int s = first; s <= last; ++s) {
    const double distance = std::fabs(run.segmentBoundaryDistance[static_cast<size_t>(s)] - location);
    if (distance < nearest) {
      nearest = distance;
      found = s;
    }
  }
  return found;
}

void SeparatedDraw::Titles(int pass, int i, int b, DevicePen& pen) {
  const PortfolioItem& it = ItemIn(i);
  graphics::Surface& surface = pen.Surface();
  const double th = pen.Height("X");
  const double x = m_s.xMin + pen.Width("x");
  surface.SetFontBold(false);
  if (pass == 1 && OnScreen()) {
    m_area.frame.cache.hitBoxes.plotTitleBox = {m_s.xMin, m_s.xMax, m_s.yMax, m_s.yMax + 2 * th};
  }
  std::string title;
  if (it.itemModelType == kPlotFileRun) {
    const bool miles = it.itemFileVariant == 2 || it.itemFileVariant == 4;
    title = it.itemRunName + (miles ? " MI:" : " KM:") + base::NumberText(it.itemPlotOptions[1].Number());
  }
  // Later choices replace earlier ones: the run name with its distance, then the item's own
  // location text, then the title entered for the box.
  if (it.itemUseDefaultLocationText == 0) title = " " + it.itemLocationText;
  // Title settings count boxes from 1, while b counts from 0.
  const size_t box = static_cast<size_t>(b) + 1;
  if (m_s.defaultProfileTitle[box] == 0) title = m_s.profileTitle[box];
  if (pass == 1) {
    // The title in use is reported back as a setting change in the first pass only, so the second
    // run's path does not replace it.
    m_result.settingChanges.profileTitles.emplace_back(box, title);
    m_boxTitle = title;
  } else {
    title = FitPathToWidth(m_s.secondModelFile, m_dx, surface);
  }
  // The second run's line goes one row above the first title, which leaves both readable.
  pen.MoveTo(x, m_s.yMax + (pass == 1 ? 2 : 3) * th);
  pen.Print(title);
  if (pass != 1) return;
  std::string second;
  if (it.itemShowTimeInLegend == 1) second = "DAY:" + ProfileDayText(it.itemPlotOptions[2].Number());
  if (m_area.frame.mixedConstituents) second += " " + ItemConstituentName(it, m_area.frame.tables.constituents);
  m_dateX = x;
  m_dateY = m_s.yMax + th;
  surface.SetFontBold(true);
  // When the legend shows dates, this place stays empty here and Profiles prints the date in it
  // after reading the profile.
  if (m_s.legendDateFlag == 0) {
    pen.MoveTo(m_dateX, m_dateY);
    pen.Print(second);
  }
  surface.SetFontBold(false);
  if (OnScreen()) m_side.CurveHeader(second);
}

void SeparatedDraw::Profiles(int pass, int i, int b, DevicePen& pen, const BigFile& file) {
  const PortfolioItem& it = ItemIn(i);
  graphics::Surface& surface = pen.Surface();
  const double D = it.itemPlotOptions[2].Number();
  struct Day {
    double day;
    int color;
  };
  std::vector<Day> days{{D, kToday}};
  // For day 100 this draws 99 in colour 12, 100 in colour 0 and 101 in colour 9.
  if (m_multiday) days = {{D - 1, kYesterday}, {D, kToday}, {D + 1, kTomorrow}};
  if (pass == 2) days = {{D, kSecondRun}};
  const base::Array1<double>& scale = m_area.frame.windowScale;
  for (const Day& d : days) {
    const int64_t t = RecordForDay(d.day, OutputTimesOf(m_area.frame.itemSlots, i));
    // A day without an output record is passed over without a message; the other days are still
    // drawn.
    if (t == 0) continue;
    int seg = ItemProfileSegment(m_area.frame.itemSlots, i);
    if (pass == 2) seg = SecondRunSegment(i, seg);
    const std::vector<ProfilePoint> points = ReadItemProfile(m_area.frame, i, t, seg, file);
    // The exact comparison is sound because the item's own entry holds an unchanged copy of D.
    const bool ownDay = d.day == D;
    // Printed before the test for points, so the date appears even when the profile turns out
    // empty.
    if (pass == 1 && ownDay && m_s.legendDateFlag == 1 && m_s.showLegend == 1) {
      surface.SetFontBold(true);
      pen.MoveTo(m_dateX, m_dateY);
      pen.Print(ProfileDateText(m_shared.currentRecord, d.day));
      surface.SetFontBold(false);
    }
    if (points.empty()) continue;
    // A neighbouring day must not replace the kept points, as the observations belong to the
    // item's own day. The second pass does replace them, but by then all the comparisons are done.
    if (ownDay) {
      KeepProfilePoints(m_shared.profilePoints, points);
      if (pass == 1) for (const ProfilePoint& p : points) m_side.Point({p.value, p.elevation});
    }
    if (m_s.colorOption == 1) {
      // In black and white the day's colour number chooses its dash pattern.
      surface.SetForeColor(graphics::PaletteColor(0));
      StyledMoveTo(m_shared.dashPen, surface, points.front().value, points.front().elevation);
      for (size_t j = 1; j < points.size(); ++j) {
        StyledLineTo(m_shared.dashPen, surface, points[j].value, points[j].elevation, d.color, scale);
      }
      // The pattern's walk leaves the surface in the window's scale; the box takes its own again.
      PenOf(b);
      continue;
    }
    const graphics::Color color = CurveColor(d.color);
    surface.Line(points.front().value, points.front().elevation, points.front().value, points.front().elevation, color);
    for (size_t j = 1; j < points.size(); ++j) {
      surface.Line(points[j - 1].value, points[j - 1].elevation, points[j].value, points[j].elevation, color);
    }
  }
}

void SeparatedDraw::FieldData(int i, int seg, DevicePen& pen) {
  const PortfolioItem& it = ItemIn(i);
  graphics::Surface& surface = pen.Surface();
  m_side.FieldDataHeader();
  const ProfileFieldWindow window = FieldWindowOf(m_area.frame, i, seg, it.itemPlotOptions[2].Number());
  // The circle's radius is a hundredth of the x range times the item's size factor; apart from the
  // line symbol, all symbols are drawn as circles here.
  const double radius = m_dx / 100 * MarkerSizeFactor(it.itemFieldSymbolSize);
  const graphics::Color black = graphics::PaletteColor(0);
  ObservationDrawing drawing;
  drawing.lineSymbol = it.itemFieldDataSymbol == kMarkerLine;
  drawing.marker = [&](float v, float z) { surface.Circle(v, z, radius, black); };
  drawing.line = [&](float x1, float y1, float x2, float y2) { surface.Line(x1, y1, x2, y2, black); };
  const ProfileComparison comparison =
      DrawProfileObservations(m_shared.fieldObservations, m_shared.profilePoints, window, m_side, drawing);
  // Without statistics the observations are only drawn and written to the side file.
  if (m_s.statisticsFlag != 1) return;
  AddToWindowSums(m_area.frame.cache, comparison);
  const double h = pen.Height("x");
  const double y0 = m_s.yMin + 4 * h;
  const double x0 = m_s.xMax - pen.Width("------------");
  // Clears a patch in the lower right corner of the plot so that curves do not run through the two
  // figures. The A row lies 2.5 and the R row 1.5 text heights above the bottom axis.
  if (OnScreen()) surface.Box(x0, y0 - 1.5 * h, m_s.xMin + 0.99 * m_dx, m_s.yMin + 0.05 * m_dy, surface.BackColor(), true);
  const std::string indent = surface.FontName() != m_area.frame.mainFormFont.name ? "  " : "";
  const bool none = comparison.count == 0;
  surface.SetForeColor(black);
  pen.MoveTo(x0, y0 - 1.5 * h);
  pen.Print(indent + "A:" + (none ? "-------" : base::FormatPattern(comparison.Abs(), "##0.00")));
  pen.MoveTo(x0, y0 - 2.5 * h);
  pen.Print(indent + "R:" + (none ? "-------" : base::FormatPattern(comparison.Rms(), "##0.00")));
  if (OnScreen()) {
    // With the legend off, Titles has not run, so the figures are stored without a label.
    StoreProfileStatistics(m_area.frame.cache, comparison, m_s.showLegend == 1 ? m_boxTitle : std::string(),
                           it.itemPlotOptions[2].Number(), it.itemPlotOptions[1].Number());
  }
}

// Draws one item in box b for one pass. Pass 1 uses the item's own run and adds its observations;
// pass 2 reads the second model file for the same slot and adds only its title line and profile.
void SeparatedDraw::Item(int pass, int i, int b) {
  PortfolioItem& it = ItemIn(i);
  bool runRead = false;
  std::string path;
  if (it.itemModelType == kPlotFileRun) {
    Form().SetMenuVisible("withdraw", false);
    Form().SetMenuVisible("dash3", false);
    path = pass == 1 ? it.itemFolder + it.itemRunName + ".w2p" : m_s.secondModelFile;
    const auto read = ReadProfileRun(m_area.frame, i, path);
    if (!read) m_result.messages.push_back(read.error().message);
    runRead = read.ok();
  }
  // Only the first pass draws observations, so only it reads them and empties the points left by
  // the previous item.
  if (pass == 1) {
    ReadItemFieldData(it, m_shared.fieldObservations);
    m_shared.profilePoints.profilePointCount = 0;
    m_boxTitle.clear();
  }
  OpenedBigFile opened;
  if (runRead) opened = OpenBigFile(path);
  // This also sets the box's scale, so it has to precede all drawing of the item.
  DevicePen pen = PenOf(b);
  graphics::Surface& surface = pen.Surface();
  surface.SetForeColor(graphics::PaletteColor(pass == 2 ? kSecondRun : 0));
  if (m_s.showLegend == 1) Titles(pass, i, b, pen);
  // Titles draws in the colour set above, which is the second run's in pass 2; black is restored
  // for what follows.
  surface.SetForeColor(graphics::PaletteColor(0));
  if (runRead && opened.file.IsOpen()) Profiles(pass, i, b, pen, opened.file);
  // Has to follow Profiles, which fills the shared points that the observations are compared with.
  if (pass == 1 && it.itemPlotFieldData == 1) FieldData(i, ItemProfileSegment(m_area.frame.itemSlots, i), pen);
  CloseBigFile(opened.file);
}

void SeparatedDraw::Run() {
  PlotWindowTarget& form = Form();
  form.SetMenuVisible("cmddatel", true);
  form.SetMenuChecked("cmddatel2", m_s.legendDateFlag == 1);
  m_result.settingChanges.multidayOff = m_s.secondProfileFlag == 1;
  ResetProfileStatistics(m_area.frame.cache);
  OpenWindowSideFile(m_side, m_area.frame, m_result);
  if (OnScreen()) {
    form.Canvas().Cls();
  } else {
    // The page loses what the driver drew for the whole window, as the window itself does.
    graphics::Surface& page = m_area.surface;
    page.SetScaleMode(graphics::ScaleMode::Twips);
    page.Box(0, 0, page.Width(), page.Height(), graphics::kWhite, true);
  }
  // Hides the boxes of an earlier draw, so that none is left over when there are fewer items now.
  form.HideSubPlotBoxes();
  std::vector<int> items;
  for (const FrameItem& fi : m_area.frame.items) items.push_back(fi.slot);
  if (items.size() > static_cast<size_t>(kMaxBoxes)) items.resize(kMaxBoxes);
  LayOutBoxes(static_cast<int>(items.size()));
  const int passes = m_s.secondProfileFlag == 1 ? 2 : 1;
  // Every item finishes its first pass before any second run is drawn, so the second run lies on
  // top of the observations and figures.
  for (int pass = 1; pass <= passes; ++pass) {
    m_result.redrawRequested = 0;
    for (size_t b = 0; b < items.size() && b < m_boxes.size(); ++b) {
      if (pass == 1 && b == 0) m_area.frame.cache.mainItem = items[b];
      Item(pass, items[b], static_cast<int>(b));
    }
  }
  m_side.Close();
  form.Refresh();
}

}  // namespace

// Gives the rows and columns for n boxes; the grid may have spare cells, as 7 boxes go into 2 rows
// of 4. A count outside the table gives a default grid.
SubPlotGrid SeparatedGrid(int n) {
  static const SubPlotGrid kGrid[kMaxBoxes] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 4},
                                               {2, 5}, {2, 5}, {2, 6}, {2, 6}, {3, 5}, {3, 5}, {3, 5}};
  return n >= 1 && n <= kMaxBoxes ? kGrid[n - 1] : SubPlotGrid{};
}

// Shortens a path from the end of its folder part and keeps the last component whole:
// C:\runs\lake\b.w2p may become C:\ru...\b.w2p. The two extra X characters keep a margin on the
// right. A path without a separator comes back unchanged, and a long file name can still exceed
// the width once the folder part is used up.
std::string FitPathToWidth(const std::string& path, double width, const graphics::Surface& surface) {
  if (surface.TextWidth(path + "XX") < width) return path;
  const size_t cut = path.find_last_of("\\/");
  if (cut == std::string::npos) return path;
  std::string head = path.substr(0, cut);
  const std::string tail = path.substr(cut);
  while (!head.empty() && surface.TextWidth(head + "..." + tail + "XX") >= width) head.pop_back();
  return head + "..." + tail;
}

// Month, day of month and year come from the output record, but the time comes from the fraction
// of day. A day of 45.52 gives 12.48 hours, and the 0.48 hour is 28.8 minutes, so the text ends in
// 12:29.
std::string ProfileDateText(const OutputRecord& record, double day) {
  std::string month = base::Trim(record.monthName);
  // A month name that is not one of the twelve full English names is kept as it stands.
  for (int m = 0; m < 12; ++m)
    if (base::ToUpper(month) == kMonths[m]) month = kShortMonths[m];
  const double hours = (day - std::floor(day)) * 24;
  int hour = static_cast<int>(std::floor(hours));
  std::string minutes = base::FormatPattern((hours - std::floor(hours)) * 60 + 0.005, "00");
  // The minutes are rounded; 60 of them are the next hour.
  if (minutes == "60") {
    // For a day fraction of 0.49999 the hour is 11 and the minutes round to 60, which becomes
    // 12:00.
    minutes = "00";
    ++hour;
  }
  return month + base::FormatPattern(record.dayOfMonth, "00") + " " + base::NumberTextTrimmed(record.year) + " " +
         base::FormatPattern(hour, "00") + ":" + minutes;
}

RenderResult DrawProfilesSeparated(const RenderArea& area) {
  RenderResult result;
  const int w = area.window;
  // SeparatedDraw uses the form and, on the printer, printerText without testing them, so both are
  // checked here and an empty result is returned when one is lacking.
  if (w < 1 || w > kPlotWindows || area.frame.form == nullptr) return result;
  if (area.device != 0 && !area.printerText) return result;
  SeparatedDraw(area, result).Run();
  return result;
}

}  // namespace vesk
