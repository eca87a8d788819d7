/*
 * Describes a portfolio file as data: two tables, one for a window's block and one for an item's,
 * whose entries tie a key to a record field, to the version that introduced it and to what an
 * older file leaves there. The tables are built once from member-pointer accessors and then handed
 * out by reference, so everyone who walks them sees the same lines in the same order. Beside them
 * stand the conversion between version numbers and tags, the text form of a field's value, and the
 * copying of axis settings into their saved counterparts.
 */
#include "postprocessor/portfolio/PortfolioFormat.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace vesk {
namespace {

using W = PlotWindowSettings;
using I = PortfolioItem;

// A line of a record field that every version has (or has from a version), with the value an
// older file leaves.
template <class Record>
LineSpec<Record> Line(const char* key, int from, FieldRef (*field)(Record&, int), bool trimmed,
                      Absent absent = Absent::Always, double absentValue = 0,
                      AfterLine after = AfterLine::None) {
  // The initialisers follow the member order of LineSpec. The index k starts at 0, and the lines
  // that repeat get theirs set after this call.
  return {key, from, field, 0, trimmed, absent, absentValue, WindowRole::Field, after};
}

// These lines have no field accessor, so a walker must look at the role before it calls field;
// calling the null pointer would crash.
WindowLineSpec Special(const char* key, WindowRole role) {
  return {key, 1, nullptr, 0, false, Absent::Always, 0, role, AfterLine::None};
}

// Field accessors of the tables: a member, or entry k of a member table.
template <auto Member>
FieldRef WF(W& r, int) { return &(r.*Member); }
// The index is not checked here. A line built on this accessor must get its k from the loop that
// adds it, since the default is 0 while the loops count from 1.
template <auto Member>
FieldRef WI(W& r, int k) { return &(r.*Member)[k]; }
template <auto Member>
FieldRef IF(I& r, int) { return &(r.*Member); }
template <auto Member>
FieldRef II(I& r, int k) { return &(r.*Member)[k]; }

// The order of entries is the file format itself. The loader takes values by position and does not
// compare keys, so moving, adding or dropping an entry shifts every value after it in files
// already written.
std::vector<WindowLineSpec> BuildWindowBlock() {
  // T and F fill the trimmed argument: T for texts whose outer blanks are dropped on reading, F
  // for values stored as they stand.
  const bool T = true, F = false;
  const Absent K = Absent::Kept, V = Absent::Value, E = Absent::Empty;
  // Everything in this first group exists since version 1, so no absent rule is given: there is no
  // older file that could lack these lines.
  std::vector<WindowLineSpec> b = {
      Line<W>("WINDOW TYPE        :", 1, WF<&W::windowType>, F),
      Line<W>("SHARED?            :", 1, WF<&W::windowShared>, F),
      Special("FONT SIZE          :", WindowRole::FontSize),
      Special("FONT NAME          :", WindowRole::FontName),
      Line<W>("SHOW LEGEND?       :", 1, WF<&W::showLegend>, F),
      Special("WINDOW TOP         :", WindowRole::Top),
      Special("WINDOW LEFT        :", WindowRole::Left),
      Special("WINDOW WIDTH       :", WindowRole::Width),
      Special("WINDOW HEIGHT      :", WindowRole::Height),
      Line<W>("PLOT TITLE         :", 1, WF<&W::plotTitle>, F),
      Line<W>("X-AXIS TITLE       :", 1, WF<&W::xTitle>, F),
      Line<W>("Y-AXIS TITLE       :", 1, WF<&W::yTitle>, F),
      Line<W>("X-AXIS MINIMUM     :", 1, WF<&W::xMin>, F),
      Line<W>("X-AXIS MAXIMUM     :", 1, WF<&W::xMax>, F),
      Line<W>("X-AXIS STEP        :", 1, WF<&W::xStep>, F),
      Line<W>("Y-AXIS MINIMUM     :", 1, WF<&W::yMin>, F),
      Line<W>("Y-AXIS MAXIMUM     :", 1, WF<&W::yMax>, F),
      Line<W>("Y-AXIS STEP        :", 1, WF<&W::yStep>, F),
      Line<W>("PROFILE LEGEND MIN :", 1, WF<&W::colorLegendMin>, F),
      Line<W>("PROFILE LEGEND MAX :", 1, WF<&W::colorLegendMax>, F),
      Line<W>("PROFILE LEGEND STEP:", 1, WF<&W::colorLegendStep>, F),
      Line<W>("DEFAULT TITLE?     :", 1, WF<&W::plotTitleDefault>, F),
      Line<W>("DEFAULT X TITLE?   :", 1, WF<&W::xTitleDefault>, F),
      Line<W>("DEFAULT Y TITLE?   :", 1, WF<&W::yTitleDefault>, F),
      Line<W>("DEFAULT X SCALE?   :", 1, WF<&W::xScaleDefault>, F),
      Line<W>("DEFAULT Y SCALE?   :", 1, WF<&W::yScaleDefault>, F),
      Line<W>("DEF. PROF. LEG. SCL:", 1, WF<&W::colorLegendDefault>, F),
  };
  // The two smoothing lines keep their field accessor but carry a role of their own, because
  // whether they are in the file depends on the window's type and not only on the version.
  WindowLineSpec vertical = Line<W>("DOUBLE LAYERS?     :", 1, WF<&W::verticalSmoothing>, F, K);
  WindowLineSpec horizontal = Line<W>("HORIZ. SMOOTHING   :", 1, WF<&W::horizontalSmoothing>, F, K);
  vertical.role = horizontal.role = WindowRole::Smoothing;
  b.push_back(vertical);
  b.push_back(horizontal);
  // The from-version decides whether a line is read, not its place: HYDROGRAPH TYPE came with
  // version 29 yet stands among lines of version 10. In a version 5 file COLOR OPTION (4) is read,
  // ARROW OPTION (6) is set to 0 and X SCALING FACTOR (6) keeps what it had.
  const std::vector<WindowLineSpec> middle = {
      Line<W>("WITHDRAWAL ZONE?   :", 3, WF<&W::withdrawalZone>, F, V, 0),
      Line<W>("WITH. DATA FILE    :", 3, WF<&W::withdrawalDataFile>, T, K, 0,
              AfterLine::WithdrawalFile),
      Line<W>("PUMP NUMBER        :", 3, WF<&W::pumpNumber>, F, V, 0),
      Line<W>("V-AXIS MINIMUM     :", 3, WF<&W::vAxisMin>, F, V, 0),
      Line<W>("V-AXIS MAXIMUM     :", 3, WF<&W::vAxisMax>, F, V, 0.1),
      Line<W>("V-AXIS STEP        :", 3, WF<&W::vAxisStep>, F, V, 0.02, AfterLine::UnitCheck),
      Line<W>("COLOR OPTION       :", 4, WF<&W::colorOption>, F, V, 0),
      Line<W>("ARROW OPTION       :", 6, WF<&W::arrowOption>, F, V, 0),
      Line<W>("DEFAULT ARROW SCALE:", 6, WF<&W::defaultArrowScale>, F, K),
      Line<W>("X SCALING FACTOR   :", 6, WF<&W::xScalingFactor>, F, K),
      Line<W>("Y SCALING FACTOR   :", 6, WF<&W::yScalingFactor>, F, K),
      Line<W>("DATE OPTION        :", 9, WF<&W::dateOption>, F, V, 1),
      Line<W>("HYDROGRAPH FLAG    :", 10, WF<&W::hydrographFlag>, F, V, 0),
      Line<W>("HYDROGRAPH FILE    :", 10, WF<&W::hydrographFile>, T, E),
      Line<W>("HYDROGRAPH TYPE    :", 29, WF<&W::hydrographType>, F, V, 1),
      Line<W>("HG DEFAULT X?      :", 10, WF<&W::hgXScaleDefault>, F, V, 1),
      Line<W>("HG DEFAULT Y?      :", 10, WF<&W::hgYScaleDefault>, F, V, 1),
      Line<W>("HG X-AXIS MINIMUM  :", 10, WF<&W::hgXMin>, F, K),
      Line<W>("HG X-AXIS MAXIMUM  :", 10, WF<&W::hgXMax>, F, K),
      Line<W>("HG X-AXIS STEP     :", 10, WF<&W::hgXStep>, F, K),
      Line<W>("HG Y-AXIS MINIMUM  :", 10, WF<&W::hgYMin>, F, K),
      Line<W>("HG Y-AXIS MAXIMUM  :", 10, WF<&W::hgYMax>, F, K),
      Line<W>("HG Y-AXIS STEP     :", 10, WF<&W::hgYStep>, F, K),
      Line<W>("HG DEFAULT XTITLE  :", 11, WF<&W::hgXTitleDefault>, F, V, 1),
      Line<W>("HG DEFAULT YTITLE  :", 11, WF<&W::hgYTitleDefault>, F, V, 1),
      Line<W>("HG DEFAULT TITLE   :", 11, WF<&W::hgTitleDefault>, F, V, 1),
      Line<W>("HYDROGRAPH XTITLE  :", 11, WF<&W::hgXTitle>, T, K),
      Line<W>("HYDROGRAPH YTITLE  :", 11, WF<&W::hgYTitle>, T, K),
      Line<W>("HYDROGRAPH TITLE   :", 11, WF<&W::hgTitle>, T, K),
      Line<W>("OUTLET OPTION      :", 12, WF<&W::outletOption>, F, K),
      Line<W>("TRIB OPTION        :", 12, WF<&W::tribOption>, F, K),
      Line<W>("COLOR TYPE         :", 13, WF<&W::colorType>, F, V, 0),
      Line<W>("USE DEF. DISCRETE? :", 13, WF<&W::useDefaultBands>, F, V, 1),
  };
  b.insert(b.end(), middle.begin(), middle.end());
  // Value, active flag and colour alternate for each break under the same three keys. Only k tells
  // the repeats apart, so it must be set on all three before they are added.
  for (int k = 1; k <= kBandBreaks; ++k) {
    WindowLineSpec value = Line<W>("LEGEND VALUE       :", 13, WI<&W::bandValue>, F, K);
    WindowLineSpec active = Line<W>("LEGEND ACTIVE?     :", 13, WI<&W::bandActive>, F, K);
    WindowLineSpec color = Line<W>("LEGEND COLOR       :", 13, WI<&W::bandColor>, F, K);
    value.k = active.k = color.k = k;
    b.insert(b.end(), {value, active, color});
  }
  // There is one colour more than there are breaks, so the last colour stands alone. It also
  // carries the SaveAxes step, which runs here once the axis lines and the unit check are behind
  // it.
  WindowLineSpec lastColor = Line<W>("LEGEND COLOR       :", 13, WI<&W::bandColor>, F, K, 0,
                                     AfterLine::SaveAxes);
  lastColor.k = kBandColors;
  b.push_back(lastColor);
  // DIFFERENCE FLAG must stay ahead of DIFFERENCE FILE: the step after the file name clears the
  // flag, and a flag read later would overwrite that.
  const std::vector<WindowLineSpec> zones = {
      Line<W>("STATISTICS FLAG    :", 14, WF<&W::statisticsFlag>, F, V, 0),
      Line<W>("CELL MARKING FLAG  :", 15, WF<&W::cellMarkingFlag>, F, V, 0),
      Line<W>("SELECTED CONST. 1  :", 15, WF<&W::criteriaConstituent1>, F, V, 0),
      Line<W>("SELECTED CONST. 2  :", 15, WF<&W::criteriaConstituent2>, F, V, 0),
      Line<W>("SELECTED CONST. 3  :", 15, WF<&W::criteriaConstituent3>, F, V, 0),
      Line<W>("LOWER BOUND     1  :", 15, WF<&W::criteriaLowerBound1>, F, V, 0),
      Line<W>("LOWER BOUND     2  :", 15, WF<&W::criteriaLowerBound2>, F, V, 0),
      Line<W>("LOWER BOUND     3  :", 15, WF<&W::criteriaLowerBound3>, F, V, 0),
      Line<W>("UPPER BOUND     1  :", 15, WF<&W::criteriaUpperBound1>, F, V, 100),
      Line<W>("UPPER BOUND     2  :", 15, WF<&W::criteriaUpperBound2>, F, V, 100),
      Line<W>("UPPER BOUND     3  :", 15, WF<&W::criteriaUpperBound3>, F, V, 100),
      Line<W>("DEFAULT LEGEND FLG :", 15, WF<&W::criteriaDefaultLegend>, F, V, 1),
      Line<W>("LEGEND             :", 15, WF<&W::criteriaLegend>, T, K),
      Line<W>("DIFFERENCE FLAG    :", 16, WF<&W::differenceFlag>, F, V, 0),
      Line<W>("DIFFERENCE FILE    :", 16, WF<&W::differenceFile>, T, K, 0,
              AfterLine::DifferenceFile),
      Line<W>("GRID       FLAG    :", 17, WF<&W::gridFlag>, F, V, 0),
      Line<W>("MULTIPLOT  FLAG    :", 18, WF<&W::multiplotFlag>, F, V, 0),
      Line<W>("MULTIDAY   FLAG    :", 19, WF<&W::multidayFlag>, F, V, 0),
  };
  b.insert(b.end(), zones.begin(), zones.end());
  // All the default flags come first and all the titles after them, so the two loops cannot be
  // merged without changing the layout.
  for (int k = 1; k <= kProfileSubPlots; ++k) {
    WindowLineSpec line = Line<W>("DEFAULT PROF TITLE :", 19, WI<&W::defaultProfileTitle>, F, V, 1);
    line.k = k;
    b.push_back(line);
  }
  for (int k = 1; k <= kProfileSubPlots; ++k) {
    WindowLineSpec line = Line<W>("PROFILE TITLE      :", 19, WI<&W::profileTitle>, T, K);
    line.k = k;
    b.push_back(line);
  }
  const std::vector<WindowLineSpec> last = {
      Line<W>("LEGEND DATE FLAG   :", 21, WF<&W::legendDateFlag>, F, V, 0),
      Line<W>("2ND PROFILE FLAG   :", 22, WF<&W::secondProfileFlag>, F, V, 0),
      Line<W>("2ND MODEL FILE     :", 22, WF<&W::secondModelFile>, T, E),
      Line<W>("DS Zone Vol Seg    :", 23, WF<&W::zoneDownstreamSegment>, F, V, -1),
      Line<W>("US Zone Vol Seg    :", 23, WF<&W::zoneUpstreamSegment>, F, V, -1),
      Line<W>("MULT PROF FONT OR  :", 24, WF<&W::profileFontOption>, F, K),
      Line<W>("SHOW GRID          :", 25, WF<&W::showGrid>, F, K),
      Line<W>("ORIENTATION        :", 26, WF<&W::orientation>, F, V, 0),
      Line<W>("TIME SERIES XDATES :", 27, WF<&W::timeSeriesXDates>, F, V, 0),
  };
  b.insert(b.end(), last.begin(), last.end());
  return b;
}

// The same positional rule as for the window block holds here. MODEL TYPE is the one numeric line
// marked trimmed, which makes the loader insist on a proper number; files before version 5 lack
// it, and their items become command-file runs.
std::vector<ItemLineSpec> BuildItemBlock() {
  const bool T = true, F = false;
  const Absent K = Absent::Kept, V = Absent::Value;
  std::vector<ItemLineSpec> b = {
      Line<I>("PLOT WINDOW        :", 1, IF<&I::itemWindow>, F),
      Line<I>(base::kLocationKey, 1, IF<&I::itemFolder>, T),
      Line<I>(base::kRunNameKey, 1, IF<&I::itemRunName>, T),
      Line<I>("MODEL TYPE         :", 5, IF<&I::itemModelType>, T, V, kCommandFileRun),
      Line<I>("PLOT TYPE          :", 1, IF<&I::itemPlotType>, F),
      Line<I>("BRANCH NUMBER      :", 1, IF<&I::itemBranch>, F),
      Line<I>("CONSTITUENT NUMBER :", 1, IF<&I::itemConstituent>, F),
      Line<I>("CONST. POSITION    :", 5, IF<&I::itemConstituentPosition>, F, K),
  };
  // The three options share one key and are told apart by k, 1 to 3. Their meaning depends on the
  // plot type: the loader treats option 1 as a starting day for an Animation but as a distance for
  // a Time Series.
  for (int k = 1; k <= 3; ++k) {
    ItemLineSpec option = Line<I>("PLOT OPTIONS       :", 1, II<&I::itemPlotOptions>, F);
    option.k = k;
    b.push_back(option);
  }
  // A version 6 file has no symbol or size line, so its items get symbol 1 and size 3, while the
  // trace name stays as it was.
  const std::vector<ItemLineSpec> rest = {
      Line<I>("PLOT COLOR         :", 1, IF<&I::itemPlotColor>, F),
      Line<I>("USE DEFAULT COLOR? :", 1, IF<&I::itemUseDefaultColor>, F),
      Line<I>("LOCATION TEXT      :", 1, IF<&I::itemLocationText>, F),
      Line<I>("USE DEF. LOC. TEXT?:", 1, IF<&I::itemUseDefaultLocationText>, F),
      Line<I>("DEPTH TEXT         :", 1, IF<&I::itemDepthText>, F),
      Line<I>("USE DEF. DEP. TEXT?:", 1, IF<&I::itemUseDefaultDepthText>, F),
      Line<I>("SHOW TIME IN LEGND?:", 1, IF<&I::itemShowTimeInLegend>, F),
      Line<I>("PLOT FIELD DATA?   :", 1, IF<&I::itemPlotFieldData>, F),
      Line<I>("FIELD DATA DSN     :", 1, IF<&I::itemFieldDataFile>, F),
      Line<I>("FIELD DATA SYMBOL  :", 7, IF<&I::itemFieldDataSymbol>, F, V, 1),
      Line<I>("FIELD SYMBOL SIZE  :", 20, IF<&I::itemFieldSymbolSize>, F, V, 3),
      Line<I>("NAME FOR TRACE PLOT:", 28, IF<&I::itemTraceName>, F, K),
  };
  b.insert(b.end(), rest.begin(), rest.end());
  return b;
}

}  // namespace

