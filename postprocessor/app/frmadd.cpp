#include "postprocessor/app/frmadd.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/Application.h"
#include "platform/forms/ScopedFlag.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/Surface.h"
#include "platform/system/CrashHandler.h"
#include "platform/system/Process.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/AnimationTimer.h"
#include "postprocessor/app/DataFolder.h"
#include "postprocessor/app/ItemListText.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/portfolio/BuiltInTables.h"
#include "postprocessor/portfolio/NewItemDefaults.h"
#include "postprocessor/portfolio/PaletteFiles.h"
#include "postprocessor/portfolio/RunList.h"
#include "postprocessor/portfolio/SettingsFile.h"
#include "postprocessor/tools/Autoprofile.h"
#include "postprocessor/state.h"
#include "postprocessor/state/draw.h"

namespace vesk {

namespace {

// Form children are placed in form units of 15 twips; the design table gives twips.
constexpr double U(double twips) { return twips / 15.0; }

constexpr int32_t kMinimumWidth = 12000;
constexpr int32_t kMinimumHeight = 8500;

const char kSaveChangesQuestion[] = "Changes have been made to the portfolio.\rSave the changes?";

std::string FolderOfPath(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string OpenStartFolder() {
  if (!portfolio.portfolioPath.empty()) return FolderOfPath(portfolio.portfolioPath);
  return programSettings.portfolioFolder.empty() ? programSettings.dataFolder : programSettings.portfolioFolder;
}

namespace {
// A form larger than the screen keeps its top-left corner, and so its caption, on the screen.
void CentreOnScreen(forms::Form& form) {
  form.SetLeft(std::max(0, (forms::Screen::Width() - form.Width()) / 2));
  form.SetTop(std::max(0, (forms::Screen::Height() - form.Height()) / 2));
}
}  // namespace

void CenterPortfolioForm() {
  // A minimised window keeps its place.
  if (Forms().frmadd.State() != forms::WindowState::Minimized) CentreOnScreen(Forms().frmadd);
}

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
  WireEvents();
}

forms::MenuItem& frmadd::old(int i) {
  forms::MenuItem* entries[] = {&old1, &old2, &old3, &old4, &old5, &old6, &old7, &old8, &old9, &old10};
  return *entries[std::clamp(i, 1, 10) - 1];
}

frmadd::~frmadd() {
  if (animation.animationTimer == &animationtimer) animation.animationTimer = nullptr;
}

void frmadd::WireEvents() {
  Resize = [this] { Form_Resize(); };
  QueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
  NEW.Click = [this] { NEW_Click(); };
  addopen.Click = [this] { addopen_Click(); };
  addsave.Click = [this] { addsave_Click(); };
  addsaveas.Click = [this] { addsaveas_Click(); };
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

void frmadd::animationtimer_Timer() {
  AnimationTick([](int w) -> PlotWindowTarget& { return Forms().PlotWindow(w); }, [] { forms::Application::DoEvents(); });
}

void frmadd::SetPortfolioCaption(const std::string& caption) { SetCaption(caption); }

// ---------------------------------------------------------------------------------------------
// Start-up

bool frmadd::Form_Load() {
  ProgramForms& f = Forms();
  ProgramSettings& settings = programSettings;

  // 1. A decimal comma would make every number of the settings and run files read wrong.
  if (base::ReadNumber("0.5") == forms::Application::RegionalNumber("0,5")) {
    base::MsgBox(
        "*** Vesk does not support ',' as a decimal separator.\rPlease adjust your Regional Settings in Control "
        "Panel and try again.");
    return false;
  }
  // 2 to 4.
  settings.portfolioFolder = ReadPortfolioFolder(settings.programFolder);
  plotMargins = PlotMargins{};
  mnuRunDirectory.SetVisible(false);
  // 5, 6. The data folder and its default files.
  settings.dataFolder = PrepareDataFolder(forms::Application::DocumentsFolder(), settings.programFolder);
  sys::SetCrashFolder(settings.dataFolder);
  for (const char* name : {"discretecolors.dat", "colormap.dat", "autoconvert.dat", "const.def", "vesk.ini",
                           "whitespace.dat"})
    SeedDataFile(settings.programFolder, settings.dataFolder, name);
  // 7.
  startup.isoLineValue = -999;
  programFlags.autoConvert = 0;
  {
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    SetWidth(static_cast<int32_t>(std::lround(800 * forms::Screen::TwipsPerPixelX())));
  }
  startup.portfolioFormStartWidth = static_cast<float>(Width());
  startup.portfolioFormStartHeight = static_cast<float>(Height());
  // 8, 9.
  startup.curveCapacity.Fill(0);
  cmdauto1.SetEnabled(false);
  startup.recordingOn = 0;
  startup.playbackRate = 10;
  // 10. Lists of dialogs.
  for (int rate = 1; rate <= 10; ++rate) f.setupavi.lstrate.AddItem(std::to_string(rate));
  for (const char* size : kFieldSymbolSizeTexts) f.frmchange.lstsize.AddItem(size);
  // 11 to 13. The six plot windows exist, hidden, each with its number as its tag.
  startup.superSmooth = 0;
  startup.itemListColumnScale = Font().size > 8 ? 1.5 : 2;
  windowForms.mainFormFont = {Font().name, static_cast<float>(Font().size)};
  windowForms.plotFormFont = {f.PlotWindow(1).Font().name, static_cast<float>(f.PlotWindow(1).Font().size)};
  // 14. Sub-plot boxes.
  for (int w = 1; w <= 6; ++w) {
    window1& window = f.PlotWindow(w);
    const bool bold = window.Picture1[0]->Font().bold;
    for (size_t k = 0; k <= 14; ++k) {
      forms::Control& box = *window.Picture1[k];
      box.SetTag(std::to_string(w));
      box.SetFont({windowForms.mainFormFont.name, 8, k == 0 ? box.Font().bold : bold});
    }
  }
  // 15. Category colours: dark blue from 15 on, then the 16-colour palette's first fifteen.
  static const int kPalette[15][3] = {{0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},
                                      {128, 0, 128}, {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},
                                      {0, 255, 0},   {0, 255, 255}, {255, 0, 0},   {255, 0, 255}, {255, 255, 0}};
  for (int cell = 15; cell <= 38; ++cell) settings.categoryColors[static_cast<size_t>(cell)] = RgbColor(0, 0, 128);
  for (int cell = 0; cell <= 14; ++cell)
    settings.categoryColors[static_cast<size_t>(cell)] = RgbColor(kPalette[cell][0], kPalette[cell][1], kPalette[cell][2]);
  // 16.
  startup.programClosing = 0;
  startup.frameSkip = 1;
  startup.frameSkipCustom = 3;
  for (const char* skip : {"3", "4", "5", "7", "8", "10", "20", "48", "50", "96", "100"}) f.frmrate.Combo1.AddItem(skip);
  f.frmrate.Combo1.SetListIndex(0);
  // 17. The header strip and the separator line.
  tlstheader.SetBackColor(BackColor());
  const double lineY = ((cmdexitadd.Top() + cmdexitadd.Height()) + lbladd3.Top()) / 2;
  Line1.SetPoints(Line1.X1(), lineY, Line1.X2(), lineY);
  // 18. One tab stop for the constituent lists, so their units form a second column; it counts in
  // units of itemListColumnScale pixels, as the item list's stops do.
  const double tabStop = std::round(TextWidth(std::string(20, 'X')) / startup.itemListColumnScale);
  lstconst.SetTabStops({tabStop * startup.itemListColumnScale});
  for (forms::ListBox* list : {&f.frmcriteria.lstconst, &f.frmcriteria.lstconst2, &f.frmcriteria.lstconst3})
    list->SetTabStops(lstconst.TabStops());
  // 19 to 21. Dialog positions, field data, about box.
  CentreOnScreen(f.frmsaveas);
  f.frmabt.pictureScaleWidth = 500;
  f.frmabt.pictureScaleHeight = 500;
  fieldObservations.fieldDataCapacity = kFieldDataStep;
  startup.aboutBurstState.Fill(0);
  CentreOnScreen(f.frmabt);
  portfolio.portfolioChanged = 0;
  // 22. Printer.
  PrinterTextState& printing = drawState.printing;
  startup.printerAvailable = graphics::Surface::SystemPrinterExists();
  if (startup.printerAvailable) {
    if (auto printer = graphics::Surface::ForPrinter({})) {
      printing.printerHeightPixels = static_cast<float>(printer->PixelHeight());
      printing.printerWidthPixels = static_cast<float>(printer->PixelWidth());
    } else {
      startup.printerAvailable = false;
    }
  }
  for (int w = 1; w <= 6; ++w) f.PlotWindow(w).cmdPrint.SetVisible(startup.printerAvailable);
  // 23.
  programFlags.startingUp = 1;
  startup.animationRunning = 0;
  SetKeyPreview(true);
  editorState.selectedItem = 1;
  programFlags.reloadData = 1;
  // 24, 25. Colour scales and white space.
  BuildDefaultColorMap(colorScale);
  ReadDiscreteColors(base::JoinPath(settings.dataFolder, "discretecolors.dat"), settings.categoryColors);
  for (int w = 1; w <= 6; ++w) f.PlotWindow(w).cmdqp.SetVisible(false);
  ReadColorMap(base::JoinPath(settings.dataFolder, "colormap.dat"), colorScale);
  BuildGreyPalette(colorScale);
  ReadWhiteSpace(base::JoinPath(settings.dataFolder, "whitespace.dat"), plotMargins);
  // 26 to 30. Fonts, placement and defaults of the plot windows and item slots, tables.
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  for (int w = 1; w <= 4; ++w) f.PlotWindow(w).SetFont({"MS Sans Serif", 6.6, f.PlotWindow(w).Font().bold});
  windowForms.screenWidthTwips = forms::Screen::Width();
  windowForms.screenHeightTwips = forms::Screen::Height();
  ApplyDefaultPlacement();
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings fresh;
    const PlotWindowSettings& old = portfolio.window[w];
    fresh.windowTop = old.windowTop;
    fresh.windowLeft = old.windowLeft;
    fresh.windowWidth = old.windowWidth;
    fresh.windowHeight = old.windowHeight;
    portfolio.window[w] = fresh;
  }
  for (int i = 1; i <= kEditSlot; ++i) {
    PortfolioItem& item = portfolio.item[i];
    SetItemDisplayDefaults(item);
    item.itemFieldDataFile.clear();
    item.itemFieldDataSymbol = 1;
  }
  programFlags.autoConvert = TestAutoConvert(settings.dataFolder);
  BuildBuiltInTables(builtInTables, base::JoinPath(settings.dataFolder, "const.def"));
  for (int w = 1; w <= kPlotWindows; ++w) portfolio.window[w].defaultCurveColor = DefaultCurveColors();
  // 31.
  CenterPortfolioForm();
  for (int w = 1; w <= 6; ++w) f.PlotWindow(w).Hide();
  runList.currentRunDirectory = settings.dataFolder;
  std::error_code ignored;
  std::filesystem::current_path(settings.programFolder, ignored);
  // 32. The settings file and the last portfolio.
  if (ReadSettingsFile()) {
    RefreshRecentPortfolioMenu();
    RefreshRecentRunList();
    if (!portfolio.portfolioPath.empty()) {
      SetCaption("Portfolio: " + portfolio.portfolioPath);
      LoadPortfolio();
      // The loader clears the flag when it ends, so the resize pass below lays the window out.
      muted.Restore();
    }
  }
  // 33. One resize pass, which lays the window out unless events are still muted.
  SetWidth(Width() - 1);
  SetWidth(Width() + 1);
  // 34.
  programFlags.startingUp = 0;
  muted.Restore();
  RefreshItemList();
  // 35.
  ProbeColorDepth();
  return true;
}

void frmadd::ApplyDefaultPlacement() {
  const double W = forms::Screen::Width(), H = forms::Screen::Height();
  const double places[6][4] = {{0, 0, W / 2, H / 2},         {0, W / 2, W / 2, H / 2},
                               {H / 2, 0, W / 2, H / 2},     {H / 2, W / 2, W / 2, H / 2},
                               {2 * H / 3, 0, W / 2, H / 3}, {2 * H / 3, W / 2, W / 2, H / 3}};
  for (int w = 1; w <= 6; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    const double* p = places[w - 1];
    s.windowTop = base::ClampInt32(p[0]);
    s.windowLeft = base::ClampInt32(p[1]);
    s.windowWidth = base::ClampInt32(p[2]);
    s.windowHeight = base::ClampInt32(p[3]);
    Forms().PlotWindow(w).Move(s.windowLeft, s.windowTop, s.windowWidth, s.windowHeight);
  }
}

void frmadd::ProbeColorDepth() {
  ColorScale& scale = colorScale;
  for (int i = 1; i <= scale.scaleColorCount; ++i) {
    const auto shown = static_cast<int32_t>(forms::Screen::ShownColor(static_cast<uint32_t>(scale.scaleColor[i])));
    scale.scaleShownColor[i] = shown;
    scale.mapPaletteShownColor[i] = shown;
  }
  for (int i = 1; i <= scale.greyPaletteCount; ++i)
    scale.greyPaletteShownColor[i] =
        static_cast<int32_t>(forms::Screen::ShownColor(static_cast<uint32_t>(scale.greyPaletteColor[i])));
  scale.exactGreyLevels = 0;
  for (int v = 0; v <= 254; ++v) {
    const auto grey = static_cast<uint32_t>(RgbColor(v, v, v));
    if (forms::Screen::ShownColor(grey) == grey) scale.exactGreyLevels += 1;
  }
}

// ---------------------------------------------------------------------------------------------
// Layout

void frmadd::Form_Resize() {
  if (programFlags.ignoreEvents == 1 || State() == forms::WindowState::Minimized) return;
  if (static_cast<float>(Width()) == startup.portfolioFormStartWidth &&
      static_cast<float>(Height()) == startup.portfolioFormStartHeight) {
    return;
  }
  if (Width() < kMinimumWidth) {
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    SetWidth(kMinimumWidth);
  }
  if (Height() < kMinimumHeight) {
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    SetHeight(kMinimumHeight);
  }
  const double twipsPerPixel = forms::Screen::TwipsPerPixelY();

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
  lstadd.SetLeft(dirbox1.Width() + dirbox1.Left() + 200);
  lstadd.SetWidth(Frame3D3.ScaleWidth() * 3040 / 5715);
  oldrunlist.SetWidth(lstadd.Left() + lstadd.Width() - oldrunlist.Left());
  const double bottom = (Frame3D3.Top() + Frame3D3.Height()) * twipsPerPixel;
  oldrunlist.SetTop(bottom - 4395);
  Drive1.SetTop(bottom - 5115);
  lblold.SetTop(bottom - 4635);
  dirbox1.SetHeight(Drive1.Top() - dirbox1.Top() - 100);
  lstadd.SetHeight(dirbox1.Height());
  Drive1.SetWidth(oldrunlist.Width());
  runlist.Move(dirbox1.Left(), dirbox1.Top(), (lstadd.Width() + dirbox1.Width()) / 2, dirbox1.Height());
  reslist.Move(runlist.Width() + dirbox1.Left() + 100, runlist.Top(), reslist.Width(), runlist.Height());

  lstconst.SetHeight(std::max(0.0, ScaleHeight() - 458) + 69);
  const double below = lstconst.Top() + lstconst.Height();
  lblbranch.SetTop(below + 19);
  combranch.SetTop(below + 35);
  lbladd8.SetTop(below + 67);
  lstrivermile.SetTop(below + 67);
  cmdcrit.SetTop(below + 89);
  for (forms::Control* control : std::initializer_list<forms::Control*>{&lbldepth, &TTEXT, &ETEXT, &DTEXT, &lbltime, &lblelev})
    control->SetTop(cmdcrit.Top());

  RefreshItemList();
  RefreshRecentRunList();
}

// ---------------------------------------------------------------------------------------------
// Item list and recent lists

void frmadd::RefreshItemList() {
  const double scale = startup.itemListColumnScale;
  auto width = [this](const std::string& text) { return TextWidth(text); };
  tlstitems.Clear();
  cmdauto1.SetEnabled(false);
  tlstheader.Cls();

  const int letters = FirstColumnLetters(tlstitems.Width(), scale, width);
  double stops[5];
  const int offsets[5] = {0, 15, 27, 50, 51};
  for (int k = 0; k < 5; ++k) stops[k] = std::round(width(std::string(static_cast<size_t>(letters + offsets[k]), 'x')));
  // The stops count in units of itemListColumnScale pixels, as the header's places do.
  tlstitems.SetTabStops({stops[0] * scale, stops[1] * scale, stops[2] * scale, stops[3] * scale, stops[4] * scale});
  tlstheader.PrintAt(0, 0, "Source");
  tlstheader.PrintAt(scale * stops[0], 0, "Plot Type");
  tlstheader.PrintAt(scale * stops[1], 0, "Window");
  tlstheader.PrintAt(scale * stops[2], 0, "Constituent");
  tlstheader.PrintAt(scale * stops[3], 0, "Parameters");

  editorState.selectedItem = 0;
  if (portfolio.itemCount == 0 && !Optdam.Value() && lstadd.ListIndex() >= 0 &&
      portfolio.item[kEditSlot].itemModelType == kPlotFileRun && !runList.currentRunName.empty())
    cmdauto1.SetEnabled(true);
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    tlstitems.AddItem(BuildItemLine(i));
    if (portfolio.item[i].itemModelType == kPlotFileRun && !Optdam.Value() && portfolio.itemCount == 1)
      cmdauto1.SetEnabled(true);
  }
  tlstitems.AddItem("New Item");
  tlstitems.SetListIndex(portfolio.itemCount);
}

void frmadd::RefreshRecentPortfolioMenu() {
  const RecentLists& recent = recentLists;
  if (recent.recentPortfolioCount == 0) {
    addline2.SetVisible(false);
    return;
  }
  addline2.SetVisible(true);
  for (int i = 1; i <= 10; ++i) {
    old(i).SetCaption(recent.recentPortfolios[i]);
    old(i).SetVisible(i == 1 || i <= recent.recentPortfolioCount);
  }
}

void frmadd::RefreshRecentRunList() {
  const RecentLists& recent = recentLists;
  if (recent.recentRunFileCount == 0) {
    lblold.SetVisible(false);
    oldrunlist.SetVisible(false);
    return;
  }
  lblold.SetVisible(true);
  oldrunlist.SetVisible(true);
  oldrunlist.Clear();
  // Widths in twips: the form measures in form units of 15 twips.
  auto width = [this](const std::string& text) { return TextWidth(text) * forms::Screen::TwipsPerPixelX(); };
  for (int i = 1; i <= recent.recentRunFileCount; ++i) {
    std::string shown = recent.recentRunFiles[i];
    FitPathToRunCombo(shown, oldrunlist.Width(), width);
    oldrunlist.AddItem(shown);
  }
}

// ---------------------------------------------------------------------------------------------
// Run selection

void frmadd::ListRunsInDirectory() {
  runList.currentRunName.clear();
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &lstrivermile, &lbladd8, &TTEXT, &lbltime, &DTEXT, &lbldepth, &ETEXT, &lblelev, &combranch, &lblbranch})
    control->SetVisible(false);
  vesk::ListRunsInDirectory(runList.currentRunDirectory, programSettings.programFolder, runList);
  lstadd.Clear();
  for (int k = 1; k <= runList.runListCount; ++k) lstadd.AddItem(runList.runListNames[k]);
}

