/*
 * Builds a plot window and lets the plot driver draw on it. The constructor creates the pictures,
 * the menus and the table of menu names, then ties events to their handlers. A draw starts in
 * DrawOnScreen, which makes this window the current one and runs the driver; the driver works back
 * through Canvas, the sub-plot boxes and the menu setters, and Refresh then shows the result. The
 * current window is state shared by the plot windows, so MakeCurrent has to come before a draw or
 * an export. Long draws let user events in through ShowProgress, which is why commands test
 * AnyWindowBusy before they touch that state.
 */
#include "postprocessor/windows/window1.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/AnimationControl.h"
#include "postprocessor/draw/GridLines.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/windows/DrawingGuard.h"
#include "postprocessor/windows/ExportCurveTable.h"
#include "postprocessor/windows/PrintWindow.h"

namespace vesk {

// Members are built in the order the header declares them, not in the order of this list, so two
// orders there matter. m_canvas must precede m_picture, which is given a reference to it, and a
// parent menu must precede its items: cmdedit before cmdcopy1, cmdstat before cmdstat1. m_number
// comes last in the header, so no other member's initializer may read it; the body uses the
// parameter.
window1::window1(const std::string& name, int number)
    : Form(name), m_canvas(graphics::Surface::ForScreen(1, 1)), m_picture(*this, *m_canvas), mapholder(*this),
      winexit(*this, "E&xit"), cmdedit(*this, "&Edit"),
      cmdcopy1(cmdedit, "&Copy"), cmdcopy2(cmdedit, "Copy &All"), cmdPrint(*this, "&Print"), cmdqp(*this, "Trace Switcher"), cmdhide(*this, "&Hide"),
      options(*this, "&Options"), legend(options, "&Legend"),
      optcolor(options, "&Color"), cmdswitch(options, "Switch &Format"), cmdswitch2(cmdswitch, "This Window"),
      cmdformat1(cmdswitch, "All Windows Overlayed "), cmdformat2(cmdswitch, "All Windows Separated"),
      cmdsmall(options, "Small Font"), cmdlarge(options, "Large Font"), cmddefault(options, "Default Font"),
      cmdgrid(options, "Show Grid"), dash1(options, forms::kSeparatorCaption), cmdcont(options, "Blended"),
      cmddiscrete(options, "Banded"), doubling(options, "&Vertical Smoothing (off)"), cmdnone(doubling, "&None"),
      cmd3(doubling, "&3x"), cmd5(doubling, "&5x"), cmd7(doubling, "&7x"),
      Smoothing(options, "Horizontal &Smoothing (off)"), cmdnone2(Smoothing, "&None"), cmdlow(Smoothing, "&Low"),
      cmdmedium(Smoothing, "&Medium"), cmdhigh(Smoothing, "&High"), cmdsuper(options, "Supersmooth"),
      dash2(options, forms::kSeparatorCaption), withdraw(options, "&Withdrawal"), cmdoutlet(options, "&Outlets"),
      cmdtrib(options, "&Tributary Locations"), cmdmark(options, "Mark Zones..."),
      dash3(options, forms::kSeparatorCaption), cmdstat(options, "&Statistics"), cmdstat1(cmdstat, "This Window"),
      cmdstaton(cmdstat, "All Windows"), cmdstatoff(cmdstat, "All Windows OFF"),
      cmdoverall(options, "Overall Statistics"), cmdtable(options, "Statistics Table"),
      cmdthreeday(options, "&Yesterday/Tomorrow"), cmdthreeday2(cmdthreeday, "This Window"),
      cmd3dayon(cmdthreeday, "All Windows"), cmd3dayoff(cmdthreeday, "All Windows OFF"),
      cmdadd2(options, "&Add 2nd Run"), cmd2nd1(cmdadd2, "This Window"), cmd2ndall(cmdadd2, "All Windows"),
      cmd2ndoff(cmdadd2, "All Windows OFF"), cmddatel(options, "Use &Date in Legend "),
      cmddatel2(cmddatel, "This Window"), cmddatelon(cmddatel, "All Windows"),
      cmddateloff(cmddatel, "All Windows OFF"), animation(*this, "&Animation"), astop(animation, "&Stop"),
      ago(animation, "&Go"), areset(animation, "&Reset"), daystart(animation, "Set Starting &Day..."),
      cmdavi(animation, "&AVI Recording..."), setrate(animation, "&Frame Rate..."),
      cmdselect(animation, "&Mark Zones..."),
      cmddiff(animation, "Difference..."), cmddate(animation, "&Date"), cmdvel(animation, "&Vectors"),
      showgrid(animation, "Grid"), cmdhydro(animation, "&Hydrograph..."), cmdprofile(animation, "&Reservoir"),
      cmdorientation(animation, "Switch Orientation"), cmddata(*this, "&Export"), cmdfilex(cmddata, "to File"),
      cmdexcelx(cmddata, "to Excel"), cmdiso(*this, "Iso Line"), cmdsurf(*this, "&Surfer"), Timer1(200, false),
      m_number(number) {
  SetTag(std::to_string(number));
  SetCaption("Window " + std::to_string(number));
  SetFont({"Small Fonts", 6, true});
  // A view is given its surface by reference, so each picture must exist first; one pixel is
  // enough until PlaceSubPlotBox sizes it. Only box 0 starts visible.
  for (size_t k = 0; k < Picture1.size(); ++k) {
    m_boxPictures[k] = graphics::Surface::ForScreen(1, 1);
    Picture1[k] = std::make_unique<forms::SurfaceView>(*this, *m_boxPictures[k]);
    Picture1[k]->SetVisible(k == 0);
  }
  mapholder.SetVisible(false);
  // The plot driver reaches menus through these names alone. An item left out, or a key that
  // differs by one letter or by case, raises no error: Menu returns null and the setters do
  // nothing. The values point into this very object, as the handlers below capture this, so a
  // window must stay where it was built.
  m_menus = {{"winexit", &winexit},
             {"cmdedit", &cmdedit},
             {"cmdcopy1", &cmdcopy1},
             {"cmdcopy2", &cmdcopy2},
             {"cmdPrint", &cmdPrint},
             {"cmdqp", &cmdqp},
             {"cmdhide", &cmdhide},
             {"options", &options},
             {"legend", &legend},
             {"optcolor", &optcolor},
             {"cmdswitch", &cmdswitch},
             {"cmdswitch2", &cmdswitch2},
             {"cmdformat1", &cmdformat1},
             {"cmdformat2", &cmdformat2},
             {"cmdsmall", &cmdsmall},
             {"cmdlarge", &cmdlarge},
             {"cmddefault", &cmddefault},
             {"cmdgrid", &cmdgrid},
             {"dash1", &dash1},
             {"cmdcont", &cmdcont},
             {"cmddiscrete", &cmddiscrete},
             {"doubling", &doubling},
             {"cmdnone", &cmdnone},
             {"cmd3", &cmd3},
             {"cmd5", &cmd5},
             {"cmd7", &cmd7},
             {"Smoothing", &Smoothing},
             {"cmdnone2", &cmdnone2},
             {"cmdlow", &cmdlow},
             {"cmdmedium", &cmdmedium},
             {"cmdhigh", &cmdhigh},
             {"cmdsuper", &cmdsuper},
             {"dash2", &dash2},
             {"withdraw", &withdraw},
             {"cmdoutlet", &cmdoutlet},
             {"cmdtrib", &cmdtrib},
             {"cmdmark", &cmdmark},
             {"dash3", &dash3},
             {"cmdstat", &cmdstat},
             {"cmdstat1", &cmdstat1},
             {"cmdstaton", &cmdstaton},
             {"cmdstatoff", &cmdstatoff},
             {"cmdoverall", &cmdoverall},
             {"cmdtable", &cmdtable},
             {"cmdthreeday", &cmdthreeday},
             {"cmdthreeday2", &cmdthreeday2},
             {"cmd3dayon", &cmd3dayon},
             {"cmd3dayoff", &cmd3dayoff},
             {"cmdadd2", &cmdadd2},
             {"cmd2nd1", &cmd2nd1},
             {"cmd2ndall", &cmd2ndall},
             {"cmd2ndoff", &cmd2ndoff},
             {"cmddatel", &cmddatel},
             {"cmddatel2", &cmddatel2},
             {"cmddatelon", &cmddatelon},
             {"cmddateloff", &cmddateloff},
             {"animation", &animation},
             {"astop", &astop},
             {"ago", &ago},
             {"areset", &areset},
             {"daystart", &daystart},
             {"cmdavi", &cmdavi},
             {"setrate", &setrate},
             {"cmdselect", &cmdselect},
             {"cmddiff", &cmddiff},
             {"cmddate", &cmddate},
             {"cmdvel", &cmdvel},
             {"showgrid", &showgrid},
             {"cmdhydro", &cmdhydro},
             {"cmdprofile", &cmdprofile},
             {"cmdorientation", &cmdorientation},
             {"cmddata", &cmddata},
             {"cmdfilex", &cmdfilex},
             {"cmdexcelx", &cmdexcelx},
             {"cmdiso", &cmdiso},
             {"cmdsurf", &cmdsurf}};
  // As designed: the legend is on, and Surfer is offered only where the settings enable it.
  legend.SetChecked(true);
  cmdsurf.SetVisible(false);
  SetKeyPreview(true);
  // The index k is captured by value because the handlers run long after the loop has ended; a
  // reference to it would dangle.
  for (size_t k = 0; k < Picture1.size(); ++k) {
    Picture1[k]->SetTag(std::to_string(number));
    // Pixels are converted by the box's own picture and not by the window's, so the readout
    // follows the scale of the sub-plot under the mouse.
    Picture1[k]->MouseMove = [this, k](int, int, double px, double py) {
      Picture1_MouseMove(static_cast<int>(k), m_boxPictures[k]->FromPixelX(px), m_boxPictures[k]->FromPixelY(py));
    };
    Picture1[k]->Click = [this, k] { Picture1_Click(static_cast<int>(k)); };
  }
  Resize = [this] { Form_Resize(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  QueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
  winexit.Click = [this] { winexit_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  // The mouse in the window's scale: the picture covers the inner area from its corner.
  MouseDown = [this](int button, int shift, double, double) { Form_MouseDown(button, shift); };
  MouseMove = [this](int button, int shift, double px, double py) {
    Form_MouseMove(button, shift, m_canvas->FromPixelX(px), m_canvas->FromPixelY(py));
  };
  MouseUp = [this](int, int, double, double) { Form_MouseUp(); };
  Click = [this] { Form_Click(); };
  DblClick = [this] { Form_DblClick(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  // The key is passed on by reference so that the handler can consume it: Form_KeyPress sets it to
  // 0 when Esc stops a draw.
  KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
  KeyUp = [this](int& keyCode, int shift) { Form_KeyUp(keyCode, shift); };
  animation.Click = [this] { animation_Click(); };
  ago.Click = [this] { ago_Click(); };
  astop.Click = [this] { astop_Click(); };
  areset.Click = [this] { areset_Click(); };
  daystart.Click = [this] { daystart_Click(); };
  setrate.Click = [this] { setrate_Click(); };
  cmdavi.Click = [this] { cmdavi_Click(); };
  cmdhide.Click = [this] { cmdhide_Click(); };
  cmdcopy1.Click = [this] { cmdcopy1_Click(); };
  cmdcopy2.Click = [this] { cmdcopy2_Click(); };
  cmdfilex.Click = [this] { cmdfilex_Click(); };
  cmdexcelx.Click = [this] { cmdexcelx_Click(); };
  // The remaining Click handlers are set in these two methods; a new menu item needs a handler
  // there or above, as well as its entry in m_menus.
  ConnectOptionMenus();
  ConnectCommandMenus();
}

// The pointer is cleared only if it is this window's; when another window is current, it must stay
// so.
window1::~window1() {
  // The driver must not keep drawing on a window that is gone.
  if (plotDevices.currentPlotForm == this) plotDevices.currentPlotForm = nullptr;
}

// The last argument tells the two exports apart: 0 writes the data file only, 1 in cmdexcelx_Click
// asks for the workbook too.
void window1::cmdfilex_Click() {
  if (AnyWindowBusy()) return;
  MakeCurrent();
  ExportWindowData(m_number, 0);
}

void window1::cmdexcelx_Click() {
  if (AnyWindowBusy()) return;
  MakeCurrent();
  ExportWindowData(m_number, 1);
}

// Both values must change together: the number selects the settings in portfolio.window, the
// pointer the form that is drawn on. If only one moved, a window would be drawn with the settings
// of another. DrawPlotWindow is not told which window is meant, so it depends on this call.
void window1::MakeCurrent() {
  programFlags.currentWindow = static_cast<int16_t>(m_number);  // the number the Tag holds
  plotDevices.currentPlotForm = this;
}

// When the program closes, cancel is left as it came in. Otherwise the exit command runs first and
// the unload is then refused.
void window1::Form_QueryUnload(bool& cancel) {
  // While the program closes, every window goes without its own exit.
  if (startup.programClosing == 1) return;
  winexit_Click();
  // The six windows live as long as the program: a closed window is only hidden.
  cancel = true;
}

void window1::DrawOnScreen() {
  MakeCurrent();
  int device = 0;
  // The draw runs first, as the argument; its messages are shown next, and the picture is
  // refreshed only after that.
  base::ShowMessages(DrawPlotWindow(device, PlotWindowForms().CompatibilityReport()));
  Refresh();
}

void window1::cmdPrint_Click() {
  if (startup.animationRunning == 1 || AnyWindowBusy()) return;
  // Without a printer surface the command ends quietly. The surface is owned here and released on
  // return, so PrintPlotWindow must not keep it.
  const std::unique_ptr<graphics::Surface> printer = graphics::Surface::ForPrinter({"", "", Caption()});
  if (printer) PrintPlotWindow(*this, *printer);
}

// The flag covers this one draw. Left at 1, it would make the next ordinary draw repeat the old
// frame as well.
void window1::DrawSameFrame() {
  plotCommand.redrawSameFrame = 1;
  DrawOnScreen();
  plotCommand.redrawSameFrame = 0;
}

// The lines go over the picture already there, with no new draw, so this belongs after a draw; the
// next one wipes them out.
void window1::DrawGridLinesOnScreen() {
  DrawGridLines(portfolio.window[m_number], Canvas(), 0);
  m_picture.Refresh();
}

graphics::Surface& window1::Canvas() {
  // A placement since the last draw gives a picture of the new inner size; the driver clears it
  // before it draws anyway.
  const int width = ToPixelsX(ScaleWidth()), height = ToPixelsY(ScaleHeight());
  // Sizes are compared in whole pixels, so a change too small to alter them keeps the picture and
  // its contents. The surface is resized in place, never replaced, because m_picture refers to
  // this same object.
  if (width != m_canvas->PixelWidth() || height != m_canvas->PixelHeight()) {
    m_canvas->Resize(width, height);
    m_picture.Move(0, 0, ScaleWidth(), ScaleHeight());
  }
  return *m_canvas;
}

// Stored placements are whole twips; a value beyond the 32-bit range is held at its limit.
void window1::SetTop(double twips) { Form::SetTop(base::ClampInt32(twips)); }
// For example, 3,000,000,000 twips becomes 2,147,483,647. The Form:: is essential in these four
// setters: without it each would call itself without end.
void window1::SetLeft(double twips) { Form::SetLeft(base::ClampInt32(twips)); }
void window1::SetWidth(double twips) { Form::SetWidth(base::ClampInt32(twips)); }
void window1::SetHeight(double twips) { Form::SetHeight(base::ClampInt32(twips)); }

// Only the views are hidden; the pictures keep their size and contents until a box is placed
// again.
void window1::HideSubPlotBoxes() {
  for (const std::unique_ptr<forms::SurfaceView>& box : Picture1) box->SetVisible(false);
}

// Valid indexes are 0 to 15; -1 and 16 both give null. The sign is tested before the cast, which
// would turn -1 into a huge index. The window keeps ownership of the picture.
graphics::Surface* window1::SubPlotBox(int k) {
  return k >= 0 && k < static_cast<int>(m_boxPictures.size()) ? m_boxPictures[static_cast<size_t>(k)].get() : nullptr;
}

void window1::PlaceSubPlotBox(int k, double left, double top, double width, double height) {
  graphics::Surface* picture = SubPlotBox(k);
  // This test also guards the Picture1 access below, since both arrays have 16 entries.
  if (picture == nullptr) return;
  forms::SurfaceView& box = *Picture1[static_cast<size_t>(k)];
  box.Move(left, top, width, height);
  // A box of zero width or height still gets a picture one pixel across, so the surface never has
  // an empty side.
  picture->Resize(std::max(1, ToPixelsX(width)), std::max(1, ToPixelsY(height)));
  box.SetVisible(true);
}

void window1::HideMapHolder() { mapholder.SetVisible(false); }

forms::MenuItem* window1::Menu(const std::string& name) {
  // A lookup with find leaves the table alone; the [] operator would add a null entry for an
  // unknown name.
  const auto menu = m_menus.find(name);
  return menu != m_menus.end() ? menu->second : nullptr;
}

// A name the window does not have is left alone.
void window1::SetMenuVisible(const std::string& name, bool visible) {
  if (forms::MenuItem* menu = Menu(name)) menu->SetVisible(visible);
}

void window1::SetMenuEnabled(const std::string& name, bool enabled) {
  if (forms::MenuItem* menu = Menu(name)) menu->SetEnabled(enabled);
}

void window1::SetMenuChecked(const std::string& name, bool checked) {
  if (forms::MenuItem* menu = Menu(name)) menu->SetChecked(checked);
}

void window1::SetMenuCaption(const std::string& name, const std::string& caption) {
  if (forms::MenuItem* menu = Menu(name)) menu->SetCaption(caption);
}

// The boxes are handed over with the picture beneath them, whereas DrawGridLinesOnScreen refreshes
// that picture alone.
void window1::Refresh() { m_picture.RefreshWith(Picture1); }

// The user's events run while the window is busy: its handlers ignore them, and Esc sets
// cancelDrawing.
void window1::ShowProgress() {
  // The unfinished picture is shown before events run. DoEvents can enter a handler of this same
  // window while its draw is still under way, so a new handler that draws or changes the current
  // window needs the busy test too.
  Refresh();
  forms::Application::DoEvents();
}

// The flag is shared, not kept per window: Form_KeyPress sets it if any plot window is busy,
// whichever one received Esc. During a draw it can change only when events are let in, as
// ShowProgress does.
bool window1::StopRequested() const { return driverState.cancelDrawing == 1; }

void window1::Show() { Form::Show(); }
void window1::Hide() { Form::Hide(); }

}  // namespace vesk
