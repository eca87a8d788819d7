/*
 * Builds three title rows, each with a "Use Default" box that hides the row's text box while
 * checked. The text is hidden, not cleared, so a typed title reappears when the box is unticked.
 * ReadTitleRow turns a row into a TitleChoice from the state of its two controls. The check
 * handlers do nothing while programFlags.ignoreEvents is 1, which lets code set the boxes without
 * triggering them.
 */
#include "postprocessor/dialogs/frmtitles.h"

#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"

namespace vesk::dialogs {

frmtitles::frmtitles()
    : Form("frmtitles"), Label1(*this, "Plot Title"), chkplttitle(*this, "Use Default"), chkall(*this, "Change All"),
      txtplottitle(*this, "Text1"), Label2(*this, "X-Axis Title"), chkxtitle(*this, "Use Default"),
      txtxtitle(*this, "Text1"), Label3(*this, "Y-Axis Title"), chkytitle(*this, "Use Default"),
      txtytitle(*this, "Text1"), cmdexittitle(*this, "OK") {
  SetCaption("Plot Titles");
  SetFixedDialog(true);
  SetFont({"MS Sans Serif", 8.25, true});
  // Tall enough that the inner area, below the caption, holds the Y-title row and OK.
  Move(1110, 1185, 5835, 3720);
  Label1.Move(240, 240, 855, 255);
  chkplttitle.Move(1440, 240, 1572, 252);
  chkall.Move(3600, 240, 1935, 255);
  // Starts hidden, and no method of this class shows it.
  chkall.SetVisible(false);
  txtplottitle.Move(240, 600, 5412, 372);
  Label2.Move(240, 1320, 975, 255);
  chkxtitle.Move(1440, 1320, 1455, 255);
  txtxtitle.Move(240, 1680, 2892, 372);
  Label3.Move(240, 2400, 975, 255);
  chkytitle.Move(1440, 2400, 1932, 252);
  txtytitle.Move(240, 2760, 2892, 372);
  cmdexittitle.Move(4320, 2760, 972, 372);
  cmdexittitle.SetFont({"MS Sans Serif", 8.25, false});
  QueryUnload = [this](bool& cancel) { cancel = Visible(); };
  chkplttitle.Click = [this] { chkplttitle_Click(); };
  chkxtitle.Click = [this] { chkxtitle_Click(); };
  chkytitle.Click = [this] { chkytitle_Click(); };
  cmdexittitle.Click = [this] { cmdexittitle_Click(); };
  // No title holds a line break: Enter presses OK instead.
  for (forms::TextBox* box : {&txtplottitle, &txtxtitle, &txtytitle}) {
    box->KeyPress = [this](int& keyAscii) {
      if (keyAscii != 13) return;
      // Clearing the code keeps the Enter character out of the title before OK is pressed.
      keyAscii = 0;
      cmdexittitle.Press();
    };
  }
}

void frmtitles::chkplttitle_Click() {
  if (programFlags.ignoreEvents == 1) return;
  txtplottitle.SetVisible(chkplttitle.Value() != 1);
  portfolio.portfolioChanged = 1;
}

void frmtitles::chkxtitle_Click() {
  if (programFlags.ignoreEvents == 1) return;
  txtxtitle.SetVisible(chkxtitle.Value() != 1);
}

void frmtitles::chkytitle_Click() {
  if (programFlags.ignoreEvents == 1) return;
  txtytitle.SetVisible(chkytitle.Value() != 1);
}

void frmtitles::cmdexittitle_Click() {
  // Set on each OK, without comparing the titles with those the dialog opened with.
  portfolio.portfolioChanged = 1;
  Hide();
}

// An unchecked box with the text "Flow" gives {false, "Flow"}. A checked box gives the default
// TitleChoice, with useDefault true and an empty text, so a title still held in the hidden text
// box is not passed on.
TitleChoice ReadTitleRow(const forms::CheckBox& useDefault, const forms::TextBox& text) {
  if (useDefault.Value() != 0 || text.Text().empty()) return {};
  return {false, text.Text()};
}

}  // namespace vesk::dialogs
