// The plot window's Options menu: the check marks brought up to date on opening, the display
// toggles, smoothing, fonts, the profile layout and the withdrawal zones; and the Animation menu's
// model grid.
#include "platform/forms/Screen.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/dialogs/frmwithdraw.h"
#include "postprocessor/draw/GridLines.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/ModelGrid.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/DrawingGuard.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/ProfileFont.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

bool Animating() { return startup.animationRunning == 1; }

// A mark that follows a 0/1 setting; any other value leaves the mark as it is.
void MarkByFlag(forms::MenuItem& item, double flag, double checkedValue) {
  // Exact comparison works because 0 and 1 are exact in a double. With checkedValue 0 the sense is
  // reversed: colorOption 0 checks optcolor (0 == 0), and colorOption 1 clears it (1 == 1 - 0).
  if (flag == checkedValue) item.SetChecked(true);
  else if (flag == 1 - checkedValue) item.SetChecked(false);
}

// The commands flip their own marks: the entries are not checkable by the toolkit.
bool FlipCheck(forms::MenuItem& item) {
  // The result is the state after the flip, and callers derive the setting from it. The setting
  // thus follows the mark, not the other way round: an unchecked mark beside a setting of 1 gives
  // 1 again.
  item.SetChecked(!item.Checked());
  return item.Checked();
}

}  // namespace

// Each handler captures this, so it may run only while the window exists. The smoothing entries
// share one handler per direction and pass levels 0 to 3; the two format entries pass the
// multiplotFlag value to store, 0 or 1.
void window1::ConnectOptionMenus() {
  options.Click = [this] { options_Click(); };
  legend.Click = [this] { legend_Click(); };
  optcolor.Click = [this] { optcolor_Click(); };
  cmdgrid.Click = [this] { cmdgrid_Click(); };
  cmdcont.Click = [this] { cmdcont_Click(); };
  cmddiscrete.Click = [this] { cmddiscrete_Click(); };
  cmdnone.Click = [this] { VerticalSmoothing_Click(0); };
  cmd3.Click = [this] { VerticalSmoothing_Click(1); };
  cmd5.Click = [this] { VerticalSmoothing_Click(2); };
  cmd7.Click = [this] { VerticalSmoothing_Click(3); };
  cmdnone2.Click = [this] { HorizontalSmoothing_Click(0); };
  cmdlow.Click = [this] { HorizontalSmoothing_Click(1); };
  cmdmedium.Click = [this] { HorizontalSmoothing_Click(2); };
  cmdhigh.Click = [this] { HorizontalSmoothing_Click(3); };
  cmdsuper.Click = [this] { cmdsuper_Click(); };
  cmdsmall.Click = [this] { cmdsmall_Click(); };
  cmdlarge.Click = [this] { cmdlarge_Click(); };
  cmddefault.Click = [this] { cmddefault_Click(); };
  cmdswitch2.Click = [this] { cmdswitch2_Click(); };
  cmdformat1.Click = [this] { SwitchFormatAll_Click(0); };
  cmdformat2.Click = [this] { SwitchFormatAll_Click(1); };
  withdraw.Click = [this] { withdraw_Click(); };
  showgrid.Click = [this] { showgrid_Click(); };
}

// Commands can change a setting without touching its entry's mark, as cmddiscrete_Click does with
// colorOption, so the marks are read again from this window's settings here. During an animation
// or a draw they stay as they were.
void window1::options_Click() {
  if (Animating() || AnyWindowBusy()) return;
  MakeCurrent();
  const PlotWindowSettings& s = portfolio.window[m_number];
  MarkByFlag(legend, s.showLegend, 1);
  MarkByFlag(cmdgrid, s.showGrid, 1);
  MarkByFlag(withdraw, s.withdrawalZone, 1);
  MarkByFlag(optcolor, s.colorOption, 0);
  MarkByFlag(cmdoutlet, s.outletOption, 1);
  MarkByFlag(cmdtrib, s.tribOption, 1);
  // cmdcont and cmddiscrete show one setting from opposite sides: colorType 0 checks the first and
  // clears the second, 1 does the reverse.
  MarkByFlag(cmdcont, s.colorType, 0);
  MarkByFlag(cmddiscrete, s.colorType, 1);
  MarkByFlag(cmdmark, s.cellMarkingFlag, 1);
}

