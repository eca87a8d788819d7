#include "postprocessor/app/frmsaveas.h"

#include "platform/forms/ScopedFlag.h"
#include "postprocessor/state.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/portfolio/PortfolioLoader.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "postprocessor/portfolio/RunList.h"

namespace vesk {

frmsaveas::frmsaveas()
    : Form("frmsaveas"),
      Label1(*this, "Model runs of the portfolio:"),
      lstmodels(*this),
      Label2(*this, "Folder:"),
      Label3(*this, "Run name:"),
      Label4(*this, "Portfolio file:"),
      txtpath(*this),
      txtname(*this),
      lblfilename(*this),
      OK(*this, "OK"),
      Cancel(*this, "Cancel") {
  SetCaption("Save Portfolio As....");
  SetFixedDialog(true);
  Move(Left(), Top(), 8400, 5400);
  Label1.Move(120, 120, 6000, 255);
  lstmodels.Move(120, 360, 7935, 1800);
  Label2.Move(120, 2280, 1200, 255);
  txtpath.Move(1440, 2280, 6615, 315);
  Label3.Move(120, 2760, 1200, 255);
  txtname.Move(1440, 2760, 3000, 315);
  Label4.Move(120, 3240, 1200, 255);
  lblfilename.Move(1440, 3240, 6615, 315);
  lblfilename.SetLocked(true);
  OK.Move(5040, 3960, 1335, 375);
  Cancel.Move(6720, 3960, 1335, 375);

  lstmodels.Click = [this] { lstmodels_Click(); };
  txtpath.Change = [this] { txtpath_Change(); };
  txtname.Change = [this] { txtname_Change(); };
  lblfilename.Click = [this] { lblfilename_Click(); };
  OK.Click = [this] { OK_Click(); };
  Cancel.Click = [this] { Cancel_Click(); };
}

void frmsaveas::lstmodels_Click() {
  const int position = lstmodels.ListIndex() + 1;
  if (position < 1) return;
  forms::ScopedFlag guard(programFlags.ignoreEvents);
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
  lstmodels.SetList(position - 1, txtpath.Text() + txtname.Text());
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    if (saveAsBackup.saveAsRunIndex[i] != position) continue;
    portfolio.item[i].itemFolder = txtpath.Text();
    portfolio.item[i].itemRunName = txtname.Text();
  }
}

void frmsaveas::txtpath_Change() { StoreRunLocation(); }
void frmsaveas::txtname_Change() { StoreRunLocation(); }

void frmsaveas::lblfilename_Click() {
  getfile& chooser = Forms().getfile;
  chooser.Prepare("Save Portfolio", "fol", OpenStartFolder());
  chooser.txtname.SetText("");
  chooser.lblfile.SetCaption("Portfolio File");
  chooser.lblfiles.SetCaption("Portfolio Files");
  chooser.FillFileList();
  chooser.lblfile.SetVisible(true);
  chooser.txtname.SetVisible(true);
  chooser.ShowModal();
  chooser.txtname.SetVisible(false);
  chooser.lblfile.SetCaption("");
  chooser.lblfiles.SetCaption("");
  if (fileDialog.fileDialogResult.empty()) return;
  portfolio.portfolioPath = fileDialog.fileDialogResult;
  Forms().frmadd.SetPortfolioCaption("Portfolio: " + portfolio.portfolioPath);
  lblfilename.SetText(portfolio.portfolioPath);
}

void frmsaveas::OK_Click() {
  if (!portfolio.portfolioPath.empty()) {
    WritePortfolioFile();
    // A failed write has told the user and emptied the path: keep the portfolio in memory and its
    // changed flag rather than reloading nothing over it.
    if (!portfolio.portfolioPath.empty()) {
      portfolio.portfolioChanged = 0;
      programFlags.reloadData = 1;
      LoadPortfolio();
      Forms().frmadd.RefreshItemList();
      PushRecentPortfolio(recentLists, portfolio.portfolioPath);
      Forms().frmadd.RefreshRecentPortfolioMenu();
    }
  }
  Hide();
}

void frmsaveas::Cancel_Click() {
  for (int i = 1; i <= kEditSlot; ++i) {
    portfolio.item[i].itemFolder = saveAsBackup.saveAsFolders[i];
    portfolio.item[i].itemRunName = saveAsBackup.saveAsRunNames[i];
  }
  portfolio.portfolioPath = saveAsBackup.saveAsPortfolioPath;
  Forms().frmadd.SetPortfolioCaption("Portfolio: " + portfolio.portfolioPath);
  Hide();
}

}  // namespace vesk
