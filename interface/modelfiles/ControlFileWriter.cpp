/*
 * Writes a complete new control file, w2_con.npt, for a chosen model version from the model grid
 * and the values of the build window. MakeZ2Edovire checks its input, takes the run period from
 * branch 1's inflow file and then goes through two tables of cards in file order. Each card states
 * which versions it is for and has its data lines fixed, computed from a Build or written by a
 * function. Every line made of fields passes through WriteLine, which aligns the fields, and a
 * failure there ends the writing. Counts written on one card must match the lines of others, so
 * related cards have to change together.
 */
#include "interface/modelfiles/ControlFileWriter.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/FlowRecords.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

using V = ModelVersion;

// The position in this list is the version's number: ParseModelVersion casts the index to
// ModelVersion and Versions::Bit shifts by it. The list must therefore follow the order of the
// enumerators, oldest first, which comparisons such as version >= V::v3_6 rely on too.
constexpr std::array<std::string_view, 7> kVersionTexts = {"v3.11", "v3.2", "v3.5", "v3.6", "v3.71", "v3.72", "v4.0"};

// The model versions a card variant is written for.
class Versions {
 public:
  // One bit per version, so a card variant can name any mixture of versions and testing one is a
  // single AND.
  constexpr explicit Versions(unsigned bits) : m_bits(bits) {}
  constexpr bool Has(V version) const { return (m_bits & Bit(version)) != 0; }
  // The first version has bit 1, the second 2, the third 4 and so on, up to 64 for the seventh.
  static constexpr unsigned Bit(V version) { return 1u << static_cast<unsigned>(version); }

 private:
  unsigned m_bits;
};

// Seven versions give (1 << 7) - 1 = 127, all seven bits. It follows the length of kVersionTexts,
// so a version added there is included by itself.
constexpr Versions kAll{(1u << kVersionTexts.size()) - 1};
// Clears the bits below first and masks off those above the last version. For v3.6, whose bit is
// 8, ~7 & 127 = 120, which is v3.6, v3.71, v3.72 and v4.0.
constexpr Versions From(V first) { return Versions{~(Versions::Bit(first) - 1) & ((1u << kVersionTexts.size()) - 1)}; }
// The bit of last and all below it. For v3.5, whose bit is 4, (4 << 1) - 1 = 7, which is v3.11,
// v3.2 and v3.5.
constexpr Versions UpTo(V last) { return Versions{(Versions::Bit(last) << 1) - 1}; }
constexpr Versions Only(std::initializer_list<V> versions) {
  unsigned bits = 0;
  for (V v : versions) bits |= Versions::Bit(v);
  return Versions{bits};
}

// One field of a data line: a text right-aligned (through the real-number field writer, which
// also shortens a long number), left-aligned, or written as it stands; or a number.
enum class Align { Right, Left, AsIs };

// The constructors are not explicit, so the card tables can write a field as a plain text. The
// width defaults to 8 columns, the width of a field on a card.
struct Field {
  Field(std::string text, int width = 8, Align align = Align::Right)
      : text(std::move(text)), width(width), align(align) {}
  // Needed for the tables: from a literal to std::string to Field would be two user-defined
  // conversions, and the language allows one implicitly.
  Field(const char* text) : Field(std::string(text)) {}
  std::string text;
  // Not used for an AsIs field, which takes as many columns as its text has.
  int width;
  Align align;
  // When set, it is written in place of text, and align is not looked at.
  std::optional<double> number;
};

// A numeric field: the number's shortest text, right-aligned in 8 columns.
Field Number(double value) {
  // The text stays empty because WriteLine tests number first.
  Field field("");
  field.number = value;
  return field;
}
// A file name after the label, as it stands.
Field FileName(std::string name) { return Field(std::move(name), 0, Align::AsIs); }

using Fields = std::vector<Field>;

struct DataLine {
  // No label and an empty label differ: without one the whole line is empty and its fields are
  // ignored, while "" keeps the label columns and puts the fields after them.
  std::optional<std::string> label;  // left-aligned in columns 1 to 8; none for an empty line
  // May be empty; the line then holds the label alone, as for a structure that the model does not
  // have.
  Fields fields = {};
};
using DataLines = std::vector<DataLine>;

// kOn and kOff are padded to exactly 8 characters because ConstituentLines joins them without
// separators; another length would shift all the fields after them.
const std::string kOn = "      ON";
const std::string kOff = "     OFF";

// A branch line's label: "Br 1", "Br 12".
std::string BranchLabel(int jb) { return "Br " + std::to_string(jb); }

// The text of a day: at most three decimals, the point kept for a whole day ("90.", "90.25").
std::string DayText(double day) { return base::FormatPattern(day, "0.###"); }

// What the cards are written from.
struct Build {
  // The members up to branchOutletElev, version aside, are references to the arguments of
  // MakeZ2Edovire, so a Build must not outlive that call.
  V version;
  const ModelGrid& grid;
  const NewBuildValues& values;
  // Read for open-ended branches other than branch 1, whose elevation comes from the window.
  const base::Array1<double>& branchOutletElev;
  // Already moved inside the inflow file's period and formatted, so every card that gives a start
  // day shows the same text.
  std::string startDay, endDay;  // day-field texts
  double YEAR = 0;

  // A branch with a DHS of 0 is open-ended and gets one outlet structure. The N STRUC, STR and
  // IN/OUTFLOW cards all ask this method, which keeps them in agreement.
  bool OpenEnd(int jb) const { return grid.DHS[static_cast<size_t>(jb)] == 0; }
  // Goes into the NST field of IN/OUTFLOW and has to equal the sum of the N STRUC lines, which
  // hold 1 for each open-ended branch and 0 for the others.
  int OpenEnds() const {
    int count = 0;
    for (int jb = 1; jb <= grid.NBr; ++jb) count += OpenEnd(jb) ? 1 : 0;
    return count;
  }
  // The deepest layer with water at the branch's downstream segment; 0 when it has none.
  int BottomLayer(int jb) const {
    // The casts rely on IncompleteModel having accepted DS as a whole number within the columns of
    // CWidth.
    const size_t ds = static_cast<size_t>(grid.DS[static_cast<size_t>(jb)]);
    // Searches from the bottom up, so the first positive width is the deepest. With 20 layers and
    // zero widths in 18 to 20 the result is 17.
    for (int k = grid.NLay; k >= 1; --k) {
      if (grid.CWidth(ds, static_cast<size_t>(k)) > 0) return k;
    }
    return 0;
  }
  // Branch 1 always takes the window's outlet box, so a value typed there is what the model gets.
  std::string OutletElevation(int jb) const {
    if (jb == 1) {
      // A typed number is rewritten with at most three decimals and its point kept, so "250"
      // becomes "250."; any other text is passed on as typed, and the field writer deals with it.
      const std::string typed = base::Trim(values.form.txtIntakeCLElev);
      return base::IsNumberText(typed) ? DayText(base::ReadNumber(typed)) : typed;
    }
    // A branch that is not open-ended has no structure, so its STR ELEV field stays blank.
    return OpenEnd(jb) ? DayText(branchOutletElev[static_cast<size_t>(jb)]) : "";
  }
};

using LinesOf = std::function<DataLines(const Build&)>;
using WriteOf = std::function<FieldStatus(const Build&, base::LineFileWriter&)>;

// One card: its title line, its data lines (fixed, or made from the model and the window, or
// written by a field writer of its own), and the line after it.
struct Card {
  // WriteData asks write first, then computed, then lines, so a card should set one of the three.
  // A card that sets none gets its title and the line after it, with nothing between.
  Versions versions = kAll;
  std::string title;
  // Constant data lines, the same for every model. The labels that end in 1, such as "Wb 1", fit
  // the single waterbody that GRID declares.
  DataLines lines = {};
  // Called anew each time the card is written, so its lines follow the branches and window values
  // of the current Build.
  LinesOf computed = {};
  // For a card whose values are printed by a writer of their own, such as S DEMAND with one value
  // per segment; it writes to the file itself and returns no lines.
  WriteOf write = {};
  // A failed value leaves the card its title and lets the file go on, the failure a warning.
  bool failureIsWarning = false;
  // By default a blank line separates the cards. The reader depends on it: ReadBranches takes the
  // blank line as the end of BRANCH G, and ReadIcCards reads labelled CST ICON lines up to it.
  std::optional<std::string> after = "";  // none: the file ends with the card
};

// Takes a plain function pointer, so a lambda given here cannot capture anything and gets all it
// needs from the Build and the branch number. Returning no fields still gives the branch its
// labelled line, so the number of lines equals the number of branches.
LinesOf PerBranch(Fields (*fields)(const Build&, int jb)) {
  return [fields](const Build& b) {
    DataLines lines;
    for (int jb = 1; jb <= b.grid.NBr; ++jb) lines.push_back({BranchLabel(jb), fields(b, jb)});
    return lines;
  };
}

// Gives each branch its own file by stem, so "qin" yields qin_br1.npt, qin_br2.npt and so on. The
// stem is moved into the closure because the card table keeps the closure long after the argument
// is gone.
LinesOf PerBranchFile(std::string stem) {
  return [stem = std::move(stem)](const Build& b) {
    DataLines lines;
    for (int jb = 1; jb <= b.grid.NBr; ++jb) lines.push_back({BranchLabel(jb), {FileName(BranchFileName(stem, jb))}});
    return lines;
  };
}

// Values nine to a line, every line with the label.
DataLines NineToALine(const std::string& label, const Fields& values) {
  DataLines lines = {};
  // 20 values become lines of 9, 9 and 2. An empty list gives no line at all, not even the label.
  for (size_t i = 0; i < values.size(); i += 9) {
    // The min keeps the end of the range inside the vector on the last line, which may hold fewer
    // than nine values.
    lines.push_back({label, Fields(values.begin() + static_cast<long>(i),
                                   values.begin() + static_cast<long>(std::min(values.size(), i + 9)))});
  }
  return lines;
}

// NWB is fixed at 1, and the cards that need a line per waterbody therefore have one. NBR, IMX and
// KMX come from the grid's branch, column and layer counts.
DataLines GridLine(const Build& b) {
  DataLine line{"", {"1", Number(b.grid.NBr), Number(b.grid.NCol), Number(b.grid.NLay)}};
  // Fills the NPROC and CLOSEC columns, which the title has from v3.6 on; title and data line are
  // chosen apart, so this condition must match the card's versions.
  if (b.version >= V::v3_6) line.fields.insert(line.fields.end(), {"2", "OFF"});
  return {line};
}