void frmadd::Drive1_Change() {
  if (programFlags.ignoreEvents == 1) return;
  cmdgoplot.SetEnabled(false);
  runList.currentRunDirectory = Drive1.Drive();
  dirbox1.SetPath(runList.currentRunDirectory);
  ListRunsInDirectory();
}

void frmadd::dirbox1_Change() {
  if (programFlags.ignoreEvents == 1) return;
  cmdgoplot.SetEnabled(false);
  runList.currentRunDirectory = dirbox1.Path();
  ListRunsInDirectory();
}

void frmadd::dirbox1_Click() {
  if (programFlags.ignoreEvents == 1) return;
  cmdgoplot.SetEnabled(false);
  const int index = dirbox1.ListIndex();
  runList.currentRunDirectory = index >= 0 ? dirbox1.List(index) : dirbox1.Path();
  ListRunsInDirectory();
}

void frmadd::lstadd_Click() {
  if (programFlags.ignoreEvents == 1) return;
  cmdgoplot.SetEnabled(false);
  const int k = lstadd.ListIndex() + 1;
  if (k < 1 || k > runList.runListCount) return;
  runList.currentRunName = lstadd.List(k - 1);
  const std::string folder = base::WithTrailingSeparator(base::ToNativePath(runList.currentRunDirectory));
  ChooseRun(folder, runList.currentRunName, runList.runListKinds[k]);
  ResetWindowDefaultsForRun();
}

