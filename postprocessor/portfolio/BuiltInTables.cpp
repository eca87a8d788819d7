/*
 * Holds the built-in descriptions of constituents, dash patterns and plot types as constant rows
 * and copies them into the tables the caller passes in. BuildBuiltInTables drives the fill helpers
 * in a fixed order, with the user's definitions read between the first constituent table and the
 * rest. The rows count from 0, but the constituent and plot-type tables are filled from 1, so a
 * row's place in its array decides its code.
 */
#include "postprocessor/portfolio/BuiltInTables.h"

#include "postprocessor/portfolio/ConstituentDefinitions.h"

namespace vesk {
namespace {

// "³" as the stored files hold it (Windows-1252 byte 0xB3).
#define CUBED "\xB3"

// Rows are filled by position, and neighbouring members share a type, so two swapped values would
// compile without complaint.
struct W2Row {
  const char* listName;
  const char* listUnits;  // nullptr: the entry is the name alone
  const char* axisTitle;
  const char* shortName;
  // The legend has its own range, which may run downwards: dissolved oxygen has the axis 0 to 15
  // but a legend from 15 to 0 in steps of -3, which makes five steps.
  double axisMin, axisMax, legendMin, legendMax, legendStep;
  const char* title1;
  const char* title2;
  const char* title3;
};

// The row for a code is at code - 1: Temperature, code 22, is element 21. Inserting or moving a
// row therefore changes the meaning of the codes after it. CUBED is a literal of its own, so its
// hex escape ends there and cannot swallow characters that follow. Elevation has zero for its
// range and its step, so code that divides by the step must allow for that.
const W2Row kW2Rows[25] = {
    {"Tracer", "g/m" CUBED, "Tracer (g/m" CUBED ")", "Tracer", 0, 10, 0, 10, 1, " ", " ", "Tracer"},
    {"Suspended solids", "g/m" CUBED, "Suspended solids (g/m" CUBED ")", "Susp. solids", 0, 10, 0,
     10, 1, "Suspended", "Solids", "(g/m" CUBED ")"},
    {"Coliform", "g/m" CUBED, "Coliform (g/m" CUBED ")", "Coliform", 0, 30, 0, 30, 5, " ",
     "Coliform", "(g/m" CUBED ")"},
    {"Dissolved solids", "g/m" CUBED, "Dissolved solids (g/m" CUBED ")", "Dis. solids", 0, 100, 0,
     100, 10, "Dissolved", "Solids", "(g/m" CUBED ")"},
    {"Labile DOM", "g/m" CUBED, "Labile DOM (g/m" CUBED ")", "Labile DOM", 0, 15, 0, 15, 3,
     "Labile", "DOM", "(g/m" CUBED ")"},
    {"Refractory DOM", "g/m" CUBED, "Refractory DOM (g/m" CUBED ")", "Refract. DOM", 0, 15, 0, 15,
     3, "Refractory", "DOM", "(g/m" CUBED ")"},
    {"Algae", "g/m" CUBED, "Algae (g/m" CUBED ")", "Algae", 0, 2, 0, 2, 0.2, "Algal", "Biomass",
     "(g/m" CUBED ")"},
    {"Labile POM", "g/m" CUBED, "Labile POM (g/m" CUBED ")", "Labile POM", 0, 2, 0, 2, 0.2,
     "Labile", "POM", "(g/m" CUBED ")"},
    {"Phosphorus", "mg/m" CUBED, "Phosphorus (mg/m" CUBED ")", "Phosphorus", 0, 0.02, 0, 0.02,
     0.002, " ", "Phosphorus", "(mg/m" CUBED ")"},
    {"Ammonium", "mg/m" CUBED, "Ammonium (mg/m" CUBED ")", "Ammonium", 0, 0.5, 0, 0.5, 0.1, " ",
     "Ammonium", "(mg/m" CUBED ")"},
    {"Nitrate-Nitrite", "mg/m" CUBED, "Nitrate-Nitrite (mg/m" CUBED ")", "Nitrate-Nitrite", 0, 2,
     0, 2, 0.2, "Nitrate-", "Nitrite", "(mg/m" CUBED ")"},
    {"Dissolved oxygen", "g/m" CUBED, "Dissolved oxygen (g/m" CUBED ")", "DO", 0, 15, 15, 0, -3,
     "Dissolved", "Oxygen", "(g/m" CUBED ")"},
    {"Sediment", "g/m" CUBED, "Sediment (g/m" CUBED ")", "Sediment", 0, 15, 0, 15, 3, " ",
     "Sediment", "(g/m" CUBED ")"},
    {"Inorganic carbon", "g/m" CUBED, "Inorganic carbon (g/m" CUBED ")", "Inorganic C", 0, 100, 0,
     100, 10, "Inorganic", "Carbon", "(g/m" CUBED ")"},
    {"Alkalinity", "g/m" CUBED, "Alkalinity (g/m" CUBED ")", "Alkalinity", 0, 300, 0, 300, 50, " ",
     "Alkalinity", "(g/m" CUBED ")"},
    {"pH", nullptr, "pH", "pH", 0, 14, 0, 14, 2, " ", " ", "PH"},
    {"Carbon dioxide", "g/m" CUBED, "Carbon dioxide (g/m" CUBED ")", "CO2", 0, 30, 0, 30, 5, " ",
     "CO2", "(g/m" CUBED ")"},
    {"Bicarbonate", "g/m" CUBED, "Bicarbonate (g/m" CUBED ")", "Bicarbonate", 0, 30, 0, 30, 5, " ",
     "Bicarbonate", "(g/m" CUBED ")"},
    {"Carbonate", "g/m" CUBED, "Carbonate +(g/m" CUBED ")", "Carbonate", 0, 30, 0, 30, 5, " ",
     "Carbonate", "(g/m" CUBED ")"},
    {"Iron", "g/m" CUBED, "Iron (g/m" CUBED ")", "Iron", 0, 0.5, 0, 0.5, 0.1, " ", "Iron",
     "(g/m" CUBED ")"},
    {"CBOD", "g/m" CUBED, "CBOD (g/m" CUBED ")", "CBOD", 0, 10, 0, 10, 1, " ", "CBOD",
     "(g/m" CUBED ")"},
    {"Temperature", "Deg C", "Temperature (Deg C)", "Temperature", 0, 30, 0, 30, 5, " ",
     "Temperature", "(Deg C)"},
    {"Horizontal velocity", "m/s", "Horizontal velocity (m/s)", "X velocity", -0.1, 0.1, -0.1, 0.1,
     0.01, "Horizontal", "Velocity", "(m/s)"},
    {"Vertical velocity", "mm/s", "Vertical velocity (mm/s)", "Y velocity", -0.002, 0.002, -0.002,
     0.002, 0.001, "Vertical", "Velocity", "(mm/s)"},
    {"Elevation", "m", "Elevation (m)", "Elevation", 0, 0, 0, 0, 0, " ", "Elevation", "(m)"},
};

#undef CUBED

// Unlike W2Row, the short name comes before the axis title, and there is no separate axis range.
// Rows cannot be copied from one table to the other without reordering them.
struct CmdRow {
  const char* listName;  // nullptr: no list entry (row 18)
  const char* listUnits;  // nullptr: the entry is the name alone
  const char* shortName;
  const char* axisTitle;
  double legendMin, legendMax, legendStep;
  const char* title1;
  const char* title2;
  const char* title3;
};

// Both dissolved oxygen rows, 3 and 4, have legends that fall from 15 to 0. A title that needs
// fewer than three lines has a blank in the unused upper ones, so its text stays at the bottom. A
// row left out would hold null pointers, from which no string can be built.
const CmdRow kCmdRows[18] = {
    {"Daytime Temperature", "(C)", "Day Temp.", "Daytime Temp.(C)", 0, 30, 5, "Daytime",
     "Temperature", "(Deg C)"},
    {"BOD", "mg/L", "BOD", "BOD (mg/L)", 0, 10, 1, " ", "5-Day BOD", "(mg/L)"},
    {"Night Dissolved Oxygen", "mg/L", "Night DO", "Nighttime DO (mg/L)", 15, 0, -3, "Nighttime",
     "DO", "(mg/L)"},
    {"Day Dissolved Oxygen", "mg/L", "Day DO", "Daytime DO (mg/L)", 15, 0, -3, "Daytime", "DO",
     "(mg/L)"},
    {"Suspended Solids", "mg/L", "Susp. Solids", "Susp. Solids (mg/L)", 0, 300, 50, "Inorganic",
     "Susp Solid", "(mg/L)"},
    {"PH", nullptr, "PH", "PH", 0, 14, 2, " ", " ", "PH"},
    {"Detritus", "mg/L", "Detritus", "Detritus (mg/L)", 0, 10, 1, " ", "Detritus", "(mg/L)"},
    {"Dissolved Organics", "mg/L", "DOR", "DOR (mg/L)", 0, 10, 1, "Dissolved", "Organics",
     "(mg/L)"},
    {"Alkalinity", "mg/L", "Alkalinity", "Alkalinity (mg/L)", 0, 300, 50, " ", "Alkalinity",
     "(mg/L)"},
    {"Algae", "mg/L", "Algae", "Algae (mg/L)", 0, 10, 1, "Algal", "Biomass", "(mg/L)"},
    {"NH3-N", "mg/L", "NH3-N", "NH3-N (mg/L)", 0, 1, 0.1, " ", "Ammonia", "(mg/L)"},
    {"NO3-N", "mg/L", "NO3-N", "NO3-N (mg/L)", 0, 2, 0.2, " ", "Nitrate-N", "(mg/L)"},
    {"PO4-P", "mg/L", "PO4-P", "PO4-P (mg/L)", 0, 1, 0.1, " ", "Phosphorus", "(mg/L)"},
    {"Night Temperature", "C", "Night Temp.", "Nighttime Temp.(C)  ", 0, 30, 5, "Nighttime",
     "Temperature", "(Deg C)"},
    {"Total Inorganic Carbon", "mg/L", "TIC", "TIC (mg/L)", 0, 100, 10, "Total", "Inorganic",
     "Carbon"},
    {"Dye concentration", nullptr, "Dye", "Dye", 0, 10, 1, " ", " ", "Dye"},
    {"Age", "days", "Age", "Age (days)", 0, 100, 10, " ", "Age", "(Days)"},
    {nullptr, nullptr, "Algae limiting factor", "", 0, 0, 0, "Algae", "Limiting", "Factor"},
};

// Releases carry only names and units here; this table supplies no legend range or legend title.
struct ReleaseRow {
  const char* listName;
  const char* listUnits;
  const char* shortName;
  const char* axisTitle;
};

// The numbering is not that of the command-file table, because dissolved oxygen takes one row here
// and two there: Suspended Solids is row 4 here and row 5 there. A row number is meaningful only
// together with its table.
const ReleaseRow kReleaseRows[16] = {
    {"Daytime Temperature", "(C)", "Day Temp.", "Daytime Temp.(C)"},
    {"BOD", "mg/L", "BOD", "BOD (mg/L)"},
    {"Dissolved Oxygen", "mg/L", "DO", "DO (mg/L)"},
    {"Suspended Solids", "mg/L", "Susp. Solids", "Susp. Solids (mg/L)"},
    {"PH", nullptr, "PH", "PH"},
    {"Detritus", "mg/L", "Detritus", "Detritus (mg/L)"},
    {"Dissolved Organics", "mg/L", "DOR", "DOR (mg/L)"},
    {"Alkalinity", "mg/L", "Alkalinity", "Alkalinity (mg/L)"},
    {"Algae", "mg/L", "Algae", "Algae (mg/L)"},
    {"NH3-N", "mg/L", "NH3-N", "NH3-N (mg/L)"},
    {"NO3-N", "mg/L", "NO3-N", "NO3-N (mg/L)"},
    {"PO4-P", "mg/L", "PO4-P", "PO4-P (mg/L)"},
    {"CO2", "mg/L", "CO2", "CO2 (mg/L)"},
    {"Total Inorganic Carbon", "mg/L", "TIC", "TIC (mg/L)"},
    {"Dye concentration", nullptr, "Dye", "Dye"},
    {"Age", "days", "Age", "Age (days)"},
};

// Indexed by style from 0. Trailing blanks are part of a pattern, so "-- " and "--" are different
// entries; styles 10 to 15 repeat the pattern of style 0.
const char* const kDashPatterns[kDashStyles] = {"--", "- ",        ". ",     "-- . ",
                                                "-",  "- . . ",    "-- ",    "-- . . . ",
                                                "---  ", "----  ", "--",     "--",
                                                "--", "--",        "--",     "--"};

// In the order of the plot-type codes, from 1. The eighth name has no plot-type option in the
// editor, which offers seven.
const char* const kPlotTypeNames[8] = {"Animation",  "Profile",     "Time Series",
                                       "Dam Releases", "Time-Depth", "Zone Volume",
                                       "Avg. Const.", "Traces"};

// Name and units are joined by a tab, as in "Iron", tab, units; null units give the name alone,
// without a tab, as for pH. The name itself must not be null.
std::string ListEntry(const char* name, const char* units) {
  std::string entry = name;
  if (units != nullptr) {
    entry += '\t';
    entry += units;
  }
  return entry;
}

void FillW2Table(ConstituentTable& t) {
  for (int code = 1; code <= 25; ++code) {
    const W2Row& row = kW2Rows[code - 1];
    t.w2ConstListText[code] = ListEntry(row.listName, row.listUnits);
    t.w2ConstAxisTitle[code] = row.axisTitle;
    t.w2ConstName[code] = row.shortName;
    t.w2ConstAxisMin[code] = row.axisMin;
    t.w2ConstAxisMax[code] = row.axisMax;
    t.w2ConstLegendMin[code] = row.legendMin;
    t.w2ConstLegendMax[code] = row.legendMax;
    t.w2ConstLegendStep[code] = row.legendStep;
    t.w2ConstLegendTitle[code][1] = row.title1;
    t.w2ConstLegendTitle[code][2] = row.title2;
    t.w2ConstLegendTitle[code][3] = row.title3;
  }
}

void FillCommandFileTables(ConstituentTable& t) {
  // The array holds 18 rows, so kCmdRunConstRows must not exceed 18, or the loop would read past
  // its end.
  for (int r = 1; r <= kCmdRunConstRows; ++r) {
    const CmdRow& row = kCmdRows[r - 1];
    // Row 18 has no list name; skipping it avoids building a string from null and leaves its list
    // text as it was.
    if (row.listName != nullptr) t.cmdRunConstListText[r] = ListEntry(row.listName, row.listUnits);
    t.cmdRunConstName[r] = row.shortName;
    t.cmdRunConstAxisTitle[r] = row.axisTitle;
    t.cmdRunConstLegendMin[r] = row.legendMin;
    t.cmdRunConstLegendMax[r] = row.legendMax;
    t.cmdRunConstLegendStep[r] = row.legendStep;
    t.cmdRunConstLegendTitle[r][1] = row.title1;
    t.cmdRunConstLegendTitle[r][2] = row.title2;
    t.cmdRunConstLegendTitle[r][3] = row.title3;
  }
  // The same limit applies here: kReleaseConstRows must not exceed the 16 rows of the array.
  for (int r = 1; r <= kReleaseConstRows; ++r) {
    const ReleaseRow& row = kReleaseRows[r - 1];
    t.releaseConstListText[r] = ListEntry(row.listName, row.listUnits);
    t.releaseConstName[r] = row.shortName;
    t.releaseConstAxisTitle[r] = row.axisTitle;
  }
}

}  // namespace

// The dash patterns keep their index from 0, while plot type 1 takes its name from element 0.
void BuildBuiltInTables(BuiltInTables& tables, const std::string& constDefPath) {
  for (int style = 0; style < kDashStyles; ++style) tables.dashPatterns[style] = kDashPatterns[style];
  // Has to run before the user's definitions are read, since it writes all 25 codes and would
  // otherwise overwrite them.
  FillW2Table(tables.constituents);
  // The user's definitions replace built-in codes before the other tables are filled, so they
  // can never reach the command-file or dam-release descriptions.
  ReadConstituentDefinitions(constDefPath, tables.constituents);
  FillCommandFileTables(tables.constituents);
  for (int type = 1; type <= 8; ++type) tables.plotTypeName[type] = kPlotTypeNames[type - 1];
}

}  // namespace vesk
