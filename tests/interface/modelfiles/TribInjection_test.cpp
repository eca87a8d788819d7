// Injecting water into chosen cells: the cells and their flows, the tributary files and the
// rewrite of the tributary cards of an old-layout control file, read back with the control-file
// reader.
#include "interface/modelfiles/TribInjection.h"

#include <gtest/gtest.h>

#include "interface/modelfiles/ControlFileReader.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "tests/interface/TestFolder.h"
#include "tests/interface/modelfiles/InjectionGrid.h"

namespace tez {
namespace {

// The folder is fixed when the tests are compiled, so they do not depend on the directory they are
// started from.
const std::string kData = TEST_DATA_DIR;

// The fixture's grid with a longer segment 6.
ModelGrid TwoWaterbodies() {
  ModelGrid g = testing::FixtureGrid();
  // Three times the length of segment 2, so sharing by length gives 1 to 3 and cannot be mistaken
  // for equal parts.
  g.DLX[6] = 3000;
  return g;
}

// Chooses cells in segment 2 only, so the whole of Q falls to that segment and the result shows
// the sharing between layers alone. The flows come back in the order of the cells.
std::vector<double> Flows(const std::vector<std::pair<int, double>>& layerShares, double Q) {
  ModelGrid g = TwoWaterbodies();
  for (auto [k, share] : layerShares) g.GCSel(2, size_t(k)) = share;
  return SplitFlow(g, InjectionCells(g, 0), Q);
}

// A GCSel of 0 already chooses a cell; it only means that no share was given. The cells are set
// here in an order other than the expected one, so the result must come from walking the grid.
// Layer 3 spans 203 to 200 in segment 6, whereas segment 2 has its layers 2 and 4 at 105 to 103
// and from 100 down.
TEST(TribInjection, CellsTakeTheirLayerFromTheirOwnWaterbody) {
  ModelGrid g = TwoWaterbodies();
  g.GCSel(6, 3) = 0;
  g.GCSel(2, 4) = 0.5;
  g.GCSel(2, 2) = 0;
  // The 7 is the elevation the last layer ends at, chosen far from the other elevations so that it
  // is easy to spot in the bottom of layer 4.
  const std::vector<InjectionCell> cells = InjectionCells(g, 7);
  ASSERT_EQ(cells.size(), 3u);
  // Column by column, top layer first.
  EXPECT_EQ(cells[0].segment, 2);
  EXPECT_EQ(cells[0].layer, 2);
  EXPECT_EQ(cells[0].top, 105);
  EXPECT_EQ(cells[0].bottom, 103);
  EXPECT_EQ(cells[1].layer, 4);
  EXPECT_EQ(cells[1].share, 0.5);
  EXPECT_EQ(cells[1].top, 100);
  EXPECT_EQ(cells[1].bottom, 7);  // the last layer ends at elBot
  EXPECT_EQ(cells[2].segment, 6);
  EXPECT_EQ(cells[2].top, 203);
  EXPECT_EQ(cells[2].bottom, 200);
}

// Within a segment, shares that add up to more than 1 are scaled down: 2 and 2 give half each. A
// cell without a share takes what the others leave, so 0.25 and 0 turn 10 into 2.5 and 7.5, and
// cells without any shares split evenly. Shares that are all given but add up to less than 1 are
// taken as they stand.
TEST(TribInjection, FlowIsSharedByLengthThenByShare) {
  struct Case {
    std::vector<std::pair<int, double>> shares;
    std::vector<double> flows;
  } cases[] = {
      {{{2, 0.5}, {3, 0.5}}, {5, 5}},  {{{2, 2}, {3, 2}}, {5, 5}},    {{{2, 0.25}, {3, 0}}, {2.5, 7.5}},
      {{{2, 0}, {3, 0}}, {5, 5}},      {{{2, 0.2}, {3, 0.3}}, {2, 3}},  // half of Q goes nowhere
  };
  for (const Case& c : cases) {
    const std::vector<double> flows = Flows(c.shares, 10);
    ASSERT_EQ(flows.size(), c.flows.size());
    for (size_t j = 0; j < flows.size(); ++j) EXPECT_DOUBLE_EQ(flows[j], c.flows[j]) << c.shares[j].second;
  }
  // One cell in each of the two segments, neither with a share, leaves length as the only measure:
  // 4 is split 1 to 3.
  ModelGrid g = TwoWaterbodies();
  g.GCSel(2, 2) = 0;
  g.GCSel(6, 2) = 0;
  EXPECT_EQ(SplitFlow(g, InjectionCells(g, 0), 4), (std::vector<double>{1, 3}));
}

// The run is days 60 to 300. The rows just outside the injection switch the flow within one day,
// as days 99 and 201 do for an injection from 100 to 200. Where that step would leave the run, its
// first or last day is used: a start at 60.5 puts the row at 60, not 59.5. Injection days beyond
// the run are cut to it, and an injection over the whole run needs no outside rows.
TEST(TribInjection, WindowRowsStepADayOutsideTheInjection) {
  using R = std::vector<std::pair<double, bool>>;
  struct Case {
    double first, last;
    R rows;
  } cases[] = {
      {100, 200, {{60, false}, {99, false}, {100, true}, {200, true}, {201, false}, {300, false}}},
      {60, 300, {{60, true}, {300, true}}},
      {60.5, 350, {{60, false}, {60.5, true}, {300, true}}},
      {50, 299.5, {{60, true}, {299.5, true}, {300, false}}},
  };
  for (const Case& c : cases) {
    R rows;
    for (const WindowRow& row : WindowRows(60, 300, c.first, c.last)) rows.emplace_back(row.day, row.inside);
    EXPECT_EQ(rows, c.rows) << c.first << " " << c.last;
  }
}

// An injection of a single day is allowed, so only a first day strictly after the last is turned
// down. The refusal must tell the user that the control file is unchanged.
TEST(TribInjection, AFirstDayAfterTheLastIsRefused) {
  EXPECT_TRUE(CheckInjectionDays(100, 100).ok());
  const InjectionStatus refused = CheckInjectionDays(201, 200);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, InjectionError::Refused);
  EXPECT_TRUE(refused.error().message.ends_with("No changes made to w2_con.npt!"));
}

class TribFilesTest : public ::testing::Test {
 protected:
  // Two tributaries, with flows far enough apart to tell their files from each other. The
  // concentrations cover 21 constituents but only those in columns are to be written, and the
  // names left at "x" would give away a wrong column.
  TribFileValues Values() const {
    TribFileValues v;
    v.folder = m_folder.Path();
    v.TMSTRT = 60, v.TMEND = 300, v.first = 100, v.last = 200;
    v.cellFlows = {0.5, 15};
    v.temperature = 12;
    v.concentrations = base::Array1<double>(21);
    v.concentrations[1] = 1.5, v.concentrations[3] = 0.125;
    v.constNames = base::Array1<std::string>(21, "x");
    // The leading blank and the length are deliberate: the heading has room for only part of the
    // name and must read "Colifo", set right in its field of eight.
    v.constNames[1] = "Tracer", v.constNames[3] = " Coliform";
    v.columns = {1, 3};
    return v;
  }
  testing::TestFolder m_folder;
};

TEST_F(TribFilesTest, EachTributaryGetsItsFlowTemperatureAndConcentrations) {
  ASSERT_TRUE(WriteTribFiles(Values()).ok());
  const std::string title = std::string(24, ' ');
  // Day and value each fill eight characters with no gap between them, so "     60.0.00E+00" is
  // day 60 and flow 0.00E+00. The flow of 15 appears on days 100 and 200 only.
  EXPECT_EQ(m_folder.Read("qtr_tr2.npt"), title + base::PadRight("Trib 2 flows", 40) +
                                              "\r\n\r\n    JDAY     QTR\r\n"
                                              "     60.0.00E+00\r\n     99.0.00E+00\r\n    100.1.50E+01\r\n"
                                              "    200.1.50E+01\r\n    201.0.00E+00\r\n    300.0.00E+00\r\n");
  EXPECT_EQ(m_folder.Read("ttr_tr1.npt"), title + base::PadRight("Trib 1 temperatures", 40) +
                                              "\r\n\r\n    JDAY     QTR\r\n"
                                              "     60.      0.\r\n     99.      0.\r\n    100.     12.\r\n"
                                              "    200.     12.\r\n    201.      0.\r\n    300.      0.\r\n");
  // One column for each entry of columns, in that order, so constituent 2 is absent. Outside the
  // injection the concentrations drop to 0 as the flow does.
  EXPECT_EQ(m_folder.Read("ctr_tr1.npt"), title + base::PadRight("Trib 1 concentrations", 40) +
                                              "\r\n\r\n    JDAY  Tracer  Colifo\r\n"
                                              "     60.      0.      0.\r\n     99.      0.      0.\r\n"
                                              "    100.     1.5   0.125\r\n    200.     1.5   0.125\r\n"
                                              "    201.      0.      0.\r\n    300.      0.      0.\r\n");
}

// With a supplemental file the rows follow its days, not the injection window, and cellFlows acts
// as a factor. For the first tributary, 0.5 x 10 gives 5.00E+00 on day 60 and 0.5 x 20 gives
// 1.00E+01 on day 120.5.
TEST_F(TribFilesTest, SupplementalFlowsAreScaledByEachTributarysFraction) {
  m_folder.Write("supp.npt", "flows\r\n\r\n    JDAY     QTR\r\n    60.0    10.0\r\n   120.5    20.0\r\n");
  TribFileValues v = Values();
  v.supplementalFlowFile = m_folder.File("supp.npt");
  ASSERT_TRUE(WriteTribFiles(v).ok());
  // Skips the title line's 24 blanks and 40 characters of text. In the rows the day again touches
  // the flow: "     60." is followed by "5.00E+00".
  const std::string rows = m_folder.Read("qtr_tr1.npt").substr(64);
  EXPECT_EQ(rows, "\r\n\r\n    JDAY     QTR\r\n     60.5.00E+00\r\n   120.51.00E+01\r\n");
}

// Works on a copy of the control file in a temporary folder, because RewriteTribCards changes the
// file it is given, and keeps the original text to compare with.
class TribCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_original = testing::TestFolder::ReadPath(kData + "/injection/w2_con.npt");
    // An empty text means the data file was not read; the assertion then ends the set-up before
    // the tests compare against nothing.
    ASSERT_FALSE(m_original.empty());
    m_folder.Write("w2_con.npt", m_original);
    m_cells = InjectionCells(Selected(), 0);
    m_c = {2};
  }
  // Two cells in segment 2, one in segment 6.
  static ModelGrid Selected() {
    ModelGrid g = TwoWaterbodies();
    g.GCSel(2, 2) = g.GCSel(2, 3) = g.GCSel(6, 3) = 0;
    return g;
  }
  std::string Path() const { return m_folder.File("w2_con.npt"); }
  testing::TestFolder m_folder;
  std::string m_original;
  std::vector<InjectionCell> m_cells;
  std::vector<int> m_c;  // the constituents the tributaries carry
};

