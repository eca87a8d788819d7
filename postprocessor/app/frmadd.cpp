/*
 * Runs the portfolio window: it starts the program up, lets the user choose a run and constituent,
 * lists the items, and opens, saves and closes portfolios. The item being edited lives in slot
 * kEditSlot, apart from the listed items 1 to itemCount. Selection handlers write to that slot and
 * to the selected window's settings, and return at once while ignoreEvents is set, which is how
 * code changes controls without starting them. Commands that would discard the portfolio first go
 * through AskToSaveChanges.
 */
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
#include "postprocessor/driver/DrawData.h"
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
#include "postprocessor/editor/Autoprofile.h"
#include "postprocessor/state.h"
#include "postprocessor/state/draw.h"

namespace vesk {

namespace {

const char kSaveChangesQuestion[] = "Changes have been made to the portfolio.\rSave the changes?";

// Both kinds of slash count, and the last one is kept: "/runs/lake/a.fol" gives "/runs/lake/", and
// a bare file name gives an empty text.
std::string FolderOfPath(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Prefers the open portfolio's folder, then the remembered portfolio folder, then the data folder.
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

// The tick gets its window lookup and its event pump from here, so it needs no knowledge of
// ProgramForms.
void frmadd::animationtimer_Timer() {
  AnimationTick([](int w) -> PlotWindowTarget& { return Forms().PlotWindow(w); }, [] { forms::Application::DoEvents(); });
}

void frmadd::SetPortfolioCaption(const std::string& caption) { SetCaption(caption); }

// ---------------------------------------------------------------------------------------------
// Start-up

bool frmadd::Form_Load() {
  // The order of the steps matters: folders before the files read from them, built-in defaults
  // before the files that replace them, and the settings file after the tables and window defaults
  // a loaded portfolio relies on. False means that start-up stopped at the decimal separator
  // check, before any state was set.
  ProgramForms& f = Forms();
  ProgramSettings& settings = programSettings;

  // 1. A decimal comma would make every number of the settings and run files read wrong.
  if (base::ReadNumber("0.5") == forms::Application::RegionalNumber("0,5")) {
    // Reached when the regional reading of "0,5" equals one half, which shows that the comma is
    // the decimal sign.
    base::MsgBox(
        "*** Vesk does not support ',' as a decimal separator.\rPlease adjust your Regional Settings in Control "
        "Panel and try again.");
    return false;
  }
  // 2 to 4.
  settings.portfolioFolder = ReadPortfolioFolder(settings.programFolder);
  // Defaults first; whitespace.dat is read over them further down.
  plotMargins = PlotMargins{};
  mnuRunDirectory.SetVisible(false);
  // 5, 6. The data folder and its default files.
  settings.dataFolder = PrepareDataFolder(forms::Application::DocumentsFolder(), settings.programFolder);
  // The crash handler learns the folder before the data files are seeded and read, so it is
  // already set if one of those steps fails.
  sys::SetCrashFolder(settings.dataFolder);
  for (const char* name : {"discretecolors.dat", "colormap.dat", "autoconvert.dat", "const.def", "vesk.ini",
                           "whitespace.dat"})
    SeedDataFile(settings.programFolder, settings.dataFolder, name);
  // 7.
  startup.isoLineValue = -999;
  // Holds until TestAutoConvert looks in the data folder near the end of start-up.
  programFlags.autoConvert = 0;
  {
    // Muted, so that this change of width does not run a layout before the rest of the window is
    // prepared.
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    SetWidth(static_cast<int32_t>(std::lround(800 * forms::Screen::TwipsPerPixelX())));
  }
  // Taken after the widening to 800 pixels, so the stored start size is the one the window really
  // has at this point.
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
  // Pixels per tab-stop unit. Fonts above 8 points get the smaller unit of 1.5, others 2; the
  // header and the list must use the same value.
  startup.itemListColumnScale = Font().size > 8 ? 1.5 : 2;
  windowForms.mainFormFont = {Font().name, static_cast<float>(Font().size)};
  windowForms.plotFormFont = {f.PlotWindow(1).Font().name, static_cast<float>(f.PlotWindow(1).Font().size)};
  // 14. Sub-plot boxes.
  for (int w = 1; w <= 6; ++w) {
    window1& window = f.PlotWindow(w);
    // Box 0 keeps its own weight and passes it on to boxes 1 to 14.
    const bool bold = window.Picture1[0]->Font().bold;
    for (size_t k = 0; k <= 14; ++k) {
      forms::Control& box = *window.Picture1[k];
      // The tag is the number of the window, not of the box, so the fifteen boxes of a window
      // share one tag.
      box.SetTag(std::to_string(w));
      box.SetFont({windowForms.mainFormFont.name, 8, k == 0 ? box.Font().bold : bold});
    }
  }
  // 15. Category colours: dark blue from 15 on, then the 16-colour palette's first fifteen.
  static const int kPalette[15][3] = {{0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},
                                      {128, 0, 128}, {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},
                                      {0, 255, 0},   {0, 255, 255}, {255, 0, 0},   {255, 0, 255}, {255, 255, 0}};
  // These are the built-in colours; ReadDiscreteColors later reads the user's file into the same
  // array, so it has to come after them.
  for (int cell = 15; cell <= 38; ++cell) settings.categoryColors[static_cast<size_t>(cell)] = RgbColor(0, 0, 128);
  for (int cell = 0; cell <= 14; ++cell)
    settings.categoryColors[static_cast<size_t>(cell)] = RgbColor(kPalette[cell][0], kPalette[cell][1], kPalette[cell][2]);
  // 16.
  startup.programClosing = 0;
  startup.frameSkip = 1;
  startup.frameSkipCustom = 3;
  for (const char* skip : {"3", "4", "5", "7", "8", "10", "20", "48", "50", "96", "100"}) f.frmrate.Combo1.AddItem(skip);
  // Index 0 is the entry "3", which agrees with frameSkipCustom above.
  f.frmrate.Combo1.SetListIndex(0);
  // 17. The header strip and the separator line.
  tlstheader.SetBackColor(BackColor());
  // Halfway between the exit button's lower edge and the label below it: edges at 900 and 1000 put
  // the line at 950.
  const double lineY = ((cmdexitadd.Top() + cmdexitadd.Height()) + lbladd3.Top()) / 2;
  Line1.SetPoints(Line1.X1(), lineY, Line1.X2(), lineY);
  // 18. One tab stop for the constituent lists, so their units form a second column; it counts in
  // units of itemListColumnScale pixels, as the item list's stops do.
  const double tabStop = std::round(TextWidth(std::string(20, 'X')) / startup.itemListColumnScale);
  // The stop is rounded to whole units and then turned back into pixels: a text width of 140 at
  // scale 1.5 becomes 93 units, or 139.5.
  lstconst.SetTabStops({tabStop * startup.itemListColumnScale});
  for (forms::ListBox* list : {&f.frmcriteria.lstconst, &f.frmcriteria.lstconst2, &f.frmcriteria.lstconst3})
    list->SetTabStops(lstconst.TabStops());
  // 19 to 21. Dialog positions, field data, about box.
  CentreOnScreen(f.frmsaveas);
  // The about box applies this scale on each tick, but not while either value is 0.
  f.frmabt.pictureScaleWidth = 500;
  f.frmabt.pictureScaleHeight = 500;
  sharedDrawData.fieldObservations.fieldDataCapacity = kFieldDataStep;
  startup.aboutBurstState.Fill(0);
  CentreOnScreen(f.frmabt);
  portfolio.portfolioChanged = 0;
  // 22. Printer.
  PrinterTextState& printing = drawState.printing;
  startup.printerAvailable = graphics::Surface::SystemPrinterExists();
  if (startup.printerAvailable) {
    // A printer can be reported and still fail to open. That counts as having none, so the print
    // buttons below stay hidden and the page size is left alone.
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
  // The files are read over the defaults just built. The grey palette follows the colour map, so
  // it is built on the scale as the file left it.
  ReadDiscreteColors(base::JoinPath(settings.dataFolder, "discretecolors.dat"), settings.categoryColors);
  for (int w = 1; w <= 6; ++w) f.PlotWindow(w).cmdqp.SetVisible(false);
  ReadColorMap(base::JoinPath(settings.dataFolder, "colormap.dat"), colorScale);
  BuildGreyPalette(colorScale);
  ReadWhiteSpace(base::JoinPath(settings.dataFolder, "whitespace.dat"), plotMargins);
  // 26 to 30. Fonts, placement and defaults of the plot windows and item slots, tables.
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  // Events are muted from here on, so font and placement changes do not trigger handlers on
  // half-prepared windows.
  for (int w = 1; w <= 4; ++w) f.PlotWindow(w).SetFont({"MS Sans Serif", 6.6, f.PlotWindow(w).Font().bold});
  windowForms.screenWidthTwips = forms::Screen::Width();
  windowForms.screenHeightTwips = forms::Screen::Height();
  ApplyDefaultPlacement();
  for (int w = 1; w <= kPlotWindows; ++w) {
    // Resets the settings to their defaults but carries over the placement that
    // ApplyDefaultPlacement has just stored; without the four copies the windows would lose it.
    PlotWindowSettings fresh;
    const PlotWindowSettings& old = portfolio.window[w];
    fresh.windowTop = old.windowTop;
    fresh.windowLeft = old.windowLeft;
    fresh.windowWidth = old.windowWidth;
    fresh.windowHeight = old.windowHeight;
    portfolio.window[w] = fresh;
  }
  // Runs through kEditSlot, so the item being edited starts with the same display defaults as the
  // listed ones.
  for (int i = 1; i <= kEditSlot; ++i) {
    PortfolioItem& item = portfolio.item[i];
    SetItemDisplayDefaults(item);
    item.itemFieldDataFile.clear();
    item.itemFieldDataSymbol = 1;
  }
  programFlags.autoConvert = TestAutoConvert(settings.dataFolder);
  BuildBuiltInTables(builtInTables, base::JoinPath(settings.dataFolder, "const.def"));
  // Has to follow the reset above, which replaces the whole settings object.
  for (int w = 1; w <= kPlotWindows; ++w) portfolio.window[w].defaultCurveColor = DefaultCurveColors();
  // 31.
  CenterPortfolioForm();
  for (int w = 1; w <= 6; ++w) f.PlotWindow(w).Hide();
  runList.currentRunDirectory = settings.dataFolder;
  std::error_code ignored;
  std::filesystem::current_path(settings.programFolder, ignored);
  // 32. The settings file and the last portfolio.
  if (ReadSettingsFile()) {
    // The recent lists are shown as soon as the settings are read, whether or not a portfolio
    // follows.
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
  // Shrinking and growing by one unit leaves the width unchanged but makes the form see a change
  // of size.
  SetWidth(Width() + 1);
  // 34.
  programFlags.startingUp = 0;
  // Without a loaded portfolio the events have been muted up to this point.
  muted.Restore();
  RefreshItemList();
  // 35.
  ProbeColorDepth();
  return true;
}

// Rows hold top, left, width and height. Windows 1 to 4 take the quarters of the screen; 5 and 6
// share the bottom third and overlap 3 and 4. On a screen of 19200 by 10800 twips, window 6 gets
// top 7200, left 9600, width 9600 and height 3600.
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
    // Move takes left before top, the reverse of the table's order.
    Forms().PlotWindow(w).Move(s.windowLeft, s.windowTop, s.windowWidth, s.windowHeight);
  }
}

// Stores, next to the colours asked for, the ones the screen really shows, so that a colour seen
// on the screen can be matched to its entry. The colour list must be complete before this runs.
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
  // Counts the greys that are shown unchanged. Levels 0 to 254 are tried, so a screen that alters
  // none of them gives 255.
  for (int v = 0; v <= 254; ++v) {
    const auto grey = static_cast<uint32_t>(RgbColor(v, v, v));
    if (forms::Screen::ShownColor(grey) == grey) scale.exactGreyLevels += 1;
  }
}

// ---------------------------------------------------------------------------------------------
// Item list and recent lists

void frmadd::RefreshItemList() {
  // Rebuilds the header strip and the list together, because both take their column places from
  // the same stops. It ends with no item selected for editing and the last row highlighted.
  const double scale = startup.itemListColumnScale;
  auto width = [this](const std::string& text) { return TextWidth(text); };
  tlstitems.Clear();
  cmdauto1.SetEnabled(false);
  tlstheader.Cls();

  const int letters = FirstColumnLetters(tlstitems.Width(), scale, width);
  double stops[5];
  // Columns start this many letter widths beyond the first one's width: with 31 letters the stops
  // are measured at 31, 46, 58, 81 and 82. The fifth has no heading of its own.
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
  // The automatic profile needs a plot-file run and no dam releases. With an empty portfolio the
  // run in the edit slot counts; otherwise the portfolio must hold exactly one item, which the
  // loop below tests.
  if (portfolio.itemCount == 0 && !Optdam.Value() && lstadd.ListIndex() >= 0 &&
      portfolio.item[kEditSlot].itemModelType == kPlotFileRun && !runList.currentRunName.empty())
    cmdauto1.SetEnabled(true);
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    // This call also refreshes the location stored in the item, so a repaint of the list can alter
    // what a later save writes.
    tlstitems.AddItem(BuildItemLine(i));
    if (portfolio.item[i].itemModelType == kPlotFileRun && !Optdam.Value() && portfolio.itemCount == 1)
      cmdauto1.SetEnabled(true);
  }
  tlstitems.AddItem("New Item");
  // List rows count from 0, so with three items the index 3 is the "New Item" row.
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
    // The caption must stay the complete path, because old_Click opens the file that the caption
    // names.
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
    // A copy is shortened for display. Row i - 1 still stands for recentRunFiles[i], from which
    // oldrunlist_Click takes the full path.
    std::string shown = recent.recentRunFiles[i];
    FitPathToRunCombo(shown, oldrunlist.Width(), width);
    oldrunlist.AddItem(shown);
  }
}