// The letter is picked by version - 1: version 1 gives FMT2, 9 gives FMTA, 21 gives FMTM and 22
// gives FMTO. A version outside the range gives an empty text.
std::string VersionTag(int version) {
  // This needs one letter for each version, in order. A new version means a letter appended here
  // and kPortfolioVersions raised with it, or the index would run past the letters.
  static const char kLetters[] = "23456789ABCDEFGHIJKLMOPQRSTUV";
  if (version < 1 || version > kPortfolioVersions) return {};
  return std::string("FMT") + kLetters[version - 1];
}

// Text after the fourth character is ignored, and case matters. A line shorter than four
// characters matches no tag and gives 0.
int VersionOfTag(std::string_view line) {
  const std::string_view head = line.substr(0, 4);
  for (int v = 1; v <= kPortfolioVersions; ++v)
    if (head == VersionTag(v)) return v;
  return 0;
}

// Built on the first call and kept for the program's life. The loader recognises the first line of
// a block by its address, so this must go on returning the same vector and not a copy.
const std::vector<WindowLineSpec>& WindowBlockLines() {
  static const std::vector<WindowLineSpec> lines = BuildWindowBlock();
  return lines;
}

const std::vector<ItemLineSpec>& ItemBlockLines() {
  static const std::vector<ItemLineSpec> lines = BuildItemBlock();
  return lines;
}

