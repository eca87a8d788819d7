/*
 * Adds up the grid's cell volumes from the bottom layer upwards and sets the sums out as
 * fixed-width text tables. Both computations take layer tops from LayerTops and one column per
 * branch or range from Cumulative; they differ in where the segment bounds come from and how the
 * total is formed. The two line builders share TableLines, and WriteVolumeTable accepts their
 * result as it is, lines or failure. CheckSegRangeSyntax also serves the reading of width
 * adjustment files.
 */
#include "interface/grid/VolumeTables.h"

#include <algorithm>

#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

size_t Layers(const ModelGrid& g) { return g.NLay > 0 ? static_cast<size_t>(g.NLay) : 0; }

// Layers past the stored heights count as having no height and so add nothing.
double Height(const ModelGrid& g, size_t k) { return k <= g.HLay.Upper() ? g.HLay[k] : 0; }

// The column volume of first..last below each layer top, cumulative from the bottom; columns
// beyond the widths' bounds hold no cells. positiveOnly leaves out widths that are not above 0.
base::Array1<double> Cumulative(const ModelGrid& g, const base::CellArray1<double>& widths, long long first,
                                long long last, bool positiveOnly) {
  const size_t NLay = Layers(g);
  base::Array1<double> vol(NLay, 0);
  // Signed bounds let an empty selection, such as last below first, become a loop that does not
  // run.
  const long long lo = std::max<long long>(first, 0);
  const long long hi = std::min<long long>({last, static_cast<long long>(widths.UpperColumn()),
                                            static_cast<long long>(g.DLX.Upper())});
  // The test k < NLay stops the loop when NLay is 0 and NLay - 1 wraps to the largest size_t.
  // Entry NLay stays 0 as the base of the sum, and entries 0 and 1 stay 0 as well.
  for (size_t k = NLay - 1; k >= 2 && k < NLay; --k) {
    double area = 0;
    if (k <= widths.UpperLayer()) {
      for (long long i = lo; i <= hi; ++i) {
        const double w = widths(static_cast<size_t>(i), k);
        if (!positiveOnly || w > 0) area += g.DLX[static_cast<size_t>(i)] * w;
      }
    }
    // A column 1000 m long, 50 m wide and 2 m high adds 1000 * 50 * 2 / 1000000 = 0.1 Mm3, which
    // the layers above carry on.
    vol[k] = vol[k + 1] + area * Height(g, k) / 1000000;
  }
  return vol;
}

base::Error<RangeError> Refused(RangeError kind, const std::string& message) { return {kind, message, {}}; }

base::Error<TableError> DoesNotFit(const base::Error<FieldError>& e) { return {TableError::DoesNotFit, e.message, e.where}; }

// A value in the pattern "#...#.00", right-justified in its field.
FieldText Field(int width, double value) {
  // Width 10 gives seven # and .00, ten characters in all, so width must be at least 3.
  std::string text = base::FormatPattern(value, std::string(static_cast<size_t>(width - 3), '#') + ".00");
  return RightJustifyReal(width, text);
}