// ---------------------------------------------------------------------------------------------
// Run selection

void frmadd::ListRunsInDirectory() {
  // The old run name belongs to the previous folder. It is cleared, and the fields that depend on
  // a run are hidden until one is chosen.
  runList.currentRunName.clear();
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &lstrivermile, &lbladd8, &TTEXT, &lbltime, &DTEXT, &lbldepth, &ETEXT, &lblelev, &combranch, &lblbranch})
    control->SetVisible(false);
  // The qualified name is needed because this method hides the free function of the same name.
  vesk::ListRunsInDirectory(runList.currentRunDirectory, programSettings.programFolder, runList);
  lstadd.Clear();
  // Row k - 1 must stay in step with runListKinds[k], which lstadd_Click uses to tell the kind of
  // run.
  for (int k = 1; k <= runList.runListCount; ++k) lstadd.AddItem(runList.runListNames[k]);
}

void frmadd::Drive1_Change() {
  if (programFlags.ignoreEvents == 1) return;
  // A new folder, run, constituent or location makes the prepared plot out of date, so the
  // selection handlers of this form disable the button first.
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
  // A click takes the highlighted folder without opening it; with nothing highlighted the open
  // folder is used.
  runList.currentRunDirectory = index >= 0 ? dirbox1.List(index) : dirbox1.Path();
  ListRunsInDirectory();
}

