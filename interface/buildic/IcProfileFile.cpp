#include "interface/buildic/IcProfileFile.h"

#include <algorithm>
#include <vector>

#include "interface/modelfiles/FieldWriters.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

struct Block {
  std::string title;
  const base::CellArray1<double>* field;
};

const std::string kTemperatureTitle =
    "Temperature  TIN     TIN     TIN     TIN     TIN     TIN     TIN     TIN     TIN";
const std::string kOxygenTitle =
    "DO          DOIN    DOIN    DOIN    DOIN    DOIN    DOIN    DOIN    DOIN    DOIN";

double At(const base::Array1<double>& values, double i) {
  return i >= 1 && i <= static_cast<double>(values.Upper()) ? values[static_cast<size_t>(i)] : 0;
}

class IcProfiles {
 public:
  IcProfiles(const ModelGrid& g, const BuildIcData& d) : m_g(g), m_d(d), m_NCol(g.NCol), m_NLay(g.NLay) {
    const auto ncol = static_cast<size_t>(m_NCol), nlay = static_cast<size_t>(m_NLay);
    m_T.Resize(ncol, nlay, kNoIcData);
    m_D.Resize(ncol, nlay, kNoIcData);
    m_top = base::Array1<int>(ncol, m_NLay);
    m_E = base::CellArray1<double>(ncol, nlay + 1);
    for (int s = 1; s <= m_NCol; ++s) {
      LayerTops(s);
      SurfaceLayer(s);
    }
    for (int s = 2; s <= m_NCol; ++s) Interpolate(s);
  }

  // Segment 1 and the boundary segment at each end of every branch are left out.
  bool Written(int s) const {
    for (size_t b = 1; b <= static_cast<size_t>(m_g.NBr); ++b) {
      if (s == At(m_g.US, static_cast<double>(b)) - 1 || s == At(m_g.DS, static_cast<double>(b)) + 1) return false;
    }
    return s >= 2;
  }

  // The values of layers top(s) to NLay - 1 of segment s that have a width.
  std::vector<double> Column(const base::CellArray1<double>& field, int s) const {
    std::vector<double> values;
    for (int i = Top(s); i <= m_NLay - 1; ++i) {
      if (Width(s, i) != 0) values.push_back(field(static_cast<size_t>(s), static_cast<size_t>(i)));
    }
    return values;
  }

  // A segment without data of its own takes the profile of the next segment downstream that has
  // some, across branch ends, or else that of the station with the largest segment number.
  std::vector<double> FilledColumn(const base::CellArray1<double>& field, int s) const {
    if (HasData(field, s)) return Column(field, s);
    int source = -1;
    for (int t = s; t <= m_NCol && source < 0; ++t) {
      if (HasData(field, t)) source = t;
    }
    if (source < 0) source = LastStationSegment();
    if (source < 1 || source > m_NCol) return Column(field, s);
    const auto src = static_cast<size_t>(source);
    const int sourceTop = FirstWritten(source);
    std::vector<double> values;
    bool holding = false;
    double held = 0;
    for (int i = Top(s); i <= m_NLay - 1; ++i) {
      if (Width(s, i) == 0) continue;
      double value = field(src, static_cast<size_t>(i < sourceTop ? sourceTop : i));
      if (i >= sourceTop && value == kNoIcData) {
        if (!holding) held = field(src, static_cast<size_t>(i - 1));
        holding = true;
        value = held;
      }
      values.push_back(value);
    }
    return values;
  }

  const base::CellArray1<double>& T() const { return m_T; }
  const base::CellArray1<double>& D() const { return m_D; }

 private:
  int Top(int s) const { return m_top[static_cast<size_t>(s)]; }
  double Width(int s, int i) const {
    return m_g.CWidth.InRange(s, i) ? m_g.CWidth(static_cast<size_t>(s), static_cast<size_t>(i)) : 0;
  }
  double Elws(int s) const { return At(m_g.ELWS, s); }
  double E(int s, int k) const { return m_E(static_cast<size_t>(s), static_cast<size_t>(k)); }

  // The surface layer, or the first below it with a cell: a surface in the top boundary layer,
  // which has none, would otherwise leave a station's own segment without data.
  int FirstWritten(int s) const {
    for (int i = Top(s); i <= m_NLay - 1; ++i) {
      if (Width(s, i) != 0) return i;
    }
    return Top(s);
  }

  // Measured values of any sign are data; only the fill value is not.
  bool HasData(const base::CellArray1<double>& field, int s) const {
    return field(static_cast<size_t>(s), static_cast<size_t>(FirstWritten(s))) != kNoIcData;
  }

  int LastStationSegment() const {
    double last = -1;
    for (size_t k = 1; k <= static_cast<size_t>(m_d.mapCount); ++k) last = std::max(last, m_d.mapSegment[k]);
    return static_cast<int>(last);
  }

  // The bottom of the segment's own waterbody under the layer heights.
  void LayerTops(int s) {
    double bottom = At(m_g.EBOT, 1);
    for (int jw = 1; jw <= m_g.NWB; ++jw) {
      const double first = At(m_g.US, At(m_g.BS, jw)) - 1, last = At(m_g.DS, At(m_g.BE, jw)) + 1;
      if (s >= first && s <= last) {
        bottom = At(m_g.EBOT, jw);
        break;
      }
    }
    const auto col = static_cast<size_t>(s);
    m_E(col, static_cast<size_t>(m_NLay)) = bottom;
    for (int k = m_NLay - 1; k >= 1; --k) {
      m_E(col, static_cast<size_t>(k)) = m_E(col, static_cast<size_t>(k) + 1) + At(m_g.HLay, k);
    }
  }