void frmadd::ChooseRun(const std::string& folder, const std::string& name, double kind) {
  PortfolioItem& edited = portfolio.item[kEditSlot];
  const RunHeader& header = runs.runHeader[kEditSlot];
  const bool commandRun = kind == 1;
  if (!commandRun && kind != 2) return;
  Optdam.SetEnabled(true);
  optvol.SetEnabled(false);
  optavg.SetEnabled(false);
  recentLists.lastRunFile = folder + name + (commandRun ? ".cmd" : ".w2p");
  PushRecentRunFile(recentLists);
  RefreshRecentRunList();

  bool hasVolume = false;
  if (commandRun) {
    // The command file's first line names the run's data file, which no reader here takes yet:
    // such runs are listed and kept, and the editor keeps what it showed.
    return;
  }
  const std::string file = base::ResolvePath(folder + name + ".w2p");
  if (!base::FileExists(file)) return;
  edited.itemFolder = folder;
  edited.itemRunName = name;
  if (auto read = ReadPlotFileHeader(file, kEditSlot); !read) {
    base::MsgBox(read.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  if (portfolio.itemCount == 0) cmdauto1.SetEnabled(true);

  FillRunConstituentList(kEditSlot, 1);
  const int nc = static_cast<int>(header.runTimes[5]);
  if (ConstituentListCode(nc) == kCellVolumeCode) {
    hasVolume = true;
    optvol.SetEnabled(true);
    optavg.SetEnabled(true);
  }
  if (Optdam.Value()) FillRunConstituentList(kEditSlot, 2);
  else if (Opttimeseries.Value()) FillRunConstituentList(kEditSlot, 3);

  lstconst.SetListIndex(0);
  edited.itemConstituent = constituentList.constituentListCodes[1];
  edited.itemConstituentPosition = 1;
  edited.itemPlotOptions[1] = 0;
  edited.itemPlotOptions[2] = 0;

  lstrivermile.Clear();
  edited.itemBranch = 1;
  for (long long s = header.branchUpstreamSegment[1]; s <= header.branchDownstreamSegment[1]; ++s)
    if (header.segmentBoundaryDistance.InRange(s))
      lstrivermile.AddItem(base::FormatPattern(header.segmentBoundaryDistance[static_cast<size_t>(s)], "##0.###"));

  combranch.SetVisible(false);
  lblbranch.SetVisible(false);
  if (header.branchCount != 1) {
    combranch.Clear();
    combranch.SetVisible(true);
    lblbranch.SetVisible(true);
    for (int b = 1; b <= header.branchCount; ++b) combranch.AddItem("Branch " + base::NumberText(b) + ":");
    combranch.SetListIndex(0);
  }
  if (lstrivermile.ListCount() > 0) lstrivermile.SetListIndex(0);
  DTEXT.SetText("0");
  TTEXT.SetText(base::NumberText(header.runTimes[1]));

  // The editor's plot-type handlers prepare the fields of the selected type.
  auto run = [](forms::OptionButton& option) {
    if (option.Click) option.Click();
  };
  if (optprofile.Value()) run(optprofile);
  else if (Opttimeseries.Value()) run(Opttimeseries);
  else if (Optanimation.Value()) run(Optanimation);
  else if (Opttd.Value()) run(Opttd);
  if (optvol.Value() || optavg.Value()) {
    if (hasVolume) {
      run(optvol.Value() ? optvol : optavg);
    } else {
      {
        forms::ScopedFlag guard(programFlags.ignoreEvents);
        optvol.SetValue(false);
        optavg.SetValue(false);
        Optanimation.SetValue(true);
      }
      run(Optanimation);
    }
  }
}

void frmadd::ResetWindowDefaultsForRun() {
  const int k = SelectedWindow();
  if (k == 0) return;
  PlotWindowSettings& s = portfolio.window[k];
  s.windowType = 1;
  s.xScaleDefault = s.yScaleDefault = s.savedXScaleDefault = s.savedYScaleDefault = 1;
  s.xTitleDefault = s.yTitleDefault = s.plotTitleDefault = 1;
  s.colorLegendDefault = 1;
  s.useDefaultBands = 1;
}

void frmadd::oldrunlist_Click() {
  if (programFlags.ignoreEvents == 1) return;
  const int position = oldrunlist.ListIndex();
  if (position < 0 || position + 1 > recentLists.recentRunFileCount) return;
  const std::string path = base::ToNativePath(recentLists.recentRunFiles[position + 1]);
  const std::string folder = FolderOfPath(path);
  const std::string file = base::FileNameOf(path);
  if (!base::FolderExists(folder)) return;  // the run's folder is gone: keep the current list
  Drive1.SetDrive(folder);
  dirbox1.SetPath(folder);
  {
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    oldrunlist.SetListIndex(-1);
  }
  const size_t dot = file.find_last_of('.');
  const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
  for (int i = 0; i < lstadd.ListCount(); ++i) {
    if (base::EqualsNoCase(lstadd.List(i), name)) {
      lstadd.SetListIndex(i);
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Constituent lists

void frmadd::FillBuiltInConstituentList(int mode) {
  const ConstituentTable& t = builtInTables.constituents;
  if (mode == 1) {
    lstconst.Clear();
    for (int row = 1; row <= 17; ++row) lstconst.AddItem(t.cmdRunConstListText[row]);
  } else if (mode == 2) {
    lstconst.Clear();
    for (int row = 1; row <= 16; ++row) lstconst.AddItem(t.releaseConstListText[row]);
  }
}

void frmadd::FillRunConstituentList(int slot, int mode) {
  const ConstituentTable& t = builtInTables.constituents;
  const RunHeader& header = runs.runHeader[slot];
  auto& codes = constituentList.constituentListCodes;
  auto listText = [&t](int code) { return code >= 1 && code <= kW2ConstCodes ? t.w2ConstListText[code] : std::string(); };
  lstconst.Clear();
  const int nc = std::clamp(static_cast<int>(header.runTimes[5]), 0, kConstituentListCodes - 4);
  for (int i = 1; i <= nc; ++i) {
    const int code = header.constituentCode.InRange(i) ? header.constituentCode[i] : 0;
    lstconst.AddItem(listText(code));
    codes[i] = static_cast<int16_t>(code);
  }
  const bool variant2 = portfolio.item[slot].itemFileVariant == 2;
  std::vector<int> derived;
  if (mode == 1) derived = variant2 ? std::vector<int>{22} : std::vector<int>{22, 23, 24};
  else if (mode == 2) derived = {22};
  else if (mode == 3) derived = variant2 ? std::vector<int>{22} : std::vector<int>{22, 23, 24, 25};
  int position = nc;
  for (const int code : derived) {
    lstconst.AddItem(listText(code));
    codes[++position] = static_cast<int16_t>(code);
  }
  if (mode == 3 && variant2) {
    lstconst.AddItem("Elevation\tft");
    codes[++position] = 25;
  }
}

void frmadd::lstconst_Click() {
  if (programFlags.ignoreEvents == 1) return;
  const int p = lstconst.ListIndex() + 1;
  cmdgoplot.SetEnabled(false);
  PortfolioItem& edited = portfolio.item[kEditSlot];
  edited.itemConstituent = static_cast<int16_t>(p);
  if (edited.itemModelType == kPlotFileRun) {
    edited.itemConstituent = ConstituentListCode(p);
    edited.itemConstituentPosition = static_cast<int16_t>(p);
  }
  const int w = SelectedWindow();
  if (w == 0) return;
  PlotWindowSettings& s = portfolio.window[w];
  if (Optanimation.Value()) {
    s.colorLegendDefault = 1;
    s.useDefaultBands = 1;
  } else if (optprofile.Value()) {
    s.xScaleDefault = 1;
    s.savedXScaleDefault = 1;
  } else if (Opttimeseries.Value() || Optdam.Value()) {
    s.yScaleDefault = 1;
    s.savedYScaleDefault = 1;
  }
}

void frmadd::lstrivermile_Click() { cmdgoplot.SetEnabled(false); }

// ---------------------------------------------------------------------------------------------
// Portfolio commands

bool frmadd::AskToSaveChanges() {
  if (portfolio.portfolioChanged != 1) return true;
  const base::MsgResult answer =
      base::MsgBox(kSaveChangesQuestion, base::MsgButtons::YesNoCancel, base::MsgIcon::Question, "Vesk");
  if (answer == base::MsgResult::Cancel) return false;
  if (answer == base::MsgResult::Yes) {
    SavePortfolio();
    // Yes with a cancelled chooser or a failed write saved nothing: going on would lose the
    // changes, so it counts as Cancel. An empty portfolio has nothing to lose.
    if (portfolio.portfolioChanged == 1 && portfolio.itemCount > 0) return false;
  }
  return true;
}

void frmadd::NEW_Click() {
  if (!AskToSaveChanges()) return;
  cmdauto1.SetEnabled(false);
  runList.currentRunName.clear();
  for (int i = 1; i <= kEditSlot; ++i) portfolio.item[i].itemTraceName.clear();
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    s.dateOption = 1;
    s.outletOption = 0;
    s.statisticsFlag = 0;
    s.multiplotFlag = 0;
    s.multidayFlag = 0;
    s.defaultProfileTitle.Fill(1);
    s.cellMarkingFlag = 0;
    s.differenceFlag = 0;
    s.criteriaDefaultLegend = 1;
    s.criteriaLowerBound1 = s.criteriaLowerBound2 = s.criteriaLowerBound3 = 0;
    s.criteriaConstituent1 = s.criteriaConstituent2 = s.criteriaConstituent3 = 0;
    s.criteriaUpperBound1 = s.criteriaUpperBound2 = s.criteriaUpperBound3 = 100;
    s.tribOption = 0;
    s.colorType = 0;
    s.hydrographFlag = 0;
    s.hydrographType = 1;
    s.arrowOption = 0;
    s.gridFlag = 0;
    s.savedXScaleDefault = 1;
    s.savedYScaleDefault = 1;
    s.profileFontOption = 0;
    s.showGrid = 0;
  }
  portfolio.itemCount = 0;
  portfolio.portfolioPath.clear();
  portfolio.portfolioChanged = 0;
  SetCaption("New Portfolio");
  programFlags.reloadData = 1;
  RefreshItemList();
}

void frmadd::addopen_Click() {
  if (!AskToSaveChanges()) return;
  getfile& chooser = Forms().getfile;
  chooser.Prepare("Open Portfolio File", "fol", OpenStartFolder());
  chooser.lblfiles.SetCaption("Portfolio files");
  chooser.FillFileList();
  chooser.ShowModal();
  chooser.lblfiles.SetCaption("");
  if (fileDialog.fileDialogResult.empty()) return;
  portfolio.portfolioPath = fileDialog.fileDialogResult;
  PushRecentPortfolio(recentLists, portfolio.portfolioPath);
  RefreshRecentPortfolioMenu();
  SetCaption("Portfolio: " + portfolio.portfolioPath);
  LoadPortfolio();
  RefreshItemList();
  programFlags.reloadData = 1;
}

void frmadd::SavePortfolio() {
  if (portfolio.itemCount == 0) return;
  if (portfolio.portfolioPath.empty()) {
    const std::string start =
        programSettings.portfolioFolder.empty() ? portfolio.item[1].itemFolder : programSettings.portfolioFolder;
    Forms().getfile.ChooseName("Save Portfolio", "fol", start, "Portfolio file", "Portfolio files");
    if (fileDialog.fileDialogResult.empty()) return;
    portfolio.portfolioPath = fileDialog.fileDialogResult;
    SetCaption("Portfolio: " + portfolio.portfolioPath);
    WritePortfolioFile();
  } else {
    WritePortfolioFile();
    // A failed write has told the user and emptied the path: nothing goes on the recent list.
    if (!portfolio.portfolioPath.empty()) {
      PushRecentPortfolio(recentLists, portfolio.portfolioPath);
      RefreshRecentPortfolioMenu();
    }
  }
  // The changes stay marked unsaved when the write failed.
  if (!portfolio.portfolioPath.empty()) portfolio.portfolioChanged = 0;
}

void frmadd::addsave_Click() { SavePortfolio(); }

void frmadd::addsaveas_Click() {
  if (portfolio.itemCount == 0) return;
  frmsaveas& dialog = Forms().frmsaveas;
  saveAsBackup.saveAsPortfolioPath = portfolio.portfolioPath;
  for (int i = 1; i <= kEditSlot; ++i) {
    saveAsBackup.saveAsFolders[i] = portfolio.item[i].itemFolder;
    saveAsBackup.saveAsRunNames[i] = portfolio.item[i].itemRunName;
  }
  {
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    dialog.lstmodels.Clear();
    for (int i = 1; i <= portfolio.itemCount; ++i) {
      const std::string key = portfolio.item[i].itemFolder + portfolio.item[i].itemRunName;
      int position = 0;
      for (int e = 0; e < dialog.lstmodels.ListCount(); ++e)
        if (dialog.lstmodels.List(e) == key) {
          position = e + 1;
          break;
        }
      if (position == 0) position = dialog.lstmodels.AddItem(key) + 1;
      saveAsBackup.saveAsRunIndex[i] = position;
    }
    dialog.lstmodels.SetListIndex(0);
    dialog.txtpath.SetText(portfolio.item[1].itemFolder);
    dialog.txtname.SetText(portfolio.item[1].itemRunName);
    dialog.lblfilename.SetText(portfolio.portfolioPath);
  }
  dialog.ShowModal();
}

void frmadd::old_Click(int index) {
  // Taken first: saving the changes puts the saved portfolio at the top of the list.
  const std::string chosen = old(index).Caption();
  if (!AskToSaveChanges()) return;
  portfolio.portfolioPath = chosen;
  SetCaption("Portfolio: " + portfolio.portfolioPath);
  LoadPortfolio();
  RefreshItemList();
  programFlags.reloadData = 1;
}

// ---------------------------------------------------------------------------------------------
// Help

void frmadd::mnuHelp_Click() {
  // The help file is an HTML page of the program folder, opened in the desktop's browser.
  std::error_code ignored;
  std::filesystem::current_path(programSettings.programFolder, ignored);
  const std::string page = base::JoinPath(programSettings.programFolder, "vesk.html");
  if (!base::FileExists(page)) {
    base::MsgBox("Help file not found: " + page, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  const sys::StartResult result = sys::StartProgram({"xdg-open", page});
  if (!result.started)
    base::MsgBox("Could not open the help file " + page + "\r" + result.errorText, base::MsgButtons::OK,
                 base::MsgIcon::Exclamation);
}

void frmadd::mnuAbout_Click() {
  frmabt& about = Forms().frmabt;
  startup.aboutBurstState.Fill(0);
  about.Timer1.SetEnabled(true);
  about.ShowModal();
}

// ---------------------------------------------------------------------------------------------
// Exit

void frmadd::cmdexit_Click() {
  startup.exitCancelled = 0;
  if (!AskToSaveChanges()) {
    startup.exitCancelled = 1;
    return;
  }
  WriteSettingsFile();
  animationtimer.SetEnabled(false);
  Forms().frmabt.Timer1.SetEnabled(false);

  startup.programClosing = 1;
  for (forms::Form* form : Forms().AllForms())
    if (form != this) form->Unload();
  Unload();
  forms::Application::Quit(0);
}

void frmadd::Form_QueryUnload(bool& cancel) {
  if (startup.programClosing == 1) return;
  cmdexit_Click();
  if (startup.exitCancelled == 1) cancel = true;
}

}  // namespace vesk
