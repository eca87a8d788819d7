/*
 * Tests the colour band table first through its plain functions and then through the dialog that
 * edits it. The table is a sparse set of breaks, of which break 8 stays in use, and each edit must
 * keep the values sorted in the table's own direction while the colours stay with their bands. The
 * dialog tests share one window's settings in the global portfolio: a step is queued, the dialog
 * is opened, the step presses its controls, and the table is checked during or after that.
 * Questions and messages are answered and recorded by a scripted prompter.
 */
#include "postprocessor/dialogs/ColorScaleDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "platform/graphics/Color.h"
#include "postprocessor/dialogs/ColorBandTable.h"
#include "postprocessor/dialogs/frmcolors.h"
#include "postprocessor/dialogs/frmcscale.h"
#include "postprocessor/portfolio/PaletteFiles.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/portfolio/TempFolder.h"

namespace vesk {
namespace {

constexpr int kW = 3;

// The default table of a constituent running from 0 to 7.5: breaks 1, 2, 3 and 8 in use.
void DefaultTable(PlotWindowSettings& s) {
  // All breaks are cleared first because some tests call this again on a table they have already
  // changed.
  for (int k = 1; k <= kBandBreaks; ++k) s.bandActive[k] = 0;
  const int used[] = {1, 2, 3, 8};
  const float values[] = {1.5f, 3, 4.5f, 6};
  const int16_t colours[] = {9, 11, 10, 14};
  for (int i = 0; i < 4; ++i) {
    s.bandActive[used[i]] = 1;
    s.bandValue[used[i]] = values[i];
    s.bandColor[used[i]] = colours[i];
  }
  // There is one band more than there are breaks. Colours 1 to 8 belong to the band that ends at
  // that break, and colour 9 to everything beyond break 8.
  s.bandColor[9] = 12;
}

// Breaks in use in break order, with their values.
std::vector<std::pair<int, float>> InUse(const PlotWindowSettings& s) {
  std::vector<std::pair<int, float>> used;
  for (int k = 1; k <= kBandBreaks; ++k) {
    if (s.bandActive[k] == 1) used.emplace_back(k, s.bandValue[k]);
  }
  return used;
}

// Adding 2 to 1.5, 3, 4.5 and 6 puts break 7 in use. The five sorted values are then dealt out
// again over breaks 1, 2, 3, 7 and 8, so 4.5 moves from break 3 to break 7.
TEST(ColorBandTableTest, AddGoesIntoTheHighestFreeBreakAndIsSortedIn) {
  PlotWindowSettings s;
  DefaultTable(s);
  ASSERT_EQ(AddBandBreak(s, 2), BandEdit::Done);
  // Break 7 takes the value in cell 13; the values are sorted, the colours stay where they were.
  EXPECT_EQ(InUse(s), (std::vector<std::pair<int, float>>{{1, 1.5f}, {2, 2}, {3, 3}, {7, 4.5f}, {8, 6}}));
  EXPECT_EQ(s.bandColor[7], 13);
  EXPECT_EQ(s.bandColor[2], 11);
  // The value differs from 3 even as a float, so the search for a listed value must allow a small
  // tolerance.
  EXPECT_EQ(AddBandBreak(s, 3.000001), BandEdit::AlreadyListed);

  // A falling table sorts downwards.
  PlotWindowSettings f;
  DefaultTable(f);
  f.bandValue[1] = 6, f.bandValue[2] = 4.5f, f.bandValue[3] = 3, f.bandValue[8] = 1.5f;
  ASSERT_EQ(AddBandBreak(f, 5), BandEdit::Done);
  EXPECT_EQ(InUse(f), (std::vector<std::pair<int, float>>{{1, 6}, {2, 5}, {3, 4.5f}, {7, 3}, {8, 1.5f}}));
}

TEST(ColorBandTableTest, TheTableKeepsTwoToEightBreaks) {
  PlotWindowSettings s;
  DefaultTable(s);
  // Four breaks are in use at first, so these four additions fill the table to eight. The copy
  // taken next proves that a refused addition changes nothing at all.
  for (double x : {10.0, 11.0, 12.0, 13.0}) ASSERT_EQ(AddBandBreak(s, x), BandEdit::Done);
  const PlotWindowSettings full = s;
  EXPECT_EQ(AddBandBreak(s, 20), BandEdit::TableFull);
  EXPECT_EQ(s, full);

  DefaultTable(s);
  // Position 0 is the first break in use at that moment, so the two calls remove breaks 1 and 2.
  // Two breaks remain, and the third call is refused.
  ASSERT_EQ(DeleteBandBreak(s, 0), BandEdit::Done);
  ASSERT_EQ(DeleteBandBreak(s, 0), BandEdit::Done);
  const PlotWindowSettings two = s;
  EXPECT_EQ(DeleteBandBreak(s, 0), BandEdit::TooFew);
  EXPECT_EQ(s, two);
  EXPECT_EQ(InUse(s), (std::vector<std::pair<int, float>>{{3, 4.5f}, {8, 6}}));
}

TEST(ColorBandTableTest, DeleteTakesTheBreakBehindTheListPosition) {
  PlotWindowSettings s;
  DefaultTable(s);
  // Listed as " 1234.568", which reads back 0.0002 away from the stored value.
  s.bandValue[2] = 1234.5678f;
  // Were the break looked up by its listed text, the rounded value might not be found. The
  // position in the list identifies it exactly.
  s.bandValue[3] = 2000, s.bandValue[8] = 3000;
  ASSERT_EQ(DeleteBandBreak(s, 1), BandEdit::Done);
  EXPECT_EQ(InUse(s), (std::vector<std::pair<int, float>>{{1, 1.5f}, {3, 2000}, {8, 3000}}));
  // Three entries remain at positions 0 to 2, so both -1, which is a list without a selection, and
  // 3 are out of range.
  EXPECT_EQ(DeleteBandBreak(s, -1), BandEdit::NoneSelected);
  EXPECT_EQ(DeleteBandBreak(s, 3), BandEdit::NoneSelected);

  // Deleting break 8's entry (the last) moves the highest remaining break into break 8.
  DefaultTable(s);
  // Position 3 is break 8 with the value 6. The value 4.5 moves up from break 3, which goes out of
  // use, so the table still ends at break 8.
  ASSERT_EQ(DeleteBandBreak(s, 3), BandEdit::Done);
  EXPECT_EQ(InUse(s), (std::vector<std::pair<int, float>>{{1, 1.5f}, {2, 3}, {8, 4.5f}}));
  EXPECT_EQ(s.bandColor[8], 14) << "band 8 keeps its colour";
}

TEST(ColorBandTableTest, DirectionRunsFromTheFirstBreakInUseToBreakEight) {
  PlotWindowSettings s;
  DefaultTable(s);
  // A stale break 1 out of use that would turn the rising table around.
  s.bandActive[1] = 0;
  s.bandValue[1] = 100;
  // The span is 6 - 3 = 3, taken from breaks 8 and 2. Using the stale 100 would give a negative
  // span, and the addition below would sort the table downwards.
  EXPECT_DOUBLE_EQ(BandTableSpan(s), 3);
  ASSERT_EQ(AddBandBreak(s, 4), BandEdit::Done);
  EXPECT_EQ(InUse(s), (std::vector<std::pair<int, float>>{{2, 3}, {3, 4}, {7, 4.5f}, {8, 6}}));
}

// Gives each dialog test a fresh program state with the default table in window kW and the dialog
// ready to open, but not yet shown.
class ColorScaleDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    for (int j = 0; j < kCategoryColorCells; ++j)
      programSettings.categoryColors[static_cast<size_t>(j)] = j < 15 ? graphics::PaletteColor(j) : graphics::PaletteColor(1);
    DefaultTable(Table());
    // With this at 0 the dialog opens with its slots and buttons showing. Tests of the default
    // table set it back to 1 before opening.
    Table().useDefaultBands = 0;
  }
  PlotWindowSettings& Table() { return portfolio.window[kW]; }
  // Opens the dialog on window kW and runs step on it while it is shown.
  void Open(std::function<void()> step) {
    // The step must be queued before the dialog is shown, because showing it does not return until
    // the dialog has closed. Checks inside the step therefore see the open dialog, and checks
    // after Open see the result.
    script.Then([step](forms::Form&) { step(); });
    dialogs::ShowBandDialog(form, kW);
  }
  std::vector<std::string> SlotTexts() const {
    std::vector<std::string> texts;
    for (const auto& slot : form.Lblslot) {
      // Slots that are not needed are hidden, so only visible ones count, whatever caption they
      // still hold.
      if (slot->Visible()) texts.push_back(slot->Caption());
    }
    return texts;
  }
  std::vector<uint32_t> SlotColours() const {
    std::vector<uint32_t> colours;
    for (const auto& swatch : form.Lblcolor) {
      if (swatch->Visible()) colours.push_back(swatch->BackColor());
    }
    return colours;
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> texts;
    for (int i = 0; i < form.cstlist.ListCount(); ++i) texts.push_back(form.cstlist.List(i));
    return texts;
  }