  // The first layer whose top lies below the surface, or the one above it when that is more than
  // 40 % wet; NLay, with nothing to write, when the surface lies below every layer.
  void SurfaceLayer(int s) {
    for (int i = 2; i <= m_NLay; ++i) {
      if (E(s, i) < Elws(s)) {
        m_top[static_cast<size_t>(s)] = Elws(s) - E(s, i) > 0.4 * At(m_g.HLay, i - 1) ? i - 1 : i;
        return;
      }
    }
  }

  void Interpolate(int s) {
    int station = 0;
    for (int k = 1; k <= m_d.mapCount && station == 0; ++k) {
      if (m_d.mapSegment[static_cast<size_t>(k)] == s) station = k;
    }
    // A station whose profile has no sample of the profile date gives no data.
    if (station == 0 || m_d.profileDepthCount[static_cast<size_t>(station)] == 0) return;
    const auto k = static_cast<size_t>(station);
    const int n = m_d.profileDepthCount[k];
    auto v = [&](int j) { return Elws(s) - m_d.sampleDepth(k, static_cast<size_t>(j)); };
    // Layer NLay is the bottom boundary layer, whose bottom no elevation gives.
    for (int i = 2; i <= m_NLay - 1; ++i) {
      if (Width(s, i) == 0 || !(E(s, i + 1) < Elws(s))) continue;
      const double mid = (E(s, i + 1) + E(s, i)) * 0.5;
      double t = m_d.sampleValue1(k, 1), o = m_d.sampleValue2(k, 1);
      if (v(1) > mid) {
        int j = 1;
        while (j <= n - 1 && !(v(j) > mid && v(j + 1) <= mid)) ++j;
        if (j <= n - 1) {
          const double r = (mid - v(j + 1)) / (v(j) - v(j + 1));
          const auto a = static_cast<size_t>(j), b = a + 1;
          t = m_d.sampleValue1(k, b) + (m_d.sampleValue1(k, a) - m_d.sampleValue1(k, b)) * r;
          o = m_d.sampleValue2(k, b) + (m_d.sampleValue2(k, a) - m_d.sampleValue2(k, b)) * r;
        } else {
          t = m_d.sampleValue1(k, static_cast<size_t>(n));
          o = m_d.sampleValue2(k, static_cast<size_t>(n));
        }
      }
      m_T(static_cast<size_t>(s), static_cast<size_t>(i)) = t;
      m_D(static_cast<size_t>(s), static_cast<size_t>(i)) = o;
    }
  }

  const ModelGrid& m_g;
  const BuildIcData& m_d;
  const int m_NCol, m_NLay;
  base::CellArray1<double> m_T, m_D;  // temperature and dissolved oxygen per cell
  base::Array1<int> m_top;            // surface layer of each segment
  base::CellArray1<double> m_E;       // [segment][layer]: top elevation of each layer
};

// Temperature and dissolved oxygen in the order their numbers give. The tables have no values of
// parameters 3 and 4, so their numbers make no block.
std::vector<Block> Blocks(const BuildIcData& d, const IcProfiles& profiles, Report<RunError>& report) {
  std::vector<std::pair<double, Block>> ordered;
  if (d.paramOrder1 > 0) ordered.push_back({d.paramOrder1, {kTemperatureTitle, &profiles.T()}});
  if (d.paramOrder2 > 0) ordered.push_back({d.paramOrder2, {kOxygenTitle, &profiles.D()}});
  if (d.paramOrder3 > 0 || d.paramOrder4 > 0) {
    report.Warn("Only temperature and dissolved oxygen are output to the LPR file." + msgBreak +
                "The order numbers of parameter columns 3 and 4 are not used.");
  }
  if (ordered.empty()) {
    report.Warn(
        "No LPR parameter order specified by numbering spreadsheet data columns to be output.  Will assume only "
        "temperature will be output to LPR file.");
    ordered.push_back({1, {kTemperatureTitle, &profiles.T()}});
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Block> blocks;
  for (auto& [order, block] : ordered) blocks.push_back(block);
  return blocks;
}

}  // namespace

std::string IcProfileFileName(bool allSegs) {
  return allSegs ? "lpr.allsegs.fromspreadsheet.npt" : "lpr.segs.with.field.data.fromspreadsheet.npt";
}

Report<RunError> WriteIcProfileFile(const std::string& path, const ModelGrid& grid, const BuildIcData& data,
                                    bool allSegs, const ShowStatus& showStatus) {
  Report<RunError> report;
  const auto status = [&](const std::string& text) {
    if (showStatus) showStatus(text);
  };
  const IcProfiles profiles(grid, data);
  base::LineFileWriter out(path);
  out.Line("Longitudinal file of vertical profiles for ICs");
  const std::vector<Block> blocks = Blocks(data, profiles, report);
  status("Creating LPR.NPT file - all segments...");
  if (allSegs) status("Starting 'all segments' processing...");
  for (const Block& block : blocks) {
    for (int s = 2; s <= grid.NCol; ++s) {
      if (!profiles.Written(s)) continue;
      if (allSegs) status("Finding next downstream field data station for segment " + std::to_string(s));
      const std::vector<double> column = allSegs ? profiles.FilledColumn(*block.field, s) : profiles.Column(*block.field, s);
      out.Line("Segment " + std::to_string(s));
      out.Line(block.title);
      base::Array1<double> values(column.size());
      for (size_t i = 0; i < column.size(); ++i) values[i + 1] = column[i];
      if (auto written = PrintFieldsA(static_cast<int>(column.size()), values, 9, "F", 8, out, std::string(8, ' '));
          !written) {
        report.Warn(written.error().message);
      }
    }
  }
  if (!out.Commit()) report.Fail(ErrPathAccess(), ErrorText(ErrPathAccess()), path);
  return report;
}

}  // namespace tez