// The guard comes before the flip, so a refused click leaves both the mark and the setting
// untouched. The other toggles that test Animating before flipping follow the same order.
void window1::legend_Click() {
  if (Animating() || AnyWindowBusy()) return;
  portfolio.portfolioChanged = 1;
  const bool on = FlipCheck(legend);
  MakeCurrent();
  portfolio.window[m_number].showLegend = on ? 1 : 0;
  DrawOnScreen();
}

void window1::optcolor_Click() {
  if (AnyWindowBusy() || Animating()) return;
  portfolio.portfolioChanged = 1;
  const bool on = FlipCheck(optcolor);
  MakeCurrent();
  // Stored inverted: a checked entry means colorOption 0, matching the checkedValue of 0 that
  // options_Click passes for it.
  portfolio.window[m_number].colorOption = on ? 0 : 1;
  DrawOnScreen();
}

void window1::cmdgrid_Click() {
  if (Animating() || AnyWindowBusy()) return;
  portfolio.portfolioChanged = 1;
  const bool on = FlipCheck(cmdgrid);
  MakeCurrent();
  portfolio.window[m_number].showGrid = on ? 1 : 0;
  DrawOnScreen();
}

// Unchecking this entry selects the other colour type, since it stores 1, the value
// cmddiscrete_Click stores when checked. Only this entry's mark is flipped here; the other one
// catches up when options_Click next runs.
void window1::cmdcont_Click() {
  if (Animating() || AnyWindowBusy()) return;
  portfolio.portfolioChanged = 1;
  const bool on = FlipCheck(cmdcont);
  MakeCurrent();
  portfolio.window[m_number].colorType = on ? 0 : 1;
  DrawSameFrame();
}

void window1::cmddiscrete_Click() {
  if (Animating() || AnyWindowBusy()) return;
  portfolio.portfolioChanged = 1;
  const bool on = FlipCheck(cmddiscrete);
  MakeCurrent();
  PlotWindowSettings& s = portfolio.window[m_number];
  s.colorType = on ? 1 : 0;
  // Banded colours always come with the colour map.
  if (on) s.colorOption = 0;
  DrawSameFrame();
}

// The level is stored just as the menu passes it, 0 for cmdnone up to 3 for cmd7. Unlike the
// colour toggles, this command is accepted while an animation runs.
void window1::VerticalSmoothing_Click(int16_t level) {
  if (AnyWindowBusy()) return;
  MakeCurrent();
  portfolio.window[m_number].verticalSmoothing = level;
  portfolio.portfolioChanged = 1;
  DrawSameFrame();
}

void window1::HorizontalSmoothing_Click(int16_t level) {
  if (AnyWindowBusy()) return;
  MakeCurrent();
  portfolio.window[m_number].horizontalSmoothing = level;
  portfolio.portfolioChanged = 1;
  DrawSameFrame();
}

// superSmooth is one flag shared by the windows, not a per-window setting, so it is set just
// before the draw and cleared right after it. Left at 1, it would carry over into later draws.
void window1::cmdsuper_Click() {
  if (Animating() || AnyWindowBusy()) return;
  MakeCurrent();
  // Only this one redraw: the next frame is drawn with the window's own smoothing again.
  sharedDrawData.sections.windows.superSmooth = 1;
  DrawSameFrame();
  sharedDrawData.sections.windows.superSmooth = 0;
}

void window1::cmdsmall_Click() {
  if (AnyWindowBusy()) return;
  MakeCurrent();
  portfolio.window[m_number].profileFontOption = 1;
  DrawOnScreen();
}

void window1::cmdlarge_Click() {
  if (AnyWindowBusy()) return;
  MakeCurrent();
  portfolio.window[m_number].profileFontOption = 2;
  DrawOnScreen();
}

void window1::cmddefault_Click() {
  if (AnyWindowBusy()) return;
  MakeCurrent();
  portfolio.window[m_number].profileFontOption = 0;
  // The default font depends on the heights of both the screen and this window, so it is worked
  // out at the click and put on the canvas before the redraw. The small and large commands only
  // store their option.
  const FormFont font = DefaultProfileFont(static_cast<float>(forms::Screen::Height()), static_cast<float>(Height()));
  Canvas().SetFontName(font.name);
  Canvas().SetFontSize(font.size);
  DrawOnScreen();
}