  // Members are built in the order of their declaration, so the application exists before the
  // first form, and the palette exists before the dialog that refers to it.
  bool application = (forms::EnsureApplication(), true);
  dialogs::frmcolors palette;
  dialogs::frmcscale form{palette};
  forms::ModalScript script;
  base::ScriptedPrompter prompter;
};

// Turns a band's cell number into the colour that its swatch is expected to show.
uint32_t Cell(int n) { return static_cast<uint32_t>(programSettings.categoryColors[static_cast<size_t>(n)]); }

TEST_F(ColorScaleDialogTest, ADefaultTableOpensWithOnlyTheBoxesAndOk) {
  Table().useDefaultBands = 1;
  Open([&] {
    EXPECT_EQ(form.chkdefault.Value(), 1);
    EXPECT_TRUE(SlotTexts().empty());
    EXPECT_FALSE(form.cstlist.Visible());
    EXPECT_FALSE(form.cmdadd.Visible());
    EXPECT_FALSE(form.cmddel.Visible());
    EXPECT_TRUE(form.chkall.Visible());
    EXPECT_TRUE(form.Command1.Visible());
  });
  EXPECT_EQ(portfolio.portfolioChanged, 1) << "filling through the box's handler marks the portfolio";
  EXPECT_EQ(script.shownCaptions, std::vector<std::string>{"Continuous Color Scale"});
}

