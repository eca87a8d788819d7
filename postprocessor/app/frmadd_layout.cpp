// The portfolio window's layout: its controls made and placed as the design table gives them, their
// events wired to the handlers of frmadd.cpp, and their places kept with the window's size.
#include <algorithm>
#include <initializer_list>

#include "platform/forms/ScopedFlag.h"
#include "platform/forms/Screen.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/app/frmadd.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

// Form children are placed in form units of 15 twips; the design table gives twips.
constexpr double U(double twips) { return twips / 15.0; }

// In twips, like Width() and Height(). The constructor's own size of 11910 by 7380 lies below both
// limits; it is not raised there, because Resize is wired only at the constructor's end.
constexpr int32_t kMinimumWidth = 12000;
constexpr int32_t kMinimumHeight = 8500;

}  // namespace

// Members are built in the order the class declares them, whatever the order here, so a frame or
// menu has to be declared before the children that take it as their parent.
frmadd::frmadd()
    : Form("frmadd"),
      tlstheader(*this),
      tlstitems(*this),
      cmdup(*this, "Move Up"),
      cmddown(*this, "Move Down"),
      cmdexitadd(*this, "Add Item"),
      cmdgoplot(*this, "PLOT"),
      Line1(*this, 0, U(2520), U(13650), U(2520)),
      lbladd3(*this, "Model Runs"),
      lbladd5(*this, "Plot Type"),
      lbladd6(*this, "Window"),
      lsladd7(*this, "Constituent"),
      Frame3D3(*this),
      dirbox1(Frame3D3),
      lstadd(Frame3D3),
      Drive1(Frame3D3),
      runlist(Frame3D3),
      reslist(Frame3D3),
      lblold(Frame3D3, "Recently used fiiles: "),
      oldrunlist(Frame3D3),
      Frame3D1(*this),
      Optanimation(Frame3D1, "Animation"),
      optprofile(Frame3D1, "Profile"),
      Opttimeseries(Frame3D1, "Time Series"),
      Optdam(Frame3D1, "Dam Releases"),
      Opttd(Frame3D1, "Time-Depth"),
      optvol(Frame3D1, " Zone Volume"),
      optavg(Frame3D1, " Average Constituent"),
      cmdtraces(Frame3D1, "Traces"),
      Frame3D2(*this),
      lstconst(*this),
      lblbranch(*this, "Branch"),
      combranch(*this),
      lbladd8(*this, "Location:"),
      lstrivermile(*this),
      lbltime(*this, "Day:"),
      lblelev(*this, "Elevation:"),
      cmdcrit(*this, "Zone Criteria"),
      TTEXT(*this),
      ETEXT(*this),
      lbldepth(*this, "Depth:"),
      DTEXT(*this),
      strttimer(1000, false),
      animationtimer(10, false),
      mnuFile(*this, "&File"),
      NEW(mnuFile, "&New Portfolio"),
      addopen(mnuFile, "&Open Portfolio..."),
      addsave(mnuFile, "&Save Portfolio"),
      addsaveas(mnuFile, "Save Portfolio &As..."),
      addline2(mnuFile, "-"),
      old1(mnuFile, ""), old2(mnuFile, ""), old3(mnuFile, ""), old4(mnuFile, ""), old5(mnuFile, ""),
      old6(mnuFile, ""), old7(mnuFile, ""), old8(mnuFile, ""), old9(mnuFile, ""), old10(mnuFile, ""),
      addline3(mnuFile, "-"),
      cmdexit(mnuFile, "E&xit"),
      cmdauto1(*this, "&Autoprofile"),
      cmdexpress(cmdauto1, "E&xpress..."),
      cmdexpress2(cmdauto1, "Express (Separated) dates per station..."),
      cmdexpress3(cmdauto1, "Express (Separated) stations per date..."),
      cmdcustom(cmdauto1, "&Custom..."),
      mnuHelpMenu(*this, "&Help"),
      mnuHelp(mnuHelpMenu, "&Help"),
      mnuAbout(mnuHelpMenu, "&About"),
      mnuRunDirectory(*this, "&Run Directory"),
      mnuSetDirectory(mnuRunDirectory, "Set Directory"),
      mnuFilterRunList(mnuRunDirectory, "Filter Run List") {
  SetCaption("Portfolio Management");
  // Must agree with the divisor in U(): a design value of 2520 twips becomes 168 units.
  SetTwipsPerUnit(15);
  // Tall enough that the inner area, below the caption and menus, holds the run-list panel before
  // the first layout stretches it.
  Move(Left(), Top(), 11910, 7380);

  tlstheader.Move(U(120), U(0), U(10575), U(255));
  tlstheader.SetFont({"MS Sans Serif", 8.25, true});
  tlstitems.Move(U(120), U(240), U(11535), U(1425));
  cmdup.Move(U(120), U(2040), U(1335), U(375));
  cmddown.Move(U(1920), U(2040), U(1335), U(375));
  cmdexitadd.Move(U(8520), U(2040), U(1335), U(375));
  cmdgoplot.Move(U(10320), U(2040), U(1335), U(375));
  lbladd3.Move(U(120), U(2640), U(1455), U(255));
  lbladd5.Move(U(6000), U(2640), U(1455), U(255));
  lbladd6.Move(U(7800), U(2640), U(975), U(255));
  lsladd7.Move(U(8640), U(2640), U(975), U(255));

  // The frame is a child of the form and goes through U(), but its own children are placed in
  // plain twips. Mixing the two puts a control off by a factor of 15.
  Frame3D3.Move(U(0), U(2880), U(5775), U(3615));
  Frame3D3.SetFont({"MS Sans Serif", 8.25, true});
  dirbox1.Move(120, 240, 2175, 1890);
  lstadd.Move(2400, 240, 3135, 1620);
  Drive1.Move(120, 2280, 5415, 315);
  runlist.Move(120, 2520, 3615, 255);
  runlist.SetVisible(false);
  reslist.Move(2280, 2520, 2655, 255);
  reslist.SetVisible(false);
  lblold.Move(120, 2760, 1815, 255);
  lblold.SetVisible(false);
  oldrunlist.Move(120, 3000, 5415, 315);
  oldrunlist.SetVisible(false);

  Frame3D1.Move(U(6000), U(2880), U(1692), U(2895));
  Frame3D1.SetFont({"MS Sans Serif", 8.25, true});
  Optanimation.Move(120, 120, 1212, 255);
  optprofile.Move(120, 480, 1095, 195);
  Opttimeseries.Move(120, 840, 1215, 195);
  Optdam.Move(120, 1200, 1572, 195);
  Opttd.Move(120, 1560, 1335, 195);
  optvol.Move(120, 1800, 1335, 435);
  optvol.SetEnabled(false);
  optavg.Move(120, 2280, 1095, 375);
  optavg.SetEnabled(false);
  cmdtraces.Move(120, 2640, 1335, 255);
  cmdtraces.SetEnabled(false);
  cmdtraces.SetVisible(false);

  Frame3D2.Move(U(7800), U(2880), U(732), U(2412));
  Frame3D2.SetFont({"MS Sans Serif", 8.25, true});
  for (int w = 1; w <= 6; ++w) {
    // Windows count from 1 and the array from 0. The buttons stand 360 twips apart, window 1 at
    // 120 and window 6 at 1920.
    auto& option = Optwindow[static_cast<size_t>(w - 1)];
    option = std::make_unique<forms::OptionButton>(Frame3D2, std::to_string(w));
    option->Move(120, 120 + 360 * (w - 1), 495, 255);
  }

  lstconst.Move(U(8640), U(2880), U(3135), U(840));
  lblbranch.Move(U(8640), U(4200), U(1935), U(255));
  combranch.Move(U(8640), U(4440), U(3132), U(315));
  lbladd8.Move(U(8640), U(4920), U(855), U(255));
  lstrivermile.Move(U(9480), U(4920), U(2295), U(315));
  lbltime.Move(U(8640), U(5400), U(615), U(255));
  // Shares its spot with lbltime and cmdcrit, as ETEXT does with TTEXT, so two of them visible
  // together would cover each other.
  lblelev.Move(U(8640), U(5400), U(975), U(255));
  cmdcrit.Move(U(8640), U(5400), U(1455), U(375));
  cmdcrit.SetVisible(false);
  TTEXT.Move(U(9480), U(5400), U(1095), U(285));
  ETEXT.Move(U(9480), U(5400), U(612), U(288));
  ETEXT.SetFont({"MS Sans Serif", 8.25, true});
  lbldepth.Move(U(10320), U(5400), U(855), U(255));
  DTEXT.Move(U(11160), U(5400), U(612), U(288));

  addline2.SetVisible(false);
  for (int i = 1; i <= 10; ++i) old(i).SetVisible(false);
  cmdauto1.SetEnabled(false);
  // Comes last, so that none of the moves above can reach a handler.
  WireEvents();
}

