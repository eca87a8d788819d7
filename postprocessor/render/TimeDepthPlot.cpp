/*
 * Paints one water column of a run over time, one strip per output record, and can write the
 * window's colour legend as a level file. DrawTimeDepthPlot puts the legend's limits into the
 * shared section state, reads the run's header into the item's slot and opens the file; DrawStrips
 * then walks the records, which needs the limits and the header in place. For each record it
 * rebuilds the column in that shared state, colours the cells, and passes the same column to the
 * zone outline and, when one is ordered, the iso line. The level file comes last, because writing
 * it clears the window.
 */
#include "postprocessor/render/TimeDepthPlot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/graphics/Clipboard.h"
#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/draw/SectionCells.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/portfolio/SurferLevels.h"
#include "postprocessor/render/TimeDepthIsoLine.h"
#include "postprocessor/render/TimeDepthZones.h"
#include "postprocessor/runfiles/BlockQuantities.h"
#include "postprocessor/runfiles/ItemSlots.h"
#include "postprocessor/runfiles/RecordColumns.h"

namespace vesk {

namespace {

// Metres in one foot: dividing an elevation in metres by it gives feet, so 30.48 becomes 100.
constexpr double kFeetPerMetre = 0.3048;
// Progress is shown after every 30th record read: the 30th, the 60th and so on.
constexpr int kRefreshEvery = 30;
// Output times whose records are asked of the disk before they are read: from a cold cache the
// plot then reads while it paints.
constexpr int kReadAhead = 8;

// Parts per cell by vertical smoothing: finer than the Animation's.
int TimeDepthParts(int16_t verticalSmoothing) {
  // A setting other than 1, 2 or 3 leaves the cell whole, as one part.
  switch (verticalSmoothing) {
    case 1: return 5;
    case 2: return 9;
    case 3: return 11;
    default: return 1;
  }
}

// Sets the label above the plot area with its right end at the X maximum. Device 0 prints straight
// to the surface; another device goes through the printer text bitmap and gets no label when the
// area carries no printer text.
void PrintLocationLabel(const RenderArea& area, const PlotWindowSettings& s, const PortfolioItem& item) {
  const std::string label = "LOC:" + base::NumberText(item.itemPlotOptions[1].Number());
  graphics::Surface& surface = area.surface;
  if (area.device == 0) {
    surface.SetCurrentY(s.yMax + std::fabs(surface.TextHeight("x")));
    surface.SetCurrentX(s.xMax - surface.TextWidth(label));
    surface.Print(label);
    return;
  }
  if (!area.printerText) return;
  const PrinterText& printer = *area.printerText;
  surface.SetCurrentX(s.xMax - PrinterTextWidth(printer, label));
  surface.SetCurrentY(s.yMax + 1.25 * PrinterTextHeight(printer, "x"));
  PrintTextBitmap(printer, label, area.plotLeft, area.plotRight, area.plotBottom, area.plotTop);
}

// The strips of the run of item, from the first output time at or after the X minimum to the last
// output day, the X maximum, a stop or the end of the file. A riverine run's layer faces are set
// anew in its slot's header for every output time.
void DrawStrips(const RenderArea& area, const FrameItem& item, const BigFile& file, int64_t fileSize,
                RenderResult& reports) {
  const PlotFrame& frame = area.frame;
  const PlotWindowSettings& s = frame.settings;
  const PortfolioItem& it = item.item;
  RunHeader& run = frame.itemSlots.headers[static_cast<size_t>(item.slot)];
  const RunHandle& handle = item.handle;
  const RecordColumns columns = ColumnsOf(run);
  const int segments = std::clamp<int>(run.segmentCount, 0, kMaxSegments);
  const int layers = std::clamp<int>(run.layerCount, 0, kMaxLayers);
  // The deepest layer whose bottom face the layer table holds.
  const int deepest = std::min(layers, kMaxLayers - 1);
  graphics::Surface& surface = area.surface;
  PlotWindowTarget& form = *frame.form;
  graphics::Surface& window = form.Canvas();

  // Days plus hours as a fraction of a day: 1 day and 6 hours give 1.25.
  const double interval = run.runTimes[kIntervalDaysColumn] + run.runTimes[kIntervalHoursColumn] / 24;
  const int64_t k0 = FirstOutputAtOrAfter(run.runTimes[kFirstDayColumn], interval, s.xMin);
  float previousDay = static_cast<float>(run.runTimes[kFirstDayColumn]);
  const int b = std::clamp(static_cast<int>(it.itemBranch), 1, kMaxBranches);
  // The item's option 3 counts segments within its branch from 1: with the branch starting at
  // segment 10, position 3 is segment 12. A result outside the grid draws nothing and reports
  // nothing.
  const int seg = run.branchUpstreamSegment[static_cast<size_t>(b)] + static_cast<int>(it.itemPlotOptions[3].Number()) - 1;
  if (seg < 1 || seg > segments) return;
  const size_t ss = static_cast<size_t>(seg);
  const std::vector<int16_t> codes = BlockQuantityCodes(run, it.itemFileVariant);
  TimeDepthZones zones(s, segments, layers);
  std::optional<TimeDepthIsoLine> iso;
  SectionState& sections = frame.shared.sections;
  // Tests against -998 rather than for equality with kNoIsoLine (-999), so any value at or below
  // -998 means that no iso line is ordered.
  if (sections.windows.isoLineValue > -998) iso.emplace(sections.windows.isoLineValue);
  const int parts = TimeDepthParts(s.verticalSmoothing);
  const bool banded = s.colorType == 1;
  base::CellArray1<float> field(static_cast<size_t>(segments), static_cast<size_t>(layers));
  SectionFrameState& f = sections.frame;
  CellField& cells = sections.cells;
  OutputRecord& record = frame.shared.currentRecord;
  TimeDepthStrip strip;
  strip.segment = seg;
  // A pointer, not a copy: the zones must see the faces that a riverine run rewrites for each
  // output time.
  strip.layerDepth = &run.layerDepth;
  strip.interval = interval;
  bool naturalEnd = false;

  auto readAhead = [&](int64_t n) { WillReadOutputTime(handle, n, it.itemConstituentPosition, file); };
  // Primes the first eight output times; the loop then asks for one more per record, which keeps
  // the request eight records ahead of the read.
  for (int64_t n = k0; n < k0 + kReadAhead; ++n) readAhead(n);
  for (int64_t k = k0, read = 0;; ++k) {
    const int64_t offset = TimeRecordOffset(handle, k);
    // This stop and the ones below it leave naturalEnd false, so the zone outline stays open on
    // the right.
    if (offset >= fileSize || frame.StopRequested()) break;
    readAhead(k + kReadAhead);
    if (!ReadOutputRecord(handle, k, file, record)) break;
    if (++read % kRefreshEvery == 0) {
      form.ShowProgress();
    }
    const float day = record.day;
    // Days must not run backwards within the plotted range, and a top layer of 0 also ends the
    // run.
    if ((day >= s.xMin && day < previousDay) || record.topLayer == 0) break;
    previousDay = day;

    float elevation = columns.SurfaceElevation(record, seg);
    if (frame.autoConvert) elevation = static_cast<float>(elevation / kFeetPerMetre);
    f.segmentSurfaceElevation[ss] = elevation;
    // The top is the deeper of the segment's and the record's top layer. When the bottom layer
    // lies above it, the column has no cells and the strip stays empty.
    const int T = std::clamp(std::max(columns.TopLayer(record, seg), record.topLayer), 1, std::max(deepest, 1));
    const int K = std::min(columns.BottomLayer(record, seg), deepest);
    f.segmentTopLayer[ss] = T;
    f.columnElevations[1] = elevation;
    // Both reads come before any painting, so a record that is cut short leaves no half-drawn
    // strip.
    if (!ReadArrayRecord(handle, k, it.itemConstituentPosition, file, field)) break;
    if (!zones.ReadCriteria(handle, k, file, codes)) break;
    if (it.itemFileVariant == kVariantRiverine) {
      // The bed elevation belongs to the last layer, and each layer above adds its thickness times
      // the cosine of the slope angle. This has to run before the cell loop, which takes its
      // bottom faces from the same table.
      const double angle = std::atan(run.riverSegmentValue[ss] / 1000.0);
      double z = run.riverSegmentElevation[ss];
      run.layerDepth[static_cast<size_t>(layers)] = static_cast<float>(z);
      for (int L = layers - 1; L >= T; --L) {
        z += run.riverLayerThickness[static_cast<size_t>(L)] * std::cos(angle);
        run.layerDepth[static_cast<size_t>(L)] = static_cast<float>(z);
      }
    }
    std::vector<ProfilePoint> profile;
    int n = 0;
    // Cells are renumbered from 1 at the water surface. With the surface at 100 and bottom faces
    // at 98 and 95, the depths are 2 and 5 and the profile elevations are 100, 99, 96.5 and 95.
    for (int L = T; L <= K; ++L) {
      ++n;
      const size_t sn = static_cast<size_t>(n);
      f.columnElevations[sn + 1] = run.layerDepth[static_cast<size_t>(L) + 1];
      const float depth = f.columnElevations[1] - f.columnElevations[sn + 1];
      run.layerBoundaryElevation[sn + 1] = depth;
      f.columnDepths[sn] = depth;
      cells.cellInterfaceDepths(ss, sn) = depth;
      cells.cellValues(ss, sn) = field(ss, static_cast<size_t>(L));
      // The surface point repeats the first cell's value, so the profile reaches up to the water
      // surface.
      if (n == 1) profile.emplace_back(elevation, cells.cellValues(ss, sn));
      profile.emplace_back((f.columnElevations[sn] + f.columnElevations[sn + 1]) / 2, cells.cellValues(ss, sn));
    }
    // The bottom point likewise repeats the last cell's value; without cells there is no value to
    // repeat.
    if (n > 0) profile.emplace_back(f.columnElevations[static_cast<size_t>(n) + 1], cells.cellValues(ss, static_cast<size_t>(n)));
    f.segmentCellCount[ss] = static_cast<int16_t>(n);

    strip.day = day;
    strip.topLayer = T;
    strip.bottomLayer = K;
    strip.surface = elevation;
    // The strip is centred on its day: day 10 with an interval of 0.5 spans 9.75 to 10.25, and an
    // X minimum of 10 cuts it to start at 10.
    strip.x1 = std::max<double>(day - interval / 2, s.xMin);
    strip.x2 = std::min<double>(day + interval / 2, s.xMax);
    for (int c = 1; c <= n; ++c) {
      for (int p = 1; p <= parts; ++p) {
        const CellPart part = SubdivideCellVertically(area.frame, seg, c, parts, p, elevation, T);
        int16_t band = 0;
        // Colour type 1 takes the number of the legend band, the other types an index into the
        // colour scale between the legend's limits.
        if (banded) BandColorForValue(part.value, s, band);
        const int number = banded ? band : ColorIndexForValue(part.value, f.colorScaleStart, f.colorScaleEnd, frame.colorScale);
        surface.Box(strip.x1, IntoPlotArea(part.top, s), strip.x2, IntoPlotArea(part.bottom, s),
                    SectionColor(area.frame, s.colorType, number), true);
      }
    }
    zones.Strip(surface, strip);
    if (iso) iso->Strip(window, s, day, interval, profile);
    // Stops when the next strip's day would pass the run's end or the X maximum. The negated form
    // also stops on a day that is not a number.
    if (!(day + interval <= run.runTimes[kEndDayColumn] && day + interval <= s.xMax)) {
      naturalEnd = true;
      break;
    }
  }
  // The strip still describes the last column painted, which is the one whose right side has to be
  // closed.
  if (naturalEnd) zones.Close(surface, strip);
  // Reached after every way out of the loop, so a stopped or shortened plot still saves the
  // crossings found so far.
  if (iso) iso->Show(base::JoinPath(frame.dataFolder, "window" + std::to_string(area.window) + "iso.xlsx"), reports);
}

}  // namespace

// Returns an empty result when the window number is out of range or the frame has no item. A run
// that cannot be read still gets its label and caption.
RenderResult DrawTimeDepthPlot(const RenderArea& area) {
  const int w = area.window;
  if (w < 1 || w > kPlotWindows) return {};
  const size_t sw = static_cast<size_t>(w);
  const PlotFrame& frame = area.frame;
  const PlotWindowSettings& s = frame.settings;
  SectionState& sections = frame.shared.sections;
  // DrawStrips colours cells by these two limits, so they are set before it runs.
  sections.frame.colorScaleStart = s.colorLegendMin;
  sections.frame.colorScaleEnd = s.colorLegendMax;
  const FrameItem* first = frame.FirstItem();
  if (first == nullptr) return {};
  const int item = first->slot;
  // Writable: without a contouring program the item's grid option (option 2) is turned off.
  PortfolioItem& it = frame.itemSlots.items[static_cast<size_t>(item)];
  frame.cache.mainItem = item;
  sections.windows.timeDepthItem[sw] = item;
  PrintLocationLabel(area, s, it);
  PlotWindowTarget& form = *frame.form;
  // The caption names what the command switches to.
  if (frame.surferEnabled) {
    form.SetMenuCaption("cmdsurf", it.itemPlotOptions[2].Number() == 1 ? "&Preview" : "&Surfer");
  }
  RenderResult result;
  if (it.itemModelType == kPlotFileRun) {
    const std::string path = it.itemFolder + it.itemRunName + ".w2p";
    // A file the header reader cannot read is reported alone; the plot then has no strips.
    if (const auto read = ReadSlotHeader(frame.itemSlots, path, item, frame.autoConvert); !read) {
      result.messages.push_back(read.error().message);
    } else {
      form.SetMenuVisible("withdraw", false);
      form.SetMenuVisible("dash3", false);
      OpenedBigFile opened = OpenBigFile(path);
      if (!frame.surferEnabled) it.itemPlotOptions[2] = 0;
      if (opened.file.IsOpen()) DrawStrips(area, *first, opened.file, opened.size, result);
      CloseBigFile(opened.file);
    }
  }
  form.HideMapHolder();
  // Runs after the strips on purpose: WriteSurferLevels clears the form's canvas, so nothing
  // painted there earlier remains.
  if (it.itemPlotOptions[2].Number() == 1 && frame.surferEnabled) {
    if (auto failure = WriteSurferLevels(form.Canvas(), frame)) result.messages.push_back(std::move(*failure));
  }
  return result;
}

// An empty result means either that the file was written or that the window number was out of
// range.
std::optional<std::string> WriteSurferLevels(graphics::Surface& window, const PlotFrame& frame) {
  const int w = frame.window;
  if (w < 1 || w > kPlotWindows) return std::nullopt;
  window.Cls();
  graphics::ClearClipboard();
  const PlotWindowSettings& s = frame.settings;
  const ColorScale& scale = frame.colorScale;
  const std::string path = "window" + std::to_string(w) + ".lvl";
  const auto written = WriteSurferLevelFile(path, s.colorLegendMin, s.colorLegendMax, s.colorLegendStep, [&](float level) {
    // Each level gets the colour that a cell of the same value has in a plot without bands.
    const size_t index = static_cast<size_t>(ColorIndexForValue(level, s.colorLegendMin, s.colorLegendMax, scale));
    return LevelColour{static_cast<int>(scale.scaleRed[index]), static_cast<int>(scale.scaleGreen[index]),
                       static_cast<int>(scale.scaleBlue[index])};
  });
  if (!written) return written.error().message;
  return std::nullopt;
}

}  // namespace vesk