TEST_F(ColorScaleDialogTest, UncheckingUseDefaultShowsTheSlotsOfTheTable) {
  Table().useDefaultBands = 1;
  Open([&] {
    form.chkdefault.SetValue(0);
    // Four breaks make five slots, one below the first, three between and one above the last. The
    // values were in the table all along and are only now shown.
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"<1.5", "1.5-3", "3-4.5", "4.5-6", ">6"}));
    EXPECT_EQ(SlotColours(), (std::vector<uint32_t>{Cell(9), Cell(11), Cell(10), Cell(14), Cell(12)}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{" 1.5", " 3", " 4.5", " 6"}));
    EXPECT_EQ(form.cstlist.ListIndex(), 0);
    EXPECT_TRUE(form.cmdadd.Visible());
  });
  EXPECT_EQ(Table().useDefaultBands, 0);
}

TEST_F(ColorScaleDialogTest, AFallingTableAndShortValueTexts) {
  Table().bandValue[1] = 40, Table().bandValue[2] = 1.23456f, Table().bandValue[3] = 0.25f, Table().bandValue[8] = -3;
  Open([&] {
    // Slot texts are cut, not rounded: 1.23456 becomes "1.234". In a falling table the slots start
    // with the highest band, yet each range still names its lower end first.
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{">40", "1.234-40", ".25-1.234", "-3-.25", "<-3"}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{" 40", " 1.23456", " .25", "-3"}));
  });
}

TEST_F(ColorScaleDialogTest, AddAsksForTheValueAndRebuilds) {
  // Only the number at the start of the answer counts, so "2 mg/l" adds a break at 2.
  prompter.AnswerInput("2 mg/l");
  Open([&] {
    form.cmdadd.Press();
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"<1.5", "1.5-2", "2-3", "3-4.5", "4.5-6", ">6"}));
    // Band 7, new in light magenta, lies between the third and fourth values.
    EXPECT_EQ(SlotColours()[3], Cell(13));
    EXPECT_EQ(form.chkdefault.Value(), 0);
  });
  ASSERT_EQ(prompter.inputs.size(), 1u);
  EXPECT_EQ(prompter.inputs[0].prompt, "Enter constituent value for new range boundary:");
}

