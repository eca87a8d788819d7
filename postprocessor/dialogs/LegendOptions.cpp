/*
 * Lays out the legend dialog and reacts to edits as they are made, so closing it applies nothing
 * further. Location and time-in-legend choices go straight into the item at currentItemIndex,
 * while a depth or elevation edit clears the other box and asks for a data reload. The handlers of
 * those controls return early while ignoreEvents is 1, which lets one handler set another's
 * control without starting a chain.
 */
#include "postprocessor/dialogs/LegendOptions.h"

#include "platform/base/Numbers.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/dialogs/TimeDialogSetup.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {

namespace {

constexpr int kEnter = 13;

PortfolioItem& EditedItem() { return portfolio.item[static_cast<size_t>(editorState.currentItemIndex)]; }
bool Muted() { return programFlags.ignoreEvents == 1; }
// A key set to 0 is cancelled, so Enter puts nothing into the text boxes.
void SwallowEnter(int& keyAscii) {
  if (keyAscii == kEnter) keyAscii = 0;
}

}  // namespace

LegendOptionsForm::LegendOptionsForm(const std::string& name, int32_t height, frmtime& timeDialog)
    : Form(name), lbltitle(*this, "Time"), txttime(*this), chktime(*this, "Include Time in Legend"),
      lbldepth(*this, "Depth:"), txtdepth(*this), lblelevation(*this, "Elevation:"), txtelevation(*this),
      Label2(*this, "Location"), lstrmichange(*this), Label3(*this, "Description"), txtlocation(*this),
      chklocation(*this, "Use Default Text"), cmdexitchange(*this, "OK"), m_timeDialog(timeDialog) {
  SetCaption("Legend Options");
  SetFixedDialog(true);
  Move(0, 0, 8835, height);
  lbltitle.Move(240, 120, 2400, 255);
  txttime.Move(240, 600, 1800, 315);
  chktime.Move(240, 1200, 2600, 255);
  lbldepth.Move(240, 1800, 1000, 255);
  txtdepth.Move(1320, 1800, 1400, 315);
  lblelevation.Move(240, 2400, 1000, 255);
  txtelevation.Move(1320, 2400, 1400, 315);
  Label2.Move(3240, 120, 2400, 255);
  lstrmichange.Move(3240, 480, 2400, 315);
  Label3.Move(3240, 1080, 2400, 255);
  txtlocation.Move(3240, 1380, 5280, 315);
  chklocation.Move(3240, 1800, 2400, 255);
  // Placed from the bottom edge, so it follows the variant's height: a height of 5000 puts it at
  // 3920.
  cmdexitchange.Move(7320, height - 1080, 1215, 375);
  txttime.SetLocked(true);
  lstrmichange.Click = [this] { lstrmichange_Click(); };
  chklocation.Click = [this] { chklocation_Click(); };
  chktime.Click = [this] { chktime_Click(); };
  txtdepth.Change = [this] { txtdepth_Change(); };
  txtelevation.Change = [this] { txtelevation_Change(); };
  txtdepth.KeyPress = SwallowEnter;
  txtelevation.KeyPress = SwallowEnter;
  txtlocation.KeyPress = SwallowEnter;
  txttime.Click = [this] { txttime_Click(); };
  // The day changes only through the time dialog.
  txttime.KeyDown = [](int& keyCode, int) { keyCode = 0; };
  txttime.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  cmdexitchange.Click = [this] { cmdexitchange_Click(); };
}

void LegendOptionsForm::ShowModal(const LegendEditRequest& request) {
  // Stored before the show, because the base call returns only after closing and the handlers read
  // m_edit meanwhile.
  m_edit = request;
  Form::ShowModal();
}

void LegendOptionsForm::lstrmichange_Click() {
  if (Muted()) return;
  PortfolioItem& item = EditedItem();
  // Option 1 keeps the location's text and option 3 its position counted from 1, so list index 2
  // is stored as 3.
  item.itemPlotOptions[1] = PlotOption::FromText(lstrmichange.Text());
  item.itemPlotOptions[3] = lstrmichange.ListIndex() + 1;
  if (m_edit.legendEditPlotType == kTimeSeries) programFlags.reloadData = 1;
  // Without this, checking the box would run chklocation_Click in the middle of the update.
  const forms::ScopedFlag muted(programFlags.ignoreEvents);
  chklocation.SetValue(1);
  txtlocation.SetText(item.itemPlotOptions[1].Text());
  txtlocation.SetEnabled(false);
}

void LegendOptionsForm::chklocation_Click() {
  if (Muted()) return;
  if (chklocation.Value() == 1) {
    const PortfolioItem& item = EditedItem();
    // Dam releases have a fixed default text instead of a location. Unchecking leaves the current
    // text in place as a start for the user's own.
    txtlocation.SetText(item.itemPlotType == kDamReleases ? "Dam releases" : item.itemPlotOptions[1].Text());
    txtlocation.SetEnabled(false);
  } else {
    txtlocation.SetEnabled(true);
  }
}

void LegendOptionsForm::chktime_Click() {
  if (Muted()) return;
  EditedItem().itemShowTimeInLegend = static_cast<int16_t>(chktime.Value() == 1 ? 1 : 0);
}

void LegendOptionsForm::txtdepth_Change() {
  if (Muted()) return;
  {
    // Depth and elevation exclude each other. Unmuted, clearing the elevation would run its change
    // handler, which would wipe the depth just typed.
    const forms::ScopedFlag muted(programFlags.ignoreEvents);
    txtelevation.SetText("");
  }
  programFlags.reloadData = 1;
}

void LegendOptionsForm::txtelevation_Change() {
  if (Muted()) return;
  {
    const forms::ScopedFlag muted(programFlags.ignoreEvents);
    txtdepth.SetText("");
  }
  programFlags.reloadData = 1;
}

void LegendOptionsForm::txttime_Click() {
  const int item = m_edit.legendEditItem;
  // A request left at its default item 0 stops here, so the click does nothing.
  if (item < 1 || item > kEditSlot) return;
  SetupTimeDialogLegend(m_timeDialog, item);
  // Read again from the item's option 2 after the time dialog's set-up returns, to show what the
  // item now holds.
  txttime.SetText(base::FormatPattern(portfolio.item[static_cast<size_t>(item)].itemPlotOptions[2].Number(), "###0.#####"));
}

void LegendOptionsForm::cmdexitchange_Click() {
  // Set on every OK, whether or not something was edited.
  portfolio.portfolioChanged = 1;
  Hide();
}

}  // namespace vesk::dialogs