// Gives the recent-file entries a number from 1 to 10. Numbers outside are clamped, 0 to old1 and
// 12 to old10, so the result refers to a real entry.
forms::MenuItem& frmadd::old(int i) {
  forms::MenuItem* entries[] = {&old1, &old2, &old3, &old4, &old5, &old6, &old7, &old8, &old9, &old10};
  return *entries[std::clamp(i, 1, 10) - 1];
}

frmadd::~frmadd() {
  // WireEvents lends the timer's address to the shared state. It is taken back only if it is still
  // this window's, so that a pointer set by another owner survives.
  if (animation.animationTimer == &animationtimer) animation.animationTimer = nullptr;
}

void frmadd::WireEvents() {
  Resize = [this] { Form_Resize(); };
  QueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
  NEW.Click = [this] { NEW_Click(); };
  addopen.Click = [this] { addopen_Click(); };
  addsave.Click = [this] { addsave_Click(); };
  addsaveas.Click = [this] { addsaveas_Click(); };
  // The automatic-profile window is looked up at the click, not now, so it need not exist yet
  // while this window is being built.
  cmdexpress.Click = [] { Forms().frmauto1.Express(ExpressCommand::Overlaid); };
  cmdexpress2.Click = [] { Forms().frmauto1.Express(ExpressCommand::DatesPerStation); };
  cmdexpress3.Click = [] { Forms().frmauto1.Express(ExpressCommand::StationsPerDate); };
  cmdcustom.Click = [] { Forms().frmauto1.Open(); };
  for (int i = 1; i <= 10; ++i) old(i).Click = [this, i] { old_Click(i); };
  cmdexit.Click = [this] { cmdexit_Click(); };
  mnuHelp.Click = [this] { mnuHelp_Click(); };
  mnuAbout.Click = [this] { mnuAbout_Click(); };
  Drive1.Change = [this] { Drive1_Change(); };
  dirbox1.Change = [this] { dirbox1_Change(); };
  dirbox1.Click = [this] { dirbox1_Click(); };
  lstadd.Click = [this] { lstadd_Click(); };
  oldrunlist.Click = [this] { oldrunlist_Click(); };
  lstconst.Click = [this] { lstconst_Click(); };
  lstrivermile.Click = [this] { lstrivermile_Click(); };
  animationtimer.Tick = [this] { animationtimer_Timer(); };
  animation.animationTimer = &animationtimer;
  WireEditorEvents();
}