// A heading that is missing makes substr throw, so a lost card fails the test instead of comparing
// two empty strings.
std::string After(const std::string& text, const std::string& heading) { return text.substr(text.find(heading)); }

TEST_F(TribCardsTest, RewritesTheTributaryCardsAndKeepsTheRest) {
  // One tributary per cell, so the three cells must give NTR 3, three TRIFN fields and three lines
  // for each kind of file.
  ASSERT_TRUE(RewriteTribCards(Path(), m_cells, m_c).ok());
  const std::string rewritten = m_folder.Read("w2_con.npt");
  const std::string blank(8, ' ');
  EXPECT_NE(rewritten.find("IN/OUTFLOW   NTR     NST     NIW     NWD     NGT     NSP     NPI     NPU\r\n" + blank +
                           "       3       1       0       0       0       0       0       0\r\n\r\nTIME CON"),
            std::string::npos);
  EXPECT_NE(rewritten.find("TRIB INT   TRIFN   TRIFN\r\n" + blank + "      ON     OFF     OFF\r\n\r\nTRIB SEG"),
            std::string::npos);
  // Constituent 2 is the only one carried, so just the second of the nine switches is ON.
  EXPECT_NE(rewritten.find("CTR CON    ACTRC   ACTRC   ACTRC   ACTRC   ACTRC   ACTRC   ACTRC   ACTRC   ACTRC\r\n" +
                           blank + "     OFF      ON     OFF     OFF     OFF     OFF     OFF     OFF     OFF\r\n"),
            std::string::npos);
  EXPECT_NE(rewritten.find("TTR FILE.....................TTRFN...............................................\r\n"
                           "Tr 1    ttr_tr1.npt         \r\nTr 2    ttr_tr2.npt         \r\n"
                           "Tr 3    ttr_tr3.npt         \r\n\r\nCTR FILE"),
            std::string::npos);
  // Everything from the first card after the tributary files stays byte for byte.
  EXPECT_EQ(After(rewritten, "QDT FILE"), After(m_original, "QDT FILE"));
  // The cards from DST TRIB up to CTR CON lie between rewritten ones and must come through
  // unchanged.
  const auto between = [](const std::string& text) {
    const std::string from = After(text, "DST TRIB");
    return from.substr(0, from.find("CTR CON"));
  };
  EXPECT_EQ(between(rewritten), between(m_original));

  // Reading the file back shows that the rewritten cards still line up for the reader, which the
  // text searches above cannot show.
  ControlFileData control;
  control.controlFilePath = Path();
  const TribRead read = ReadTribCards(control);
  ASSERT_TRUE(read.report.ok());
  ASSERT_EQ(read.control.NTR, 3);
  const double tops[] = {105, 103, 203}, bottoms[] = {103, 100, 200}, segments[] = {2, 2, 6};
  for (size_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(read.control.tribs[n].placement, " SPECIFY") << n;
    EXPECT_EQ(read.control.tribs[n].segment, segments[n - 1]) << n;
    EXPECT_EQ(read.control.tribs[n].top, tops[n - 1]) << n;
    EXPECT_EQ(read.control.tribs[n].bottom, bottoms[n - 1]) << n;
  }
}

