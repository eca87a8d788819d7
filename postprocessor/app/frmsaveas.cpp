/*
 * Lets the user rename the portfolio file and move or rename its model runs, working directly on
 * the shared portfolio state. Selecting a run fills the two text boxes, and a change in either is
 * written at once to the items of that run. OK therefore only has to write the file and load it
 * again, while Cancel copies the values held in saveAsBackup back. That backup and its run index,
 * which ties items to rows of the list, must be filled before the form is shown.
 */
#include "postprocessor/app/frmsaveas.h"

#include <cmath>

#include "platform/forms/ScopedFlag.h"
#include "platform/forms/Screen.h"
#include "postprocessor/state.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/portfolio/RunList.h"

namespace vesk {

frmsaveas::frmsaveas()
    : Form("frmsaveas"),
      Label5(*this,
             "Use this form to save a portfolio under a new name, or to change the location or name of model runs in "
             "a portfolio."),
      Frame2(*this),
      lblfilename(Frame2),
      Frame1(*this),
      Label3(Frame1, "Location of Run:"),
      txtpath(Frame1),
      Label4(Frame1, "Run Name:"),
      txtname(Frame1),
      lstmodels(Frame1),
      cmdcancel(*this, "Cancel"),
      OK(*this, "OK"),
      m_frame2Caption(Frame2, "Portfolio File (Click Box to Change):"),
      m_frame1Caption(Frame1, "Model runs") {
  SetCaption("Save Portfolio As....");
  SetFixedDialog(true);
  SetFont({"MS Sans Serif", 8.25, true});
  // The controls are laid out in an inner area of 9705 by 6855 twips; the frame adds its borders
  // and caption around it.
  const auto frame = [](int pixels, double twipsPerPixel) {
    return static_cast<int32_t>(std::lround(pixels * twipsPerPixel));
  };
  Move(270, 615, 9705 + frame(2 * forms::kFrameBorderPixels, forms::Screen::TwipsPerPixelX()),
       6855 + frame(2 * forms::kFrameBorderPixels + forms::kCaptionPixels, forms::Screen::TwipsPerPixelY()));
  Label5.SetFont({"Arial", 7.5, false});
  Label5.Move(360, 240, 4215, 615);
  Frame2.Move(360, 960, 9135, 1215);
  m_frame2Caption.Move(120, 60, 8775, 255);
  lblfilename.Move(120, 360, 8775, 555);
  // The path is chosen in the file chooser, never typed.
  lblfilename.SetLocked(true);
  Frame1.Move(360, 2400, 9135, 3495);
  m_frame1Caption.Move(120, 60, 8655, 255);
  Label3.Move(120, 360, 1935, 255);
  txtpath.Move(120, 600, 8655, 525);
  Label4.Move(120, 1320, 1455, 255);
  txtname.Move(120, 1560, 8655, 288);
  lstmodels.Move(120, 2040, 8655, 1035);
  cmdcancel.Move(6360, 6120, 1215, 495);
  OK.Move(8160, 6120, 1215, 495);

  lstmodels.Click = [this] { lstmodels_Click(); };
  txtpath.Change = [this] { txtpath_Change(); };
  txtname.Change = [this] { txtname_Change(); };
  lblfilename.Click = [this] { lblfilename_Click(); };
  OK.Click = [this] { OK_Click(); };
  cmdcancel.Click = [this] { cmdcancel_Click(); };
}

void frmsaveas::lstmodels_Click() {
  const int position = lstmodels.ListIndex() + 1;
  if (position < 1) return;
  // Filling txtpath raises its Change event while txtname still shows the run selected before;
  // unmuted, StoreRunLocation would write that mix of new folder and old name into the items.
  forms::ScopedFlag guard(programFlags.ignoreEvents);
  // Items count from 1 and several may share a run, so the first one at this list position
  // supplies the texts.
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    if (saveAsBackup.saveAsRunIndex[i] != position) continue;
    txtpath.SetText(portfolio.item[i].itemFolder);
    txtname.SetText(portfolio.item[i].itemRunName);
    break;
  }
}

void frmsaveas::StoreRunLocation() {
  if (programFlags.ignoreEvents == 1) return;
  const int position = lstmodels.ListIndex() + 1;
  if (position < 1) return;
  // Folder and name are joined as they stand, so the separator has to be part of the folder text:
  // "D:/runs/" and "base" are listed as "D:/runs/base".
  lstmodels.SetList(position - 1, txtpath.Text() + txtname.Text());
  // The loop does not stop at the first match: if items 2 and 5 both have run index 3, editing the
  // third row changes both.
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    if (saveAsBackup.saveAsRunIndex[i] != position) continue;
    portfolio.item[i].itemFolder = txtpath.Text();
    portfolio.item[i].itemRunName = txtname.Text();
  }
}

void frmsaveas::txtpath_Change() { StoreRunLocation(); }
void frmsaveas::txtname_Change() { StoreRunLocation(); }

void frmsaveas::lblfilename_Click() {
  Forms().getfile.ChooseName("Save Portfolio", "fol", OpenStartFolder(), "Portfolio File", "Portfolio Files");
  // An empty answer means the chooser was cancelled or left without a name, and the present path
  // stays.
  if (fileDialog.fileDialogResult.empty()) return;
  portfolio.portfolioPath = fileDialog.fileDialogResult;
  Forms().frmadd.SetPortfolioCaption("Portfolio: " + portfolio.portfolioPath);
  lblfilename.SetText(portfolio.portfolioPath);
}

void frmsaveas::OK_Click() {
  if (!portfolio.portfolioPath.empty()) {
    Forms().frmadd.WritePortfolioFile();
    // A failed write has told the user and emptied the path: keep the portfolio in memory and its
    // changed flag rather than reloading nothing over it.
    if (!portfolio.portfolioPath.empty()) {
      portfolio.portfolioChanged = 0;
      programFlags.reloadData = 1;
      Forms().frmadd.LoadPortfolio();
      Forms().frmadd.RefreshItemList();
      PushRecentPortfolio(recentLists, portfolio.portfolioPath);
      Forms().frmadd.RefreshRecentPortfolioMenu();
    }
  }
  Hide();
}

void frmsaveas::cmdcancel_Click() {
  // Runs to kEditSlot rather than itemCount, so the backup must hold valid values for all these
  // slots, not just for the items in use.
  for (int i = 1; i <= kEditSlot; ++i) {
    portfolio.item[i].itemFolder = saveAsBackup.saveAsFolders[i];
    portfolio.item[i].itemRunName = saveAsBackup.saveAsRunNames[i];
  }
  portfolio.portfolioPath = saveAsBackup.saveAsPortfolioPath;
  Forms().frmadd.SetPortfolioCaption("Portfolio: " + portfolio.portfolioPath);
  Hide();
}

}  // namespace vesk
