/*
 * Converts the model grid's layer widths into cross-section outlines in feet and writes them
 * branch by branch. WriteAdynXsecs computes the layer tops once, works out river miles upwards
 * from each branch's last segment, and has AdynSection trace each segment. Lines gather in a
 * writer that is committed at the end, so a number too wide for its field returns before the
 * commit.
 */
#include "interface/grid/AdynXsecs.h"

#include <algorithm>

#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/RunError.h"
#include "interface/grid/VolumeTables.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

constexpr double kFeetPerMetre = 3.28084;
constexpr double kFeetPerMile = 5280;
constexpr double kOffsetStep = 0.1;  // ft, keeps the outline's offsets increasing

// Limits the layer count to the heights actually held, so HLay[NLay] stays in range; a negative
// count becomes 0.
size_t Layers(const ModelGrid& g) {
  return static_cast<size_t>(std::clamp<long long>(g.NLay, 0, static_cast<long long>(g.HLay.Upper())));
}

// A cell outside the width table counts as having no width, which ends the left bank in
// AdynSection.
double Width(const ModelGrid& g, int i, size_t k) {
  return g.CWidth.InRange(i, static_cast<long long>(k)) ? g.CWidth(static_cast<size_t>(i), k) : 0;
}

base::Error<XsecError> NotFit(const std::string& message) { return {XsecError::DoesNotFit, message, {}}; }

}  // namespace

std::string AdynLayerNote(const ModelGrid& g) {
  const size_t NLay = Layers(g);
  return "NLay =" + std::to_string(g.NLay) + " HLay(NLay) = " + DefaultNumberText(NLay ? g.HLay[NLay] : 0);
}

std::string AdynElevationNote(const ModelGrid& g) {
  const base::Array1<double> elev = LayerTops(g);
  std::string note = "layer elevs:" + msgBreak;
  // The test comes before the decrement, so 5 layers give 4, 3, 2, 1, and an empty array gives
  // nothing.
  for (size_t k = elev.Upper(); k-- > 1;) note += DefaultNumberText(elev[k]) + " ";
  return note;
}

XsecPoints AdynSection(const ModelGrid& g, const base::Array1<double>& layerElev, int i) {
  const size_t NLay = layerElev.Upper();
  XsecPoints p;
  p.elevation = p.offset = base::Array1<double>(2 * NLay + 1, 0);
  const auto add = [&](size_t k, double offset) {
    ++p.count;
    p.elevation[static_cast<size_t>(p.count)] = layerElev[k] * kFeetPerMetre;
    const double previous = p.count > 1 ? p.offset[static_cast<size_t>(p.count) - 1] : 0;
    // Two layers both 100 m wide would give -164.042 ft twice; the second becomes -163.942.
    if (p.count > 1 && offset <= previous) offset = previous + kOffsetStep;
    p.offset[static_cast<size_t>(p.count)] = offset;
  };
  // Widths of 100, 60 and 0 m in layers 2 to 4 give offsets -164.042, -98.425, 0, 98.425 and
  // 164.042. The first zero width closes the bed on the centre line.
  for (size_t k = 2; k <= NLay; ++k) {
    add(k, -0.5 * Width(g, i, k) * kFeetPerMetre);
    if (Width(g, i, k) == 0) break;
  }
  // The upper bound matters when NLay is 0: the unsigned NLay - 1 wraps to a huge number, and k <
  // NLay stops the loop at once.
  for (size_t k = NLay - 1; k >= 2 && k < NLay; --k) {
    if (Width(g, i, k) != 0) add(k, 0.5 * Width(g, i, k) * kFeetPerMetre);
  }
  return p;
}

base::Status<XsecError> WriteAdynXsecs(const std::string& path, const ModelGrid& g) {
  const base::Array1<double> layerElev = LayerTops(g);
  base::LineFileWriter out(path);
  for (int jb = 1; jb <= g.NBr && static_cast<size_t>(jb) <= g.DS.Upper(); ++jb) {
    out.Line("---------- BRANCH " + std::to_string(jb) + " ----------");
    const int US = base::ClampInt32(g.US[static_cast<size_t>(jb)]), DS = base::ClampInt32(g.DS[static_cast<size_t>(jb)]);
    // Miles from the branch's last segment, each segment adding the length of the one below it.
    base::Array1<double> riverMile(static_cast<size_t>(std::max(DS, 0)) + 1, 0);
    // The last segment stays at mile 0. If the segment below it is 1000 m long, the next one up
    // lies at 3280.84 / 5280 = 0.621.
    for (int i = DS - 1; i >= US && i >= 0; --i) {
      const size_t below = static_cast<size_t>(i) + 1;
      riverMile[static_cast<size_t>(i)] =
          riverMile[below] + (below <= g.DLX.Upper() ? g.DLX[below] : 0) * kFeetPerMetre / kFeetPerMile;
    }
    for (int i = std::max(US, 0); i <= DS; ++i) {
      const XsecPoints p = AdynSection(g, layerElev, i);
      FieldText count = RightJustifyInteger(5, p.count);
      std::string mile = base::FormatPattern(riverMile[static_cast<size_t>(i)], "0.000");
      FieldText mileField = RightJustifyReal(8, mile);
      if (!count) return NotFit(count.error().message);
      if (!mileField) return NotFit(mileField.error().message);
      out.Line(count.value() + mileField.value());
      for (const base::Array1<double>* values : {&p.elevation, &p.offset}) {
        if (auto written = PrintFieldsA(p.count, *values, 10, "F", 8, out, ""); !written) {
          return NotFit(written.error().message);
        }
      }
    }
  }
  if (auto committed = out.Commit(); !committed) {
    return base::Error<XsecError>{XsecError::CannotWrite,
                                  CannotWriteText(path, committed.error().message),
                                  path};
  }
  return {};
}

}  // namespace tez
