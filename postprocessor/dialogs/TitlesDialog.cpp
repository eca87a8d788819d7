/*
 * Moves titles and their default flags between a window's settings and the rows of the titles
 * dialog. A TitleSet points straight into portfolio.window, so storing a row changes the window at
 * once, and the set is usable only while those settings stay in place. The dialog is filled first,
 * a row may then be opened for typing, and EditTitles shows the form, reads the rows back and
 * redraws.
 */
#include "postprocessor/dialogs/TitlesDialog.h"

#include "platform/forms/ScopedFlag.h"
#include "postprocessor/dialogs/frmtitles.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"

namespace vesk::dialogs {

namespace {

struct Row {
  forms::CheckBox& useDefault;
  forms::TextBox& text;
};

Row RowOf(frmtitles& dialog, TitleRow row) {
  switch (row) {
    case TitleRow::X: return {dialog.chkxtitle, dialog.txtxtitle};
    case TitleRow::Y: return {dialog.chkytitle, dialog.txtytitle};
    case TitleRow::Plot: break;
  }
  return {dialog.chkplttitle, dialog.txtplottitle};
}

void FillRow(Row row, const TitleSetting& title) {
  const bool useDefault = *title.useDefault == 1;
  row.useDefault.SetValue(useDefault ? 1 : 0);
  row.text.SetVisible(!useDefault);
  row.text.SetText(*title.text);
}

void StoreRow(Row row, const TitleSetting& title) {
  const TitleChoice choice = ReadTitleRow(row.useDefault, row.text);
  *title.useDefault = choice.useDefault ? 1 : 0;
  // A default choice leaves the old text stored, so the next filling of the row still has it to
  // offer.
  if (!choice.useDefault) *title.text = choice.text;
}

}  // namespace

TitleSet WindowTitles(int w) {
  PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
  return {{&s.plotTitle, &s.plotTitleDefault}, {&s.xTitle, &s.xTitleDefault}, {&s.yTitle, &s.yTitleDefault}};
}

TitleSet HydrographTitles(int w) {
  PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
  return {{&s.hgTitle, &s.hgTitleDefault}, {&s.hgXTitle, &s.hgXTitleDefault}, {&s.hgYTitle, &s.hgYTitleDefault}};
}

void FillTitlesDialog(frmtitles& dialog, const TitleSet& titles) {
  const forms::ScopedFlag muted(programFlags.ignoreEvents);
  FillRow(RowOf(dialog, TitleRow::Plot), titles.plot);
  FillRow(RowOf(dialog, TitleRow::X), titles.x);
  FillRow(RowOf(dialog, TitleRow::Y), titles.y);
}

void OpenTitleForTyping(frmtitles& dialog, TitleRow row) {
  // Forces events on even if the caller has muted them, since clearing the box has to reach its
  // handler for the text box to appear.
  const forms::ScopedFlag live(programFlags.ignoreEvents, 0);
  RowOf(dialog, row).useDefault.SetValue(0);
}

void EditTitles(frmtitles& dialog, const TitleSet& titles, const std::function<void()>& redraw) {
  dialog.ShowModal();
  StoreRow(RowOf(dialog, TitleRow::X), titles.x);
  StoreRow(RowOf(dialog, TitleRow::Y), titles.y);
  StoreRow(RowOf(dialog, TitleRow::Plot), titles.plot);
  programFlags.reloadData = 0;
  redraw();
}

}  // namespace vesk::dialogs