base::Result<std::vector<std::string>, TableError> TableLines(const std::string& title, std::string head,
                                                              const VolumeColumns& v, int width) {
  std::vector<std::string> lines{base::Trim(title), std::move(head)};
  const size_t NLay = v.layerElev.Upper();
  // Rows begin at layer 2. The order of elevation, volumes and total has to match the heads the
  // two callers build.
  for (size_t k = 2; k <= NLay; ++k) {
    double layer = static_cast<double>(k);
    FieldText number = RightJustifyReal(5, layer);
    if (!number) return DoesNotFit(number.error());
    std::string line = number.value();
    std::vector<double> values{v.layerElev[k]};
    for (const auto& column : v.volume) values.push_back(column[k]);
    values.push_back(v.totalVol[k]);
    for (double value : values) {
      FieldText field = Field(width, value);
      if (!field) return DoesNotFit(field.error());
      line += field.value();
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

base::Array1<double> LayerTops(const ModelGrid& g) {
  const size_t NLay = Layers(g);
  base::Array1<double> elev(NLay, 0);
  if (NLay == 0) return elev;
  // The top of layer NLay is taken as the grid's bottom. With 100 m there and heights 2 and 3 for
  // the next two layers up, their tops are 102 and 105.
  elev[NLay] = g.EBOT.Upper() >= 1 ? g.EBOT[1] : 0;
  for (size_t k = NLay - 1; k >= 1 && k < NLay; --k) elev[k] = elev[k + 1] + Height(g, k);
  return elev;
}

VolumeColumns ComputeBranchVolumes(const ModelGrid& g, const base::CellArray1<double>& widths) {
  VolumeColumns v;
  v.layerElev = LayerTops(g);
  v.totalVol = base::Array1<double>(Layers(g), 0);
  for (int jb = 1; jb <= g.NBr && static_cast<size_t>(jb) <= g.DS.Upper(); ++jb) {
    v.volume.push_back(Cumulative(g, widths, base::ClampInt32(g.US[static_cast<size_t>(jb)]),
                                  base::ClampInt32(g.DS[static_cast<size_t>(jb)]), true));
    // The total is the sum of the branch columns, so a segment held by two branches would count
    // twice.
    for (size_t k = 1; k <= Layers(g); ++k) v.totalVol[k] += v.volume.back()[k];
  }
  return v;
}

base::Result<std::vector<std::string>, RangeError> CheckSegRangeSyntax(const std::string& text) {
  std::string s = base::Trim(text);
  if (s.find("- ") != std::string::npos || s.find(" -") != std::string::npos) {
    return Refused(RangeError::Syntax, "Illegal segment range syntax in /" + s + "/" + msgBreak +
                                           "Dash (-) cannot have a space before or after it.");
  }
  std::vector<std::string> ranges;
  // Trimming the rest after each cut keeps a run of blanks from yielding empty ranges. A blank
  // text still gives one empty range, which both callers refuse for want of a dash.
  for (size_t blank = s.find(' '); blank != std::string::npos; blank = s.find(' ')) {
    ranges.push_back(base::Trim(s.substr(0, blank)));
    s = base::Trim(s.substr(blank + 1));
  }
  ranges.push_back(s);
  return ranges;
}

base::Result<VolumeColumns, RangeError> ComputeRangeVolumes(const ModelGrid& g, const base::CellArray1<double>& widths,
                                                            const std::string& text) {
  auto ranges = CheckSegRangeSyntax(text);
  if (!ranges) return ranges.error();
  // When DS does not reach the last branch the limit is 0, which refuses a range ending above
  // column 0.
  const double lastAllowed = g.NBr >= 1 && g.DS.Upper() >= static_cast<size_t>(g.NBr)
                                 ? g.DS[static_cast<size_t>(g.NBr)] + 1
                                 : 0;
  VolumeColumns v;
  v.layerElev = LayerTops(g);
  for (const std::string& s : ranges.value()) {
    const size_t dash = s.find('-');
    // A range without a dash names no last segment: tabling it as "first-0" would hide the slip.
    if (dash == std::string::npos) {
      return Refused(RangeError::NoDash, "Segment range needs a dash (-) between its first and last segment:  " + s);
    }
    if (dash == 0) {
      return Refused(RangeError::NegativeStart, "Segment range cannot start with negative sign on your segment range:  " + s);
    }
    const double first = base::ReadNumber(base::Trim(s.substr(0, dash)));
    if (first < 0) {
      return Refused(RangeError::UpstreamMissing,
                     "Upstream segment (" + DefaultNumberText(first) + ") not found for segment range:  " + s);
    }
    const double last = base::ReadNumber(base::Trim(s.substr(dash + 1)));
    if (last > lastAllowed) {
      return Refused(RangeError::DownstreamMissing,
                     "Downstream segment (" + DefaultNumberText(last) + ") not found for segment range:  " + s);
    }
    v.volume.push_back(Cumulative(g, widths, base::ClampInt32(first), base::ClampInt32(last), true));
    v.heads.push_back(base::Trim(s));
  }
  // Summed over the grid and not over the ranges, so overlaps and gaps between ranges do not
  // change it.
  v.totalVol = Cumulative(g, widths, 1, g.NCol, false);
  return v;
}

base::Result<std::vector<std::string>, TableError> BranchVolumeLines(const std::string& title, const VolumeColumns& v) {
  std::string head = " Lay#    Elev_m";
  for (size_t jb = 1; jb <= v.volume.size(); ++jb) {
    const std::string number = std::to_string(jb);
    // Pads the head to the field width: two blanks and VBr1_Mm3 make 10 characters.
    head += std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + "VBr" + number + "_Mm3";
  }
  return TableLines(title, head + "   VallBr_Mm3", v, 10);
}

base::Result<std::vector<std::string>, TableError> RangeVolumeLines(const std::string& title, const VolumeColumns& v) {
  std::string head = " Lay#          Elev_m";
  // The range 1-27 gets five blanks, making 16 characters; a range text longer than nine
  // characters makes its head wider than the field.
  for (const std::string& t : v.heads) head += std::string(t.size() < 9 ? 9 - t.size() : 0, ' ') + "VSg" + t + "_Mm3";
  return TableLines(title, head + "   " + "      VallBr_Mm3", v, 16);
}

base::Status<TableError> WriteVolumeTable(const std::string& path,
                                          const base::Result<std::vector<std::string>, TableError>& lines) {
  // A failed table stops here, before anything is written at path.
  if (!lines) return lines.error();
  if (auto written = base::WriteLines(path, lines.value()); !written) {
    return base::Error<TableError>{TableError::CannotWrite,
                                   CannotWriteText(path, written.error().message),
                                   path};
  }
  return {};
}

}  // namespace tez