// The fields follow the title's order: US, DS, UHS and DHS, zeros for UQB and DQB, then NLMIN and
// a slope of 0.0. IncompleteModel has made sure that every array read here reaches NBr.
DataLines BranchLines(const Build& b) {
  DataLines lines = {};
  for (int jb = 1; jb <= b.grid.NBr; ++jb) {
    const size_t j = static_cast<size_t>(jb);
    DataLine line{BranchLabel(jb), {Number(b.grid.US[j]), Number(b.grid.DS[j]), Number(b.grid.UHS[j]),
                                    Number(b.grid.DHS[j]), "0", "0", Number(b.grid.NLMIN[j]), "0.0"}};
    // SLOPEC exists from v3.71 on, as in the title of that variant.
    if (b.version >= V::v3_71) line.fields.push_back("0.0");
    lines.push_back(std::move(line));
  }
  return lines;
}

// The single waterbody takes all the branches: BS is 1, and BE and JBDN are both the last branch.
// With 4 branches the line ends in 1, 4, 4.
DataLines LocationLine(const Build& b) {
  const BuildFileHeader& h = b.values.header;
  // Latitude and longitude are typed texts and go through ReadNumber, so they are written as plain
  // numbers; elBot is a number already.
  return {{"Wb 1", {Number(base::ReadNumber(h.buildLat)), Number(base::ReadNumber(h.buildLong)), Number(h.elBot), "1", Number(b.grid.NBr),
                    Number(b.grid.NBr)}}};
}

// The temperature goes in as typed, without the blanks around it. A blank one does not get here,
// because MakeZ2Edovire stops before the card that calls this.
DataLines InitialConditionLine(const Build& b) {
  DataLine line{"Wb 1", {base::Trim(b.values.form.txtICTemp), "0.000", "FRESH"}};
  // The GRIDC column, added to the title from v3.71 on.
  if (b.version >= V::v3_71) line.fields.push_back("RECT");
  return {line};
}

// Of the seven values under AX to FRICC, TSED alone comes from the window; the others are
// constants.
DataLines HydraulicLine(const Build& b) {
  DataLine line{"Wb 1", {"1.000", "1.000", "0.7E-07", Number(base::ReadNumber(b.values.form.txtTSed)), "0.000",
                         "0.000", "CHEZY"}};
  // The Z0 column, which the title has from v3.6 on.
  if (b.version >= V::v3_6) line.fields.push_back("0.001");
  return {line};
}

// Lists the downstream segment of each branch, one per branch. SNP PRINT gives NBr as the number
// of these segments, so the two have to change together.
DataLines SnapshotSegmentLines(const Build& b) {
  Fields segments;
  for (int jb = 1; jb <= b.grid.NBr; ++jb) segments.push_back(Number(b.grid.DS[static_cast<size_t>(jb)]));
  return NineToALine("Wb 1", segments);
}

// The constituents in the numbering of the newest versions. Those from the window take the box
// txtIC(form); the others a fixed initial concentration.
struct Constituent {
  // Serves as the label of the constituent's line, and InflowConstituentLines recognises AGE by
  // it.
  const char* name;
  // The index into txtIC, 0 to 26 in the table below. It also decides whether the constituent is
  // active, since those with -1 are switched off.
  int form;  // -1: not from the window
  // Used when form is -1; for the others it is left empty and not read.
  const char* fixed;
  // Decides through Written which versions list the constituent at all.
  enum Group { Always, CbodNutrients, LaterOnly } group;
};

// The order is the file's order, and the place among the rows written for a version becomes the
// number after the "!". The 27 Always rows are all that v3.11 and v3.2 get; v3.5 and v3.6 get 36
// with the LaterOnly rows; from v3.71 on it is all 42. The groups also have to fit the counts on
// the CONSTITUENTS card: three each of suspended solids, algae and CBOD, and one ZOO1 where NZP is
// 1.
constexpr std::array<Constituent, 42> kConstituents = {{
    {"TDS", 0, "", Constituent::Always},       {"TRACER", 1, "", Constituent::Always},
    {"AGE", 2, "", Constituent::Always},       {"COL1", 3, "", Constituent::Always},
    {"COL2", 4, "", Constituent::Always},      {"ISS1", 5, "", Constituent::Always},
    {"ISS2", 6, "", Constituent::Always},      {"ISS3", 7, "", Constituent::Always},
    {"PO4", 8, "", Constituent::Always},       {"NH4", 9, "", Constituent::Always},
    {"NOx", 10, "", Constituent::Always},      {"DSi", 11, "", Constituent::Always},
    {"PSi", 12, "", Constituent::Always},      {"TFe", 13, "", Constituent::Always},
    {"LDOM", 14, "", Constituent::Always},     {"RDOM", 15, "", Constituent::Always},
    {"LPOM", 16, "", Constituent::Always},     {"RPOM", 17, "", Constituent::Always},
    {"CBOD1", 18, "", Constituent::Always},    {"CBOD2", 19, "", Constituent::Always},
    {"CBOD3", 20, "", Constituent::Always},    {"CBOD1-P", -1, "0.0", Constituent::CbodNutrients},
    {"CBOD2-P", -1, "0.0", Constituent::CbodNutrients}, {"CBOD3-P", -1, "0.0", Constituent::CbodNutrients},
    {"CBOD1-N", -1, "0.0", Constituent::CbodNutrients}, {"CBOD2-N", -1, "0.0", Constituent::CbodNutrients},
    {"CBOD3-N", -1, "0.0", Constituent::CbodNutrients}, {"ALG1", 21, "", Constituent::Always},
    {"ALG2", 22, "", Constituent::Always},     {"ALG3", 23, "", Constituent::Always},
    {"DO", 24, "", Constituent::Always},       {"TIC", 25, "", Constituent::Always},
    {"ALK", 26, "", Constituent::Always},      {"ZOO1", -1, "0.1", Constituent::LaterOnly},
    {"LDOM_P", -1, "0.0005", Constituent::LaterOnly}, {"RDOM_P", -1, "0.0005", Constituent::LaterOnly},
    {"LPOM_P", -1, "0.0005", Constituent::LaterOnly}, {"RPOM_P", -1, "0.0005", Constituent::LaterOnly},
    {"LDOM_N", -1, "0.008", Constituent::LaterOnly},  {"RDOM_N", -1, "0.008", Constituent::LaterOnly},
    {"LPOM_N", -1, "0.008", Constituent::LaterOnly},  {"RPOM_N", -1, "0.008", Constituent::LaterOnly},
}};

// A constituent left out here takes no number either, so the later ones move up: ALG1 is number 22
// up to v3.6 and 28 from v3.71 on, after the six CBOD nutrient rows.
bool Written(const Constituent& c, V version) {
  switch (c.group) {
    case Constituent::CbodNutrients: return version >= V::v3_71;
    case Constituent::LaterOnly: return version >= V::v3_5;
    case Constituent::Always: return true;
  }
  // Reached if group held a value outside the enumeration; such a row would be left out.
  return false;
}

// Every version computes exactly the constituents that the window gives values for.
bool Active(const Constituent& c) { return c.form >= 0; }

// A constituent's lines: its name, its values in groups of nine, the group left-aligned in 72
// columns, then "   !" and its number (the "!" in column 84).
DataLines ConstituentLines(const Build& b, const std::function<std::vector<std::string>(const Constituent&)>& valuesOf) {
  DataLines lines = {};
  // Counts the constituents written, not the rows of the table, so the numbers have no gaps in any
  // version.
  int number = 0;
  for (const Constituent& c : kConstituents) {
    if (!Written(c, b.version)) continue;
    ++number;
    // Each value must be exactly 8 characters wide, because the texts are joined as they are and
    // nine of them have to fill 72 columns.
    const std::vector<std::string> values = valuesOf(c);
    // One line for every nine values, each repeating the name and number: for 20 branches a
    // constituent takes three lines, of 9, 9 and 2 values.
    for (size_t i = 0; i < values.size(); i += 9) {
      std::string group;
      for (size_t v = i; v < values.size() && v < i + 9; ++v) group += values[v];
      // The group is padded to 72 columns even when it is short, which keeps the number in the
      // same column on every line.
      lines.push_back({c.name, {Field(group, 72, Align::Left), Field("   !" + std::to_string(number), 0, Align::AsIs)}});
    }
  }
  return lines;
}

// One switch per constituent, enough because there is one waterbody. CST ACTIVE and CST PRINT both
// use it, so what is computed is also printed.
DataLines ActiveLines(const Build& b) {
  return ConstituentLines(b, [](const Constituent& c) { return std::vector<std::string>{Active(c) ? kOn : kOff}; });
}

// Age is never carried in by the inflows.
DataLines InflowConstituentLines(const Build& b) {
  return ConstituentLines(b, [&b](const Constituent& c) {
    // The name is compared as a string_view so that the characters are compared, not the two
    // pointers.
    const bool on = Active(c) && std::string_view(c.name) != "AGE";
    // One switch per branch, all alike, since an inflow constituent is on or off for the whole
    // model here.
    return std::vector<std::string>(static_cast<size_t>(b.grid.NBr), on ? kOn : kOff);
  });
}

// Used by CDT CON and CPR CON: the lines are there for every constituent and branch, with
// everything switched off.
DataLines PerBranchOff(const Build& b) {
  return ConstituentLines(b, [&b](const Constituent&) { return std::vector<std::string>(static_cast<size_t>(b.grid.NBr), kOff); });
}

// The initial concentration as typed, blanks included: a number of the window is not rewritten.
DataLines InitialConcentrationLines(const Build& b) {
  DataLines lines = {};
  // Numbers by the same rule as ConstituentLines, so a constituent has the same number on this
  // card as on CST ACTIVE.
  int number = 0;
  for (const Constituent& c : kConstituents) {
    if (!Written(c, b.version)) continue;
    ++number;
    // The index is safe to use as long as txtIC has the 27 entries that the table refers to.
    const std::string value = c.form >= 0 ? b.values.form.txtIC[static_cast<size_t>(c.form)] : c.fixed;
    // The blank field of 64 stands for the eight unused values of the line: 8 for the label, 8 for
    // the value and 64 blanks make 80 columns, and after three more blanks the "!" is in column
    // 84, as on the other constituent cards.
    lines.push_back({c.name, {Field(value), Field(" ", 64), Field("   !" + std::to_string(number), 0, Align::AsIs)}});
  }
  return lines;
}

// The place in the list is the number written after the "!", so a name cannot be moved or inserted
// without renumbering those after it.
constexpr std::array<const char*, 23> kDerived = {"DOC",  "POC",  "TOC", "DON",   "PON", "TON", "TKN",  "TN",
                                                  "DOP",  "POP",  "TOP", "TP",    "APR", "CHLA", "ATOT", "%DO",
                                                  "TSS",  "TISS", "CBODU", "pH",  "CO2", "HCO3", "CO3"};

