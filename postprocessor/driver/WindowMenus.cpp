/*
 * Brings a plot window's menus in line with its type and settings, addressing each menu by name.
 * SetFirstMenuStates comes first and sets the states that ConfigureWindowMenus builds on, such as
 * the hidden cmdthreeday. ConfigureWindowMenus then hides the commands special to some plot types
 * and lets a helper for the current type show its own again. Two helpers also write to the
 * window's settings, so the settings can differ after the call.
 */
#include "postprocessor/driver/WindowMenus.h"

#include <optional>
#include <string>

#include "platform/base/Message.h"
#include "platform/base/Path.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/settings.h"

namespace vesk {

namespace {

// An overlaid Profile plot holds at most ten items; a separated one fifteen.
constexpr int kSwitchableItems = 10;

// A check mark that follows a 0/1 setting; any other value leaves the mark as it is.
void CheckByFlag(PlotWindowTarget& form, const std::string& name, double flag) {
  if (flag == 1) form.SetMenuChecked(name, true);
  if (flag == 0) form.SetMenuChecked(name, false);
}

// Blended colours offer the colour choice; banded ones always take the colour map.
void ColorChoiceByType(PlotWindowTarget& form, int16_t colorType) {
  if (colorType == 1) form.SetMenuVisible("optcolor", false);
  if (colorType == 0) form.SetMenuVisible("optcolor", true);
}

// A level outside 0 to 3 gives an empty word, which CaptionSmoothing takes as a sign to leave the
// caption alone.
std::string LevelName(int16_t level) {
  switch (level) {
    case 0: return "off";
    case 1: return "low";
    case 2: return "medium";
    case 3: return "high";
    default: return "";
  }
}

void CaptionSmoothing(PlotWindowTarget& form, const std::string& name, const std::string& before,
                      int16_t level) {
  const std::string word = LevelName(level);
  // The text passed in must end with the open parenthesis: "&Smoothing (" at level 2 becomes
  // "&Smoothing (medium)".
  if (!word.empty()) form.SetMenuCaption(name, before + word + ")");
}

void CaptionLevels(PlotWindowTarget& form) {
  form.SetMenuCaption("cmd3", "&Low");
  form.SetMenuCaption("cmd5", "&Medium");
  form.SetMenuCaption("cmd7", "&High");
}

int WindowItemCount(int window) {
  int count = 0;
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    if (portfolio.item[static_cast<size_t>(i)].itemWindow == window) ++count;
  }
  return count;
}

bool WindowHasFieldData(int window) {
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    const PortfolioItem& item = portfolio.item[static_cast<size_t>(i)];
    if (item.itemWindow == window && item.itemPlotFieldData == 1) return true;
  }
  return false;
}

// Gives the item with the lowest index in the window, or null when the window has none; the
// pointer refers to the portfolio's own entry.
const PortfolioItem* FirstItemOf(int window) {
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    if (portfolio.item[static_cast<size_t>(i)].itemWindow == window) return &portfolio.item[static_cast<size_t>(i)];
  }
  return nullptr;
}

// A Time-Depth window that shows its stored picture: its item's second plot option is 1.
bool InPictureMode(int window) {
  const int32_t item = sharedDrawData.sections.windows.timeDepthItem[static_cast<size_t>(window)];
  // The index is checked before use, so a window without a stored Time-Depth item counts as not in
  // picture mode.
  return item >= 1 && item <= kMaxItems && portfolio.item[static_cast<size_t>(item)].itemPlotOptions[2].Number() == 1;
}

void ProfileMenus(int window, PlotWindowSettings& s, PlotWindowTarget& form) {
  const bool fieldData = WindowHasFieldData(window);
  // Cleared in the portfolio itself and before the flag is read below, so the menus agree with
  // DrawStatisticsHeads, which also tests it.
  if (!fieldData) s.statisticsFlag = 0;
  if (s.multiplotFlag == 1) {
    form.SetMenuVisible("cmdthreeday", true);
    // The second profile and the multi-day display exclude each other: this hides the one, and
    // SetFirstMenuStates hides cmdadd2 when multidayFlag is 1.
    if (s.secondProfileFlag == 1) form.SetMenuVisible("cmdthreeday", false);
    CheckByFlag(form, "cmdthreeday2", s.multidayFlag);
  }
  if (fieldData) {
    form.SetMenuVisible("cmdstat", true);
    if (s.statisticsFlag == 0) form.SetMenuChecked("cmdstat1", false);
    if (s.statisticsFlag == 1) {
      form.SetMenuChecked("cmdstat1", true);
      // These two stay hidden, as ConfigureWindowMenus left them, until statistics are switched
      // on.
      form.SetMenuVisible("cmdoverall", true);
      form.SetMenuVisible("cmdtable", true);
    }
  }
}