void frmadd::lstadd_Click() {
  if (programFlags.ignoreEvents == 1) return;
  cmdgoplot.SetEnabled(false);
  const int k = lstadd.ListIndex() + 1;
  // A cleared selection has index -1 and gives k = 0, which must not reach the run arrays.
  if (k < 1 || k > runList.runListCount) return;
  runList.currentRunName = lstadd.List(k - 1);
  const std::string folder = base::WithTrailingSeparator(base::ToNativePath(runList.currentRunDirectory));
  // The window's defaults are reset after this call even when ChooseRun returns early.
  ChooseRun(folder, runList.currentRunName, runList.runListKinds[k]);
  ResetWindowDefaultsForRun();
}

// Makes a run the edited one: it enters the run in the recent list, reads a plot file's header
// into the edit slot and fills the constituent, location and branch lists from it. Kind 1 is a
// command file and 2 a plot file; other kinds are ignored. The header has to be read before the
// lists, and the lists filled before the plot-type handler runs, since it works on their
// selections.
void frmadd::ChooseRun(const std::string& folder, const std::string& name, double kind) {
  PortfolioItem& edited = portfolio.item[kEditSlot];
  const RunHeader& header = runs.runHeader[kEditSlot];
  const bool commandRun = kind == 1;
  if (!commandRun && kind != 2) return;
  Optdam.SetEnabled(true);
  // Volume and average plots stay off until the header shows that the run stores cell volumes.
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
  // Reads into the slot that the reference above names, so the code below sees the new run's
  // values. On failure the lists keep what they showed before.
  if (auto read = ReadPlotFileHeader(file, kEditSlot); !read) {
    base::MsgBox(read.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  if (portfolio.itemCount == 0) cmdauto1.SetEnabled(true);

  FillRunConstituentList(kEditSlot, 1);
  // This header value serves as the number of constituents. Cell volume is looked for in the last
  // of them, through the codes that the fill just above has stored.
  const int nc = static_cast<int>(header.runTimes[5]);
  if (ConstituentListCode(nc) == kCellVolumeCode) {
    hasVolume = true;
    optvol.SetEnabled(true);
    optavg.SetEnabled(true);
  }
  // Release and time-series plots offer other derived entries. The refill leaves the first nc rows
  // the same, so the volume test above still holds.
  if (Optdam.Value()) FillRunConstituentList(kEditSlot, 2);
  else if (Opttimeseries.Value()) FillRunConstituentList(kEditSlot, 3);

  lstconst.SetListIndex(0);
  // Set directly, so the edit slot matches the first row whether or not selecting it raised a
  // click.
  edited.itemConstituent = constituentList.constituentListCodes[1];
  edited.itemConstituentPosition = 1;
  edited.itemPlotOptions[1] = 0;
  edited.itemPlotOptions[2] = 0;

  lstrivermile.Clear();
  edited.itemBranch = 1;
  // Lists the distances of branch 1 from its upstream to its downstream segment: segments 2 to 20
  // give 19 rows, the first being position 1 in the branch. A segment without a stored distance
  // adds no row.
  for (long long s = header.branchUpstreamSegment[1]; s <= header.branchDownstreamSegment[1]; ++s)
    if (header.segmentBoundaryDistance.InRange(s))
      lstrivermile.AddItem(base::FormatPattern(header.segmentBoundaryDistance[static_cast<size_t>(s)], "##0.###"));

  combranch.SetVisible(false);
  lblbranch.SetVisible(false);
  // A run with one branch needs no choice, so the branch box stays hidden.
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
    // An option without a handler is skipped, as calling an empty std::function throws.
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
        // Volume or average was selected but this run has no volumes, so the choice moves to
        // Animation. The change is muted and the handler called once afterwards, when the three
        // options agree.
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
  // Without a selected window there are no settings to reset.
  if (k == 0) return;
  PlotWindowSettings& s = portfolio.window[k];
  s.windowType = 1;
  // Scales, titles and colour bands fitted to the previous run go back to automatic, so the new
  // run's values are not drawn on its ranges.
  s.xScaleDefault = s.yScaleDefault = s.savedXScaleDefault = s.savedYScaleDefault = 1;
  s.xTitleDefault = s.yTitleDefault = s.plotTitleDefault = 1;
  s.colorLegendDefault = 1;
  s.useDefaultBands = 1;
}

void frmadd::oldrunlist_Click() {
  if (programFlags.ignoreEvents == 1) return;
  const int position = oldrunlist.ListIndex();
  if (position < 0 || position + 1 > recentLists.recentRunFileCount) return;
  // The path is copied first, because choosing the run below reorders the recent list.
  const std::string path = base::ToNativePath(recentLists.recentRunFiles[position + 1]);
  const std::string folder = FolderOfPath(path);
  const std::string file = base::FileNameOf(path);
  if (!base::FolderExists(folder)) return;  // the run's folder is gone: keep the current list
  // The search below needs lstadd to hold this folder's runs, which the drive and folder handlers
  // put there.
  Drive1.SetDrive(folder);
  dirbox1.SetPath(folder);
  {
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    // With nothing selected the same entry can be chosen again. Unmuted, this change would call
    // the handler from within itself.
    oldrunlist.SetListIndex(-1);
  }
  // The last dot ends the name, so "lake.v2.w2p" is looked up as "lake.v2".
  const size_t dot = file.find_last_of('.');
  const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
  for (int i = 0; i < lstadd.ListCount(); ++i) {
    if (base::EqualsNoCase(lstadd.List(i), name)) {
      // Selecting the row lets lstadd_Click choose the run, as if the user had clicked it. A run
      // that is no longer in the folder leaves the list without a choice.
      lstadd.SetListIndex(i);
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Constituent lists

void frmadd::FillBuiltInConstituentList(int mode) {
  // Fills the list for a command-file run, where the row number itself is the constituent code, so
  // no code table is written. Mode 1 gives the 17 general rows and mode 2 the 16 release rows;
  // another mode leaves the list as it is.
  const ConstituentTable& t = builtInTables.constituents;
  if (mode == 1) {
    lstconst.Clear();
    for (int row = 1; row <= 17; ++row) lstconst.AddItem(t.cmdRunConstListText[row]);
  } else if (mode == 2) {
    lstconst.Clear();
    for (int row = 1; row <= 16; ++row) lstconst.AddItem(t.releaseConstListText[row]);
  }
}

// Lists the run's own constituents, then the derived ones that the mode allows: 1 is the general
// list, 2 releases and 3 time series. Each row's code is stored at the same position, and the
// click handler depends on the two staying in step.
void frmadd::FillRunConstituentList(int slot, int mode) {
  const ConstituentTable& t = builtInTables.constituents;
  const RunHeader& header = runs.runHeader[slot];
  auto& codes = constituentList.constituentListCodes;
  auto listText = [&t](int code) { return code >= 1 && code <= kW2ConstCodes ? t.w2ConstListText[code] : std::string(); };
  lstconst.Clear();
  // Four places are kept free for derived entries: at most 246 constituents plus 4 fill the table
  // of 250 exactly.
  const int nc = std::clamp(static_cast<int>(header.runTimes[5]), 0, kConstituentListCodes - 4);
  for (int i = 1; i <= nc; ++i) {
    // A constituent without a stored code gets code 0 and an empty row. Dropping it would shift
    // the positions of those after it.
    const int code = header.constituentCode.InRange(i) ? header.constituentCode[i] : 0;
    lstconst.AddItem(listText(code));
    codes[i] = static_cast<int16_t>(code);
  }
  const bool variant2 = portfolio.item[slot].itemFileVariant == 2;
  std::vector<int> derived;
  if (mode == 1) derived = variant2 ? std::vector<int>{22} : std::vector<int>{22, 23, 24};
  else if (mode == 2) derived = {22};
  else if (mode == 3) derived = variant2 ? std::vector<int>{22} : std::vector<int>{22, 23, 24, 25};
  // With 10 constituents, mode 3 puts codes 22 to 25 at positions 11 to 14; file variant 2 puts 22
  // at 11 and, below, 25 at 12.
  int position = nc;
  for (const int code : derived) {
    lstconst.AddItem(listText(code));
    codes[++position] = static_cast<int16_t>(code);
  }
  if (mode == 3 && variant2) {
    // For file variant 2 code 25 carries this text instead of the table's.
    lstconst.AddItem("Elevation\tft");
    codes[++position] = 25;
  }
}

void frmadd::lstconst_Click() {
  if (programFlags.ignoreEvents == 1) return;
  const int p = lstconst.ListIndex() + 1;
  cmdgoplot.SetEnabled(false);
  PortfolioItem& edited = portfolio.item[kEditSlot];
  // For a command-file run the row is the code. A plot-file run replaces it with the stored code
  // and keeps the row as well: row 11 after 10 constituents gives code 22 and position 11.
  edited.itemConstituent = static_cast<int16_t>(p);
  if (edited.itemModelType == kPlotFileRun) {
    edited.itemConstituent = ConstituentListCode(p);
    edited.itemConstituentPosition = static_cast<int16_t>(p);
  }
  const int w = SelectedWindow();
  if (w == 0) return;
  PlotWindowSettings& s = portfolio.window[w];
  // Another constituent has another range of values, so the scale that shows values returns to
  // automatic: the colours of an animation, the x axis of a profile, the y axis of a time series
  // or release plot. The other axis keeps the user's setting.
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
  // True tells the caller to go on, false to leave the portfolio as it is.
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
  // Trace names are cleared in the unused slots and the edit slot too, so a later item cannot
  // inherit one.
  for (int i = 1; i <= kEditSlot; ++i) portfolio.item[i].itemTraceName.clear();
  for (int w = 1; w <= kPlotWindows; ++w) {
    // Options that change how a window plots return to their defaults; placement is not touched,
    // so the windows stay where the user put them.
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
  // The slots keep their contents; the count alone decides which of them belong to the portfolio.
  portfolio.itemCount = 0;
  portfolio.portfolioPath.clear();
  portfolio.portfolioChanged = 0;
  SetCaption("New Portfolio");
  // Makes the next draw read its data again instead of using what was loaded for the old items.
  programFlags.reloadData = 1;
  RefreshItemList();
}

void frmadd::addopen_Click() {
  if (!AskToSaveChanges()) return;
  getfile& chooser = Forms().getfile;
  // The shared chooser is prepared, labelled, filled and then shown, in that order. Its label is
  // cleared afterwards so that the next user does not inherit it.
  chooser.Prepare("Open Portfolio File", "fol", OpenStartFolder());
  chooser.lblfiles.SetCaption("Portfolio files");
  chooser.FillFileList();
  chooser.ShowModal();
  chooser.lblfiles.SetCaption("");
  // An empty answer means the user cancelled. Nothing has been changed yet, so the open portfolio
  // stays.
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
  // An empty portfolio is not written and its changed mark stays, which is why AskToSaveChanges
  // also looks at the item count.
  if (portfolio.itemCount == 0) return;
  if (portfolio.portfolioPath.empty()) {
    // Without a remembered folder the chooser starts beside the first item's run.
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
  // The backup covers the edit slot as well as the listed items.
  for (int i = 1; i <= kEditSlot; ++i) {
    saveAsBackup.saveAsFolders[i] = portfolio.item[i].itemFolder;
    saveAsBackup.saveAsRunNames[i] = portfolio.item[i].itemRunName;
  }
  {
    // Muted while the dialog is filled, so its handlers do not take these values for the user's
    // edits.
    forms::ScopedFlag guard(programFlags.ignoreEvents);
    dialog.lstmodels.Clear();
    for (int i = 1; i <= portfolio.itemCount; ++i) {
      // Folder and name together identify a run, and each distinct run gets one row. Items using
      // runs A, B and A give two rows and the indexes 1, 2 and 1.
      const std::string key = portfolio.item[i].itemFolder + portfolio.item[i].itemRunName;
      int position = 0;
      for (int e = 0; e < dialog.lstmodels.ListCount(); ++e)
        if (dialog.lstmodels.List(e) == key) {
          position = e + 1;
          break;
        }
      // AddItem returns a row counted from 0, while the stored index counts from 1 so that 0 can
      // mean not found.
      if (position == 0) position = dialog.lstmodels.AddItem(key) + 1;
      saveAsBackup.saveAsRunIndex[i] = position;
    }
    dialog.lstmodels.SetListIndex(0);
    // The first item's run is row 0, so the texts match the selection made above.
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
  // The new items need their own data, so the next draw must not use what is loaded.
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
  // The result tells whether xdg-open could be started, not whether a browser went on to show the
  // page.
  const sys::StartResult result = sys::StartProgram({"xdg-open", page});
  if (!result.started)
    base::MsgBox("Could not open the help file " + page + "\r" + result.errorText, base::MsgButtons::OK,
                 base::MsgIcon::Exclamation);
}

void frmadd::mnuAbout_Click() {
  frmabt& about = Forms().frmabt;
  // Bursts left over from the last showing are dropped. The timer is started before ShowModal
  // because that call does not return until the box is closed.
  startup.aboutBurstState.Fill(0);
  about.Timer1.SetEnabled(true);
  about.ShowModal();
}

// ---------------------------------------------------------------------------------------------
// Exit

void frmadd::cmdexit_Click() {
  // Cleared on each attempt, because Form_QueryUnload reads it to learn how this one ended.
  startup.exitCancelled = 0;
  if (!AskToSaveChanges()) {
    startup.exitCancelled = 1;
    return;
  }
  // Written after the save question, so a portfolio just saved is in the recent list that goes
  // into the file.
  WriteSettingsFile();
  // The timers stop before the forms are unloaded, as their ticks draw on those forms.
  animationtimer.SetEnabled(false);
  Forms().frmabt.Timer1.SetEnabled(false);

  // Must be set before the unloading: Form_QueryUnload then lets this form go instead of starting
  // a second exit.
  startup.programClosing = 1;
  for (forms::Form* form : Forms().AllForms())
    if (form != this) form->Unload();
  // This form goes last, since its own method is still running the loop over the others.
  Unload();
  forms::Application::Quit(0);
}

void frmadd::Form_QueryUnload(bool& cancel) {
  if (startup.programClosing == 1) return;
  // Closing the window by its frame takes the same path as the exit command. If the user cancels
  // there, the unload is refused and the program runs on.
  cmdexit_Click();
  if (startup.exitCancelled == 1) cancel = true;
}

}  // namespace vesk