// The same 23 lines for every version, all switched on; the Build goes unused but is part of the
// signature that Card::computed needs.
DataLines DerivedLines(const Build&) {
  DataLines lines = {};
  for (size_t i = 0; i < kDerived.size(); ++i) {
    lines.push_back({kDerived[i], {Field(kOn, 72, Align::Left), Field("   !" + std::to_string(i + 1), 0, Align::AsIs)}});
  }
  return lines;
}

// The fluxes that come before the oxygen production ones, in file order. That the list is split in
// two lets FluxLines change the order of the four names in the middle.
constexpr std::array<const char*, 54> kFluxesFirst = {
    "TISSIN", "TISSOUT", "PO4AR",  "PO4AG",  "PO4AP",  "PO4ER",  "PO4EG",   "PO4EP",   "PO4POM",
    "PO4DOM", "PO4OM",   "PO4SED", "PO4SOD", "PO4SET", "NH4NITR", "NH4AR",  "NH4AG",   "NH4AP",
    "NH4ER",  "NH4EG",   "NH4EP",  "NH4POM", "NH4DOM", "NH4OM",  "NH4SED",  "NH4SOD",  "NO3DEN",
    "NO3AG",  "NO3EG",   "NO3SED", "DSIAG",  "DSIEG",  "DSIPIS", "DSISED",  "DSISOD",  "DSISET",
    "PSIAM",  "PSINET",  "PSIDK",  "FESET",  "FESED",  "LDOMDK", "LRDOM",   "RDOMDK",  "LDOMAP",
    "LDOMEP", "LPOMDK",  "LRPOM",  "RPOMDK", "LPOMAP", "LPOMEP", "LPOMSET", "RPOMSET", "CBODDK"};
// The fluxes that follow the four oxygen ones, in the same order for all versions.
constexpr std::array<const char*, 15> kFluxesLast = {"DOPOM", "DODOM", "DOOM",  "DONITR",  "DOCBOD",
                                                     "DOREAR", "DOSED", "DOSOD", "TICAG",   "TICEG",
                                                     "SEDDK",  "SEDAS", "SEDLPOM", "SEDSET", "SODDK"};

DataLines FluxLines(const Build& b) {
  // The oxygen production fluxes came in another order in three versions.
  const bool algaeFirst = b.version == V::v3_6 || b.version == V::v3_71 || b.version == V::v3_72;
  // DOEP and DOAR change places and nothing else differs. The order matters although all four are
  // off, because someone who later switches one on goes by its name.
  const std::array<const char*, 4> oxygen = algaeFirst ? std::array<const char*, 4>{"DOAP", "DOAR", "DOEP", "DOER"}
                                                       : std::array<const char*, 4>{"DOAP", "DOEP", "DOAR", "DOER"};
  DataLines lines = {};
  // 54 names here, 4 oxygen ones and 15 last make 73 lines, one per flux, each switched off.
  for (const char* name : kFluxesFirst) lines.push_back({name, {"OFF"}});
  for (const char* name : oxygen) lines.push_back({name, {"OFF"}});
  for (const char* name : kFluxesLast) lines.push_back({name, {"OFF"}});
  return lines;
}

// The sediment oxygen demand of every segment.
FieldStatus DemandValues(const Build& b, base::LineFileWriter& out) {
  // Prints the one demand typed in the window NCol times, nine values to a line, in fields of 8
  // after eight blanks for the label. A value that cannot be written comes back as the status,
  // which this card alone treats as a warning.
  return PrintFields(b.grid.NCol, base::ReadNumber(b.values.form.txtSOD), 9, "F", 8, out, std::string(8, ' '));
}

// The cards from GRID to LOCATION, in file order; the initial temperature is checked after them.
const std::vector<Card>& OpeningCards() {
  // Built at the first call and shared afterwards, so a card must not keep anything belonging to
  // one model. Variants of a card stand together, and for each version exactly one of them
  // applies: an overlap would write the card twice and a gap would leave it out. The table ends
  // with LOCATION because a blank initial temperature stops the writing right there, before INIT
  // CND.
  static const std::vector<Card> cards = {
    {.versions = UpTo(V::v3_5), .title = "GRID         NWB     NBR     IMX     KMX", .computed = GridLine},
    {.versions = From(V::v3_6), .title = "GRID         NWB     NBR     IMX     KMX   NPROC  CLOSEC",
     .computed = GridLine},
    {.versions = kAll, .title = "IN/OUTFLOW   NTR     NST     NIW     NWD     NGT     NSP     NPI     NPU",
     .computed = [](const Build& b) { return DataLines{{"", {"0", Number(b.OpenEnds()), "0", "0", "0", "0", "0", "0"}}}; }},
    {.versions = UpTo(V::v3_2), .title = "CONSTITUENTS NGC     NSS     NAL     NEP    NBOD",
     .lines = {{"", {"4", "3", "3", "1", "3"}}}},
    {.versions = From(V::v3_5), .title = "CONSTITUENTS NGC     NSS     NAL     NEP    NBOD     NMC     NZP",
     .lines = {{"", {"4", "3", "3", "1", "3", "0", "1"}}}},
    {.versions = UpTo(V::v3_6), .title = "MISCELL     NDAY", .lines = {{"", {"100"}}}},
    {.versions = From(V::v3_71), .title = "MISCELL     NDAY SELECTC HABTATC ENVIRPC AERATEC INITUWL",
     .lines = {{"", {"100", "OFF", "OFF", "OFF", "OFF", "OFF"}}}},
    {.versions = kAll, .title = "TIME CON  TMSTRT   TMEND    YEAR",
     .computed = [](const Build& b) { return DataLines{{"", {b.startDay, b.endDay, Number(b.YEAR)}}}; }},
    {.versions = UpTo(V::v3_6), .title = "DLT CON     NDLT  DLTMIN", .lines = {{"", {"1", "1.0"}}}},
    {.versions = From(V::v3_71), .title = "DLT CON      NDT  DLTMIN DLTINTR", .lines = {{"", {"1", "1.00000", "OFF"}}}},
    {.versions = kAll, .title = "DLT DATE    DLTD    DLTD    DLTD    DLTD    DLTD    DLTD    DLTD    DLTD    DLTD",
     .computed = [](const Build& b) { return DataLines{{"", {b.startDay}}}; }},
    {.versions = kAll, .title = "DLT MAX   DLTMAX  DLTMAX  DLTMAX  DLTMAX  DLTMAX  DLTMAX  DLTMAX  DLTMAX  DLTMAX",
     .lines = {{"", {"3600.0"}}}},
    {.versions = kAll, .title = "DLT FRN     DLTF    DLTF    DLTF    DLTF    DLTF    DLTF    DLTF    DLTF    DLTF",
     .lines = {{"", {"0.9"}}}},
    {.versions = kAll, .title = "DLT LIMIT   VISC    CELC", .lines = {{"Wb 1", {"ON", "ON"}}}},
    {.versions = UpTo(V::v3_6), .title = "BRANCH G      US      DS     UHS     DHS     UQB     DQB   NLMIN   SLOPE",
     .computed = BranchLines},
    {.versions = From(V::v3_71), .title = "BRANCH G      US      DS     UHS     DHS     UQB     DQB   NLMIN   SLOPE  SLOPEC",
     .computed = BranchLines},
    {.versions = kAll, .title = "LOCATION     LAT    LONG    EBOT      BS      BE    JBDN", .computed = LocationLine},
  };
  return cards;
}