void TimeDepthMenus(const PlotWindowSettings& s, PlotWindowTarget& form) {
  for (const char* name : {"dash2", "dash1", "withdraw", "dash3", "doubling", "cmdcont", "cmddiscrete"}) {
    form.SetMenuVisible(name, true);
  }
  ColorChoiceByType(form, s.colorType);
  // The same menu serves Animation windows, where the caption says vertical because a horizontal
  // smoothing stands beside it.
  CaptionSmoothing(form, "doubling", "&Smoothing (", s.verticalSmoothing);
  CaptionLevels(form);
}

// A hydrograph file moved or deleted since the portfolio was saved turns the panel off; the
// user is told which file, since the next save keeps the panel off.
std::optional<base::MessageRequest> DropMissingHydrograph(int window, PlotWindowSettings& s) {
  // With the flag at 0 the file is not looked for at all, so windows without a panel never produce
  // the message.
  if (s.hydrographFlag == 0 || base::FileExists(base::ResolvePath(s.hydrographFile))) return std::nullopt;
  // Copied because the setting is cleared before the message is put together. With the flag now 0,
  // the next pass returns at the test above and the message is not repeated.
  const std::string file = s.hydrographFile;
  s.hydrographFile.clear();
  s.hydrographFlag = 0;
  return base::Warning("Hydrograph file not found: " + file + "\rWindow " + std::to_string(window) +
                       " is drawn without its hydrograph panel.");
}

std::optional<base::MessageRequest> AnimationMenus(int window, PlotWindowSettings& s, PlotWindowTarget& form) {
  const PortfolioItem* first = FirstItemOf(window);
  // Marking and differences are offered for plot file runs that are not riverine, which matches
  // TakeFirstItem clearing both flags for riverine ones. The null test covers a window without
  // items.
  if (first != nullptr && first->itemModelType == kPlotFileRun && first->itemFileVariant != kVariantRiverine) {
    form.SetMenuVisible("cmdselect", true);
    form.SetMenuVisible("cmddiff", true);
  }
  form.SetMenuChecked("cmdselect", s.cellMarkingFlag == 1);
  form.SetMenuChecked("cmddiff", s.differenceFlag == 1);
  for (const char* name : {"doubling", "dash1", "dash2", "cmdsuper"}) form.SetMenuVisible(name, true);
  CaptionSmoothing(form, "doubling", "&Vertical Smoothing (", s.verticalSmoothing);
  CaptionSmoothing(form, "Smoothing", "Horizontal &Smoothing (", s.horizontalSmoothing);
  CaptionLevels(form);
  form.SetMenuVisible("Smoothing", true);
  form.SetMenuVisible("animation", true);
  form.SetMenuVisible("cmdvel", false);
  form.SetMenuVisible("cmdhydro", true);
  form.SetMenuVisible("cmdcont", true);
  form.SetMenuVisible("cmddiscrete", true);
  ColorChoiceByType(form, s.colorType);
  // Must come before cmdprofile is set, because it may turn off the flag which that line reads.
  std::optional<base::MessageRequest> dropped = DropMissingHydrograph(window, s);
  form.SetMenuVisible("cmdprofile", s.hydrographFlag != 0);
  return dropped;
}

}  // namespace

