#include "tests/support/portfolio_FixtureWriter.h"

namespace testsupport {

const std::vector<PortfolioFixtureLine>& PortfolioWindowLines() {
  static const std::vector<PortfolioFixtureLine> lines = {
    {1, "WINDOW TYPE        :", 1, FixtureAbsent::Always, 0},
    {2, "SHARED?            :", 1, FixtureAbsent::Always, 0},
    {3, "FONT SIZE          :", 1, FixtureAbsent::Always, 0},
    {4, "FONT NAME          :", 1, FixtureAbsent::Always, 0},
    {5, "SHOW LEGEND?       :", 1, FixtureAbsent::Always, 0},
    {6, "WINDOW TOP         :", 1, FixtureAbsent::Always, 0},
    {7, "WINDOW LEFT        :", 1, FixtureAbsent::Always, 0},
    {8, "WINDOW WIDTH       :", 1, FixtureAbsent::Always, 0},
    {9, "WINDOW HEIGHT      :", 1, FixtureAbsent::Always, 0},
    {10, "PLOT TITLE         :", 1, FixtureAbsent::Always, 0},
    {11, "X-AXIS TITLE       :", 1, FixtureAbsent::Always, 0},
    {12, "Y-AXIS TITLE       :", 1, FixtureAbsent::Always, 0},
    {13, "X-AXIS MINIMUM     :", 1, FixtureAbsent::Always, 0},
    {14, "X-AXIS MAXIMUM     :", 1, FixtureAbsent::Always, 0},
    {15, "X-AXIS STEP        :", 1, FixtureAbsent::Always, 0},
    {16, "Y-AXIS MINIMUM     :", 1, FixtureAbsent::Always, 0},
    {17, "Y-AXIS MAXIMUM     :", 1, FixtureAbsent::Always, 0},
    {18, "Y-AXIS STEP        :", 1, FixtureAbsent::Always, 0},
    {19, "PROFILE LEGEND MIN :", 1, FixtureAbsent::Always, 0},
    {20, "PROFILE LEGEND MAX :", 1, FixtureAbsent::Always, 0},
    {21, "PROFILE LEGEND STEP:", 1, FixtureAbsent::Always, 0},
    {22, "DEFAULT TITLE?     :", 1, FixtureAbsent::Always, 0},
    {23, "DEFAULT X TITLE?   :", 1, FixtureAbsent::Always, 0},
    {24, "DEFAULT Y TITLE?   :", 1, FixtureAbsent::Always, 0},
    {25, "DEFAULT X SCALE?   :", 1, FixtureAbsent::Always, 0},
    {26, "DEFAULT Y SCALE?   :", 1, FixtureAbsent::Always, 0},
    {27, "DEF. PROF. LEG. SCL:", 1, FixtureAbsent::Always, 0},
    {28, "DOUBLE LAYERS?     :", 1, FixtureAbsent::Kept, 0},
    {29, "HORIZ. SMOOTHING   :", 1, FixtureAbsent::Kept, 0},
    {30, "WITHDRAWAL ZONE?   :", 3, FixtureAbsent::Value, 0},
    {31, "WITH. DATA FILE    :", 3, FixtureAbsent::Kept, 0},
    {32, "PUMP NUMBER        :", 3, FixtureAbsent::Value, 0},
    {33, "V-AXIS MINIMUM     :", 3, FixtureAbsent::Value, 0},
    {34, "V-AXIS MAXIMUM     :", 3, FixtureAbsent::Value, 0.1},
    {35, "V-AXIS STEP        :", 3, FixtureAbsent::Value, 0.02},
    {36, "COLOR OPTION       :", 4, FixtureAbsent::Value, 0},
    {37, "ARROW OPTION       :", 6, FixtureAbsent::Value, 0},
    {38, "DEFAULT ARROW SCALE:", 6, FixtureAbsent::Kept, 0},
    {39, "X SCALING FACTOR   :", 6, FixtureAbsent::Kept, 0},
    {40, "Y SCALING FACTOR   :", 6, FixtureAbsent::Kept, 0},
    {41, "DATE OPTION        :", 9, FixtureAbsent::Value, 1},
    {42, "HYDROGRAPH FLAG    :", 10, FixtureAbsent::Value, 0},
    {43, "HYDROGRAPH FILE    :", 10, FixtureAbsent::Empty, 0},
    {44, "HYDROGRAPH TYPE    :", 29, FixtureAbsent::Value, 1},
    {45, "HG DEFAULT X?      :", 10, FixtureAbsent::Value, 1},
    {46, "HG DEFAULT Y?      :", 10, FixtureAbsent::Value, 1},
    {47, "HG X-AXIS MINIMUM  :", 10, FixtureAbsent::Kept, 0},
    {48, "HG X-AXIS MAXIMUM  :", 10, FixtureAbsent::Kept, 0},
    {49, "HG X-AXIS STEP     :", 10, FixtureAbsent::Kept, 0},
    {50, "HG Y-AXIS MINIMUM  :", 10, FixtureAbsent::Kept, 0},
    {51, "HG Y-AXIS MAXIMUM  :", 10, FixtureAbsent::Kept, 0},
    {52, "HG Y-AXIS STEP     :", 10, FixtureAbsent::Kept, 0},
    {53, "HG DEFAULT XTITLE  :", 11, FixtureAbsent::Value, 1},
    {54, "HG DEFAULT YTITLE  :", 11, FixtureAbsent::Value, 1},
    {55, "HG DEFAULT TITLE   :", 11, FixtureAbsent::Value, 1},
    {56, "HYDROGRAPH XTITLE  :", 11, FixtureAbsent::Kept, 0},
    {57, "HYDROGRAPH YTITLE  :", 11, FixtureAbsent::Kept, 0},
    {58, "HYDROGRAPH TITLE   :", 11, FixtureAbsent::Kept, 0},
    {59, "OUTLET OPTION      :", 12, FixtureAbsent::Kept, 0},
    {60, "TRIB OPTION        :", 12, FixtureAbsent::Kept, 0},
    {61, "COLOR TYPE         :", 13, FixtureAbsent::Value, 0},
    {62, "USE DEF. DISCRETE? :", 13, FixtureAbsent::Value, 1},
    {63, "LEGEND VALUE       :", 13, FixtureAbsent::Kept, 0},
    {64, "LEGEND ACTIVE?     :", 13, FixtureAbsent::Kept, 0},
    {65, "LEGEND COLOR       :", 13, FixtureAbsent::Kept, 0},
    {66, "LEGEND COLOR       :", 13, FixtureAbsent::Kept, 0},
    {67, "STATISTICS FLAG    :", 14, FixtureAbsent::Value, 0},
    {68, "CELL MARKING FLAG  :", 15, FixtureAbsent::Value, 0},
    {69, "SELECTED CONST. 1  :", 15, FixtureAbsent::Value, 0},
    {70, "SELECTED CONST. 2  :", 15, FixtureAbsent::Value, 0},
    {71, "SELECTED CONST. 3  :", 15, FixtureAbsent::Value, 0},
    {72, "LOWER BOUND     1  :", 15, FixtureAbsent::Value, 0},
    {73, "LOWER BOUND     2  :", 15, FixtureAbsent::Value, 0},
    {74, "LOWER BOUND     3  :", 15, FixtureAbsent::Value, 0},
    {75, "UPPER BOUND     1  :", 15, FixtureAbsent::Value, 100},
    {76, "UPPER BOUND     2  :", 15, FixtureAbsent::Value, 100},
    {77, "UPPER BOUND     3  :", 15, FixtureAbsent::Value, 100},
    {78, "DEFAULT LEGEND FLG :", 15, FixtureAbsent::Value, 1},
    {79, "LEGEND             :", 15, FixtureAbsent::Kept, 0},
    {80, "DIFFERENCE FLAG    :", 16, FixtureAbsent::Value, 0},
    {81, "DIFFERENCE FILE    :", 16, FixtureAbsent::Kept, 0},
    {82, "GRID       FLAG    :", 17, FixtureAbsent::Value, 0},
    {83, "MULTIPLOT  FLAG    :", 18, FixtureAbsent::Value, 0},
    {84, "MULTIDAY   FLAG    :", 19, FixtureAbsent::Value, 0},
    {85, "DEFAULT PROF TITLE :", 19, FixtureAbsent::Value, 1},
    {86, "PROFILE TITLE      :", 19, FixtureAbsent::Kept, 0},
    {87, "LEGEND DATE FLAG   :", 21, FixtureAbsent::Value, 0},
    {88, "2ND PROFILE FLAG   :", 22, FixtureAbsent::Value, 0},
    {89, "2ND MODEL FILE     :", 22, FixtureAbsent::Empty, 0},
    {90, "DS Zone Vol Seg    :", 23, FixtureAbsent::Value, -1},
    {91, "US Zone Vol Seg    :", 23, FixtureAbsent::Value, -1},
    {92, "MULT PROF FONT OR  :", 24, FixtureAbsent::Kept, 0},
    {93, "SHOW GRID          :", 25, FixtureAbsent::Kept, 0},
    {94, "ORIENTATION        :", 26, FixtureAbsent::Value, 0},
    {95, "TIME SERIES XDATES :", 27, FixtureAbsent::Value, 0},
  };
  return lines;
}

const std::vector<PortfolioFixtureLine>& PortfolioItemLines() {
  static const std::vector<PortfolioFixtureLine> lines = {
    {1, "PLOT WINDOW        :", 1, FixtureAbsent::Always, 0},
    {2, "LOCATION OF FILES  :", 1, FixtureAbsent::Always, 0},
    {3, "RUN NAME           :", 1, FixtureAbsent::Always, 0},
    {4, "MODEL TYPE         :", 5, FixtureAbsent::Value, 1},
    {5, "PLOT TYPE          :", 1, FixtureAbsent::Always, 0},
    {6, "BRANCH NUMBER      :", 1, FixtureAbsent::Always, 0},
    {7, "CONSTITUENT NUMBER :", 1, FixtureAbsent::Always, 0},
    {8, "CONST. POSITION    :", 5, FixtureAbsent::Kept, 0},
    {9, "PLOT OPTIONS       :", 1, FixtureAbsent::Always, 0},
    {10, "PLOT OPTIONS       :", 1, FixtureAbsent::Always, 0},
    {11, "PLOT OPTIONS       :", 1, FixtureAbsent::Always, 0},
    {12, "PLOT COLOR         :", 1, FixtureAbsent::Always, 0},
    {13, "USE DEFAULT COLOR? :", 1, FixtureAbsent::Always, 0},
    {14, "LOCATION TEXT      :", 1, FixtureAbsent::Always, 0},
    {15, "USE DEF. LOC. TEXT?:", 1, FixtureAbsent::Always, 0},
    {16, "DEPTH TEXT         :", 1, FixtureAbsent::Always, 0},
    {17, "USE DEF. DEP. TEXT?:", 1, FixtureAbsent::Always, 0},
    {18, "SHOW TIME IN LEGND?:", 1, FixtureAbsent::Always, 0},
    {19, "PLOT FIELD DATA?   :", 1, FixtureAbsent::Always, 0},
    {20, "FIELD DATA DSN     :", 1, FixtureAbsent::Always, 0},
    {21, "FIELD DATA SYMBOL  :", 7, FixtureAbsent::Value, 1},
    {22, "FIELD SYMBOL SIZE  :", 20, FixtureAbsent::Value, 3},
    {23, "NAME FOR TRACE PLOT:", 28, FixtureAbsent::Kept, 0},
  };
  return lines;
}

std::string PortfolioVersionTag(int version) {
  static const char* const kTags[] = {"FMT2", "FMT3", "FMT4", "FMT5", "FMT6", "FMT7", "FMT8", "FMT9",
                                      "FMTA", "FMTB", "FMTC", "FMTD", "FMTE", "FMTF", "FMTG", "FMTH",
                                      "FMTI", "FMTJ", "FMTK", "FMTL", "FMTM", "FMTO", "FMTP", "FMTQ",
                                      "FMTR", "FMTS", "FMTT", "FMTU", "FMTV"};
  return kTags[version - 1];
}

std::string PortfolioFixture(int version, const std::string& units, const WindowLineValue& window,
                             int itemCount, const ItemLineValue& item) {
  std::string file = PortfolioVersionTag(version) + "\r\n";
  if (version >= 2) file += units + "\r\n";
  auto put = [&](const char* key, const std::string& value) { file += key + value + "\r\n"; };
  for (int w = 1; w <= 6; ++w) {
    const std::string type = window(w, 1, 0);
    const bool smoothing = type == " 1" || (type == " 5" && version >= 8);
    for (const PortfolioFixtureLine& l : PortfolioWindowLines()) {
      if (l.fromVersion > version) continue;
      if ((l.line == 28 || l.line == 29) && !smoothing) continue;
      if (l.line >= 63 && l.line <= 65) continue;  // written as a group after line 62
      if (l.line == 66) {
        const auto& all = PortfolioWindowLines();
        for (int k = 1; k <= 8; ++k)
          for (int g = 63; g <= 65; ++g) put(all[g - 1].key, window(w, g, k));
      }
      if (l.line == 85 || l.line == 86) {
        for (int k = 1; k <= 15; ++k) put(l.key, window(w, l.line, k));
        continue;
      }
      put(l.key, window(w, l.line, 0));
    }
  }
  std::string count = std::to_string(itemCount);
  count.insert(count.begin(), ' ');
  put("NUMBER OF ITEMS    :", count);
  for (int i = 1; i <= itemCount; ++i)
    for (const PortfolioFixtureLine& l : PortfolioItemLines())
      if (l.fromVersion <= version) put(l.key, item(i, l.line));
  return file;
}

}  // namespace testsupport