// The cards from INIT CND to the end of the file, in file order.
const std::vector<Card>& RemainingCards() {
  // Follows the same rules as the opening table. Pipes, spillways, gates, pumps, withdrawals and
  // tributaries have counts of 0 on IN/OUTFLOW, yet each of their cards keeps a title and one line
  // with the label. A card that gains a column in some version needs two variants whose title and
  // values agree. The input file names are the ones the model will look for beside the control
  // file. WDO FILE has to stay last, as it has no line after it.
  static const std::vector<Card> cards = {
    {.versions = UpTo(V::v3_6), .title = "INIT CND   TEMPI    ICEI  WTYPEC", .computed = InitialConditionLine},
    {.versions = From(V::v3_71), .title = "INIT CND   TEMPI    ICEI  WTYPEC   GRIDC", .computed = InitialConditionLine},
    {.versions = kAll, .title = "CALCULAT     VBC     EBC     MBC     PQC     EVC     PRC",
     .lines = {{"Wb 1", {"OFF", "OFF", "OFF", "OFF", "OFF", "OFF"}}}},
    {.versions = kAll, .title = "DEAD SEA   WINDC    QINC   QOUTC   HEATC",
     .lines = {{"Wb 1", {"ON", "ON", "ON", "ON"}}}},
    {.versions = kAll, .title = "INTERPOL   QINIC   DTRIC    HDIC",
     .computed = PerBranch([](const Build&, int) { return Fields{"OFF", "OFF", "OFF"}; })},
    {.versions = kAll, .title = "HEAT EXCH  SLHTC    SROC  RHEVAP   METIC  FETCHC     AFW     BFW     CFW   WINDH",
     .lines = {{"Wb 1", {"TERM", "OFF", "OFF", "ON", "OFF", "9.200", "0.460", "2.000", "10.000"}}}},
    {.versions = kAll, .title = "ICE COVER   ICEC  SLICEC  ALBEDO   HWICE    BICE    GICE  ICEMIN   ICET2",
     .lines = {{"Wb 1", {"OFF", "DETAIL", "0.250", "10.000", "0.600", "0.070", "0.050", "3.000"}}}},
    {.versions = kAll, .title = "TRANSPORT  SLTRC   THETA", .lines = {{"Wb 1", {"ULTIMATE", "0.550"}}}},
    {.versions = UpTo(V::v3_5), .title = "HYD COEF      AX      DX    CBHE    TSED      FI   TSEDF   FRICC",
     .computed = HydraulicLine},
    {.versions = From(V::v3_6), .title = "HYD COEF      AX      DX    CBHE    TSED      FI   TSEDF   FRICC      Z0",
     .computed = HydraulicLine},
    {.versions = UpTo(V::v3_5), .title = "EDDY VISC    AZC   AZSLC   AZMAX",
     .lines = {{"Wb 1", {"W2", "EXP", "1.0E-4"}}}},
    {.versions = From(V::v3_6), .title = "EDDY VISC    AZC   AZSLC   AZMAX     FBC       E   ARODI STRCKLR BOUNDFR  TKECAL",
     .lines = {{"WB 1", {"W2", "EXP", "0.00010", "3", "9.535", "0.430", "24.0", "10.0", "IMP"}}}},
    {.versions = kAll, .title = "N STRUC     NSTR",
     .computed = PerBranch([](const Build& b, int jb) { return Fields{Number(b.OpenEnd(jb) ? 1 : 0)}; })},
    {.versions = kAll, .title = "STR INT    STRIC   STRIC   STRIC   STRIC   STRIC   STRIC   STRIC   STRIC   STRIC",
     .computed = PerBranch([](const Build& b, int jb) { return b.OpenEnd(jb) ? Fields{"ON"} : Fields{}; })},
    {.versions = kAll, .title = "STR TOP    KTSTR   KTSTR   KTSTR   KTSTR   KTSTR   KTSTR   KTSTR   KTSTR   KTSTR",
     .computed = PerBranch([](const Build& b, int jb) { return b.OpenEnd(jb) ? Fields{"2"} : Fields{}; })},
    {.versions = kAll, .title = "STR BOT    KBSTR   KBSTR   KBSTR   KBSTR   KBSTR   KBSTR   KBSTR   KBSTR   KBSTR",
     .computed = PerBranch([](const Build& b, int jb) { return Fields{Number(b.BottomLayer(jb))}; })},
    {.versions = kAll, .title = "STR SINK   SINKC   SINKC   SINKC   SINKC   SINKC   SINKC   SINKC   SINKC   SINKC",
     .computed = PerBranch([](const Build& b, int jb) { return Fields{b.OpenEnd(jb) ? "POINT" : ""}; })},
    {.versions = kAll, .title = "STR ELEV    ESTR    ESTR    ESTR    ESTR    ESTR    ESTR    ESTR    ESTR    ESTR",
     .computed = PerBranch([](const Build& b, int jb) { return Fields{b.OutletElevation(jb)}; })},
    {.versions = kAll, .title = "STR WIDTH   WSTR    WSTR    WSTR    WSTR    WSTR    WSTR    WSTR    WSTR    WSTR",
     .computed = PerBranch([](const Build&, int) { return Fields{}; })},
    {.versions = UpTo(V::v3_2), .title = "PIPES       IUPI    IDPI    EUPI    EDPI     WPI   DLXPI     FPI  FMINPI",
     .lines = {{"Pi 1"}}},
    {.versions = From(V::v3_5), .title = "PIPES       IUPI    IDPI    EUPI    EDPI     WPI   DLXPI     FPI  FMINPI   WTHLC",
     .lines = {{"Pi 1"}}},
    {.versions = kAll, .title = "PIPE UP    PUPIC   ETUPI   EBUPI   KTUPI   KBUPI", .lines = {{"Pi 1"}}},
    {.versions = kAll, .title = "PIPE DOWN  PDPIC   ETDPI   EBDPI   KTDPI   KBDPI", .lines = {{"Pi 1"}}},
    {.versions = UpTo(V::v3_2), .title = "SPILLWAY    IUSP    IDSP     ESP    A1SP    B1SP    A2SP    B2SP",
     .lines = {{"Sp 1"}}},
    {.versions = From(V::v3_5), .title = "SPILLWAY    IUSP    IDSP     ESP    A1SP    B1SP    A2SP    B2SP   WTHLC",
     .lines = {{"Sp 1"}}},
    {.versions = kAll, .title = "SPILL UP   PUSPC   ETUSP   EBUSP   KTUSP   KBUSP", .lines = {{"Sp 1"}}},
    {.versions = kAll, .title = "SPILL DOWN PDSPC   ETDSP   EBDSP   KTDSP   KBDSP", .lines = {{"Sp 1"}}},
    {.versions = kAll, .title = "SPILL GAS GASSPC    EQSP  AGASSP  BGASSP  CGASSP", .lines = {{"Sp 1"}}},
    {.versions = UpTo(V::v3_2), .title = "GATES       IUGT    IDGT     EGT    A1GT    B1GT    G1GT    A2GT    B2GT    G2GT",
     .lines = {{"Gt 1"}}},
    {.versions = From(V::v3_5), .title = "GATES       IUGT    IDGT     EGT    A1GT    B1GT    G1GT    A2GT    B2GT    G2GT   WTHLC",
     .lines = {{"Gt 1"}}},
    {.versions = UpTo(V::v3_2), .title = "GATE WEIR   GTA1    GTB1    GTA2    GTB2", .lines = {{"Gt 1"}}},
    {.versions = Only({V::v3_5, V::v3_6}), .title = "GATE WEIR   GTA1    GTB1    GTA2    GTB2  DYNVAR",
     .lines = {{"Gt 1"}}},
    {.versions = From(V::v3_71), .title = "GATE WEIR   GTA1    GTB1    GTA2    GTB2  DYNVAR    GTIC",
     .lines = {{"Gt 1"}}},
    {.versions = kAll, .title = "GATE UP    PUGTC   ETUGT   EBUGT   KTUGT   KBUGT", .lines = {{"Gt 1"}}},
    {.versions = kAll, .title = "GATE DOWN  PDGTC   ETDGT   EBDGT   KTDGT   KBDGT", .lines = {{"Gt 1"}}},
    {.versions = kAll, .title = "GATE GAS  GASGTC    EQGT  AGASGT  BGASGT  CGASGT", .lines = {{"Gt 1"}}},
    {.versions = UpTo(V::v3_2), .title = "PUMPS 1     IUPU    IDPU     EPU  STRTPU   ENDPU   EONPU  EOFFPU     QPU",
     .lines = {{"Wl 1"}}},
    {.versions = From(V::v3_5), .title = "PUMPS 1     IUPU    IDPU     EPU  STRTPU   ENDPU   EONPU  EOFFPU     QPU   WTHLC",
     .lines = {{"Wl 1"}}},
    {.versions = kAll, .title = "PUMPS 2     PPUC    ETPU    EBPU    KTPU    KBPU", .lines = {{"Wl 1"}}},
    {.versions = kAll, .title = "WEIR SEG     IWR     IWR     IWR     IWR     IWR     IWR     IWR     IWR     IWR",
     .lines = {{"Wr 1"}}},
    {.versions = kAll, .title = "WEIR TOP    KTWR    KTWR    KTWR    KTWR    KTWR    KTWR    KTWR    KTWR    KTWR",
     .lines = {{"Wr 1"}}},
    {.versions = kAll, .title = "WEIR BOT    KBWR    KBWR    KBWR    KBWR    KBWR    KBWR    KBWR    KBWR    KBWR",
     .lines = {{"Wr 1"}}},
    {.versions = kAll, .title = "WD INT      WDIC    WDIC    WDIC    WDIC    WDIC    WDIC    WDIC    WDIC    WDIC",
     .lines = {{"Wd 1"}}},
    {.versions = kAll, .title = "WD SEG       IWD     IWD     IWD     IWD     IWD     IWD     IWD     IWD     IWD",
     .lines = {{"Wd 1"}}},
    {.versions = kAll, .title = "WD ELEV      EWD     EWD     EWD     EWD     EWD     EWD     EWD     EWD     EWD",
     .lines = {{"Wd 1"}}},
    {.versions = kAll, .title = "WD TOP      KTWD    KTWD    KTWD    KTWD    KTWD    KTWD    KTWD    KTWD    KTWD",
     .lines = {{"Wd 1"}}},
    {.versions = kAll, .title = "WD BOT      KBWD    KBWD    KBWD    KBWD    KBWD    KBWD    KBWD    KBWD    KBWD",
     .lines = {{"Wd 1"}}},
    {.versions = kAll, .title = "TRIB PLACE  PTRC    PTRC    PTRC    PTRC    PTRC    PTRC    PTRC    PTRC    PTRC",
     .lines = {{"Tr 1"}}},
    {.versions = kAll, .title = "TRIB INT    TRIC    TRIC    TRIC    TRIC    TRIC    TRIC    TRIC    TRIC    TRIC",
     .lines = {{"Tr 1"}}},
    {.versions = kAll, .title = "TRIB SEG     ITR     ITR     ITR     ITR     ITR     ITR     ITR     ITR     ITR",
     .lines = {{"Tr 1"}}},
    {.versions = kAll, .title = "TRIB TOP    ETTR    ETTR    ETTR    ETTR    ETTR    ETTR    ETTR    ETTR    ETTR",
     .lines = {{"Tr 1"}}},
    {.versions = kAll, .title = "TRIB BOT    EBTR    EBTR    EBTR    EBTR    EBTR    EBTR    EBTR    EBTR    EBTR",
     .lines = {{"Tr 1"}}},
    {.versions = kAll, .title = "DST TRIB    DTRC",
     .computed = PerBranch([](const Build&, int) { return Fields{"OFF"}; })},
    {.versions = UpTo(V::v3_2), .title = "PUMPBACK     JBG     KTG     KBG     JBP     KTP     KBP", .lines = {{""}}},
    {.versions = UpTo(V::v3_2), .title = "PRINTER      LJC", .lines = {{"", {"OFF"}}}},
    {.versions = kAll, .title = "HYD PRINT HPRWBC  HPRWBC  HPRWBC  HPRWBC  HPRWBC  HPRWBC  HPRWBC  HPRWBC  HPRWBC",
     .lines = {{"NVIOL", {"OFF"}}, {"U", {"OFF"}}, {"W", {"OFF"}}, {"T", {"ON"}}, {"RHO", {"OFF"}}, {"AZ", {"OFF"}}, {"SHEAR", {"OFF"}}, {"ST", {"OFF"}}, {"SB", {"OFF"}}, {"ADMX", {"OFF"}}, {"DM", {"OFF"}}, {"HDG", {"OFF"}}, {"ADMZ", {"OFF"}}, {"HPG", {"OFF"}}, {"GRAV", {"OFF"}}}},
    {.versions = kAll, .title = "SNP PRINT   SNPC    NSNP   NISNP",
     .computed = [](const Build& b) { return DataLines{{"Wb 1", {"ON", "1", Number(b.grid.NBr)}}}; }},
    {.versions = kAll, .title = "SNP DATE    SNPD    SNPD    SNPD    SNPD    SNPD    SNPD    SNPD    SNPD    SNPD",
     .computed = [](const Build& b) { return DataLines{{"Wb 1", {b.startDay}}}; }},
    {.versions = kAll, .title = "SNP FREQ    SNPF    SNPF    SNPF    SNPF    SNPF    SNPF    SNPF    SNPF    SNPF",
     .lines = {{"Wb 1", {"10.000"}}}},
    {.versions = kAll, .title = "SNP SEG     ISNP    ISNP    ISNP    ISNP    ISNP    ISNP    ISNP    ISNP    ISNP",
     .computed = SnapshotSegmentLines},
    {.versions = kAll, .title = "SCR PRINT   SCRC    NSCR", .lines = {{"Wb 1", {"ON", "1"}}}},
    {.versions = kAll, .title = "SCR DATE    SCRD    SCRD    SCRD    SCRD    SCRD    SCRD    SCRD    SCRD    SCRD",
     .computed = [](const Build& b) { return DataLines{{"Wb 1", {b.startDay}}}; }},
    {.versions = kAll, .title = "SCR FREQ    SCRF    SCRF    SCRF    SCRF    SCRF    SCRF    SCRF    SCRF    SCRF",
     .lines = {{"Wb 1", {"1.000"}}}},
    {.versions = kAll, .title = "PRF PLOT    PRFC    NPRF   NIPRF", .lines = {{"Wb 1", {"OFF", "0", "0"}}}},
    {.versions = kAll, .title = "PRF DATE    PRFD    PRFD    PRFD    PRFD    PRFD    PRFD    PRFD    PRFD    PRFD",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "PRF FREQ    PRFF    PRFF    PRFF    PRFF    PRFF    PRFF    PRFF    PRFF    PRFF",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "PRF SEG     IPRF    IPRF    IPRF    IPRF    IPRF    IPRF    IPRF    IPRF    IPRF",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "SPR PLOT    SPRC    NSPR   NISPR", .lines = {{"Wb 1", {"OFF", "0", "0"}}}},
    {.versions = kAll, .title = "SPR DATE    SPRD    SPRD    SPRD    SPRD    SPRD    SPRD    SPRD    SPRD    SPRD",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "SPR FREQ    SPRF    SPRF    SPRF    SPRF    SPRF    SPRF    SPRF    SPRF    SPRF",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "SPR SEG     ISPR    ISPR    ISPR    ISPR    ISPR    ISPR    ISPR    ISPR    ISPR",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "VPL PLOT    VPLC    NVPL", .lines = {{"Wb 1", {"OFF", "0"}}}},
    {.versions = kAll, .title = "VPL DATE    VPLD    VPLD    VPLD    VPLD    VPLD    VPLD    VPLD    VPLD    VPLD",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "VPL FREQ    VPLF    VPLF    VPLF    VPLF    VPLF    VPLF    VPLF    VPLF    VPLF",
     .lines = {{"Wb 1"}}},
    {.versions = UpTo(V::v3_5), .title = "CPL PLOT    CPLC    NCPL", .lines = {{"Wb 1", {"OFF", "0"}}}},
    {.versions = From(V::v3_6), .title = "CPL PLOT    CPLC    NCPL TECPLOT", .lines = {{"WB 1", {"OFF", "1", "OFF"}}}},
    {.versions = kAll, .title = "CPL DATE    CPLD    CPLD    CPLD    CPLD    CPLD    CPLD    CPLD    CPLD    CPLD",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "CPL FREQ    CPLF    CPLF    CPLF    CPLF    CPLF    CPLF    CPLF    CPLF    CPLF",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "FLUXES      FLXC    NFLX", .lines = {{"Wb 1", {"OFF", "0"}}}},
    {.versions = kAll, .title = "FLX DATE    FLXD    FLXD    FLXD    FLXD    FLXD    FLXD    FLXD    FLXD    FLXD",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "FLX FREQ    FLXF    FLXF    FLXF    FLXF    FLXF    FLXF    FLXF    FLXF    FLXF",
     .lines = {{"Wb 1"}}},
    {.versions = kAll, .title = "TSR PLOT    TSRC    NTSR   NITSR", .lines = {{"", {"OFF", "0", "0"}}}},
    {.versions = kAll, .title = "TSR DATE    TSRD    TSRD    TSRD    TSRD    TSRD    TSRD    TSRD    TSRD    TSRD",
     .lines = {{}}},
    {.versions = kAll, .title = "TSR FREQ    TSRF    TSRF    TSRF    TSRF    TSRF    TSRF    TSRF    TSRF    TSRF",
     .lines = {{}}},
    {.versions = kAll, .title = "TSR SEG     ITSR    ITSR    ITSR    ITSR    ITSR    ITSR    ITSR    ITSR    ITSR",
     .lines = {{}}},
    {.versions = kAll, .title = "TSR LAYER   ETSR    ETSR    ETSR    ETSR    ETSR    ETSR    ETSR    ETSR    ETSR",
     .lines = {{}}},
    {.versions = kAll, .title = "WITH OUT    WDOC    NWDO   NIWDO", .lines = {{"", {"OFF", "0", "0"}}}},
    {.versions = kAll, .title = "WITH DATE   WDOD    WDOD    WDOD    WDOD    WDOD    WDOD    WDOD    WDOD    WDOD",
     .lines = {{}}},
    {.versions = kAll, .title = "WITH FREQ   WDOF    WDOF    WDOF    WDOF    WDOF    WDOF    WDOF    WDOF    WDOF",
     .lines = {{}}},
    {.versions = kAll, .title = "WITH SEG    IWDO    IWDO    IWDO    IWDO    IWDO    IWDO    IWDO    IWDO    IWDO",
     .lines = {{}}},
    {.versions = kAll, .title = "RESTART     RSOC    NRSO    RSIC", .lines = {{"", {"OFF", "0", "OFF"}}}},
    {.versions = kAll, .title = "RSO DATE    RSOD    RSOD    RSOD    RSOD    RSOD    RSOD    RSOD    RSOD    RSOD",
     .lines = {{"", {""}}}},
    {.versions = kAll, .title = "RSO FREQ    RSOF    RSOF    RSOF    RSOF    RSOF    RSOF    RSOF    RSOF    RSOF",
     .lines = {{"", {""}}}},
    {.versions = kAll, .title = "CST COMP     CCC    LIMC     CUF", .lines = {{"", {"ON", "OFF", "1"}}}},
    {.versions = kAll, .title = "CST ACTIVE   CAC", .computed = ActiveLines},
    {.versions = kAll, .title = "CST DERIV  CDWBC   CDWBC   CDWBC   CDWBC   CDWBC   CDWBC   CDWBC   CDWBC   CDWBC",
     .computed = DerivedLines},
    {.versions = kAll, .title = "CST FLUX   CFWBC   CFWBC   CFWBC   CFWBC   CFWBC   CFWBC   CFWBC   CFWBC   CFWBC",
     .computed = FluxLines},
    {.versions = kAll, .title = "CST ICON   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB",
     .computed = InitialConcentrationLines},
    {.versions = kAll, .title = "CST PRINT CPRWBC  CPRWBC  CPRWBC  CPRWBC  CPRWBC  CPRWBC  CPRWBC  CPRWBC  CPRWBC",
     .computed = ActiveLines},
    {.versions = kAll, .title = "CIN CON   CINBRC  CINBRC  CINBRC  CINBRC  CINBRC  CINBRC  CINBRC  CINBRC  CINBRC",
     .computed = InflowConstituentLines},
    {.versions = kAll, .title = "CTR CON   CTRTRC  CTRTRC  CTRTRC  CTRTRC  CTRTRC  CTRTRC  CTRTRC  CTRTRC  CTRTRC",
     .computed = [](const Build& b) { return ConstituentLines(b, [](const Constituent&) { return std::vector<std::string>{kOff}; }); }},
    {.versions = kAll, .title = "CDT CON   CDTBRC  CDTBRC  CDTBRC  CDTBRC  CDTBRC  CDTBRC  CDTBRC  CDTBRC  CDTBRC",
     .computed = PerBranchOff},
    {.versions = kAll, .title = "CPR CON   CPRBRC  CPRBRC  CPRBRC  CPRBRC  CPRBRC  CPRBRC  CPRBRC  CPRBRC  CPRBRC",
     .computed = PerBranchOff},
    {.versions = kAll, .title = "EX COEF    EXH2O    EXSS    EXOM    BETA     EXC    EXIC",
     .lines = {{"Wb 1", {"0.25", "0.10", "0.10", "0.45", "OFF", "OFF"}}}},
    {.versions = kAll, .title = "ALG EX       EXA     EXA     EXA     EXA     EXA     EXA     EXA     EXA     EXA",
     .lines = {{"Wb 1", {"0.200", "0.200", "0.200", Field("", 1)}}}},
    {.versions = From(V::v3_5), .title = "ZOO EX       EXZ     EXZ     EXZ     EXZ     EXZ     EXZ",
     .lines = {{"", {"0.2", "0.2", "0.2"}}}},
    {.versions = From(V::v3_5), .title = "MACRO EX     EXM     EXM     EXM     EXM     EXM     EXM",
     .lines = {{"", {"0.0100"}}}},
    {.versions = Only({V::v3_11, V::v3_5, V::v3_6, V::v3_71, V::v3_72}), .title = "GENERIC    CGQ10   CG0DK   CG1DK     CGS",
     .lines = {{"Tracer", {"0.00", "0.0", "0.0", "0.0"}}, {"Age", {"0.00", "-1.0", "0.0", "0.0"}}, {"Colfrm1", {"1.04", "0.0", "0.5", "0.2"}}, {"Colfrm2", {"1.04", "0.0", "0.2", "1.0"}}}},
    {.versions = Only({V::v4_0}), .title = "GENERIC    CGQ10   CG0DK   CG1DK     CGS   CGLDK   CGKLF    CGCS",
     .lines = {{"Tracer", {"0.00", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}, {"Age", {"0.00", "-1.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}, {"Colfrm1", {"1.04", "0.0", "0.5", "0.2", "0.0", "0.0", "0.0"}}, {"Colfrm2", {"1.04", "0.0", "0.2", "1.0", "0.0", "0.0", "0.0"}}}},
    {.versions = Only({V::v3_11}), .title = "S SOLIDS     SSS     SSS     SSS     SSS     SSS     SSS     SSS     SSS     SSS",
     .lines = {{"", {"1.5", "1.0", "0.5"}}}},
    {.versions = From(V::v3_2), .title = "S SOLIDS     SSS   SEDRC   TAUCR",
     .lines = {{"SS1", {"1.50000", "OFF", "0.00"}}, {"SS2", {"1.00000", "OFF", "0.00"}}, {"SS3", {"0.50000", "OFF", "0.00"}}}},
    {.versions = kAll, .title = "ALGAL RATE    AG      AR      AE      AM      AS    AHSP    AHSN   AHSSI    ASAT",
     .lines = {{"Alg 1", {"1.5", "0.04", "0.02", "0.10", "0.15", "0.003", "0.015", "0.080", "150.0"}}, {"Alg 2", {"1.5", "0.04", "0.02", "0.10", "0.20", "0.003", "0.030", "0.000", "150.0"}}, {"Alg 3", {"1.5", "0.04", "0.02", "0.10", "0.10", "0.015", "0.000", "0.000", "150.0"}}}},
    {.versions = kAll, .title = "ALGAL TEMP   AT1     AT2     AT3     AT4     AK1     AK2     AK3     AK4",
     .lines = {{"Alg 1", {"5.0", "18.0", "20.0", "24.0", "0.1", "0.99", "0.99", "0.01"}}, {"Alg 2", {"10.0", "30.0", "35.0", "40.0", "0.1", "0.99", "0.99", "0.01"}}, {"Alg 3", {"10.0", "35.0", "40.0", "50.0", "0.1", "0.99", "0.99", "0.01"}}}},
    {.versions = UpTo(V::v3_72), .title = "ALG STOICH  ALGP    ALGN    ALGC   ALGSI  ALCHLA   ALPOM   ANEQN    ANPR",
     .lines = {{"Alg 1", {"0.005", "0.08", "0.45", "0.18", "275.0", "0.8", "2", "0.001"}}, {"Alg 2", {"0.005", "0.08", "0.45", "0.00", "138.0", "0.8", "2", "0.001"}}, {"Alg 3", {"0.005", "0.08", "0.45", "0.00", "90.0", "0.8", "2", "0.001"}}}},
    // v4.0 reads the algae-to-chlorophyll ratios in mg algae per ug chlorophyll a and refuses any
    // above 0.8: the same ratios, a thousandth.
    {.versions = Only({V::v4_0}), .title = "ALG STOICH  ALGP    ALGN    ALGC   ALGSI  ALCHLA   ALPOM   ANEQN    ANPR",
     .lines = {{"Alg 1", {"0.005", "0.08", "0.45", "0.18", "0.275", "0.8", "2", "0.001"}}, {"Alg 2", {"0.005", "0.08", "0.45", "0.00", "0.138", "0.8", "2", "0.001"}}, {"Alg 3", {"0.005", "0.08", "0.45", "0.00", "0.090", "0.8", "2", "0.001"}}}},
    {.versions = kAll, .title = "EPIPHYTE    EPIC    EPIC    EPIC    EPIC    EPIC    EPIC    EPIC    EPIC    EPIC",
     .lines = {{"Epi 1", {"OFF"}}}},
    {.versions = kAll, .title = "EPI PRINT   EPRC    EPRC    EPRC    EPRC    EPRC    EPRC    EPRC    EPRC    EPRC",
     .lines = {{"Epi 1", {"OFF"}}}},
    {.versions = kAll, .title = "EPI INIT   EPICI   EPICI   EPICI   EPICI   EPICI   EPICI   EPICI   EPICI   EPICI",
     .lines = {{"Epi 1", {"0.0"}}}},
    {.versions = kAll, .title = "EPI RATE      EG      ER      EE      EM      EB    EHSP    EHSN   EHSSI",
     .lines = {{"Epi 1", {"2.000", "0.040", "0.040", "0.100", "0.001", "0.003", "0.014", "0.000"}}}},
    {.versions = kAll, .title = "EPI HALF    ESAT     EHS   ENEQN    ENPR",
     .lines = {{"Epi 1", {"125.0", "1.0", "1", "0.0"}}}},
    {.versions = kAll, .title = "EPI TEMP     ET1     ET2     ET3     ET4     EK1     EK2     EK3     EK4",
     .lines = {{"Epi 1", {"5.00", "25.00", "35.00", "40.00", "0.10", "0.99", "0.99", "0.10"}}}},
    {.versions = UpTo(V::v3_72), .title = "EPI STOICH    EP      EN      EC     ESI   ECHLA    EPOM",
     .lines = {{"Epi 1", {"0.005", "0.080", "0.450", "0.000", "150.00", "0.800"}}}},
    {.versions = Only({V::v4_0}), .title = "EPI STOICH    EP      EN      EC     ESI   ECHLA    EPOM",
     .lines = {{"Epi 1", {"0.005", "0.080", "0.450", "0.000", "0.150", "0.800"}}}},
    {.versions = From(V::v3_5), .title = "ZOOP RATE     ZG      ZR      ZM    ZEFF   PREFP  ZOOMIN    ZS2P",
     .lines = {{"Zoo1", {"1.50", "0.10", "0.010", "0.50", "0.50", "0.0100", "0.30"}}}},
    {.versions = From(V::v3_5), .title = "ZOOP ALGP  PREFA   PREFA   PREFA   PREFA   PREFA   PREFA   PREFA   PREFA   PREFA",
     .lines = {{"Zoo1", {"1.00", "0.50", "0.50"}}}},
    {.versions = From(V::v3_5), .title = "ZOOP ZOOP  PREFZ   PREFZ   PREFZ   PREFZ   PREFZ   PREFZ   PREFZ   PREFZ   PREFZ",
     .lines = {{"Zoo1", {"0.00", "0.00", "0.00"}}}},
    {.versions = From(V::v3_5), .title = "ZOOP TEMP    ZT1     ZT2     ZT3     ZT4     ZK1     ZK2     ZK3     ZK4",
     .lines = {{"", {"0.0", "15.0", "20.0", "36.0", "0.1", "0.9", "0.98", "0.100"}}}, .after = "             "},
    {.versions = From(V::v3_5), .title = "ZOOP STOI     ZP      ZN      ZC",
     .lines = {{"", {"0.01500", "0.08000", "0.45000"}}}, .after = "         "},
    // No macrophyte group is computed (NMC 0 on the CONSTITUENTS card), so none is switched on:
    // v4.0 refuses a switch that is on without one.
    {.versions = From(V::v3_5), .title = "MACROPHYT MACWBC  MACWBC  MACWBC  MACWBC  MACWBC  MACWBC  MACWBC  MACWBC  MACWBC",
     .lines = {{"Mac1", {"OFF", "OFF", "OFF"}}}},
    {.versions = From(V::v3_5), .title = "MAC PRINT MPRWBC  MPRWBC  MPRWBC  MPRWBC  MPRWBC  MPRWBC  MPRWBC  MPRWBC  MPRWBC",
     .lines = {{"Mac1", {"OFF", "OFF", "OFF"}}}},
    {.versions = From(V::v3_5), .title = "MAC INI  MACWBCI MACWBCI MACWBCI MACWBCI MACWBCI MACWBCI MACWBCI MACWBCI MACWBCI",
     .lines = {{"Mac1", {"0.00000", "0.1", "0.5"}}}},
    {.versions = From(V::v3_5), .title = "MAC RATE      MG      MR      MM    MSAT    MHSP    MHSN    MHSC    MPOM  LRPMAC",
     .lines = {{"Mac 1", {"0.30", "0.05", "0.05", "30.0", "0.0", "0.0", "0.0", "0.9", "0.2"}}}},
    {.versions = From(V::v3_5), .title = "MAC SED     PSED    NSED", .lines = {{"MAC 1", {"0.5", "0.5"}}}},
    {.versions = From(V::v3_5), .title = "MAC DIST    MBMP    MMAX", .lines = {{"Mac 1", {"40.0", "500.0"}}}},
    {.versions = From(V::v3_5), .title = "MAC DRAG  CDDRAG     DWV    DWSA   ANORM",
     .lines = {{"Mac 1", {"3.0", "7.0E+04", "8.0", "0.3"}}}},
    {.versions = From(V::v3_5), .title = "MAC TEMP     MT1     MT2     MT3     MT4     MK1     MK2     MK3     MK4",
     .lines = {{"Mac 1", {"7.0", "15.0", "24.0", "34.0", "0.1", "0.99", "0.99", "0.01"}}}},
    {.versions = From(V::v3_5), .title = "MAC STOICH    MP      MN      MC",
     .lines = {{"Mac 1", {"0.005", "0.08", "0.45"}}}},
    {.versions = kAll, .title = "DOM       LDOMDK  RDOMDK   LRDDK", .lines = {{"Wb 1", {"0.10", "0.001", "0.010"}}}},
    {.versions = kAll, .title = "POM       LPOMDK  RPOMDK   LRPDK    POMS",
     .lines = {{"Wb 1", {"0.08", "0.001", "0.010", "0.5"}}}},
    {.versions = kAll, .title = "OM STOICH   ORGP    ORGN    ORGC   ORGSI",
     .lines = {{"Wb 1", {"0.005", "0.08", "0.45", "0.18"}}}},
    {.versions = kAll, .title = "OM RATE     OMT1    OMT2    OMK1    OMK2",
     .lines = {{"Wb 1", {"4.0", "25.0", "0.1", "0.99"}}}},
    {.versions = UpTo(V::v3_2), .title = "CBOD        KBOD    TBOD    RBOD",
     .lines = {{"CBOD 1", {"0.25", "1.0147", "1.85"}}, {"CBOD 2", {"0.25", "1.0147", "1.85"}}, {"CBOD 3", {"0.25", "1.0147", "1.85"}}}},
    {.versions = From(V::v3_5), .title = "CBOD        KBOD    TBOD    RBOD   CBODS",
     .lines = {{"CBOD 1", {"0.25", "1.0147", "1.85", "0.0"}}, {"CBOD 2", {"0.25", "1.0147", "1.85", "0.0"}}, {"CBOD 3", {"0.25", "1.0147", "1.85", "0.0"}}}},
    {.versions = kAll, .title = "CBOD STOI   BODP    BODN    BODC",
     .lines = {{"BOD 1", {"0.005", "0.080", "0.450"}}, {"BOD 2", {"0.005", "0.080", "0.450"}}, {"BOD 3", {"0.005", "0.080", "0.450"}}}},
    {.versions = kAll, .title = "PHOSPHOR    PO4R   PARTP", .lines = {{"Wb 1", {"0.015", "0.0"}}}},
    {.versions = kAll, .title = "AMMONIUM    NH4R   NH4DK", .lines = {{"Wb 1", {"0.08", "0.12"}}}},
    {.versions = kAll, .title = "NH4 RATE   NH4T1   NH4T2   NH4K1   NH4K2",
     .lines = {{"Wb 1", {"5.0", "25.0", "0.1", "0.99"}}}},
    {.versions = UpTo(V::v3_5), .title = "NITRATE    NO3DK    NO3S", .lines = {{"Wb 1", {"0.05", "1.0"}}}},
    {.versions = From(V::v3_6), .title = "NITRATE    NO3DK    NO3S FNO3SED",
     .lines = {{"WB 1", {"0.05000", "0.00000", "0.37"}}}},
    {.versions = kAll, .title = "NO3 RATE   NO3T1   NO3T2   NO3K1   NO3K2",
     .lines = {{"Wb 1", {"5.0", "25.0", "0.1", "0.99"}}}},
    {.versions = kAll, .title = "SILICA      DSIR    PSIS   PSIDK  PARTSI",
     .lines = {{"Wb 1", {"0.1", "1.0", "0.3", "0.0"}}}},
    {.versions = kAll, .title = "IRON         FER     FES", .lines = {{"Wb 1", {"0.5", "2.0"}}}},
    {.versions = kAll, .title = "SED CO2     CO2R", .lines = {{"Wb 1", {"0.1"}}}},
    {.versions = kAll, .title = "STOICH 1   O2NH4    O2OM", .lines = {{"Wb 1", {"4.57", "1.4"}}}},
    {.versions = kAll, .title = "STOICH 2    O2AR    O2AG",
     .lines = {{"Alg 1", {"1.1", "1.4"}}, {"Alg 2", {"1.1", "1.4"}}, {"Alg 3", {"1.1", "1.4"}}}},
    {.versions = kAll, .title = "STOICH 3    O2ER    O2EG", .lines = {{"Epi 1", {"1.1", "1.4"}}}},
    {.versions = From(V::v3_5), .title = "STOICH 4    O2ZR", .lines = {{"ZOO1", {"1.1"}}}},
    {.versions = From(V::v3_5), .title = "STOICH 5    O2MR    O2MG", .lines = {{"MAC1", {"1.1", "1.4"}}}},
    {.versions = kAll, .title = "O2 LIMIT   O2LIM", .lines = {{"", {"1.0"}}}},
    {.versions = UpTo(V::v3_2), .title = "SEDIMENT    SEDC  SEDPRC   SEDCI    SEDK    FSOD    FSED",
     .lines = {{"Wb 1", {"ON", "ON", "5.00", "0.080", "1.000", "1.000"}}}},
    {.versions = Only({V::v3_5}), .title = "SEDIMENT    SEDC  SEDPRC   SEDCI    SEDK    SEDS    FSOD    FSED    SEDB",
     .lines = {{"WB 1", {"ON", "ON", "0.00000", "0.08000", "0.1", "1.00000", "1.00000", "0.000"}}}},
    {.versions = From(V::v3_6), .title = "SEDIMENT    SEDC  SEDPRC   SEDCI    SEDK    SEDS    FSOD    FSED    SEDB DYNSEDK",
     .lines = {{"WB 1", {"OFF", "ON", "0.00000", "0.08000", "0.1", "1.00000", "1.00000", "0.0", "OFF"}}}},
    {.versions = kAll, .title = "SOD RATE   SODT1   SODT2   SODK1   SODK2",
     .lines = {{"Wb 1", {"4.0", "25.0", "0.1", "0.99"}}}},
    {.versions = kAll, .title = "S DEMAND     SOD     SOD     SOD     SOD     SOD     SOD     SOD     SOD     SOD",
     .write = DemandValues, .failureIsWarning = true},
    {.versions = kAll, .title = "REAERATION  TYPE    EQN#   COEF1   COEF2   COEF3   COEF4",
     .lines = {{"Wb 1", {"LAKE", "6"}}}},
    {.versions = kAll, .title = "RSI FILE...............................RSIFN....................................",
     .lines = {{"", {FileName("rsi.npt - not used")}}}},
    {.versions = kAll, .title = "QWD FILE...............................QWDFN....................................",
     .lines = {{"", {FileName("qwd.npt - not used")}}}},
    {.versions = kAll, .title = "QGT FILE...............................QGTFN....................................",
     .lines = {{"", {FileName("qgt.npt - not used")}}}},
    {.versions = kAll, .title = "WSC FILE...............................WSCFN....................................",
     .lines = {{"", {FileName("wsc.npt")}}}},
    {.versions = kAll, .title = "SHD FILE...............................SHDFN....................................",
     .lines = {{"", {FileName("shd.npt")}}}},
    {.versions = kAll, .title = "BTH FILE...............................BTHFN....................................",
     .lines = {{"Wb 1", {FileName("bth_wb1.npt")}}}},
    {.versions = kAll, .title = "MET FILE...............................METFN....................................",
     .lines = {{"Wb 1", {FileName("met_wb1.npt")}}}},
    {.versions = kAll, .title = "EXT FILE...............................EXTFN....................................",
     .lines = {{"Wb 1", {FileName("ext.npt - not used")}}}},
    {.versions = kAll, .title = "VPR FILE...............................VPRFN....................................",
     .lines = {{"Wb 1", {FileName("vpr_wb1.npt - not used")}}}},
    {.versions = kAll, .title = "LPR FILE...............................LPRFN....................................",
     .lines = {{"Wb 1", {FileName("lpr_wb1.npt - not used")}}}},
    {.versions = kAll, .title = "QIN FILE...............................QINFN....................................",
     .computed = PerBranchFile("qin")},
    {.versions = kAll, .title = "TIN FILE...............................TINFN....................................",
     .computed = PerBranchFile("tin")},
    {.versions = kAll, .title = "CIN FILE...............................CINFN....................................",
     .computed = PerBranchFile("cin")},
    {.versions = kAll, .title = "QOT FILE...............................QOTFN....................................",
     .computed = PerBranchFile("qot")},
    {.versions = kAll, .title = "QTR FILE...............................QTRFN....................................",
     .lines = {{"Tr 1", {FileName("qtr_tr1.npt")}}}},
    {.versions = kAll, .title = "TTR FILE...............................TTRFN....................................",
     .lines = {{"Tr 1", {FileName("ttr_tr1.npt")}}}},
    {.versions = kAll, .title = "CTR FILE...............................CTRFN....................................",
     .lines = {{"Tr 1", {FileName("ctr_tr1.npt")}}}},
    {.versions = kAll, .title = "QDT FILE...............................QDTFN....................................",
     .computed = PerBranchFile("qdt")},
    {.versions = kAll, .title = "TDT FILE...............................TDTFN....................................",
     .computed = PerBranchFile("tdt")},
    {.versions = kAll, .title = "CDT FILE...............................CDTFN....................................",
     .computed = PerBranchFile("cdt")},
    {.versions = kAll, .title = "PRE FILE...............................PREFN....................................",
     .computed = PerBranchFile("pre")},
    {.versions = kAll, .title = "TPR FILE...............................TPRFN....................................",
     .computed = PerBranchFile("tpr")},
    {.versions = kAll, .title = "CPR FILE...............................CPRFN....................................",
     .computed = PerBranchFile("cpr")},
    {.versions = kAll, .title = "EUH FILE...............................EUHFN....................................",
     .computed = PerBranchFile("euh")},
    {.versions = kAll, .title = "TUH FILE...............................TUHFN....................................",
     .computed = PerBranchFile("tuh")},
    {.versions = kAll, .title = "CUH FILE...............................CUHFN....................................",
     .computed = PerBranchFile("cuh")},
    {.versions = kAll, .title = "EDH FILE...............................EDHFN....................................",
     .computed = PerBranchFile("edh"), .after = " "},
    {.versions = kAll, .title = "TDH FILE...............................TDHFN....................................",
     .computed = PerBranchFile("tdh")},
    {.versions = kAll, .title = "CDH FILE...............................CDHFN....................................",
     .computed = PerBranchFile("cdh")},
    {.versions = kAll, .title = "SNP FILE...............................SNPFN....................................",
     .lines = {{"Wb 1", {FileName("snp_wb1.opt")}}}},
    {.versions = kAll, .title = "PRF FILE...............................PRFFN....................................",
     .lines = {{"Wb 1", {FileName("prf_wb1.opt")}}}},
    {.versions = kAll, .title = "VPL FILE...............................VPLFN....................................",
     .lines = {{"Wb 1", {FileName("vpl_wb1.opt")}}}},
    {.versions = kAll, .title = "CPL FILE...............................CPLFN....................................",
     .lines = {{"Wb 1", {FileName("cpl_wb1.opt")}}}},
    {.versions = kAll, .title = "SPR FILE...............................SPRFN....................................",
     .lines = {{"Wb 1", {FileName("spr_wb1.opt")}}}},
    {.versions = kAll, .title = "FLX FILE...............................KFLFN....................................",
     .lines = {{"Wb 1", {FileName("kfl_wb1.opt")}}}},
    {.versions = Only({V::v3_11, V::v3_5, V::v3_6, V::v3_71, V::v3_72}), .title = "TSR FILE...............................TSRFN....................................",
     .lines = {{"", {FileName("tsr.opt")}}}},
    {.versions = Only({V::v4_0}), .title = "TSR FILE...............................TSRFN....................................",
     .lines = {{"", {FileName("tsr.csv")}}}},
    {.versions = kAll, .title = "WDO FILE...............................WDOFN....................................",
     .lines = {{"", {FileName("wdo.opt")}}}, .after = std::nullopt},
  };
  return cards;
}

// Builds the line in memory and hands it to the writer once all its fields have been placed, so a
// field that fails leaves no half line behind.
FieldStatus WriteLine(const DataLine& line, base::LineFileWriter& out) {
  if (!line.label) {
    out.Line("");
    return {};
  }
  // The label goes first and takes columns 1 to 8, so the first field of width 8 starts in column
  // 9, where the reader's Field(line, 9) looks for it.
  FieldText label = LeftJustifyText(8, *line.label);
  if (!label) return label.error();
  std::string text = std::move(label.value());
  for (const Field& field : line.fields) {
    FieldText placed = [&]() -> FieldText {
      // The number has priority: a Field made by Number has an empty text that must not be
      // written.
      if (field.number) {
        double value = *field.number;
        return RightJustifyReal(field.width, value);
      }
      // No width is applied, so a file name may run on past the eight columns of an ordinary
      // field.
      if (field.align == Align::AsIs) return field.text;
      if (field.align == Align::Left) return LeftJustifyText(field.width, field.text);
      std::string value = field.text;
      // Texts such as "ON" and "0.9" take this path too, as Right is the default alignment.
      return RightJustifyReal(field.width, value);
    }();
    // The first field that cannot be placed ends the line, and its error travels up through
    // WriteData to the card loop.
    if (!placed) return placed.error();
    text += placed.value();
  }
  out.Line(text);
  return {};
}

// Chooses where the card's data comes from. Lines written before a failing one are already with
// the writer, so the caller has to decide whether the file may still be committed.
FieldStatus WriteData(const Card& card, const Build& b, base::LineFileWriter& out) {
  if (card.write) return card.write(b, out);
  // The conditional gives a list of its own, a copy in the case of card.lines, and the loop keeps
  // it alive until it ends. Iterating by reference is therefore valid for computed lines too.
  for (const DataLine& line : card.computed ? card.computed(b) : card.lines) {
    if (FieldStatus status = WriteLine(line, out); !status) return status;
  }
  return {};
}

// What the control file takes from the inflow file of branch 1: a title line and the limits of the
// run.
struct InflowPeriod {
  std::string title;
  // The days of the first and last record in file order, not the smallest and largest found.
  double firstDay = 0, lastDay = 0;
};

// Ends the messages of failures after which no control file is committed.
const std::string kNotWritten = "w2_con.npt has not been written.";

// Puts the cause first, then what was being read and why it matters, then the consequence, so that
// all failures of this file but one read alike.
std::string InflowFailure(const std::string& what, const std::string& path) {
  return what + msgBreak + "reading the inflow file of branch 1, which gives the run period:" + msgBreak + path +
         msgBreak + kNotWritten;
}

// The title line and the first and last day of the inflow file.
base::Result<InflowPeriod, ControlFileError> ReadInflowPeriod(const std::string& path) {
  auto lines = base::ReadLines(base::ResolvePath(path));
  if (!lines) {
    // A missing file has its own error; any other trouble in reading is told as a path access
    // error.
    const RunError error = lines.error().kind == base::FileError::NotFound ? ErrFileNotFound() : ErrPathAccess();
    return base::Error<ControlFileError>{ControlFileError::InflowFile, InflowFailure(ErrorText(error), path), path};
  }
  auto records = ReadFlowRecords(lines.value());
  if (!records) {
    std::string what;
    // Gives a cause for each way the records can fail. NotANumber returns at once with a text of
    // its own, because it can quote the value and its line; the others share the ending of
    // InflowFailure.
    switch (records.error().kind) {
      // A file too short for its heading lines is told as reading past the end.
      case FlowRecordsError::NoHeading: what = ErrorText(ErrInputPastEnd()); break;
      case FlowRecordsError::NotANumber:
        return base::Error<ControlFileError>{
            ControlFileError::InflowFile,
            "The inflow file of branch 1" + msgBreak + path + msgBreak + "holds \"" + records.error().message +
                "\" on line " + records.error().where + " where a day or a flow should stand." + msgBreak + kNotWritten,
            path};
      case FlowRecordsError::NoRecords: what = "The file holds no day and flow values after its three heading lines."; break;
      case FlowRecordsError::DayWithoutFlow: what = ErrorText(ErrInputPastEnd()) + ": the last day has no flow."; break;
    }
    return base::Error<ControlFileError>{ControlFileError::InflowFile, InflowFailure(what, path), path};
  }
  const FlowRecords& read = records.value();
  // front and back need at least one record, which holds here because a file without any comes
  // back as NoRecords above. The first heading line becomes the second title line of the control
  // file.
  InflowPeriod period{read.heading[0], read.days.front(), read.days.back()};
  return period;
}

// Cards index the model description by branch and by the downstream segment's cells: a
// description that does not hold them is refused rather than read past its ends.
std::optional<std::string> IncompleteModel(const ModelGrid& grid, const base::Array1<double>& branchOutletElev) {
  // Checked first, so that the cast to size_t below cannot turn a negative count into a huge one.
  // The texts returned complete the sentence "The model description cannot give a control file:
  // ...".
  if (grid.NBr < 1) return "it has no branches";
  const size_t nbr = static_cast<size_t>(grid.NBr);
  // The arrays that the cards read for every branch up to NBr; a card that starts to use another
  // one needs it added here.
  for (const base::Array1<double>* a : {&grid.US, &grid.DS, &grid.UHS, &grid.DHS, &grid.NLMIN, &branchOutletElev}) {
    if (a->Upper() < nbr) return "a branch value is missing";
  }
  // BottomLayer scans from NLay down, so every layer up to NLay has to exist in CWidth. The sign
  // is tested before the cast.
  if (grid.NLay < 0 || static_cast<size_t>(grid.NLay) > grid.CWidth.UpperLayer()) return "the cell widths lack layers";
  for (size_t jb = 1; jb <= nbr; ++jb) {
    const double ds = grid.DS[jb];
    // The negated comparison refuses NaN as well. The upper bound comes before the cast to long
    // long, so the cast has a value it can hold, and the last test refuses fractions: 12.5 becomes
    // 12 and no longer matches.
    if (!(ds >= 0) || ds > static_cast<double>(grid.CWidth.UpperColumn()) || ds != static_cast<double>(static_cast<long long>(ds))) {
      return "the downstream segment of branch " + std::to_string(jb) + " has no cell widths";
    }
  }
  return std::nullopt;
}

}  // namespace

// The text has to match exactly: "v3.5" is found, while "3.5", "V3.5" or a text with a blank after
// it is not and gives no version.
std::optional<ModelVersion> ParseModelVersion(std::string_view text) {
  for (size_t i = 0; i < kVersionTexts.size(); ++i) {
    if (kVersionTexts[i] == text) return static_cast<ModelVersion>(i);
  }
  return std::nullopt;
}

// BranchFileName("qin", 1) gives "qin_br1.npt". The QIN FILE card and the reading of the run
// period both use it, so the control file names the same file that the period came from.
std::string BranchFileName(std::string_view stem, int branch) {
  return std::string(stem) + "_br" + std::to_string(branch) + ".npt";
}

// Does all its checks and reads the inflow file before it creates the writer, so a failure up to
// that point does not touch the control file. What is known so far, such as the path, year and
// days, is in the result even when a later step fails.
ControlFileWrite MakeZ2Edovire(std::string_view modelVersion, const std::string& buildFilePath, const ModelGrid& grid,
                               const NewBuildValues& values, const base::Array1<double>& branchOutletElev) {
  ControlFileWrite result;
  Report<ControlFileError>& report = result.report;
  // An unknown version ends the call, since no card could be chosen without one.
  const std::optional<ModelVersion> version = ParseModelVersion(modelVersion);
  if (!version) {
    report.Fail(ControlFileError::UnknownVersion,
                "The model version \"" + std::string(modelVersion) + "\" is not one that a control file can be written for.",
                buildFilePath);
    return result;
  }
  auto folder = DirOnly(buildFilePath);
  if (!folder) {
    report.Fail(ControlFileError::NoFolder, folder.error().message, buildFilePath);
    return result;
  }
  const std::string buildFolder = base::ToNativePath(folder.value());
  // Set before the model is checked, so that this and later failures can name the control file
  // they concern.
  result.path = base::JoinPath(buildFolder, "w2_con.npt");
  if (auto missing = IncompleteModel(grid, branchOutletElev)) {
    report.Fail(ControlFileError::IncompleteModel,
                "The model description cannot give a control file: " + *missing + "." + msgBreak + kNotWritten,
                result.path);
    return result;
  }

  // Looked for in the folder of the build file, where the control file will be written as well.
  auto inflow = ReadInflowPeriod(base::JoinPath(buildFolder, BranchFileName("qin", 1)));
  if (!inflow) {
    report.Fail(inflow.error().kind, inflow.error().message, inflow.error().where);
    return result;
  }
  const NewBuildFields& form = values.form;
  // The days typed in the window are a wish; the inflow file sets the limits.
  double start = base::ReadNumber(form.txtJDayStart), end = base::ReadNumber(form.txtJDayEnd);
  result.YEAR = base::ReadNumber(form.txtYr);
  // Without inflow before its first day the model could not start there, so the start moves
  // forward: typed days 1 to 365 with an inflow file from 32 to 300 give a run from 32 to 300 and
  // two warnings. A period inside the file's stays as typed.
  if (start < inflow->firstDay) {
    report.Warn("Changing start day from " + DefaultNumberText(start) + " to " + DefaultNumberText(inflow->firstDay) +
                " due to Qin file start.");
    start = inflow->firstDay;
  }
  // The same for the end, on its own, so one of the two can change while the other stays.
  if (end > inflow->lastDay) {
    report.Warn("Changing end day from " + DefaultNumberText(end) + " to " + DefaultNumberText(inflow->lastDay) +
                " due to Qin file end.");
    end = inflow->lastDay;
  }
  // The result carries the days after the change, so the caller sees the period that the control
  // file really has.
  result.startDay = start;
  result.endDay = end;
  result.startDayText = DayText(start);

  base::LineFileWriter out(result.path);
  // The first line names the version, preceded by the eight blanks of the label columns.
  out.Line("        W2 " + std::string(modelVersion));
  out.Line("");
  out.Line("TITLE C ................................TITLE..................................");
  // The title card has ten lines: the build title, the first heading line of the inflow file, and
  // eight numbered fillers from 3 to 10.
  out.Line("        " + values.header.buildTitle);
  out.Line("        " + inflow->title);
  for (int n = 3; n <= 10; ++n) out.Line("        Title line " + std::to_string(n));
  out.Line("");

  // Made after the days have been limited, since it takes their texts by value; a later change to
  // start or end would not reach the cards.
  const Build build{*version, grid, values, branchOutletElev, result.startDayText, DayText(end), result.YEAR};
  // Remembers a failed S DEMAND card until the file is committed, because the writing goes on
  // after it.
  bool demandWritten = true;
  // Used for both tables, so the two parts follow one set of rules. It gives false when a card has
  // failed and been reported, and the caller must then return without committing.
  auto writeCards = [&](const std::vector<Card>& cards) {
    for (const Card& card : cards) {
      // Skips the variants meant for other versions without leaving a trace in the file.
      if (!card.versions.Has(*version)) continue;
      out.Line(card.title);
      // The title has been handed over by now, so a card whose failure is a warning stays in the
      // file with its title but without all of its values.
      if (FieldStatus status = WriteData(card, build, out); !status) {
        if (!card.failureIsWarning) {
          // The card's title is given as the place of the error, which tells the user which card
          // holds the value that does not fit.
          report.Fail(ControlFileError::FieldDoesNotFit, status.error().message + msgBreak + kNotWritten,
                      card.title);
          return false;
        }
        report.Warn(status.error().message);
        demandWritten = false;
      }
      // Also written after a card that failed with a warning, so the next title is still separated
      // from it. The last card has none and the file ends there.
      if (card.after) out.Line(*card.after);
    }
    return true;
  };
  // Shared by the two ways of finishing, the short file without a temperature and the complete
  // one. It reports its own failure, so callers just return.
  auto commit = [&]() {
    if (auto committed = out.Commit(); !committed) {
      report.Fail(ControlFileError::CannotCreate,
                  ErrorText(ErrPathAccess()) + msgBreak + "writing the control file:" + msgBreak +
                      committed.error().message,
                  result.path);
      return false;
    }
    return true;
  };

  if (!writeCards(OpeningCards())) return result;
  // Without an initial temperature the file is still committed, with the title lines and the cards
  // up to LOCATION, and the call then fails. The commit comes first, so if it fails the user gets
  // that error and not the one about the temperature.
  if (base::Trim(form.txtICTemp).empty()) {
    if (!commit()) return result;
    report.Add({"Initial Condition:  Temperature is missing.   Aborting...", true});
    report.Fail(ControlFileError::TemperatureMissing, "", result.path);
    return result;
  }
  // The commit is tried only if every card went through; after a failed card the call returns with
  // the error already reported.
  if (!writeCards(RemainingCards()) || !commit()) return result;
  // The file has been committed at this point, but its S DEMAND card is incomplete, so the result
  // counts as failed. The text is empty because the card's warning has already told the user.
  if (!demandWritten) report.Fail(ControlFileError::DemandDoesNotFit, "", result.path);
  return result;
}

}  // namespace tez
