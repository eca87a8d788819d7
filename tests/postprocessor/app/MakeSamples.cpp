// Writes the bundled sample: a run "lake" (a plot file from the test plot-file writer), its field
// surveys "lake_do_dam.txt" (one profile) and "lake_do_survey.txt" (a season of them), a
// portfolio "sample.fol" that plots it in four windows, "vectors.fol", the same with velocity
// vectors and the model grid over its Animation, and "hydrograph.fol", its Animation alone with a
// hydrograph panel of the real model inflow temperature file "ce-qual-w2/tin_br1.npt". Run it with the samples folder as its
// argument to make the committed files again.
//
// The portfolio names the run's folder as "samples/", relative to the program folder, which
// start-up makes the current folder; the build puts a copy of the run there.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/Calendar.h"
#include "platform/base/Path.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "tests/support/PlotFileWriter.h"

namespace {

// A reservoir of two branches: the main stem over segments 2 to 25 of 800 m, deepening towards
// the dam below segment 25, and a side arm over segments 28 to 39 of 600 m; segments 1, 26, 27
// and 40 are the branches' boundary segments. Layers are 1.5 m thick, their tops falling from
// 130 m. Daily output from 1 April 2004 (model day 92) for 120 days, through the warming of
// spring into summer: the surface warms, a thermocline forms and deepens, the water below it
// loses oxygen, the level is drawn down, and a tracer pulse from the main inflow moves down the
// stem. The dam releases 10 m below the surface, with its gates shut for a week in mid-May, and
// the run keeps each cell's volume so that zones of the reservoir can be measured.
constexpr int kSegments = 40, kLayers = 20, kDays = 120;
constexpr int kFirstDay = 92;
constexpr double kPi = 3.14159265358979323846;

struct Branch {
  int first, last;
  double segmentKm;
  int shallowBottom, deepBottom;  // bottom layer at the upstream end and at the downstream end
  double widthM;
};
constexpr Branch kBranches[] = {{2, 25, 0.8, 8, 19, 400}, {28, 39, 0.6, 6, 13, 250}};
constexpr double kReleaseDepth = 10;  // m below the surface at the dam

float LayerTop(int k) { return static_cast<float>(130.0 - 1.5 * (k - 1)); }

const Branch* BranchOf(int i) {
  for (const Branch& b : kBranches)
    if (i >= b.first && i <= b.last) return &b;
  return nullptr;
}

// Distance of the segment's centre from the branch's upstream end, in km.
double CentreKm(const Branch& b, int i) { return (i - b.first + 0.5) * b.segmentKm; }

int BottomLayer(int i) {
  const Branch* b = BranchOf(i);
  if (b == nullptr) return 0;
  const double along = double(i - b->first) / (b->last - b->first);
  return static_cast<int>(std::lround(b->shallowBottom + along * (b->deepBottom - b->shallowBottom)));
}

// Water-surface elevation on day t (0 to 119): drawn down by 1.5 m through the season, a few
// millimetres higher upstream.
double Surface(int i, double t) {
  const double dam = 127.6 - 1.5 * (1 - std::cos(kPi * t / (kDays - 1))) / 2;
  const Branch* b = BranchOf(i);
  return b == nullptr ? dam : dam + 0.002 * (b->last - i) * b->segmentKm;
}

// The layer that holds the surface: its top at or above it, its bottom below.
int TopLayer(double surface) {
  int k = 1;
  while (k < kLayers && LayerTop(k + 1) >= surface) ++k;
  return k;
}

struct Cell {
  double temperature, oxygen, tracer, velocity;
};

// The water of segment i at depth z (m below the surface) on day t.
Cell Water(int i, double z, double t) {
  const Branch& b = *BranchOf(i);
  const double season = t / (kDays - 1);
  const double x = CentreKm(b, i);
  const double thermocline = 3 + 6 * season, width = 1.5;
  const double below = 1 / (1 + std::exp(-(z - thermocline) / width));  // 0 above, 1 below
  const double surfaceTemperature = 11 + 14 * std::sin(kPi / 2 * season) + 0.06 * (b.last - i);
  const double bottomTemperature = 6 + 3 * season;
  const double surfaceOxygen = 9.6 - 1.6 * season, deepOxygen = 9.0 - 7.0 * season;
  const bool stem = &b == &kBranches[0];
  const double front = stem ? 0.25 * (t - 20) : 0.12 * (t - 45);
  const double spread = (stem ? 1.5 : 1.0) + 0.04 * t;
  const double pulse = (stem ? 10 : 4) * std::exp(-std::pow((x - front) / spread, 2)) * std::exp(-z / 8);
  Cell cell;
  cell.temperature = bottomTemperature + (surfaceTemperature - bottomTemperature) * (1 - below);
  cell.oxygen = std::max(0.0, surfaceOxygen + (deepOxygen - surfaceOxygen) * below * (0.6 + 0.4 * z / 25));
  cell.tracer = pulse;
  cell.velocity = (stem ? 0.03 : 0.015) * std::exp(-z / 5);
  return cell;
}

float IntegerBits(int value) { return std::bit_cast<float>(static_cast<int32_t>(value)); }

testsupport::PlotFileLayout LakeRun() {
  testsupport::PlotFileLayout layout;
  layout.segments = kSegments;
  layout.layers = kLayers;
  for (const Branch& b : kBranches) {
    layout.downstreamSegments.push_back(b.last);
    layout.upstreamSegments.push_back(b.first);
  }
  for (int k = 1; k <= kLayers; ++k) layout.layerValues.push_back(LayerTop(k));
  for (int i = 1; i <= kSegments; ++i) {
    const Branch* b = BranchOf(i);
    layout.segmentLengths.push_back(b != nullptr ? float(b->segmentKm * 1000) : i < 27 ? 800.f : 600.f);
  }
  layout.endDay = kFirstDay + kDays - 1;
  layout.constituentCodes = {1, 12, 135};  // tracer, dissolved oxygen, cell volumes
  const int nb = 2, ns = kSegments, lv = layout.leadingValues;

  const long start = base::DaySerial(2004, 4, 1);
  for (int t = 0; t < kDays; ++t) {
    testsupport::OutputTimeLayout out;
    const base::CivilDate date = base::DateFromSerial(start + t);
    out.time.day = out.time.julianDay = static_cast<float>(kFirstDay + t);
    out.time.monthName = base::MonthName(date.month);
    out.time.dayOfMonth = date.day;
    out.time.year = date.year;

    // The per-segment values of the time record: each branch's last segment and each segment's
    // bottom layer, then after the leading values each segment's surface elevation and top layer.
    std::vector<float>& values = out.time.values;
    values.assign(2 + size_t(lv) + 3 * size_t(ns) + size_t(nb), 0);
    auto value = [&](int j) -> float& { return values[size_t(j - 1)]; };
    for (int b = 1; b <= nb; ++b) value(b) = IntegerBits(kBranches[b - 1].last);
    int recordTop = kLayers;
    for (int i = 1; i <= ns; ++i) {
      const double surface = Surface(i, t);
      value(nb + i) = IntegerBits(BottomLayer(i));
      value(2 + lv + ns + nb + i) = static_cast<float>(surface);
      value(2 + lv + 2 * ns + nb + i) = IntegerBits(TopLayer(surface));
      if (BranchOf(i) != nullptr) recordTop = std::min(recordTop, TopLayer(surface));
    }
    out.time.topLayer = recordTop;
    out.time.surfaceElevation = static_cast<float>(Surface(kBranches[0].last, t));

    // The dam's release after the per-segment values: its flow, its temperature and the value of
    // each constituent by code.
    const int dam = kBranches[0].last;
    const Cell released = Water(dam, kReleaseDepth, t);
    value(nb + ns + 1) = t >= 44 && t < 51 ? 0.0f : static_cast<float>(30 + 10 * std::sin(kPi * t / 30));
    value(nb + ns + 2) = static_cast<float>(released.temperature);
    value(nb + ns + 2 + 1) = static_cast<float>(released.tracer);
    value(nb + ns + 2 + 12) = static_cast<float>(released.oxygen);

    // Tracer, dissolved oxygen, cell volumes, then temperature and the two velocities, layer by
    // layer with segments fastest; dry cells, cells below the bed and boundary segments hold 0.
    std::vector<std::vector<float>> cells(6, std::vector<float>(size_t(ns * kLayers), 0));
    for (int k = 1; k <= kLayers; ++k)
      for (int i = 1; i <= ns; ++i) {
        const double surface = Surface(i, t);
        if (BranchOf(i) == nullptr || k < TopLayer(surface) || k > BottomLayer(i)) continue;
        const double centre = (std::min<double>(LayerTop(k), surface) + LayerTop(k + 1)) / 2;
        const Cell water = Water(i, surface - centre, t);
        const size_t at = size_t(k - 1) * size_t(ns) + size_t(i - 1);
        const double wet = std::min<double>(LayerTop(k), surface) - LayerTop(k + 1);
        cells[0][at] = static_cast<float>(water.tracer);
        cells[1][at] = static_cast<float>(water.oxygen);
        cells[2][at] = static_cast<float>(wet * BranchOf(i)->segmentKm * 1000 * BranchOf(i)->widthM);
        cells[3][at] = static_cast<float>(water.temperature);
        cells[4][at] = static_cast<float>(water.velocity);
      }
    out.cells = std::move(cells);
    layout.outputs.push_back(std::move(out));
  }
  return layout;
}

// Dissolved oxygen measured at the dam (segment 25, 18.4 to 19.2 km) on day 150, every 2 m
// down from 1 m below the surface: the model's water with a few tenths of a milligram of
// sampling scatter, so that the profile plot shows the markers off the curve and their
// statistics.
std::string DamOxygenSurvey() {
  constexpr int kDam = 25, kSurveyDay = 150;
  const double t = kSurveyDay - kFirstDay;
  const double surface = Surface(kDam, t);
  const double bottom = LayerTop(BottomLayer(kDam) + 1);
  std::string text = "day      km   elevation  DO (mg/l)\r\n";
  int n = 0;
  for (double z = 1; surface - z > bottom; z += 2, ++n) {
    const double scatter = 0.35 * std::sin(1.7 * n + 0.4);
    char line[80];
    std::snprintf(line, sizeof line, "%d  18.8  %.2f  %.2f\r\n", kSurveyDay, surface - z,
                  std::max(0.0, Water(kDam, z, t).oxygen + scatter));
    text += line;
  }
  return text;
}

// Dissolved oxygen measured once a month at three stations of the stem (segments 8, 16 and 25,
// the last at the dam), every 2 m down from 1 m below the surface, with the survey's scatter: a
// season of field profiles for Autoprofile, which makes one profile plot per station and date.
std::string SeasonOxygenSurvey() {
  std::string text = "day      km   elevation  DO (mg/l)\r\n";
  int n = 0;
  for (const int station : {8, 16, 25}) {
    const double km = CentreKm(kBranches[0], station);
    const double bottom = LayerTop(BottomLayer(station) + 1);
    for (const int day : {120, 150, 180, 210}) {
      const double t = day - kFirstDay;
      const double surface = Surface(station, t);
      for (double z = 1; surface - z > bottom; z += 2, ++n) {
        const double scatter = 0.3 * std::sin(1.3 * n + 0.7);
        char line[80];
        std::snprintf(line, sizeof line, "%d  %.1f  %.2f  %.2f\r\n", day, km, surface - z,
                      std::max(0.0, Water(station, z, t).oxygen + scatter));
        text += line;
      }
    }
  }
  return text;
}

void WriteText(const std::string& path, const std::string& text) {
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <samples folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  testsupport::WritePlotFile(base::JoinPath(folder, "lake.w2p"), LakeRun());
  WriteText(base::JoinPath(folder, "lake_do_dam.txt"), DamOxygenSurvey());
  WriteText(base::JoinPath(folder, "lake_do_survey.txt"), SeasonOxygenSurvey());

  using namespace vesk;
  Portfolio portfolio;
  base::Array1<PlotWindowForm> windowForm(kPlotWindows);
  for (int w = 1; w <= kPlotWindows; ++w)
    windowForm[w] = {{"MS Sans Serif", 6.6f}, {(w - 1) % 2 * 9600, (w - 1) / 2 * 4800, 9600, 4800}};
  struct Sample {
    int16_t window, type, constituent, position;
    double option1, option2, option3;
  };
  // An Animation's first option is its starting day; a Profile's and a Time Series' are the
  // distance of their segment's upstream boundary along the branch (km), the third the segment's
  // place in the branch. The profiles are of the dam's segment on days 150 (with the oxygen survey
  // of that day as its field data) and 200, the time series 1 m below
  // the surface halfway up the stem. A Time-Depth item's first option is the location shown in its
  // label, its third the segment's place in the branch: the temperature at the dam over the season.
  // The Dam Releases window shows the temperature of the released water, the Zone Volume window
  // the volume of the water whose oxygen is below 4 mg/l within the whole stem.
  const Sample samples[] = {{1, kAnimation, 22, 4, kFirstDay, 0, 0},
                            {2, kProfile, 12, 2, 18.4, 150, 24},
                            {2, kProfile, 12, 2, 18.4, 200, 24},
                            {3, kTimeSeries, 1, 1, 8.8, -1, 12},
                            {4, kTimeDepth, 22, 4, 18.4, 0, 24},
                            {5, kDamReleases, 22, 4, 0, 0, 0},
                            {6, kZoneVolume, 135, 3, 0, 0, 0}};
  for (const Sample& sample : samples) {
    const int i = ++portfolio.itemCount;
    PortfolioItem& item = portfolio.item[i];
    item.itemWindow = sample.window;
    item.itemFolder = "samples/";
    item.itemRunName = "lake";
    item.itemModelType = kPlotFileRun;
    item.itemPlotType = sample.type;
    item.itemBranch = 1;
    item.itemConstituent = sample.constituent;
    item.itemConstituentPosition = sample.position;
    item.itemPlotOptions[1] = sample.option1;
    item.itemPlotOptions[2] = sample.option2;
    item.itemPlotOptions[3] = sample.option3;
    portfolio.window[sample.window].windowType = sample.type;
  }
  // The section and the Time-Depth plot of temperature on a colour scale from 6 to 26 Deg C.
  for (int w : {1, 4}) {
    PlotWindowSettings& s = portfolio.window[w];
    s.colorLegendDefault = 0;
    s.colorLegendMin = 6, s.colorLegendMax = 26, s.colorLegendStep = 2;
  }
  portfolio.item[2].itemPlotFieldData = 1;
  portfolio.item[2].itemFieldDataFile = "samples/lake_do_dam.txt";
  portfolio.window[2].statisticsFlag = 1;
  // The time series reads its days as dates.
  portfolio.window[3].timeSeriesXDates = 1;
  PlotWindowSettings& zone = portfolio.window[6];
  zone.criteriaConstituent1 = 12;
  zone.criteriaLowerBound1 = 0, zone.criteriaUpperBound1 = 4;
  // The stem holds over 10^8 m3, beyond the automatic scale's largest step: the scale is the
  // portfolio's own.
  zone.yScaleDefault = 0;
  zone.yMin = 0, zone.yMax = 1.5e8f, zone.yStep = 2.5e7f;
  portfolio.units = "SI";
  if (!WritePortfolioFile(base::JoinPath(folder, "sample.fol"), portfolio, windowForm, {19200, 14400})) return 1;
  // The same portfolio with the velocity vectors and the model grid over the Animation: speeds of
  // 3 cm/s make arrows of a twentieth of the stem's length.
  PlotWindowSettings& animation = portfolio.window[1];
  animation.arrowOption = 1;
  animation.gridFlag = 1;
  animation.xScalingFactor = 0.03f;
  animation.yScalingFactor = 0.001f;
  if (!WritePortfolioFile(base::JoinPath(folder, "vectors.fol"), portfolio, windowForm, {19200, 14400})) return 1;
  // The Animation alone in a larger window, its section over the panel of the inflow temperature
  // of a real model run, whose days the lake's days 92 to 211 move the marker along.
  animation.arrowOption = 0;
  animation.gridFlag = 0;
  animation.dateOption = 1;
  animation.hydrographFlag = 1;
  animation.hydrographType = 1;
  animation.hydrographFile = "samples/ce-qual-w2/tin_br1.npt";
  portfolio.itemCount = 1;
  for (int w = 2; w <= kPlotWindows; ++w) portfolio.window[w].windowType = 0;
  windowForm[1].placement = {0, 0, 14400, 10800};
  return WritePortfolioFile(base::JoinPath(folder, "hydrograph.fol"), portfolio, windowForm, {19200, 14400}) ? 0 : 1;
}
