/*
 * Checks the tables of constituents, dash patterns and plot type names, and how a definitions file
 * changes the constituents. Build fills a fresh set of tables: the built-in entries come first,
 * and a readable file then replaces entries of the plot-file table. The file names no codes, so a
 * line's position among the lines that are not comments decides which code it describes. Some
 * tests pass a path that does not exist to get the built-in entries alone.
 */
#include "postprocessor/portfolio/BuiltInTables.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "postprocessor/portfolio/ConstituentDefinitions.h"

namespace vesk {
namespace {

// A definitions file that cannot be opened is no error: the tables then keep their built-in
// entries. Each call starts from new tables, so tests do not affect each other.
BuiltInTables Build(const std::string& constDef) {
  BuiltInTables tables;
  BuildBuiltInTables(tables, constDef);
  return tables;
}

TEST(BuiltInTables, PlotFileTableHoldsTheBuiltInDescriptions) {
  const ConstituentTable t = Build("/nonexistent/const.def").constituents;
  // A list text is the name, a TAB and the units. The superscript three is the single byte B3, not
  // the two bytes UTF-8 would use.
  EXPECT_EQ(t.w2ConstListText[1], "Tracer\tg/m\xB3");
  EXPECT_EQ(t.w2ConstAxisTitle[1], "Tracer (g/m\xB3)");
  EXPECT_EQ(t.w2ConstAxisTitle[1].size(), 13u) << "the superscript three is one byte";
  EXPECT_EQ(t.w2ConstListText[16], "pH") << "no units, no TAB";
  EXPECT_EQ(t.w2ConstAxisTitle[19], "Carbonate +(g/m\xB3)");
  EXPECT_EQ(t.w2ConstName[12], "DO");
  // Dissolved oxygen runs downwards.
  EXPECT_EQ(t.w2ConstLegendMin[12], 15);
  EXPECT_EQ(t.w2ConstLegendMax[12], 0);
  // The step has the sign of the direction: 15, 12, 9, 6, 3, 0. Code that assumes a minimum below
  // its maximum would fail on this row.
  EXPECT_EQ(t.w2ConstLegendStep[12], -3);
  EXPECT_EQ(t.w2ConstLegendTitle[2][1], "Suspended");
  EXPECT_EQ(t.w2ConstLegendTitle[16][3], "PH");
  for (double v : {t.w2ConstAxisMin[25], t.w2ConstAxisMax[25], t.w2ConstLegendMin[25],
                   t.w2ConstLegendMax[25], t.w2ConstLegendStep[25]})
    EXPECT_EQ(v, 0) << "Elevation has all five numbers 0";
  EXPECT_DOUBLE_EQ(t.w2ConstAxisMin[24], -0.002);
  // A code above 25 that nothing describes is empty.
  EXPECT_EQ(t.w2ConstListText[26], "");
  EXPECT_EQ(t.w2ConstName[135], "");
  EXPECT_EQ(t.w2ConstLegendStep[135], 0);
}

// The file the program folder ships restates the built-in codes, so seeding it changes none of
// them, and describes the cell volumes that Zone Volume windows plot.
TEST(BuiltInTables, TheShippedDefinitionsKeepTheBuiltInCodesAndDescribeCellVolumes) {
  const ConstituentTable builtIn = Build("/nonexistent/const.def").constituents;
  // SOURCE_ROOT is supplied by the build, so the real file is read from the source tree whatever
  // the working directory is.
  const ConstituentTable shipped = Build(std::string(SOURCE_ROOT) + "/postprocessor/main/const.def").constituents;
  for (int k = 1; k <= 25; ++k) {
    SCOPED_TRACE(k);
    // The file always writes the TAB of an entry, also where the built-in one has no units.
    const std::string& entry = builtIn.w2ConstListText[k];
    // For example, the built-in "pH" has no units and reads "pH" plus a TAB once the file has been
    // applied.
    EXPECT_EQ(shipped.w2ConstListText[k], entry.find('\t') == std::string::npos ? entry + "\t" : entry);
    EXPECT_EQ(shipped.w2ConstAxisTitle[k], builtIn.w2ConstAxisTitle[k]);
    EXPECT_EQ(shipped.w2ConstName[k], builtIn.w2ConstName[k]);
    EXPECT_EQ(shipped.w2ConstAxisMin[k], builtIn.w2ConstAxisMin[k]);
    EXPECT_EQ(shipped.w2ConstAxisMax[k], builtIn.w2ConstAxisMax[k]);
    EXPECT_EQ(shipped.w2ConstLegendMin[k], builtIn.w2ConstLegendMin[k]);
    EXPECT_EQ(shipped.w2ConstLegendMax[k], builtIn.w2ConstLegendMax[k]);
    EXPECT_EQ(shipped.w2ConstLegendStep[k], builtIn.w2ConstLegendStep[k]);
    for (int line = 1; line <= 3; ++line) EXPECT_EQ(shipped.w2ConstLegendTitle[k][line], builtIn.w2ConstLegendTitle[k][line]);
  }
  // Since position gives the code, reaching code 135 takes lines for 26 to 134 as well. These must
  // leave the axis titles empty.
  for (int k = 26; k <= 134; ++k) EXPECT_EQ(shipped.w2ConstAxisTitle[k], "") << k;
  EXPECT_EQ(shipped.w2ConstAxisTitle[135], "Volume (m\xB3)");
  EXPECT_EQ(shipped.w2ConstName[135], "Volume");
  EXPECT_EQ(shipped.w2ConstListText[135], "Cell volume\tm\xB3");
}

TEST(BuiltInTables, CommandFileAndReleaseTablesDashesAndPlotTypes) {
  const BuiltInTables tables = Build("/nonexistent/const.def");
  const ConstituentTable& t = tables.constituents;
  EXPECT_EQ(t.cmdRunConstListText[1], "Daytime Temperature\t(C)");
  EXPECT_EQ(t.cmdRunConstListText[6], "PH");
  EXPECT_EQ(t.cmdRunConstListText[18], "") << "the limiting factor has no list entry";
  EXPECT_EQ(t.cmdRunConstName[18], "Algae limiting factor");
  EXPECT_EQ(t.cmdRunConstLegendTitle[18][3], "Factor");
  // The two trailing blanks belong to the title and are kept.
  EXPECT_EQ(t.cmdRunConstAxisTitle[14], "Nighttime Temp.(C)  ");
  for (int row : {3, 4}) {
    EXPECT_EQ(t.cmdRunConstLegendMin[row], 15);
    EXPECT_EQ(t.cmdRunConstLegendMax[row], 0);
    EXPECT_EQ(t.cmdRunConstLegendStep[row], -3);
  }
  // The tables number their constituents separately: DO is code 3 for releases but code 12 in the
  // plot-file table.
  EXPECT_EQ(t.releaseConstName[3], "DO");
  EXPECT_EQ(t.releaseConstAxisTitle[16], "Age (days)");
  EXPECT_EQ(t.releaseConstListText[15], "Dye concentration");

  EXPECT_EQ(tables.dashPatterns[3], "-- . ");
  EXPECT_EQ(tables.dashPatterns[8], "---  ");
  for (int style = 10; style <= 15; ++style) EXPECT_EQ(tables.dashPatterns[style], "--");
  EXPECT_EQ(tables.plotTypeName[1], "Animation");
  EXPECT_EQ(tables.plotTypeName[7], "Avg. Const.");
  EXPECT_EQ(tables.plotTypeName[8], "Traces");
  // Traces, number 8, is the last named type. The entry after it can be read and is empty.
  EXPECT_EQ(tables.plotTypeName[9], "");
}

TEST(ConstituentDefinitions, LinesReplaceTheirCodesOnly) {
  TempFolder dir;
  const std::string path = dir.Write(
      "const.def",
      "* user constituents\r\n"
      "Tracer,g/m^3,Tracer (g/m^3),Tracer,0,10,0,10,1, , ,Tracer\r\n"
      "\r\n"
      " *not a comment,u\r\n");
  // The line starting with * takes no code, so Tracer is code 1, the empty line code 2 and the
  // next one code 3. A blank before the * makes that line an ordinary entry. "^3" in the file
  // arrives as the superscript byte.
  const ConstituentTable t = Build(path).constituents;
  EXPECT_EQ(t.w2ConstListText[1], "Tracer\tg/m\xB3");
  EXPECT_EQ(t.w2ConstAxisTitle[1], "Tracer (g/m\xB3)");
  EXPECT_EQ(t.w2ConstAxisMax[1], 10);
  EXPECT_EQ(t.w2ConstLegendStep[1], 1);
  EXPECT_EQ(t.w2ConstLegendTitle[1][1], " ");
  EXPECT_EQ(t.w2ConstLegendTitle[1][3], "Tracer");
  // The empty line describes code 2 with a lone TAB, empty texts and zeros.
  EXPECT_EQ(t.w2ConstListText[2], "\t");
  EXPECT_EQ(t.w2ConstName[2], "");
  EXPECT_EQ(t.w2ConstAxisMax[2], 0);
  EXPECT_EQ(t.w2ConstListText[3], " *not a comment\tu");
  // Code 4 on keeps its built-in entry; the command-file table is untouched.
  EXPECT_EQ(t.w2ConstName[4], "Dis. solids");
  EXPECT_EQ(t.cmdRunConstName[1], "Day Temp.");
}

// TakeCommaField cuts the next field off the front of the line. Once there is nothing further to
// cut, the last field stays in the line and is returned again, so a short line still yields all
// twelve fields. A trailing comma adds no empty field, whereas a leading one does.
TEST(ConstituentDefinitions, ShortLinesRepeatTheirLastField) {
  struct Case {
    std::string line;
    std::string fields[13];
  };
  // Only the first "^3" of a field turns into the superscript. Taking the field repeatedly must
  // not convert the second.
  const std::string x3 = "x\xB3^3";
  const Case cases[] = {
      {"A,B,C", {"", "A", "B", "C", "C", "C", "C", "C", "C", "C", "C", "C", "C"}},
      {"A,B,", {"", "A", "B", "B", "B", "B", "B", "B", "B", "B", "B", "B", "B"}},
      {"x^3^3", {"", x3, x3, x3, x3, x3, x3, x3, x3, x3, x3, x3, x3}},
      {",5", {"", "", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5"}},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    // The field is a new string in each pass, so a repeated value must come from what the call
    // left in the line. Slot 0 of the expected fields is unused to let i count from 1.
    for (int i = 1; i <= 12; ++i) {
      std::string field;
      TakeCommaField(line, field);
      EXPECT_EQ(field, c.fields[i]) << c.line << " field " << i;
    }
  }
}

TEST(ConstituentDefinitions, LinesBeyondTheTableAreIgnored) {
  TempFolder dir;
  std::string text;
  for (int k = 1; k <= 260; ++k) text += "C" + std::to_string(k) + ",u\r\n";
  const ConstituentTable t = Build(dir.Write("const.def", text)).constituents;
  EXPECT_EQ(t.w2ConstListText[250], "C250\tu");
  EXPECT_EQ(t.w2ConstListText.Upper(), 250u);
}

}  // namespace
}  // namespace vesk
