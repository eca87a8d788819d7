// The fixed side files of a new build: vesk.npt, graph.npt, shd.npt and wsc.npt.
#include <gtest/gtest.h>

#include "interface/modelfiles/GraphFiles.h"
#include "interface/modelfiles/VeskControlFile.h"
#include "platform/base/Text.h"

namespace tez {
namespace {

using V = ModelVersion;

TEST(VeskControlFile, HoldsTheStartTheRunNameAndTheVersionsSwitches) {
  // The start day arrives as text, "90." with its point, and the result is one string per line,
  // counted from 0.
  const std::vector<std::string> lines = VeskControlLines(V::v4_0, "90.", "myrun");
  ASSERT_EQ(lines.size(), 150u);
  EXPECT_EQ(lines[6], "            90.5       0       6");
  EXPECT_EQ(lines[8], "VESK PLOT FILE.........................VESKFN...................................");
  EXPECT_EQ(lines[9], "Wb 1    myrun");
  for (size_t n = 11; n < lines.size(); ++n) {
    EXPECT_EQ(lines[n].size(), 16u) << n;
    EXPECT_TRUE(lines[n].ends_with("OFF")) << n;
  }
  EXPECT_EQ(lines[11], "TISSIN       OFF");
  EXPECT_EQ(lines[65], "DOAP         OFF");
  EXPECT_EQ(lines[66], "DOEP         OFF");
  EXPECT_EQ(lines.back(), "sedd2        OFF");

  // The list of switches depends on the version: 84 lines here against 150 for 4.0, and the same
  // line number can hold another name, such as DOAR in place of DOEP at 66.
  const std::vector<std::string> older = VeskControlLines(V::v3_6, "90.", "");
  ASSERT_EQ(older.size(), 84u);
  EXPECT_EQ(older[9], "Wb 1    ");
  EXPECT_EQ(older[66], "DOAR         OFF");
  EXPECT_EQ(older.back(), "SODDK        OFF");

  // The start is the control file's start day, as written there, plus half a day.
  const std::pair<const char*, const char*> starts[] = {{"90.", "90.5"}, {"100.25", "100.75"}, {"90.123", "90.623"}};
  for (const auto& [day, start] : starts) {
    // The day sits in the second field of eight characters. The decimals of the given day are
    // kept, so 90.123 becomes 90.623 and not 90.6.
    EXPECT_EQ(base::Trim(VeskControlLines(V::v4_0, day, "r")[6].substr(8, 8)), start) << day;
  }
}

TEST(GraphFile, LayoutAndRowsFollowTheModelVersion) {
  const std::vector<std::string> later = GraphFileLines(V::v4_0);
  ASSERT_EQ(later.size(), 87u);
  EXPECT_EQ(later[0].size(), 105u);
  // Empty lines part the groups of rows, so they are counted apart from the rows, which must all
  // be 93 characters wide.
  size_t empty = 0;
  for (size_t n = 1; n < later.size(); ++n) {
    if (later[n].empty()) {
      ++empty;
      continue;
    }
    EXPECT_EQ(later[n].size(), 93u) << n << ": " << later[n];
  }
  EXPECT_EQ(empty, 3u);
  EXPECT_EQ(later[6], "Temperature [T1], <o/>C                       (F10.2)     1.0   -10.0   -26.0      ON       4");
  // The CBOD nutrient rows stand between CBOD3 and the diatoms.
  EXPECT_TRUE(later[40].starts_with("CBOD3, g/m^3"));
  EXPECT_TRUE(later[41].starts_with("CBOD1-P, g/m^3"));
  EXPECT_TRUE(later[47].starts_with("Diatoms, g/m^3"));
  EXPECT_TRUE(later[52].starts_with("Alkalinity, g/m^3"));
  EXPECT_EQ(later[53], "zooplankton1, mg/m^3                          (g10.3)  1000.0 -0.0100     1.0     OFF      20");
  EXPECT_EQ(later.back(), "Carbonate, g/m^3                              (F10.3)     1.0    -1.0    10.0     OFF      23");

  // The layout has 45 lines besides the constituents, so the length follows from their number: 45
  // + 36 = 81 for 3.5. The 87 lines of 4.0 fit the same sum with 42.
  const std::pair<V, size_t> rows[] = {{V::v3_2, 27}, {V::v3_5, 36}, {V::v3_6, 36}, {V::v3_72, 42}};
  for (const auto& [version, constituents] : rows) EXPECT_EQ(GraphFileLines(version).size(), 45 + constituents);

  // The 3.11 layout is narrower, 83 characters a row instead of 93, and its constituent row below
  // has blanks where the later layout has a number format.
  const std::vector<std::string> older = GraphFileLines(V::v3_11);
  ASSERT_EQ(older.size(), 72u);
  EXPECT_TRUE(older[2].starts_with("....................CNAME"));
  EXPECT_EQ(older[7], "Coliform_2, g/m^3                                 1.0    -1.0     5.0     OFF     4");
  for (size_t n = 2; n < older.size(); ++n) {
    if (!older[n].empty()) {
      EXPECT_EQ(older[n].size(), 83u) << n << ": " << older[n];
    }
  }
  EXPECT_EQ(older[32], "Timestep violations [NVIOL]                   (F10.0)    -1.0   1.0E5     OFF     1");
}

TEST(ShadingAndWindShelterFiles, HoldOneCoefficientPerColumn) {
  // Three lines of heading come before one line per segment, so 12 segments give 15 lines and the
  // last one is segment 12.
  const std::vector<std::string> shading = ShadingFileLines(12);
  ASSERT_EQ(shading.size(), 15u);
  EXPECT_EQ(shading[2], "SEGMENT      SHD");
  EXPECT_EQ(shading.back(), "      12     1.0");

  const std::string head =
      "Wind sheltering coefficients file\r\n\r\n"
      "    JDAY     WSC     WSC     WSC     WSC     WSC     WSC     WSC     WSC     WSC\r\n";
  // Each coefficient is six blanks, the 1 and its point.
  std::string nine;
  for (int n = 0; n < 9; ++n) nine += "      1.";
  // The file gives the coefficients for two days, 1 and 366. Nine fit on a line; a tenth starts a
  // second line that repeats its day, and both lines of day 1 come before those of day 366.
  EXPECT_EQ(WindShelterFileText(9), head + "    1.00" + nine + "\r\n  366.00" + nine + "\r\n");
  EXPECT_EQ(WindShelterFileText(10), head + "    1.00" + nine + "\r\n    1.00      1.\r\n  366.00" + nine +
                                         "\r\n  366.00      1.\r\n");
  const std::vector<std::string> twenty = base::Split(WindShelterFileText(20), '\n');
  // Twenty coefficients need lines of nine, nine and two for each day, so six lines follow the
  // three of the heading. The extra 1 is the empty piece behind the last line feed, and each other
  // piece keeps its carriage return.
  ASSERT_EQ(twenty.size(), 3 + 6 + 1u);
  EXPECT_EQ(twenty[5], "    1.00      1.      1.\r");
  EXPECT_TRUE(twenty[6].starts_with("  366.00"));
}

}  // namespace
}  // namespace tez