// The visitor needs an overload for each pointer type in FieldRef; a type added there without one
// here does not compile. Floats take the single-precision text, so that the digits of a widened
// double do not reach the file.
std::string FormatValue(const FieldRef& field) {
  struct Visitor {
    std::string operator()(int16_t* v) const { return base::NumberText(*v); }
    std::string operator()(float* v) const { return base::NumberTextSingle(*v); }
    std::string operator()(double* v) const { return base::NumberText(*v); }
    std::string operator()(std::string* v) const { return *v; }
    // An option that holds a text is written as the number the text reads as.
    std::string operator()(PlotOption* v) const { return base::NumberText(v->Number()); }
  };
  return std::visit(Visitor{}, field);
}

// The key part is not examined, so a line that is out of place yields its value without complaint.
std::string ValueOf(const std::string& line) {
  return base::ValueOfLine(line);
}

// Copies the scale flags and the limits of both axes; titles and their flags are not part of the
// saved set. The copies are taken as the settings stand at the call, so later changes to the axes
// do not reach them.
void SaveAxes(PlotWindowSettings& s) {
  s.savedXScaleDefault = s.xScaleDefault;
  s.savedYScaleDefault = s.yScaleDefault;
  s.savedXMin = s.xMin;
  s.savedXMax = s.xMax;
  s.savedXStep = s.xStep;
  s.savedYMin = s.yMin;
  s.savedYMax = s.yMax;
  s.savedYStep = s.yStep;
}

}  // namespace vesk