TEST_F(TribCardsTest, TheShortHeadingOfTheCountIsRewrittenToo) {
  std::string shortHeading = m_original;
  // Both texts are 17 characters long, so the columns after NTR do not move and only the heading
  // differs.
  shortHeading.replace(shortHeading.find("IN/OUTFLOW   NTR "), 17, "IN/OUTFL     NTR ");
  m_folder.Write("w2_con.npt", shortHeading);
  ASSERT_TRUE(RewriteTribCards(Path(), m_cells, m_c).ok());
  ControlFileData control;
  control.controlFilePath = Path();
  EXPECT_EQ(ReadTribCards(control).control.NTR, 3);
}

TEST_F(TribCardsTest, AFailureOrARefusalLeavesTheControlFileAsItWas) {
  // A top elevation that fits no field fails the rewrite half-way through.
  std::vector<InjectionCell> unwritable = m_cells;
  // The bad value sits in the second cell, so the first has been dealt with when the failure
  // comes. The file must not change before the whole rewrite has succeeded.
  unwritable[1].top = 1e12;
  const InjectionStatus failed = RewriteTribCards(Path(), unwritable, m_c);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().kind, InjectionError::Failed);
  EXPECT_EQ(m_folder.Read("w2_con.npt"), m_original);

  // Old data lines running to the end of the file would hide whatever follows them.
  const std::string cut = m_original.substr(0, m_original.find("CDT CON"));
  m_folder.Write("w2_con.npt", cut);
  // The cells are the good ones again, so the refusal is due to the shortened file alone, and that
  // file must be left as it is.
  const InjectionStatus refused = RewriteTribCards(Path(), m_cells, m_c);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, InjectionError::Refused);
  EXPECT_EQ(m_folder.Read("w2_con.npt"), cut);
}