void frmadd::Form_Resize() {
  // The flag is set while a portfolio loads and by the two guards below.
  if (programFlags.ignoreEvents == 1 || State() == forms::WindowState::Minimized) return;
  if (static_cast<float>(Width()) == startup.portfolioFormStartWidth &&
      static_cast<float>(Height()) == startup.portfolioFormStartHeight) {
    return;
  }
  if (Width() < kMinimumWidth) {
    // Setting the width can raise Resize again; with the flag set that inner call returns at once,
    // and the outer one goes on to do the layout.
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    SetWidth(kMinimumWidth);
  }
  if (Height() < kMinimumHeight) {
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    SetHeight(kMinimumHeight);
  }
  const double twipsPerPixel = forms::Screen::TwipsPerPixelY();

  // The header copies this width, and the right-hand column is then measured back from the
  // header's right edge, so the order matters. With a ScaleWidth of 1000 the list is 980 wide and
  // ends at 988; lstconst, 209 wide, starts at 779, Frame3D2 at 723 and Frame3D1 at 603, which
  // leaves Frame3D3 a width of 588.
  tlstitems.SetWidth(ScaleWidth() * 0.98);
  tlstheader.SetWidth(tlstitems.Width());
  cmdgoplot.SetLeft(tlstheader.Left() + tlstheader.Width() - cmdgoplot.Width());
  cmdexitadd.SetLeft(cmdgoplot.Left() - 120);
  lstconst.SetLeft(tlstheader.Left() + tlstheader.Width() - lstconst.Width());
  lsladd7.SetLeft(lstconst.Left());
  lbladd6.SetLeft(lstconst.Left() - 56);
  Frame3D2.SetLeft(lstconst.Left() - 56);
  lbladd5.SetLeft(lstconst.Left() - 176);
  Frame3D1.SetLeft(lstconst.Left() - 176);
  lblbranch.SetLeft(lstconst.Left());
  combranch.SetLeft(lstconst.Left());
  lbladd8.SetLeft(lstconst.Left());
  lstrivermile.SetLeft(lbladd8.Left() + 56);
  lblelev.SetLeft(lstconst.Left());
  cmdcrit.SetLeft(lstconst.Left());
  TTEXT.SetLeft(lstrivermile.Left());
  ETEXT.SetLeft(lstrivermile.Left());
  lbldepth.SetLeft(lstconst.Left() + 112);
  DTEXT.SetLeft(lstconst.Left() + 168);
  lbltime.SetLeft(lstconst.Left());
  Line1.SetPoints(Line1.X1(), Line1.Y1(), ScaleWidth(), Line1.Y2());
  Frame3D3.SetWidth(Frame3D1.Left() - 15);
  Frame3D3.SetHeight(Height() / twipsPerPixel - 282);

  // The run-list panel's children, in twips.
  dirbox1.SetWidth(Frame3D3.ScaleWidth() * 2175 / 5715);
  // The panel's width is shared in the proportions 2175 and 3040 to 5715. At an inner width of
  // 5715 the folder list ends at 2295, the file list runs from 2495 to 5535, and oldrunlist gets
  // its design width of 5415.
  lstadd.SetLeft(dirbox1.Width() + dirbox1.Left() + 200);
  lstadd.SetWidth(Frame3D3.ScaleWidth() * 3040 / 5715);
  oldrunlist.SetWidth(lstadd.Left() + lstadd.Width() - oldrunlist.Left());
  // The frame's lower edge in twips from the top of the form, so the offsets below include the
  // frame's own top. At the minimum height of 8500 and 15 twips per pixel it is 7150, which puts
  // oldrunlist at 2755 and Drive1 at 2035; dirbox1 then gets a height of 1695.
  const double bottom = (Frame3D3.Top() + Frame3D3.Height()) * twipsPerPixel;
  oldrunlist.SetTop(bottom - 4395);
  Drive1.SetTop(bottom - 5115);
  lblold.SetTop(bottom - 4635);
  dirbox1.SetHeight(Drive1.Top() - dirbox1.Top() - 100);
  lstadd.SetHeight(dirbox1.Height());
  Drive1.SetWidth(oldrunlist.Width());
  // These two lie over the folder and file lists. With widths of 2175 and 3040, runlist takes half
  // the sum, 2607.5, and reslist starts 100 twips after it.
  runlist.Move(dirbox1.Left(), dirbox1.Top(), (lstadd.Width() + dirbox1.Width()) / 2, dirbox1.Height());
  reslist.Move(runlist.Width() + dirbox1.Left() + 100, runlist.Top(), reslist.Width(), runlist.Height());

  // The list keeps at least 69 units however low the window is; a ScaleHeight of 500 gives 111.
  // The controls beneath hang from its lower edge, so they are placed after it.
  lstconst.SetHeight(std::max(0.0, ScaleHeight() - 458) + 69);
  const double below = lstconst.Top() + lstconst.Height();
  lblbranch.SetTop(below + 19);
  combranch.SetTop(below + 35);
  lbladd8.SetTop(below + 67);
  lstrivermile.SetTop(below + 67);
  cmdcrit.SetTop(below + 89);
  for (forms::Control* control : std::initializer_list<forms::Control*>{&lbldepth, &TTEXT, &ETEXT, &DTEXT, &lbltime, &lblelev})
    control->SetTop(cmdcrit.Top());

  // Reached only when the layout was really done; the early returns above leave both lists as they
  // are.
  RefreshItemList();
  RefreshRecentRunList();
}

}  // namespace vesk
