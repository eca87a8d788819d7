/*
 * Drives the colour band dialog for the window named by currentWindow, which ShowBandDialog sets
 * before anything else. The handlers change that window's settings directly and mark the portfolio
 * as changed. BandDefaultClick is the one place that fills the dialog from the table, so opening
 * the dialog and each successful add or delete go through the default box to reach it. Swatch
 * clicks find their band through slotBand, which that filling leaves behind.
 */
#include "postprocessor/dialogs/ColorScaleDialog.h"

#include <optional>
#include <string>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/ScopedFlag.h"
#include "platform/graphics/Color.h"
#include "postprocessor/dialogs/ColorBandTable.h"
#include "postprocessor/dialogs/frmcolors.h"
#include "postprocessor/dialogs/frmcscale.h"
#include "postprocessor/draw/BandLabels.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {

namespace {

constexpr int kBasicPaletteCells = 15;

PlotWindowSettings& CurrentTable() { return portfolio.window[programFlags.currentWindow]; }

int32_t PaletteCell(int cell) {
  // A cell number outside the palette falls back to cell 0 instead of reading past the array.
  const int n = cell >= 0 && cell < kCategoryColorCells ? cell : 0;
  return programSettings.categoryColors[static_cast<size_t>(n)];
}

void Warn(const std::string& text) { base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::Exclamation); }

// Builds the dialog again from the table through the default box's own handler.
void Rebuild(frmcscale& form) {
  {
    const forms::ScopedFlag muted(programFlags.ignoreEvents);
    // Set to 1 without events first, so that the 0 below is a real change of value and runs
    // BandDefaultClick.
    form.chkdefault.SetValue(1);
  }
  const forms::ScopedFlag live(programFlags.ignoreEvents, int16_t{0});
  form.chkdefault.SetValue(0);
}

}  // namespace

void ShowBandDialog(frmcscale& form, int w) {
  programFlags.currentWindow = static_cast<int16_t>(w);
  form.chkall.SetValue(0);
  const int wanted = portfolio.window[w].useDefaultBands == 1 ? 1 : 0;
  {
    const forms::ScopedFlag muted(programFlags.ignoreEvents);
    // The opposite value goes in silently first; otherwise a box already holding the wanted value
    // would not change and the dialog would keep the previous window's bands.
    form.chkdefault.SetValue(1 - wanted);
  }
  {
    // Forces events on even if the caller had muted them, and puts the earlier state back
    // afterwards.
    const forms::ScopedFlag live(programFlags.ignoreEvents, int16_t{0});
    form.chkdefault.SetValue(wanted);
  }
  form.ShowModal();
}

bool ChangeAllWindowsChecked(const frmcscale& form) { return form.chkall.Value() == 1; }

void BandDefaultClick(frmcscale& form) {
  if (programFlags.ignoreEvents == 1) return;
  portfolio.portfolioChanged = 1;
  PlotWindowSettings& s = CurrentTable();
  // The table may now have fewer bands than were shown before, so every slot is hidden and only
  // those filled below reappear.
  for (size_t k = 0; k < form.Lblslot.size(); ++k) {
    form.Lblslot[k]->SetVisible(false);
    form.Lblcolor[k]->SetVisible(false);
  }
  if (form.chkdefault.Value() == 1) {
    s.useDefaultBands = 1;
    form.ShowRangeEditor(false);
    return;
  }
  form.cstlist.Clear();
  s.useDefaultBands = 0;
  int slot = 0;
  for (const BandLabel& band : BandLabels(s)) {
    // Slots count from 0 but slotBand from 1, so the first swatch's band is in slotBand[1];
    // BandSwatchClick adds the same 1.
    form.slotBand[static_cast<size_t>(slot) + 1] = static_cast<int16_t>(band.band);
    forms::Label& swatch = *form.Lblcolor[static_cast<size_t>(slot)];
    forms::Label& range = *form.Lblslot[static_cast<size_t>(slot)];
    swatch.SetBackColor(static_cast<uint32_t>(PaletteCell(s.bandColor[band.band])));
    swatch.SetVisible(true);
    range.SetCaption(band.label);
    range.SetVisible(true);
    // Band 8 shares its break with band 9, which lists it.
    if (band.band != kBandBreaks) form.cstlist.AddItem(base::NumberTextSingle(s.bandValue[band.breakNo]));
    ++slot;
  }
  form.ShowRangeEditor(true);
  if (form.cstlist.ListCount() > 0) form.cstlist.SetListIndex(0);
}

void BandAddClick(frmcscale& form) {
  PlotWindowSettings& s = CurrentTable();
  // Tested before the prompt so that nobody types a value that cannot be added; it also leaves
  // AlreadyListed as the only refusal to handle below.
  if (BreaksInUse(s) >= kBandBreaks) return Warn("Can't add another range");
  const std::optional<std::string> answer = base::InputBox("Enter constituent value for new range boundary:");
  // Cancel and an empty answer add nothing, rather than a break at 0.
  if (!answer || base::Trim(*answer).empty()) return;
  const double x = base::ReadNumber(*answer);
  if (AddBandBreak(s, x) == BandEdit::AlreadyListed) return Warn(base::NumberText(x) + " is already in the list");
  portfolio.portfolioChanged = 1;
  Rebuild(form);
}

void BandDeleteClick(frmcscale& form) {
  PlotWindowSettings& s = CurrentTable();
  // The break is the one behind the selected entry, whatever its text reads back as.
  switch (DeleteBandBreak(s, form.cstlist.ListIndex())) {
    case BandEdit::TooFew:
      return Warn("Can't delete another range");
    case BandEdit::Done:
      portfolio.portfolioChanged = 1;
      return Rebuild(form);
    default:
      return;
  }
}

void BandSwatchClick(frmcscale& form, int slot) {
  portfolio.portfolioChanged = 1;
  const int band = form.slotBand[static_cast<size_t>(slot) + 1];
  frmcolors& palette = form.Palette();
  for (int j = 0; j < kCategoryColorCells; ++j) {
    // The first fifteen cells are the 16-colour palette's whenever the palette opens.
    if (j < kBasicPaletteCells) programSettings.categoryColors[static_cast<size_t>(j)] = graphics::PaletteColor(j);
    palette.lblcolor[static_cast<size_t>(j)]->SetBackColor(static_cast<uint32_t>(PaletteCell(j)));
  }
  // Without a pick the band keeps its colour cell.
  if (const std::optional<int> cell = palette.PickColor()) CurrentTable().bandColor[band] = static_cast<int16_t>(*cell);
  // Repainted even without a pick, because the loop above may have changed the colour in the
  // band's cell.
  const int32_t shown = PaletteCell(CurrentTable().bandColor[band]);
  form.Lblcolor[static_cast<size_t>(slot)]->SetBackColor(static_cast<uint32_t>(shown));
}

}  // namespace vesk::dialogs