// The control file of the sample run, as New Build writes it for the model's v4.0: CTR CON has
// one labelled line per constituent, 42 of them.
class TribCardsV40Test : public ::testing::Test {
 protected:
  void SetUp() override {
    m_original = testing::TestFolder::ReadPath(SOURCE_ROOT "/samples/run/w2_con.npt");
    ASSERT_FALSE(m_original.empty());
    m_folder.Write("w2_con.npt", m_original);
    m_folder.Write("bth_wb1.npt", testing::TestFolder::ReadPath(SOURCE_ROOT "/samples/run/bth_wb1.npt"));
    // Here m_c holds a concentration per constituent, 0 for those not carried; in TribCardsTest
    // the same name holds a list of constituent numbers.
    m_c = base::Array1<double>(21);
  }
  std::string Path() const { return m_folder.File("w2_con.npt"); }
  // The CTR CON data lines, to the card's blank line.
  std::vector<std::string> CtrCon() const {
    auto lines = base::ReadLines(Path());
    std::vector<std::string> card;
    bool in = false;
    for (const std::string& line : lines.value()) {
      // The flag is raised at the end of the loop body, so the heading itself is not collected,
      // and empty lines before the card do not stop the search.
      if (in && line.empty()) break;
      if (in) card.push_back(line);
      in = in || line.starts_with("CTR CON ");
    }
    return card;
  }
  testing::TestFolder m_folder;
  std::string m_original;
  base::Array1<double> m_c;
  // Each cell is given as segment, layer, share, top and bottom.
  const std::vector<InjectionCell> m_cells = {{3, 2, 0, 97.5, 95.5}, {8, 3, 0, 95.5, 93}};
};

