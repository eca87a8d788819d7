/*
 * Checks the portfolio file from both sides: the text the writer produces and what the loader
 * makes of each format version from 1 to 29. Tests put known values into the portfolio in memory,
 * write or build a file in the work folder, and compare it with a text or with the loaded result.
 * The number and text made from a line number and k are the link between filling and expecting, so
 * both sides have to use the same two functions. A load returns its own portfolio, but the one in
 * memory still matters to it, since fields that an old file lacks can keep their earlier values.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <type_traits>

#include "PortfolioFields.h"
#include "PortfolioTest.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"
#include "tests/support/portfolio_FixtureWriter.h"

namespace vesk {
namespace {

using testsupport::FixtureAbsent;
using testsupport::PortfolioFixture;

// Element 0 is unused, as windows count from 1. Window 3 has type 0, a window not in use, and
// windows 1 and 4 have types 1 and 5, the two whose smoothing lines are loaded.
const int16_t kWindowTypes[7] = {0, 1, 2, 0, 5, 3, 6};
// The filling code picks text or number by the field's C++ type, while the expected file picks by
// these line sets. A new text field therefore needs its line added here, or the two sides
// disagree.
const std::set<int> kTextWindowLines = {10, 11, 12, 31, 43, 56, 57, 58, 79, 81, 86, 89};
const std::set<int> kTextItemLines = {2, 3, 14, 16, 20, 23};

double NumberFor(int line, int k) { return line * 100 + k; }
std::string TextFor(int line, int k) { return "T" + std::to_string(line) + "_" + std::to_string(k); }

// decltype of a visited field is a reference type, so it has to be decayed before it is compared
// with std::string.
template <class T>
constexpr bool kIsText = std::is_same_v<std::decay_t<T>, std::string>;

// Gives every field of the six windows its own value, the window types apart.
void FillWindows(Portfolio& portfolio) {
  for (int w = 1; w <= kPlotWindows; ++w) {
    VisitWindowFields(portfolio.window[w], [](int line, int k, auto& field) {
      if constexpr (kIsText<decltype(field)>) {
        field = TextFor(line, k);
      } else {
        field = static_cast<std::decay_t<decltype(field)>>(NumberFor(line, k));
      }
    });
    // This has to follow the visit, which has just put 100 into windowType as into any other
    // number. The type decides which lines the loader applies, so it must be a real one.
    portfolio.window[w].windowType = kWindowTypes[w];
  }
}

// Format lines count from 1 and the table from 0. The line must be at least 1, since 0 would wrap
// to a huge index.
const testsupport::PortfolioFixtureLine& WindowLine(int line) {
  return testsupport::PortfolioWindowLines()[static_cast<size_t>(line - 1)];
}
const testsupport::PortfolioFixtureLine& ItemLine(int line) {
  return testsupport::PortfolioItemLines()[static_cast<size_t>(line - 1)];
}

// The expected text is built from the format table and the two value functions, not from the
// writer's output, so a missing, swapped or misnamed line shows up as a difference in bytes.
TEST_F(PortfolioTest, TheWriterWritesEveryLineOfTheFormatInOrder) {
  FillWindows(memory);
  memory.itemCount = 2;
  for (int i = 1; i <= 2; ++i) {
    VisitItemFields(memory.item[i], [](int line, auto& field) {
      if constexpr (kIsText<decltype(field)>) {
        field = TextFor(line, 0);
      } else if constexpr (std::is_same_v<std::decay_t<decltype(field)>, PlotOption>) {
        field = NumberFor(line, 0) + 0.5;
      } else {
        field = static_cast<std::decay_t<decltype(field)>>(NumberFor(line, 0));
      }
    });
  }
  // The forms were moved and given fonts after the settings were stored: the file has the forms'.
  for (int w = 1; w <= kPlotWindows; ++w) {
    windowForm[w].font = {"Font " + std::to_string(w), 6.5f + static_cast<float>(w)};
    windowForm[w].placement = {120 * w, 240 * w, 6000 + w, 3000 + w};
  }
  ASSERT_TRUE(Write(work.Path("all.fol")));

  const int32_t W = screen.width, H = screen.height;
  // The parameter named screen hides the fixture's member inside the lambda. The quotient is
  // formed in double precision and rounded once to single: 4050 twips of 16200 give the text .25.
  auto fraction = [](int32_t twips, int32_t screen) {
    return base::NumberTextSingle(static_cast<float>(static_cast<double>(twips) / screen));
  };
  const std::string expected = PortfolioFixture(
      29, "SI",
      [&](int w, int line, int k) -> std::string {
        // Top and height are divided by the screen's height, left and width by its width. A
        // swapped divisor would show, because the two screen sizes differ.
        const FormPlacement& p = windowForm[w].placement;
        switch (line) {
          case 1: return base::NumberText(kWindowTypes[w]);
          case 3: return base::NumberTextSingle(windowForm[w].font.size);
          case 4: return windowForm[w].font.name;
          case 6: return fraction(p.top, H);
          case 7: return fraction(p.left, W);
          case 8: return fraction(p.width, W);
          case 9: return fraction(p.height, H);
        }
        return kTextWindowLines.count(line) ? TextFor(line, k) : base::NumberText(NumberFor(line, k));
      },
      2,
      [](int, int line) -> std::string {
        if (kTextItemLines.count(line)) return TextFor(line, 0);
        // The same half that was added when the options were filled.
        if (line >= 9 && line <= 11) return base::NumberText(NumberFor(line, 0) + 0.5);
        return base::NumberText(NumberFor(line, 0));
      });
  EXPECT_EQ(base::ReadBytes(work.Path("all.fol")).value(), expected);
}

// The default portfolio with no items, as start-up leaves it on a 1920 x 1080 screen.
TEST_F(PortfolioTest, TheDefaultPortfolioWritesTheGoldenFileTwiceTheSame) {
  ASSERT_TRUE(Write(work.Path("default.fol")));
  const std::string first = base::ReadBytes(work.Path("default.fol")).value();
  // The second write goes over an existing file and must leave neither old bytes nor changed ones.
  ASSERT_TRUE(Write(work.Path("default.fol")));
  EXPECT_EQ(base::ReadBytes(work.Path("default.fol")).value(), first);
  EXPECT_EQ(first, base::ReadBytes(TEST_DATA_DIR "/default_portfolio.fol").value());

  const std::vector<std::string> lines = base::ReadLines(work.Path("default.fol")).value();
  // 2 + 6 x 142 + 1 = 855, the last line being the item count.
  ASSERT_EQ(lines.size(), 855u) << "6 blocks of 142 lines, the tag, the units and the count";
  EXPECT_EQ(lines[0], "FMTV");
  EXPECT_EQ(lines[1], "SI");
  EXPECT_EQ(lines[2], "WINDOW TYPE        : 0");
  EXPECT_EQ(lines[4], "FONT SIZE          : 6.6");
  EXPECT_EQ(lines[11], "PLOT TITLE         :") << "an empty title is the bare key";
  // The first two lines, tag and units, have no key. From there on the key is padded to 19 columns
  // and the colon stands at index 19. The length is asserted first so that the index is valid.
  for (size_t n = 2; n < lines.size(); ++n) {
    ASSERT_GE(lines[n].size(), 20u) << n;
    EXPECT_EQ(lines[n][19], ':') << n;
  }
  const size_t window2 = 2 + 142;
  EXPECT_EQ(lines[window2 + 6], "WINDOW LEFT        : .5");
  EXPECT_EQ(lines[window2 + 7], "WINDOW WIDTH       : .5");
  EXPECT_EQ(lines.back(), "NUMBER OF ITEMS    : 0");
}

TEST_F(PortfolioTest, AWrittenPortfolioLoadsBackFieldForField) {
  FillWindows(memory);
  PlotWindowSettings& s = memory.window[1];
  // These values reach the edges of the number format: a minus sign in the blank's place, no zero
  // before the point, exponents in both directions, and texts with outer blanks or a colon of
  // their own.
  s.windowShared = -1;
  s.xMin = -0.25f;
  s.yMax = 1e20f;
  s.colorLegendStep = 0.000015f;
  s.hgXMin = 123456.789;
  s.plotTitle = "  Title with blanks  ";
  s.criteriaLegend = "Zone:";
  ASSERT_TRUE(Write(work.Path("trip.fol")));
  const std::string text = base::ReadBytes(work.Path("trip.fol")).value();
  for (const char* line : {"SHARED?            :-1\r\n", "X-AXIS MINIMUM     :-.25\r\n",
                           "Y-AXIS MAXIMUM     : 1E+20\r\n", "PROFILE LEGEND STEP: 1.5E-05\r\n",
                           "PLOT TITLE         :  Title with blanks  \r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  // Copied before the restart, so that the comparison keeps the values that went into the file
  // whatever happens to memory.
  const base::Array1<PlotWindowSettings> written = memory.window;
  StartAgain();
  const LoadedPortfolio read = Load(work.Path("trip.fol"));
  ASSERT_TRUE(Shown(read).empty());
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings loaded = read.portfolio.window[w];
    PlotWindowSettings expected = written[w];
    // Files that do not exist are forgotten; the smoothing lines only belong to some types.
    expected.withdrawalDataFile.clear();
    // The withdrawal file loses its name, while for the difference file only the flag is reset and
    // the name is compared as written. Neither T31_0 nor T81_0 exists as a file.
    expected.differenceFlag = 0;
    if (expected.windowType != kAnimation && expected.windowType != kTimeDepth) {
      // Taking over the loaded values leaves these two fields out of the comparison.
      expected.verticalSmoothing = loaded.verticalSmoothing;
      expected.horizontalSmoothing = loaded.horizontalSmoothing;
    }
    if (expected.windowType == 0) {
      // The saved axes of a window not in use are left out of the comparison, but its saved scale
      // flags must both be 1.
      expected.savedXMin = loaded.savedXMin, expected.savedXMax = loaded.savedXMax;
      expected.savedXStep = loaded.savedXStep, expected.savedYMin = loaded.savedYMin;
      expected.savedYMax = loaded.savedYMax, expected.savedYStep = loaded.savedYStep;
      expected.savedXScaleDefault = expected.savedYScaleDefault = 1;
    } else {
      // A window in use takes its loaded axes as its saved copies.
      expected.savedXScaleDefault = expected.xScaleDefault, expected.savedYScaleDefault = expected.yScaleDefault;
      expected.savedXMin = expected.xMin, expected.savedXMax = expected.xMax, expected.savedXStep = expected.xStep;
      expected.savedYMin = expected.yMin, expected.savedYMax = expected.yMax, expected.savedYStep = expected.yStep;
    }
    EXPECT_TRUE(loaded == expected) << "window " << w;
  }
  EXPECT_EQ(read.portfolio.window[1].plotTitle, "  Title with blanks  ") << "a text keeps its blanks";
}

// The write has to fail part way for this test to mean anything, so the limit must stay well below
// the size of the default file.
TEST_F(PortfolioTest, AFailedWriteLeavesTheOldPortfolioWhole) {
  const std::string path = work.Write("study.fol", "old portfolio\r\n");
  // A full disk, shown by a file-size limit in a child process (root ignores permissions).
  const pid_t child = ::fork();
  // The limit is set only in the child, because the parent would keep it for the tests that
  // follow.
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The default file has 852 keyed lines of at least 22 bytes with their ends, over 18,000
    // bytes, so 4096 stops it in the middle. With SIGXFSZ ignored, the write returns an error
    // instead of killing the child.
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const base::Status<PortfolioWriteError> written = Write(path);
    // A failed expectation in the child would not reach the parent's test result, so everything is
    // gathered into one flag and passed back as the exit status.
    const bool reported = !written && written.error().kind == PortfolioWriteError::WriteFailed &&
                          written.error().message ==
                              "Error while writing portfolio file\rDisk may be full or write "
                              "protected, or filename is invalid" &&
                          written.error().where == path;
    ::_exit(reported ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The exit status has a meaning only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure is reported with its message";
  EXPECT_EQ(base::ReadBytes(path).value(), "old portfolio\r\n");
}

// Fixture values for the loader: window lines by number, files that exist for the two lines
// whose file is checked, a fraction placement and a font.
class VersionFixture {
 public:
  // The two data files must really exist, since the loader drops what refers to missing ones.
  // Files before version 5 load their item as a command-file run, which needs run.cmd with usable
  // plot file names, while later ones read run.w2p directly.
  explicit VersionFixture(const TempFolder& work)
      : m_withdrawal(work.Write("withdrawal.dat", "w")), m_difference(work.Write("other.w2p", "d")),
        m_folder(work.Path() + "/") {
    PortfolioTest::WriteRun(work.Path(), "run");
    const std::string run = work.Path("run.w2p");
    work.Write("run.cmd", run + "\r\n" + run + "\r\n" + run + "\r\n" + run + "\r\n");
  }

  // Gives the value exactly as it stands after the colon, blanks included. Font, placement and the
  // two file names get usable values, and the other lines get the text or number made from their
  // line number.
  std::string Window(int w, int line, int k) const {
    switch (line) {
      case 1: return base::NumberText(kWindowTypes[w]);
      case 3: return " 9";
      case 4: return "  Arial  ";
      case 6: return " .25";
      case 7:
      case 8: return " .5";
      case 9: return " .25";
      case 31: return m_withdrawal;
      case 81: return m_difference;
    }
    return kTextWindowLines.count(line) ? TextFor(line, k) : base::NumberText(NumberFor(line, k));
  }

  // Folder and run name carry outer blanks that the loader has to remove. Window, branch and
  // constituent are 1 because values such as 600 would be refused or repaired and so hide what was
  // read.
  std::string Item(int, int line) const {
    switch (line) {
      case 1: return " 1";
      case 2: return "  " + m_folder + " ";
      case 3: return "run ";
      case 4: return " 2";
      case 5: return " 6";
      case 6:
      case 7: return " 1";
    }
    return kTextItemLines.count(line) ? TextFor(line, 0) : base::NumberText(NumberFor(line, 0));
  }

  // The layout table decides which lines the version contains, so the value functions need not
  // know the version.
  std::string File(int version) const {
    return PortfolioFixture(
        version, "SI", [this](int w, int line, int k) { return Window(w, line, k); }, 1,
        [this](int i, int line) { return Item(i, line); });
  }

  const std::string& Withdrawal() const { return m_withdrawal; }
  const std::string& Difference() const { return m_difference; }
  const std::string& Folder() const { return m_folder; }

 private:
  std::string m_withdrawal, m_difference, m_folder;
};

// Numbers made from lines start at 100, so a field that still holds 7 after a load was left as
// memory had it.
constexpr double kOld = 7;
const char kOldText[] = "old";

// Has to run before each load, because absent lines may keep what memory holds. Only item 1 is
// filled, as the fixture file has one item.
void FillWithOldValues(Portfolio& portfolio) {
  for (int w = 1; w <= kPlotWindows; ++w) {
    VisitWindowFields(portfolio.window[w], [](int, int, auto& field) {
      if constexpr (kIsText<decltype(field)>) {
        field = kOldText;
      } else {
        field = static_cast<std::decay_t<decltype(field)>>(kOld);
      }
    });
  }
  VisitItemFields(portfolio.item[1], [](int, auto& field) {
    if constexpr (kIsText<decltype(field)>) {
      field = kOldText;
    } else {
      field = static_cast<std::decay_t<decltype(field)>>(kOld);
    }
  });
}

TEST_F(PortfolioTest, EveryVersionLoadsWithItsAbsentLinesDefaultedOrKept) {
  const VersionFixture fixture(work);
  for (int version = 1; version <= 29; ++version) {
    SCOPED_TRACE("version " + std::to_string(version));
    FillWithOldValues(memory);
    memory.units = version == 1 ? "American" : "SI";
    const LoadedPortfolio loaded = Load(work.Write("v.fol", fixture.File(version)));
    ASSERT_TRUE(Shown(loaded).empty()) << Shown(loaded)[0];
    ASSERT_EQ(loaded.portfolio.itemCount, 1);

    for (int w = 1; w <= kPlotWindows; ++w) {
      SCOPED_TRACE("window " + std::to_string(w));
      const int16_t type = kWindowTypes[w];
      PlotWindowSettings window = loaded.portfolio.window[w];
      VisitWindowFields(window, [&](int line, int k, auto& field) {
        const testsupport::PortfolioFixtureLine& layout = WindowLine(line);
        // A line is normally present from its first version on.
        bool present = layout.fromVersion <= version;
        // The smoothing lines are an exception and depend on the window's type too. In version 7
        // window 1 takes them from the file and window 4, of type 5, does not. From version 8 on
        // both do.
        if (line == 28 || line == 29) present = type == 1 || (type == 5 && version >= 8);
        // An absent text is either emptied or keeps the old one.
        const std::string expectedText = present ? fixture.Window(w, line, k)
                                         : layout.absent == FixtureAbsent::Empty ? "" : kOldText;
        // An absent number takes the table's default or stays at 7. For a text field this result
        // is computed but not used.
        double expectedNumber = present ? base::ReadNumber(fixture.Window(w, line, k))
                                : layout.absent == FixtureAbsent::Value ? layout.absentValue : kOld;
        if constexpr (kIsText<decltype(field)>) {
          // A text line marked Always that the version lacks is not checked here.
          if (layout.absent != FixtureAbsent::Always || present) {
            EXPECT_EQ(field, line == 31 || line == 81 || !present ? expectedText : TextFor(line, k))
                << "line " << line << " k " << k;
          }
        } else {
          // The fields are integers, singles or doubles, so both sides are brought to single
          // precision before they are compared.
          EXPECT_FLOAT_EQ(static_cast<float>(field), static_cast<float>(expectedNumber))
              << "line " << line << " k " << k;
        }
      });
      const PlotWindowSettings& s = loaded.portfolio.window[w];
      // .25 of the height of 16200 twips is 4050, and .5 of the width of 28800 is 14400.
      EXPECT_EQ(s.windowTop, 4050);
      EXPECT_EQ(s.windowLeft, 14400);
      EXPECT_EQ(s.windowWidth, 14400);
      EXPECT_EQ(s.windowHeight, 4050);
      ASSERT_TRUE(loaded.windowForm[w].font.has_value());
      // The stored name has lost the blanks around it.
      EXPECT_EQ(loaded.windowForm[w].font->stored, (FormFont{"Arial", 9}));
      // The saved axes follow the loaded ones for windows in use.
      EXPECT_EQ(s.savedXMin, type == 0 ? 0 : NumberFor(13, 0));
    }

    const PortfolioItem& item = loaded.portfolio.item[1];
    EXPECT_EQ(item.itemWindow, 1);
    EXPECT_EQ(item.itemFolder, fixture.Folder());
    EXPECT_EQ(item.itemRunName, "run");
    // The file's value 2 counts only from version 5 on.
    EXPECT_EQ(item.itemModelType, version >= 5 ? kPlotFileRun : kCommandFileRun);
    EXPECT_EQ(item.itemPlotType, kZoneVolume);
    EXPECT_EQ(item.itemConstituentPosition, version >= 5 ? 1 : kOld)
        << "recomputed from a plot file's header, kept for a command-file run";
    EXPECT_EQ(item.itemPlotOptions[1].Number(), NumberFor(9, 0));
    EXPECT_EQ(item.itemPlotOptions[3].Number(), NumberFor(11, 0));
    EXPECT_EQ(item.itemPlotColor, NumberFor(12, 0));
    EXPECT_EQ(item.itemLocationText, TextFor(14, 0));
    EXPECT_EQ(item.itemUseDefaultDepthText, NumberFor(17, 0));
    EXPECT_EQ(item.itemFieldDataFile, TextFor(20, 0));
    EXPECT_EQ(item.itemFieldDataSymbol, version >= 7 ? NumberFor(21, 0) : ItemLine(21).absentValue);
    EXPECT_EQ(item.itemFieldSymbolSize, version >= 20 ? NumberFor(22, 0) : ItemLine(22).absentValue);
    EXPECT_EQ(item.itemTraceName, version >= 28 ? TextFor(23, 0) : kOldText);
  }
}

TEST_F(PortfolioTest, AnUnknownTagOrAMissingTagFailsTheLoad) {
  const VersionFixture fixture(work);
  // Four ways to spoil a file: a wrong last letter in the tag, no tag or units line at all, an end
  // in the middle, and 40000, which is beyond the 32767 of a 16-bit integer.
  std::string noN = fixture.File(29);
  noN.replace(0, 4, "FMTN");
  std::string keyFirst = fixture.File(29);
  keyFirst.erase(0, keyFirst.find("WINDOW TYPE"));
  std::string tooShort = fixture.File(29);
  tooShort.resize(tooShort.size() / 2);
  std::string overflow = fixture.File(29);
  // 24 is the length of the key with its colon plus " 200", so exactly one value of window 1 is
  // exchanged.
  overflow.replace(overflow.find("SHARED?            : 200"), 24, "SHARED?            : 40000");
  for (const std::string& text : {noN, keyFirst, tooShort, overflow}) {
    // A count other than 0 in memory shows that a failed load returns an empty portfolio and not
    // the previous one.
    memory.itemCount = 3;
    const LoadedPortfolio loaded = Load(work.Write("bad.fol", text));
    ASSERT_EQ(Shown(loaded), std::vector<std::string>{"Error reading portfolio file\r"});
    EXPECT_EQ(loaded.failure->kind, PortfolioLoadFailure::Reading);
    EXPECT_EQ(loaded.portfolio.itemCount, 0);
    EXPECT_EQ(loaded.path, "");
    EXPECT_EQ(loaded.working.currentRunDirectory, data.Path());
  }
  // Values that would index past the program's tables are refused with the reason.
  struct Refused {
    std::string from, to, reason;
  };
  // The first four values are numbers outside their range and name it in the message. The word
  // "two" is no number, so the message ends after the carriage return without a reason.
  const Refused refused[] = {
      {"NUMBER OF ITEMS    : 1", "NUMBER OF ITEMS    : 75", "NUMBER OF ITEMS out of range (0 to 60): 75"},
      {"PLOT WINDOW        : 1", "PLOT WINDOW        : 9", "PLOT WINDOW out of range (1 to 6): 9"},
      {"PLOT TYPE          : 6", "PLOT TYPE          : 40", "PLOT TYPE out of range (1 to 8): 40"},
      {"WINDOW TYPE        : 1", "WINDOW TYPE        :-1", "WINDOW TYPE out of range (0 to 8): -1"},
      {"MODEL TYPE         : 2", "MODEL TYPE         : two", ""},
  };
  for (const Refused& r : refused) {
    std::string text = fixture.File(29);
    // The first match is replaced, so the window type edit reaches window 1, whose type is 1.
    text.replace(text.find(r.from), r.from.size(), r.to);
    const LoadedPortfolio loaded = Load(work.Write("bad.fol", text));
    EXPECT_EQ(Shown(loaded), std::vector<std::string>{"Error reading portfolio file\r" + r.reason});
    EXPECT_EQ(loaded.portfolio.itemCount, 0);
  }
  // Further characters after the tag do not matter.
  std::string longTag = fixture.File(29);
  // The words go in right behind the four letters of the tag, on the same line.
  longTag.insert(4, " written later");
  const LoadedPortfolio loaded = Load(work.Write("long.fol", longTag));
  EXPECT_TRUE(Shown(loaded).empty());
  EXPECT_EQ(loaded.portfolio.itemCount, 1);
}

}  // namespace
}  // namespace vesk