TEST_F(ColorScaleDialogTest, AddRefusesAListedValueAndAddsNothingOnCancelOrAnEmptyAnswer) {
  // The answers are used up in this order, one for each press: a value already listed, a cancelled
  // box and an answer of blanks.
  prompter.AnswerInput(" 4.5");
  prompter.AnswerInput(std::nullopt);
  prompter.AnswerInput("  ");
  const PlotWindowSettings before = Table();
  Open([&] {
    // Opening the dialog may already mark the portfolio as changed, so the flag is cleared here to
    // test the three presses alone.
    portfolio.portfolioChanged = 0;
    for (int i = 0; i < 3; ++i) form.cmdadd.Press();
  });
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(portfolio.portfolioChanged, 0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, " 4.5 is already in the list");
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
}

TEST_F(ColorScaleDialogTest, TheLimitsAreRefusedWithTheirMessages) {
  Open([&] {
    // One selection serves all three presses, so an entry must stay selected after each deletion.
    // Four breaks shrink to two, and the third press is refused.
    form.cstlist.SetListIndex(0);
    form.cmddel.Press();
    form.cmddel.Press();
    form.cmddel.Press();
  });
  EXPECT_EQ(BreaksInUse(Table()), 2);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Can't delete another range");

  // The table is filled directly, past the dialog: two remaining breaks and six new ones make
  // eight.
  for (double x : {10.0, 11.0, 12.0, 13.0, 14.0, 15.0}) AddBandBreak(Table(), x);
  ASSERT_EQ(BreaksInUse(Table()), 8);
  Open([&] { form.cmdadd.Press(); });
  EXPECT_TRUE(prompter.inputs.empty()) << "a full table asks for nothing";
  EXPECT_EQ(prompter.messages.back().prompt, "Can't add another range");
}

TEST_F(ColorScaleDialogTest, DeleteOfBreakEightsEntryShufflesTheHighestBreakIntoIt) {
  Open([&] {
    form.cstlist.SetListIndex(3);
    form.cmddel.Press();
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"<1.5", "1.5-3", "3-4.5", ">4.5"}));
  });
  EXPECT_FLOAT_EQ(Table().bandValue[8], 4.5f);
}

TEST_F(ColorScaleDialogTest, ASwatchRecoloursItsBandFromThePalette) {
  TempFolder dir;
  std::string text = "6\n";
  // Row r has the red value 40 * r, so the sixth row is 240,7,9. It ends up in cell 20, while cell
  // 12 keeps its standard colour.
  for (int r = 1; r <= 6; ++r) text += std::to_string(40 * r) + ",7,9\n";
  ReadDiscreteColors(dir.Write("discretecolors.dat", text), programSettings.categoryColors);
  Open([&] {
    // This step is queued while the band dialog is already open, so it goes to the next form
    // shown, which is the palette opened by the click on the swatch.
    script.Then([&](forms::Form& shown) {
      EXPECT_EQ(&shown, &palette);
      EXPECT_EQ(palette.lblcolor[20]->BackColor(), static_cast<uint32_t>(graphics::Rgb(240, 7, 9)));
      EXPECT_EQ(palette.lblcolor[12]->BackColor(), static_cast<uint32_t>(graphics::PaletteColor(12)));
      palette.lblcolor[20]->Click();
    });
    form.Lblcolor[1]->Click();
    EXPECT_EQ(form.Lblcolor[1]->BackColor(), static_cast<uint32_t>(graphics::Rgb(240, 7, 9)));
    // Cancel in the palette changes nothing.
    script.Then([&](forms::Form&) { palette.cmdcancel.Press(); });
    form.Lblcolor[0]->Click();
  });
  // Swatches count from 0 and bands from 1, so swatch 1 changed band 2. Band 1 keeps 9 because its
  // palette was cancelled.
  EXPECT_EQ(Table().bandColor[2], 20);
  EXPECT_EQ(Table().bandColor[1], 9);
}

}  // namespace
}  // namespace vesk