TEST_F(TribCardsV40Test, CtrConKeepsOneLabelledLinePerConstituent) {
  m_c[1] = 1.5;  // Tracer
  m_c[4] = 200;  // TDS
  auto columns = TribConstituentColumns(Path(), m_c);
  ASSERT_TRUE(columns.ok()) << columns.error().message;
  // The order of the card's lines, which the model reads the ctr files' columns in.
  EXPECT_EQ(columns.value(), (std::vector<int>{4, 1}));
  // Taken before the rewrite, as the expected lines are made from the old ones.
  const std::vector<std::string> before = CtrCon();
  ASSERT_TRUE(RewriteTribCards(Path(), m_cells, columns.value()).ok());
  const std::vector<std::string> after = CtrCon();
  ASSERT_EQ(after.size(), 42u);
  for (size_t n = 0; n < after.size(); ++n) {
    const bool on = after[n].starts_with("TDS ") || after[n].starts_with("TRACER ");
    std::string expected = before[n];
    // The switch is the eight characters after the label. Changing only those in the expected line
    // checks that the rest of it, and each line of a constituent not carried, stays the same.
    if (on) expected.replace(8, 8, "      ON");
    EXPECT_EQ(after[n], expected) << n;
  }

  ControlFileData control;
  control.controlFilePath = Path();
  const TribRead read = ReadTribCards(control);
  ASSERT_TRUE(read.report.ok());
  ASSERT_EQ(read.control.NTR, 2);
  EXPECT_EQ(read.control.tribs[2].segment, 8);
  EXPECT_EQ(read.control.tribs[2].top, 95.5);
  ModelDescription model;
  model.control.controlFilePath = Path();
  EXPECT_TRUE(ReadW2Con(model, "viewbath").report.ok());
}

// Leaving the concentration out silently would give a run without it, so the whole request is
// refused and the file is not touched.
TEST_F(TribCardsV40Test, AConcentrationTheCardHasNoLineForIsRefused) {
  m_c[16] = 7;  // pH, which the model derives
  auto columns = TribConstituentColumns(Path(), m_c);
  ASSERT_FALSE(columns.ok());
  EXPECT_EQ(columns.error().kind, InjectionError::Refused);
  EXPECT_EQ(columns.error().message, "The CTR CON card of w2_con.npt has no line for constituent 16, so the "
                                     "tributaries cannot carry its concentration.\r\r" + kNoChanges);
  EXPECT_EQ(m_folder.Read("w2_con.npt"), m_original);
}

}  // namespace
}  // namespace tez