// Runs apply and a redraw for the other profile windows first, each made current beforehand. A
// window is passed over when it has no entry of the given name or the entry is hidden. The calls
// are finished on return, so apply may refer to the caller's locals.
void window1::ApplyToProfileWindows(const std::string& menu, const std::function<void(int)>& apply) {
  FormsOfPlotWindows& forms = PlotWindowForms();
  for (int k = 1; k <= kPlotWindows; ++k) {
    if (k == m_number || portfolio.window[k].windowType != kProfile) continue;
    window1& other = forms.PlotWindow(k);
    const forms::MenuItem* item = other.Menu(menu);
    if (item == nullptr || !item->Visible()) continue;
    other.MakeCurrent();
    apply(k);
    other.DrawOnScreen();
  }
  // This window comes last, without the type and menu tests, so that it is the current one again
  // when the command ends.
  MakeCurrent();
  apply(m_number);
  DrawOnScreen();
}

// The layout commands have no drawing guard of their own: chosen inside another window's long
// draw, they wait for it to end.
void window1::cmdswitch2_Click() {
  // The body may run after this call has returned, so the flag is read and flipped inside it, from
  // the value it has by then. Any nonzero value becomes 0.
  PlotWindowForms().WaitingCommands().RunOrDefer([this] {
    portfolio.portfolioChanged = 1;
    MakeCurrent();
    int16_t& multiplot = portfolio.window[m_number].multiplotFlag;
    multiplot = multiplot == 0 ? 1 : 0;
    DrawOnScreen();
  });
}

void window1::SwitchFormatAll_Click(int16_t multiplot) {
  // multiplot is captured by value because a deferred body outlives this call's arguments.
  PlotWindowForms().WaitingCommands().RunOrDefer([this, multiplot] {
    portfolio.portfolioChanged = 1;
    ApplyToProfileWindows("cmdswitch", [multiplot](int k) { portfolio.window[k].multiplotFlag = multiplot; });
  });
}

// The mark is flipped inside the deferred body, so a waiting command leaves mark and setting in
// step. The ignoreEvents test drops clicks raised while code is adjusting controls.
void window1::withdraw_Click() {
  if (Animating() || programFlags.ignoreEvents == 1) return;
  PlotWindowForms().WaitingCommands().RunOrDefer([this] {
    MakeCurrent();
    portfolio.portfolioChanged = 1;
    PlotWindowSettings& s = portfolio.window[m_number];
    s.withdrawalZone = FlipCheck(withdraw) ? 1 : 0;
    if (s.withdrawalZone == 1) {
      // The choice comes back through this window's settings, not a return value: a nonempty
      // withdrawalDataFile keeps the overlay on.
      PlotWindowForms().WithdrawalDialog().Open(m_number);
      if (s.withdrawalDataFile.empty()) {
        // No parameter file chosen: the overlay stays off.
        s.withdrawalZone = 0;
        // Raised around SetChecked so that a click it might cause is dropped by the test at the
        // top of this method.
        programFlags.ignoreEvents = 1;
        withdraw.SetChecked(false);
        programFlags.ignoreEvents = 0;
      }
    }
    DrawOnScreen();
  });
}

void window1::showgrid_Click() {
  PlotWindowForms().WaitingCommands().RunOrDefer([this] {
    MakeCurrent();
    const bool on = FlipCheck(showgrid);
    portfolio.window[m_number].gridFlag = on ? 1 : 0;
    RedrawWithGrid(on);
  });
}

// Redraws the plot with redrawSameFrame set, then adds the model grid if asked, then the grid
// lines. Callers make this window current and store their setting first, because the draw reads
// the settings.
void window1::RedrawWithGrid(bool modelGrid) {
  const PlotWindowSettings& s = portfolio.window[m_number];
  plotCommand.redrawSameFrame = 1;
  DrawOnScreen();
  graphics::Surface& canvas = Canvas();
  // A mirrored animation window needs the mirrored scale before the model grid is drawn, or the
  // cells would not line up with the plot.
  if (s.windowType == kAnimation && s.orientation == 1) SetWindowScale(canvas, DrawCache(), true);
  if (modelGrid && s.hydrographFlag != 2) {
    const PlotFrame frame = PlotFrameOf(m_number);
    DrawModelGrid(RenderArea{.window = m_number, .device = 0, .surface = canvas, .frame = frame, .printerText = {}});
  }
  plotCommand.redrawSameFrame = 0;
  DrawGridLines(s, canvas, 0);
  // The unmirrored scale goes back last; the mouse handlers do their own mirroring with MirroredX.
  SetWindowScale(canvas, DrawCache(), false);
  Refresh();
}

}  // namespace vesk
