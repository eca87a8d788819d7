/*
 * Checks the steps that prepare a window or printer for drawing: moving the window to its stored
 * place, choosing its font, and working out the printer's text scale. Placement is checked through
 * the order of calls in the shared log, the others through the state left on the surfaces.
 */
#include "postprocessor/driver/WindowPlacement.h"

#include <cmath>

#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/window_forms.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

// A window whose Top handler notes whether events were muted while it moved.
class MutedCheckWindow : public FakePlotWindow {
 public:
  using FakePlotWindow::FakePlotWindow;
  // The flag is sampled before the base class records the move, so it shows the state at the
  // moment a resize or move handler would run.
  void SetTop(double twips) override {
    mutedWhileMoved = programFlags.ignoreEvents == 1;
    FakePlotWindow::SetTop(twips);
  }
  bool mutedWhileMoved = false;
};

TEST_F(DriverTest, PlacementIsAppliedInOrderWithEventsMuted) {
  UseWindow(kAnimation, 1);
  MutedCheckWindow form(log);
  PlaceWindow(1, form);
  // The whole log is compared, so an extra call or a changed order fails too. Muting must be in
  // force by the first setter and lifted again by the end.
  EXPECT_EQ(log, (std::vector<std::string>{"Top=1200", "Left=300", "Width=9600", "Height=6000",
                                           "HideMapHolder"}));
  EXPECT_TRUE(form.mutedWhileMoved);
  EXPECT_EQ(programFlags.ignoreEvents, 0);
}

TEST_F(DriverTest, FontOptionsOfTheWindow) {
  windowForms.plotFormFont = FormFont{"Arial", 9.75f};
  windowForms.mainFormFont = FormFont{"MS Sans Serif", 12};
  graphics::Surface& canvas = window->Canvas();
  canvas.SetFontName("Courier New");
  canvas.SetFontSize(14);
  // Option 0 leaves the canvas font alone, 1 takes name and size from the plot form, and 2 takes
  // only the name from the main form: the size becomes 8, not the 12 set above.
  portfolio.window[1].profileFontOption = 0;
  ApplyWindowFont(1, canvas);
  EXPECT_EQ(canvas.FontName(), "Courier New");
  portfolio.window[1].profileFontOption = 1;
  ApplyWindowFont(1, canvas);
  EXPECT_EQ(canvas.FontName(), "Arial");
  EXPECT_FLOAT_EQ(static_cast<float>(canvas.FontSize()), 9.75f);
  portfolio.window[1].profileFontOption = 2;
  ApplyWindowFont(1, canvas);
  EXPECT_EQ(canvas.FontName(), "MS Sans Serif");
  EXPECT_EQ(canvas.FontSize(), 8);
}

// A printer that reports a page of the given width in twips.
class PageOfWidth : public graphics::Surface {
 public:
  explicit PageOfWidth(double twips) : Surface(graphics::PrinterSetup{"/nonexistent/x.pdf", "", ""}), m_twips(twips) {}
  double Width() const override { return m_twips; }

 private:
  double m_twips;
};

TEST_F(DriverTest, PrinterDotScaleFollowsThePageWidthAndIsNeverZero) {
  auto work = CreateWorkCanvas();
  PrinterTextState state;
  PageOfWidth wide(15840);  // 11 inches
  SetUpPrinter(wide, *work, state);
  // Measured after the call, because SetUpPrinter sets the work canvas to size 24 and the dot
  // scale rests on that width. If an X were 20 units wide, 15840 / 20 / 255 is about 3.1, which
  // gives 3.
  const double xWidth = work->TextWidth("X");
  EXPECT_EQ(state.printerDotScale, static_cast<int16_t>(std::floor(15840 / xWidth / 255)));
  EXPECT_EQ(work->FontSize(), 24);
  EXPECT_EQ(wide.GetScaleMode(), graphics::ScaleMode::Pixels);
  EXPECT_EQ(wide.ForeColor(), graphics::kBlack);

  PageOfWidth narrow(1000);  // a label printer: the ratio is far below 255
  SetUpPrinter(narrow, *work, state);
  // 1000 / 255 is about 3.9, so any X wider than that would round the scale down to 0; the lowest
  // result is held at 1.
  EXPECT_EQ(state.printerDotScale, 1);
}

}  // namespace
}  // namespace vesk