void SetFirstMenuStates(int window, PlotWindowTarget& form) {
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window)];
  const int16_t type = s.windowType;
  form.HideSubPlotBoxes();
  form.SetMenuVisible("cmdadd2", false);
  form.SetMenuChecked("cmd2nd1", false);
  form.SetMenuVisible("cmdiso", false);
  if (type == kProfile && s.multiplotFlag == 1) {
    // Hidden while the multi-day display is on, since the two cannot be combined.
    form.SetMenuVisible("cmdadd2", s.multidayFlag != 1);
    if (s.secondProfileFlag == 1) form.SetMenuChecked("cmd2nd1", true);
  }
  form.SetMenuVisible("cmdmark", false);
  if (type == kTimeDepth) {
    form.SetMenuVisible("cmdiso", true);
    form.SetMenuVisible("cmdmark", true);
    CheckByFlag(form, "cmdmark", s.cellMarkingFlag);
  }
  // Enabled anew on each call, so a window that has left the multi-plot layout gets the command
  // back; optcolor is handled the same way below.
  form.SetMenuEnabled("cmdPrint", true);
  form.SetMenuVisible("legend", type != kTraces);
  form.SetMenuEnabled("optcolor", true);
  form.SetMenuVisible("cmdthreeday", false);
  form.SetMenuVisible("cmddatel", false);
  // Has to follow the lines that enable printing and the colour choice and show the legend, since
  // it takes these back for a multi-plot window.
  RestrictMultiplotMenus(window, form);
  for (const char* name : {"cmdswitch", "cmdsmall", "cmdlarge", "cmdgrid"}) form.SetMenuVisible(name, false);
  if (type == kAnimation || type == kTimeDepth) form.SetMenuVisible("cmdgrid", true);
  for (const char* name : {"cmdsmall", "cmdlarge", "cmddefault"}) form.SetMenuVisible(name, true);
  if (type == kProfile) {
    // Switching would overlay the separated plots, so ten items still offer it and eleven do not.
    if (s.multiplotFlag == 1) form.SetMenuVisible("cmdswitch", WindowItemCount(window) <= kSwitchableItems);
    if (s.multiplotFlag == 0) form.SetMenuVisible("cmdswitch", true);
  }
}

// Only ever restricts. It does nothing unless multiplotFlag is 1, and undoing its effect is left
// to the next SetFirstMenuStates.
void RestrictMultiplotMenus(int window, PlotWindowTarget& form) {
  if (portfolio.window[static_cast<size_t>(window)].multiplotFlag != 1) return;
  form.SetMenuEnabled("cmdPrint", false);
  form.SetMenuVisible("legend", false);
  form.SetMenuEnabled("optcolor", false);
}

std::optional<base::MessageRequest> ConfigureWindowMenus(int window, PlotWindowTarget& form) {
  PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window)];
  const int16_t type = s.windowType;
  form.SetMenuVisible("options", type != kZoneVolume && type != kAvgConst);
  // Hidden before the helpers run, so a command shown for an earlier type or setting does not
  // linger.
  for (const char* name : {"cmdstat", "cmdselect", "cmddiff", "cmdoverall", "cmdtable"}) form.SetMenuVisible(name, false);
  if (type == kProfile) ProfileMenus(window, s, form);
  // A first choice by type alone; for Time-Depth and Animation windows ColorChoiceByType refines
  // it afterwards by colour type.
  form.SetMenuVisible("optcolor", type != kTraces);
  // This list runs after ProfileMenus, so a name which that helper shows must not be added here or
  // it would be hidden again. The Time-Depth and Animation helpers run later and may show names
  // from it.
  for (const char* name : {"cmdsuper", "dash1", "dash2", "dash3", "doubling", "Smoothing", "animation", "cmdsurf",
                           "cmddata", "cmddate", "cmdoutlet", "cmdtrib", "cmdhydro", "cmdprofile", "cmdcont",
                           "cmddiscrete", "withdraw"}) {
    form.SetMenuVisible(name, false);
  }
  if (type == kTimeDepth) TimeDepthMenus(s, form);
  if (programSettings.surferEnabled == 1 && type == kTimeDepth) {
    // In picture mode the command leads back to the preview, otherwise to Surfer, so the caption
    // names the other display.
    form.SetMenuCaption("cmdsurf", InPictureMode(window) ? "&Preview" : "&Surfer");
    form.SetMenuVisible("cmdsurf", true);
    form.SetMenuVisible("withdraw", true);
  }
  std::optional<base::MessageRequest> dropped;
  if (type == kAnimation) dropped = AnimationMenus(window, s, form);
  // Kept apart from ProfileMenus because the list above has just hidden both names.
  if (type == kProfile) {
    form.SetMenuVisible("withdraw", true);
    form.SetMenuVisible("dash3", true);
  }
  // Holds a message only for an Animation window whose hydrograph file was dropped in this pass.
  return dropped;
}

}  // namespace vesk
