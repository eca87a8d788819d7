/*
 * Builds the text of three input files of a new model from constant tables and a column count. The
 * graph file has two layouts, which differ in column widths, in the cells they show and in the
 * order of their tables. Both draw on the same constituent and derived tables, while the
 * hydrodynamic rows have a table for each layout. Small helpers pad the cells and join them into
 * rows, and the layout functions append these to the caller's vector in file order. The public
 * functions hand back lines or one whole text.
 */
#include "interface/modelfiles/GraphFiles.h"

#include "interface/modelfiles/FieldWriters.h"

namespace tez {
namespace {

using V = ModelVersion;

// Cells are texts, so "-.1000" and "-.1E-6" reach the file in just that spelling, which a double
// would not keep. The rows are filled by position: two cells swapped in a row still compile and
// end up in each other's columns.
struct HydroRow {
  const char *name, *format, *multiplier, *minimum, *maximum, *plot, *index;
};
// There is no multiplier here: the older hydrodynamic table has the format in columns 44-53, where
// the other two older tables have their multiplier.
struct HydroRowOlder {
  const char *name, *format, *minimum, *maximum, *plot, *index;
};
// A constituent row; olderName empty keeps the name, olderIndex empty means the older layout
// has no such row. Written for since and every later version.
struct ConstituentRow {
  // An unused olderName must be "" and not null, because the older layout reads its first
  // character to see whether it is empty.
  const char *name, *olderName, *format, *multiplier, *minimum, *maximum, *plot, *index, *olderIndex;
  // Both layouts select rows by this: the later one takes a row when the version is not below it,
  // the older one takes only rows that say v3_11.
  V since;
};
// Has no format cell, since the later layout gives every derived row "(F10.3)" and the older one
// prints no format for them.
struct DerivedRow {
  const char *name, *multiplier, *minimum, *maximum, *plot, *index;
};

// The cell texts stand exactly as the model's own graph files have them.
const HydroRow kHydro[] = {
    {"Timestep violations [NVIOL]", "(I10)", "1.0", "-1.0", "1.0", "OFF", "1"},
    {"Horizontal velocity [U], m/s", "(1PE10.1)", "1.0", "-.1000", "0.15", "OFF", "2"},
    {"Vertical velocity [W], m/s", "(1PE10.1)", "1.0", "-.1E-6", "-0.01", "OFF", "3"},
    {"Temperature [T1], <o/>C", "(F10.2)", "1.0", "-10.0", "-26.0", "ON", "4"},
    {"Density [RHO], kg/m^3", "(F10.3)", "1.0", "997.0", "1005.0", "OFF", "5"},
    {"Vertical eddy viscosity [AZ], m^2/s", "(F10.3)", "1.0", "-1E-08", "0.01", "OFF", "6"},
    {"Velocity shear stress [SHEAR], 1/s^2", "(F10.3)", "1.0", "-1E-08", "0.01", "OFF", "7"},
    {"Internal shear [ST], m^3/s^2", "(F10.3)", "1.0", "-1E-08", "0.01", "OFF", "8"},
    {"Bottom shear [SB], m^3/s^2", "(F10.3)", "1.0", "-1E-08", "0.01", "OFF", "9"},
    {"Longitudinal momentum [ADMX], m^3/s^2", "(F10.3)", "1.0", "-1E-08", "0.01", "OFF", "10"},
    {"Longitudinal momentum [DM], m^3/s^2", "(F10.3)", "1.0", "-1E-08", "0.01", "OFF", "11"},
    {"Horizontal density gradient [HDG], m^3/s^2", "(F10.3)", "1.0", "-1E-08", "0.01", "OFF", "12"},
    {"Vertical momentum [ADMZ], m^3/s^2", "(F10.3)", "1.0", "-1E-08", "0.01", "OFF", "13"},
    {"Horizontal pressure gradient [HPG], m^3/s^2", "(F10.3)", "1.0", "-1E-08", "10.0", "OFF", "14"},
    {"Gravity term channel slope [GRAV], m^3/s^2", "(F10.3)", "1.0", "0.0", "0.0", "OFF", "15"},
};

// Kept apart from kHydro because formats, ranges and some unit texts differ too, not only the
// multiplier: density is "(F10.3)" in kg/m^3 there and "(F10.2)" in g/m^3 here. A change to one
// table does not reach the other.
const HydroRowOlder kHydroOlder[] = {
    {"Timestep violations [NVIOL]", "(F10.0)", "-1.0", "1.0E5", "OFF", "1"},
    {"Horizontal velocity [U], m/s", "(1PE10.1)", "-0.1", "5.0", "OFF", "2"},
    {"Vertical velocity [W], m/ s", "(1PE10.1)", "-1.0E-7", "1.0E-2", "OFF", "3"},
    {"Temperature [T1], deg C", "(F10.2)", "3.0", "25.0", "OFF", "4"},
    {"Density [RHO], g/m^3", "(F10.2)", "997.0", "1005.0", "OFF", "5"},
    {"Vertical eddy viscosity [AZ], m^2/s", "(1PE10.1)", "-1.0E-8", "1.0E-1", "OFF", "6"},
    {"Velocity shear stress [SHEAR], 1/s^2", "(1PE10.1)", "-1.0E-8", "1.0E-2", "OFF", "7"},
    {"Internal shear [ST], m^3/s", "(1PE10.1)", "-1.0E-8", "1.0E-2", "OFF", "8"},
    {"Bottom shear [SB], m^3/s", "(1PE10.1)", "-1.0E-8", "1.0E-2", "OFF", "9"},
    {"Longitudinal momentum [ADMX], m^3/s", "(1PE10.1)", "-1.0E-8", "1.0E-2", "OFF", "10"},
    {"Longitudinal momentum [DM], m^3/s", "(1PE10.1)", "-1.0E-8", "1.0E-2", "OFF", "11"},
    {"Horizontal density gradient [HDG], m^3/s", "(1PE10.1)", "-1.0E-8", "1.0E-2", "OFF", "12"},
    {"Vertical momentum [ADMZ], m^3/s", "(1PE10.1)", "-1.0E-8", "1.0E-2", "OFF", "13"},
    {"Horizontal pressure gradient [HPG], m^3/s", "(1PE10.1)", "-1.0E-8", "1.0E-2", "OFF", "14"},
    {"Gravity term channel slope [GRAV], m^3/s", "(1PE10.1)", "-1.0E-8", "1.0E1", "OFF", "15"},
};

// Array order is file order in both layouts, as neither sorts. The index cells are printed as
// stored, not counted, so a row put in between leaves the numbers of the others alone. 27 rows
// start at v3_11, 9 at v3_5 and 6 at v3_71; the last six stand between CBOD3 and Diatoms, so the
// rows must be filtered one by one and not by cutting off the end of the table.
const ConstituentRow kConstituents[] = {
    {"Dissolved solids, g/m^3", "", "(F10.3)", "1.0", "-1.0", "200.0", "OFF", "1", "1", V::v3_11},
    {"TRACER, g/m^3", "Tracer, g/m^3", "(F10.3)", "1.0", "-1.0", "1000.0", "OFF", "2", "2", V::v3_11},
    {"RESIDENCE TIME, days", "Residence time, days", "(F10.3)", "1.0", "-20.0", "-1.0", "OFF", "3", "3", V::v3_11},
    {"COLIFORM_1, g/m^3", "Coliform_1, g/m^3", "(F10.3)", "1.0", "-1.0", "5.0", "OFF", "4", "4", V::v3_11},
    {"COLIFORM_2, g/m^3", "Coliform_2, g/m^3", "(F10.3)", "1.0", "-1.0", "5.0", "OFF", "5", "4", V::v3_11},
    {"Suspended solids1, g/m^3", "", "(F10.3)", "1.0", "-1.0", "15.0", "OFF", "6", "6", V::v3_11},
    {"Suspended solids2, g/m^3", "", "(F10.3)", "1.0", "-1.0", "15.0", "OFF", "7", "7", V::v3_11},
    {"Suspended solids3, g/m^3", "", "(F10.3)", "1.0", "-1.0", "15.0", "OFF", "8", "8", V::v3_11},
    {"Phosphate, g/m^3", "", "(F10.3)", "1000.0", "-0.005", "0.05", "OFF", "9", "9", V::v3_11},
    {"Ammonium, g/m^3", "", "(F10.3)", "1000.0", "-0.1", "0.3", "OFF", "10", "10", V::v3_11},
    {"Nitrate nitrite, g/m^3", "", "(F10.3)", "1000.0", "-0.1", "0.3", "OFF", "11", "11", V::v3_11},
    {"Dissolved silica, g/m^3", "", "(F10.3)", "1.0", "-1.0", "10.0", "OFF", "12", "12", V::v3_11},
    {"Particulate silica, g/m^3", "", "(F10.3)", "1.0", "-0.2", "15.0", "OFF", "13", "13", V::v3_11},
    {"Total Iron, g/m^3", "", "(F10.3)", "1.0", "-0.1", "2.0", "OFF", "14", "14", V::v3_11},
    {"Labile DOM, g/m^3", "", "(F10.3)", "1.0", "-0.1", "3.0", "OFF", "15", "15", V::v3_11},
    {"Refractory_DOM, g/m^3", "", "(F10.3)", "1.0", "-0.1", "4.0", "OFF", "16", "16", V::v3_11},
    {"Labile POM, g/m^3", "", "(F10.3)", "1.0", "-0.1", "3.0", "OFF", "17", "17", V::v3_11},
    {"Refractory POM, g/m^3", "", "(F10.3)", "1.0", "-0.1", "4.0", "OFF", "18", "18", V::v3_11},
    {"CBOD1, g/m^3", "", "(F10.3)", "1.0", "-0.01", "2.0", "OFF", "19", "19", V::v3_11},
    {"CBOD2, g/m^3", "", "(F10.3)", "1.0", "-0.01", "2.0", "OFF", "20", "20", V::v3_11},
    {"CBOD3, g/m^3", "", "(F10.3)", "1.0", "-0.01", "2.0", "OFF", "21", "21", V::v3_11},
    {"CBOD1-P, g/m^3", "", "(F10.3)", "1.0", "-0.01", "2.0", "OFF", "19", "", V::v3_71},
    {"CBOD2-P, g/m^3", "", "(F10.3)", "1.0", "-0.01", "2.0", "OFF", "20", "", V::v3_71},
    {"CBOD3-P, g/m^3", "", "(F10.3)", "1.0", "-0.01", "2.0", "OFF", "21", "", V::v3_71},
    {"CBOD1-N, g/m^3", "", "(F10.3)", "1.0", "-0.01", "2.0", "OFF", "19", "", V::v3_71},
    {"CBOD2-N, g/m^3", "", "(F10.3)", "1.0", "-0.01", "2.0", "OFF", "20", "", V::v3_71},
    {"CBOD3-N, g/m^3", "", "(F10.3)", "1.0", "-0.01", "2.0", "OFF", "21", "", V::v3_71},
    {"Diatoms, g/m^3", "", "(F10.3)", "1.0", "-0.01", "3.0", "OFF", "22", "22", V::v3_11},
    {"Greens, g/m^3", "", "(F10.3)", "1.0", "-0.01", "3.0", "OFF", "23", "23", V::v3_11},
    {"Cyanobacteria, g/m^3", "", "(F10.3)", "1.0", "-0.01", "3.0", "OFF", "24", "24", V::v3_11},
    {"Dissolved oxygen, g/m^3", "", "(F10.3)", "1.0", "-1.0", "15.0", "OFF", "25", "25", V::v3_11},
    {"Inorganic carbon, g/m^3", "", "(F10.3)", "1.0", "-1.0", "10.0", "OFF", "26", "26", V::v3_11},
    {"Alkalinity, g/m^3", "", "(F10.3)", "1.0", "-1.0", "200.0", "OFF", "27", "27", V::v3_11},
    {"zooplankton1, mg/m^3", "", "(g10.3)", "1000.0", "-0.0100", "1.0", "OFF", "20", "", V::v3_5},
    {"LDOM P, mg/m^3", "", "(g10.3)", "1000.0", "0.0", "1.0", "OFF", "21", "", V::v3_5},
    {"RDOM P, mg/m^3", "", "(g10.3)", "1000.0", "0.0", "1.0", "OFF", "22", "", V::v3_5},
    {"LPOM P, mg/m^3", "", "(g10.3)", "1000.0", "0.0", "1.0", "OFF", "23", "", V::v3_5},
    {"RPOM P, mg/m^3", "", "(g10.3)", "1000.0", "0.0", "1.0", "OFF", "24", "", V::v3_5},
    {"LDOM N, mg/m^3", "", "(g10.3)", "1000.0", "0.0", "1.0", "OFF", "25", "", V::v3_5},
    {"RDOM N, mg/m^3", "", "(g10.3)", "1000.0", "0.0", "1.0", "OFF", "26", "", V::v3_5},
    {"LPOM N, mg/m^3", "", "(g10.3)", "1000.0", "0.0", "1.0", "OFF", "27", "", V::v3_5},
    {"RPOM N, mg/m^3", "", "(g10.3)", "1000.0", "0.0", "1.0", "OFF", "28", "", V::v3_5},
};

// Both layouts use this table, so an edit here changes the graph file of every version.
const DerivedRow kDerived[] = {
    {"Dissolved organic carbon, g/m^3", "1.0", "-1.0", "3.0", "OFF", "1"},
    {"Particulate organic carbon, g/m^3", "1.0", "-1.0", "25.0", "OFF", "2"},
    {"Total organic carbon, g/m^3", "1.0", "-1.0", "50.0", "OFF", "3"},
    {"Dissolved organic nitrogen, g/m^3", "1.0", "-1.0", "25.0", "OFF", "4"},
    {"Particulate organic nitrogen, g/m^3", "1.0", "-1.0", "25.0", "OFF", "5"},
    {"Total organic nitrogen, g/m^3", "1.0", "-1.0", "25.0", "OFF", "6"},
    {"Total kjeldahl nitrogen, g/m^3", "1.0", "-1.0", "25.0", "OFF", "7"},
    {"Total nitrogen, g/m^3", "1.0", "-1.0", "50.0", "OFF", "8"},
    {"Dissolved organic phosphorus, mg/m^3", "1000.0", "-1.0", "15.0", "OFF", "9"},
    {"Particulate organic phosphorus, mg/m^3", "1000.0", "-1.0", "15.0", "OFF", "10"},
    {"Total organic phosphorus, mg/m^3", "1000.0", "-1.0", "25.0", "OFF", "11"},
    {"Total phosphorus, mg/m^3", "1000.0", "-1.0", "-1.0", "OFF", "12"},
    {"Algal production, g/m^2/day", "1.0", "-1.0", "5.0", "OFF", "13"},
    {"Chlorophyll a, mg/m^3", "1000.0", "-1.0", "10.0", "OFF", "14"},
    {"Total algae, g/m^3", "1.0", "-1.0", "1.0", "OFF", "15"},
    {"Oxygen gas saturation, %", "1.0", "-5.0", "145.0", "OFF", "16"},
    {"Total suspended solids, g/m^3", "1.0", "-1.0", "60.0", "OFF", "17"},
    {"Total inorganic suspended solids,g/m^3", "1.0", "-1.0", "50.0", "OFF", "18"},
    {"Carbonaceous ultimate BOD, g/m^3", "1.0", "-1.0", "20.0", "OFF", "19"},
    {"pH", "1.0", "5.0", "9.0", "OFF", "20"},
    {"Carbon dioxide, g/m^3", "1.0", "-1.0", "10.0", "OFF", "21"},
    {"Bicarbonate, g/m^3", "1.0", "-1.0", "10.0", "OFF", "22"},
    {"Carbonate, g/m^3", "1.0", "-1.0", "10.0", "OFF", "23"},
};

std::string Left(const std::string& text, size_t width) {
  std::string field = text;
  // resize cuts as well as pads: a name over 43 characters would lose its end, and the columns
  // after it would stay in place. The longest one, "Horizontal pressure gradient [HPG], m^3/s^2",
  // has exactly 43 and relies on the blanks before the format to stand apart.
  field.resize(width, ' ');
  return field;
}
std::string Right(const std::string& text, size_t width) {
  // A text as long as the field or longer comes back whole, because a cut number would be another
  // number; the cells after a longer one move right. A text that fills its field also touches the
  // cell before it. The longest format, "(1PE10.1)", has 9 characters and so leaves one blank in
  // its 10.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A row of the later layout: name in 1-43, format in 44-53, then five fields of 8.
std::string Row(const char* name, const char* format, const char* multiplier, const char* minimum,
                const char* maximum, const char* plot, const char* index) {
  // 43 + 10 + 5 x 8 makes a row of 93 characters. "(F10.3)" becomes three blanks and seven
  // characters ending in column 53, and the last digit of the index stands in column 93.
  return Left(name, 43) + Right(format, 10) + Right(multiplier, 8) + Right(minimum, 8) + Right(maximum, 8) +
         Right(plot, 8) + Right(index, 8);
}
// A row of the older layout: name in 1-43, the first value in 44-53, three fields of 8 and the
// index in 78-83.
std::string OlderRow(const char* name, const char* first, const char* minimum, const char* maximum, const char* plot,
                     const char* index) {
  // The index field is 6 wide, not 8, so the row ends at 43 + 10 + 3 x 8 + 6 = 83. The second cell
  // is a multiplier or a format, depending on the table.
  return Left(name, 43) + Right(first, 10) + Right(minimum, 8) + Right(maximum, 8) + Right(plot, 8) + Right(index, 6);
}

// Appends the hydrodynamic, constituent and derived tables in that order, each under its own
// column heading and with a blank line before the heading. The version only filters the
// constituent rows.
void LaterLayout(ModelVersion version, std::vector<std::string>& lines) {
  lines.push_back(
      "Hydrodynamic, constituent, and derived constituent names, formats, multipliers, and array viewer controls");
  lines.push_back("");
  lines.push_back(
      "....................HNAME...................     FMTH   HMULT    HMIN    HMAX   HPLTC       #");
  for (const HydroRow& r : kHydro) lines.push_back(Row(r.name, r.format, r.multiplier, r.minimum, r.maximum, r.plot, r.index));
  lines.push_back("");
  lines.push_back(
      "....................CNAME..................      FMTC   CMULT    CMIN    CMAX   CPLTC       #");
  for (const ConstituentRow& r : kConstituents) {
    // Relies on the enumerators of ModelVersion standing in order of release. The test is strict,
    // so a row is already written for the very version named in since.
    if (version < r.since) continue;
    lines.push_back(Row(r.name, r.format, r.multiplier, r.minimum, r.maximum, r.plot, r.index));
  }
  lines.push_back("");
  lines.push_back(
      "...................CDNAME..................     FMTCD  CDMULT   CDMIN   CDMAX  CDPLTC       #");
  for (const DerivedRow& r : kDerived) {
    lines.push_back(Row(r.name, "(F10.3)", r.multiplier, r.minimum, r.maximum, r.plot, r.index));
  }
}

// Constituents come first and hydrodynamics second, the reverse of the later layout. With 27, 15
// and 23 rows and 7 title, heading and blank lines the result has 72 lines.
void OlderLayout(std::vector<std::string>& lines) {
  lines.push_back(
      "Constituent, hydrodynamic, and derived constituent names, formats, and multipliers and array viewer controls");
  lines.push_back("");
  lines.push_back("....................CNAME..................     CMULT    CMIN    CMAX   CPLTC     #");
  for (const ConstituentRow& r : kConstituents) {
    // Selects by since and not by olderIndex, so the two must agree: a new row with v3_11 also
    // needs an olderIndex, or its last six columns come out blank.
    if (r.since != V::v3_11) continue;
    // An empty olderName falls back to name; "RESIDENCE TIME, days" has one and is written as
    // "Residence time, days".
    const char* name = *r.olderName ? r.olderName : r.name;
    lines.push_back(OlderRow(name, r.multiplier, r.minimum, r.maximum, r.plot, r.olderIndex));
  }
  lines.push_back("");
  lines.push_back("....................HNAME..................      HFMT    HMIN    HMAX   HPLTC     #");
  for (const HydroRowOlder& r : kHydroOlder) lines.push_back(OlderRow(r.name, r.format, r.minimum, r.maximum, r.plot, r.index));
  lines.push_back("");
  lines.push_back("...................CDNAME..................    CDMULT   CDMIN   CDMAX  CDPLTC     #");
  for (const DerivedRow& r : kDerived) lines.push_back(OlderRow(r.name, r.multiplier, r.minimum, r.maximum, r.plot, r.index));
}

}  // namespace

std::vector<std::string> GraphFileLines(ModelVersion version) {
  std::vector<std::string> lines;
  // Only an exact v3_11 selects the older layout. Any other value, an enumerator added in future
  // included, gets the later one.
  if (version == V::v3_11) {
    OlderLayout(lines);
  } else {
    LaterLayout(version, lines);
  }
  return lines;
}

// Three heading lines, then a row for each column from 1 to NCol; with an NCol of zero or less
// only the heading comes back.
std::vector<std::string> ShadingFileLines(int NCol) {
  std::vector<std::string> lines = {"Shading coefficients file", "", "SEGMENT      SHD"};
  for (int i = 1; i <= NCol; ++i) {
    const FieldText segment = RightJustifyInteger(8, i);
    // A row is 16 characters wide: segment 12 gives "      12" and then "     1.0". A number of
    // nine digits or more does not fit its field and is written without padding, so the row grows
    // but the number stays whole.
    lines.push_back((segment ? segment.value() : std::to_string(i)) + "     1.0");
  }
  return lines;
}

// Each day gets its own NCol coefficients, nine to a line to match the nine WSC columns of the
// heading, with the day repeated before each line. An NCol of 20 gives lines of 9, 9 and 2 values
// for day 1.00 and the same again for 366.00.
std::string WindShelterFileText(int NCol) {
  base::LineFileWriter out("");
  out.Line("Wind sheltering coefficients file");
  out.Line("");
  out.Line("    JDAY     WSC     WSC     WSC     WSC     WSC     WSC     WSC     WSC     WSC");
  // The day is a string copy because RightJustifyReal takes its text by non-const reference. That
  // overload places a fitting text as it stands, so "1.00" becomes "    1.00" with its zeros kept.
  for (std::string day : {"1.00", "366.00"}) {
    const FieldText label = RightJustifyReal(8, day);
    // 1.0 fits any field of 8; only the layout is PrintFields' work here.
    (void)PrintFields(NCol, 1.0, 9, "F", 8, out, label ? label.value() : day);
  }
  // The writer serves as a line buffer here: no Commit is called, and the collected text is the
  // result.
  return out.Bytes();
}

}  // namespace tez
