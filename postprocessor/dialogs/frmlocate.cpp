/*
 * Places plot windows on the screen, either one at a time by a click on a miniature region or all
 * together by Automatic. Regions are held as fractions of the screen and become twips in
 * RegionPlacement. A region click moves the current window and stores the place it reports.
 * Automatic collects the windows in use, takes a layout for their number from AutomaticSlots,
 * matches windows to slots with AssignSlots, then stores, moves and redraws them in turn. Both
 * ways mark the portfolio as changed and hide the dialog.
 */
#include "postprocessor/dialogs/frmlocate.h"

#include <cmath>
#include <string>

#include "platform/base/Numbers.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/plot_command.h"
#include "postprocessor/state/plot_windows.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/window_forms.h"

namespace vesk::dialogs {

namespace {

// Packed as red + 256 green + 65536 blue; the lighter shade differs only in its red part.
constexpr uint32_t kCyan = 0 + 256 * 255 + 65536 * 255;
constexpr uint32_t kLightCyan = 128 + 256 * 255 + 65536 * 255;
constexpr double kThird = 1.0 / 3, kTwoThirds = 2.0 / 3;

// Ties a label of the dialog to the part of the screen it stands for and the font a window gets
// there. The name becomes the label's tag and is what Region() looks up.
struct RegionLabel {
  const char* name;
  double left, top, width, height;  // the label in the dialog
  bool lightCyan;
  // Left, top, width and height as fractions of the screen; a fifth value, where given, is extra
  // width in twips.
  ScreenRegion region;
  RegionFont font;
};

// The middle column of the two-by-three group is 5 twips wider than a third.
const RegionLabel kRegions[27] = {
    {"lblfull", 600, 120, 972, 732, false, {0, 0, 1, 1}, RegionFont::Main96},
    {"lbltop", 2040, 120, 972, 372, false, {0, 0, 1, 0.5}, RegionFont::Main78},
    {"lblbottom", 2040, 480, 972, 372, false, {0, 0.5, 1, 0.5}, RegionFont::Main78},
    {"lblleft", 3480, 120, 495, 735, true, {0, 0, 0.5, 1}, RegionFont::Main78},
    {"lblright", 3960, 120, 495, 735, true, {0.5, 0, 0.5, 1}, RegionFont::Main78},
    {"lbl13", 4920, 120, 975, 255, false, {0, 0, 1, kThird}, RegionFont::Plot},
    {"lbl23", 4920, 360, 975, 255, false, {0, kThird, 1, kThird}, RegionFont::Plot},
    {"lbl33", 4920, 600, 975, 255, false, {0, kTwoThirds, 1, kThird}, RegionFont::Plot},
    {"lbl14", 600, 1080, 492, 372, false, {0, 0, 0.5, 0.5}, RegionFont::Main66},
    {"lbl24", 1080, 1080, 492, 372, false, {0.5, 0, 0.5, 0.5}, RegionFont::Main66},
    {"lbl34", 600, 1440, 492, 372, false, {0, 0.5, 0.5, 0.5}, RegionFont::Main66},
    {"lbl44", 1080, 1440, 492, 372, false, {0.5, 0.5, 0.5, 0.5}, RegionFont::Main66},
    {"lbl16", 2040, 1080, 492, 252, false, {0, 0, 0.5, kThird}, RegionFont::Plot},
    {"lbl26", 2520, 1080, 492, 252, false, {0.5, 0, 0.5, kThird}, RegionFont::Plot},
    {"lbl36", 2040, 1320, 492, 252, false, {0, kThird, 0.5, kThird}, RegionFont::Plot},
    {"lbl46", 2520, 1320, 492, 252, false, {0.5, kThird, 0.5, kThird}, RegionFont::Plot},
    {"lbl56", 2040, 1560, 492, 252, false, {0, kTwoThirds, 0.5, kThird}, RegionFont::Plot},
    {"lbl66", 2520, 1560, 492, 252, false, {0.5, kTwoThirds, 0.5, kThird}, RegionFont::Plot},
    {"Label1", 3480, 1080, 375, 375, false, {0, 0, kThird, 0.5}, RegionFont::Main66},
    {"Label2", 3840, 1080, 375, 375, false, {kThird, 0, kThird, 0.5, 5}, RegionFont::Main66},
    {"Label3", 4200, 1080, 375, 375, false, {kTwoThirds, 0, kThird, 0.5}, RegionFont::Main66},
    {"Label4", 3480, 1440, 375, 375, false, {0, 0.5, kThird, 0.5}, RegionFont::Main66},
    {"Label5", 3840, 1440, 375, 375, false, {kThird, 0.5, kThird, 0.5, 5}, RegionFont::Main66},
    {"Label6", 4200, 1440, 375, 375, false, {kTwoThirds, 0.5, kThird, 0.5}, RegionFont::Main66},
    {"Label7", 4920, 1080, 375, 735, true, {0, 0, kThird, 1}, RegionFont::Plot},
    {"Label8", 5280, 1080, 375, 735, true, {kThird, 0, kThird, 1}, RegionFont::Plot},
    {"Label9", 5640, 1080, 375, 735, true, {kTwoThirds, 0, kThird, 1}, RegionFont::Plot},
};

int32_t Twips(double value) { return base::ClampInt32(value); }

}  // namespace

// On a screen 15360 by 11520 twips, the region {kThird, 0, kThird, 0.5, 5} gives left 5120, top 0,
// width 5120 + 5 = 5125 and height 5760.
FormPlacement RegionPlacement(const ScreenRegion& region, double screenWidth, double screenHeight) {
  return {Twips(region.left * screenWidth), Twips(region.top * screenHeight),
          Twips(region.width * screenWidth + region.extraWidth), Twips(region.height * screenHeight)};
}

FormFont RegionFontOf(RegionFont font) {
  switch (font) {
    case RegionFont::Main96: return {windowForms.mainFormFont.name, 9.6F};
    case RegionFont::Main78: return {windowForms.mainFormFont.name, 7.8F};
    case RegionFont::Main66: return {windowForms.mainFormFont.name, 6.6F};
    // Plot leaves the switch for the shared return, which takes the plot font whole, name and
    // size; the other cases keep the main form's font name and replace its size.
    case RegionFont::Plot: break;
  }
  return windowForms.plotFormFont;
}

// Returns exactly one slot per window for 2 to 6 windows and an empty list for other counts, which
// the caller takes as no layout. sideBySide matters only for two windows.
std::vector<ScreenRegion> AutomaticSlots(int used, bool sideBySide) {
  std::vector<ScreenRegion> slots;
  if (used == 2 && !sideBySide) slots = {{0, 0, 1, 0.5}, {0, 0.5, 1, 0.5}};
  if (used == 2 && sideBySide) slots = {{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}};
  if (used == 3) slots = {{0, 0, 1, kThird}, {0, kThird, 1, kThird}, {0, kTwoThirds, 1, kThird}};
  if (used == 4) slots = {{0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}};
  // The grid is built row by row, three across and two down, then cut to the count, so with five
  // windows the bottom right cell stays free.
  if (used == 5 || used == 6) {
    for (double top : {0.0, 0.5})
      for (double left : {0.0, kThird, kTwoThirds}) slots.push_back({left, top, kThird, 0.5});
    slots.resize(static_cast<size_t>(used));
  }
  return slots;
}

// Counts of 3, 5 and 6 end up with the plot font; a sixth of the screen picked by hand uses Main66
// instead.
RegionFont AutomaticFont(int used, bool /*sideBySide*/) {
  if (used == 2) return RegionFont::Main78;
  if (used == 4) return RegionFont::Main66;
  return RegionFont::Plot;
}

// Gives each window in turn the nearest slot still free, measured between centres, so earlier
// windows choose first. With slot centres at 250 and 750 on one line, a window at 600 takes 750
// (150 away against 350), and a later one at 700 is left with 250. The result has one entry per
// window, in the same order, and -1 where no slot was left.
std::vector<int> AssignSlots(const std::vector<FormPlacement>& windows, const std::vector<FormPlacement>& slots) {
  std::vector<bool> taken(slots.size(), false);
  std::vector<int> chosen;
  for (const FormPlacement& w : windows) {
    const double wx = w.left + w.width / 2.0, wy = w.top + w.height / 2.0;
    double nearest = 1e10;
    int best = -1;
    for (size_t s = 0; s < slots.size(); ++s) {
      if (taken[s]) continue;
      const double dx = slots[s].left + slots[s].width / 2.0 - wx;
      const double dy = slots[s].top + slots[s].height / 2.0 - wy;
      const double distance = std::sqrt(dx * dx + dy * dy);
      // The strict comparison lets the lower slot number win a tie.
      if (distance < nearest) {
        nearest = distance;
        best = static_cast<int>(s);
      }
    }
    if (best >= 0) taken[static_cast<size_t>(best)] = true;
    chosen.push_back(best);
  }
  return chosen;
}

frmlocate::frmlocate() : Form("frmlocate"), cmdauto(*this, "Automatic"), cmdcancelloc(*this, "Cancel") {
  SetCaption("Select window location");
  SetFixedDialog(true);
  SetFont({"MS Sans Serif", 8.25, true});
  // Tall enough that the inner area, below the caption, holds the Cancel button.
  Move(1830, 3075, 6135, 3720);
  for (size_t k = 0; k < regions.size(); ++k) {
    const RegionLabel& r = kRegions[k];
    regions[k] = std::make_unique<forms::Label>(*this, "");
    regions[k]->Move(r.left, r.top, r.width, r.height);
    regions[k]->SetBackColor(r.lightCyan ? kLightCyan : kCyan);
    regions[k]->SetBorderStyle(1);
    regions[k]->SetTag(r.name);
    regions[k]->Click = [this, k] { Region_Click(static_cast<int>(k)); };
  }
  cmdauto.Move(4680, 2160, 975, 375);
  cmdcancelloc.Move(4680, 2760, 972, 372);
  for (forms::CommandButton* button : {&cmdauto, &cmdcancelloc}) button->SetFont({"MS Sans Serif", 8.25, false});
  // Refuses to unload while the dialog is on show; the region labels and buttons hide it instead.
  QueryUnload = [this](bool& cancel) { cancel = Visible(); };
  cmdauto.Click = [this] { cmdauto_Click(); };
  cmdcancelloc.Click = [this] { cmdcancelloc_Click(); };
  // Cancel is the default button.
  KeyPress = [this](int& keyAscii) {
    // 13 is the Enter key; the code is zeroed so that the key is not handled a second time.
    if (keyAscii != 13) return;
    keyAscii = 0;
    cmdcancelloc.Press();
  };
}

forms::Label& frmlocate::Region(const std::string& name) {
  for (size_t k = 0; k < regions.size(); ++k)
    if (kRegions[k].name == name) return *regions[k];
  // An unknown name yields the first region, the full screen.
  return *regions[0];
}

void frmlocate::PlaceCurrentWindow(const ScreenRegion& region, RegionFont font) {
  const int w = programFlags.currentWindow;
  const FormPlacement place =
      RegionPlacement(region, windowForms.screenWidthTwips, windowForms.screenHeightTwips);
  plotWindows->PlaceWindow(w, RegionFontOf(font), place);
  // Read back after the move, so the settings hold the place the window reports rather than the
  // one requested.
  const FormPlacement stored = plotWindows->PlaceOf(w);
  PlotWindowSettings& s = portfolio.window[w];
  s.windowTop = stored.top;
  s.windowLeft = stored.left;
  s.windowWidth = stored.width;
  s.windowHeight = stored.height;
}

// index counts through kRegions and regions alike, so the two must keep the same order.
void frmlocate::Region_Click(int index) {
  portfolio.portfolioChanged = 1;
  const RegionLabel& r = kRegions[static_cast<size_t>(index)];
  PlaceCurrentWindow(r.region, r.font);
  Hide();
}

void frmlocate::cmdauto_Click() {
  if (pointer.pointerMoved == 1) pointer.pointerMoved = 0;
  std::vector<int> used;
  bool sideBySide = false;
  for (int w = 1; w <= kPlotWindows; ++w) {
    const PlotWindowSettings& s = portfolio.window[w];
    if (s.windowType == 0) continue;
    used.push_back(w);
    // One window in use with this flag is enough to set a pair side by side instead of one above
    // the other.
    if (s.hydrographFlag == 1) sideBySide = true;
  }
  const int count = static_cast<int>(used.size());
  // A lone window gets region 0, the full screen. Region_Click works on
  // programFlags.currentWindow, marks the portfolio and hides the dialog, so nothing remains to be
  // done here.
  if (count == 1) return Region_Click(0);
  const std::vector<ScreenRegion> regionSlots = AutomaticSlots(count, sideBySide);
  if (!regionSlots.empty()) {
    // The old places are all collected before the loop below overwrites them, so the matching
    // rests on where the windows were.
    std::vector<FormPlacement> slots, stored;
    for (const ScreenRegion& slot : regionSlots)
      slots.push_back(RegionPlacement(slot, windowForms.screenWidthTwips, windowForms.screenHeightTwips));
    for (int w : used) {
      const PlotWindowSettings& s = portfolio.window[w];
      stored.push_back({s.windowLeft, s.windowTop, s.windowWidth, s.windowHeight});
    }
    // A layout has as many slots as there are windows in use, so each window receives a slot of
    // its own.
    const std::vector<int> chosen = AssignSlots(stored, slots);
    const FormFont font = RegionFontOf(AutomaticFont(count, sideBySide));
    for (size_t k = 0; k < used.size(); ++k) {
      const int w = used[k];
      const FormPlacement& slot = slots[static_cast<size_t>(chosen[k])];
      PlotWindowSettings& s = portfolio.window[w];
      s.windowLeft = slot.left;
      s.windowWidth = slot.width;
      s.windowTop = slot.top;
      s.windowHeight = slot.height;
      // The window is made current before it is moved and redrawn; the earlier number is not put
      // back afterwards.
      programFlags.currentWindow = static_cast<int16_t>(w);
      // Raised just for the move, so that handlers which test the flag ignore events it sets off,
      // and lowered again before the redraw.
      programFlags.ignoreEvents = 1;
      plotWindows->PlaceWindow(w, font, slot);
      programFlags.ignoreEvents = 0;
      // Holds for this one redraw and is cleared at once, so later redraws are not affected.
      plotCommand.redrawSameFrame = 1;
      plotWindows->RedrawWindow(w);
      plotCommand.redrawSameFrame = 0;
    }
  }
  // With no window or more than six in use, the layout step is skipped and just these two lines
  // take effect.
  portfolio.portfolioChanged = 1;
  Hide();
}

// Leaves the window settings and portfolioChanged as they were.
void frmlocate::cmdcancelloc_Click() {
  plotClick.clickHandled = 1;
  Hide();
}

}  // namespace vesk::dialogs
