/*
 * Shows the running version, checks for a newer one while the user waits, and lets the user edit
 * the interval of automatic checks. The constructor fills the controls from the shared updateCheck
 * state, which therefore has to be loaded first. A successful check updates that state, and the
 * result texts and the page to open are then chosen from it. OK validates the interval and saves
 * it before hiding the dialog, and the web page button ends in the same step.
 */
#include "recorder/update/CVersionCheckDlg.h"

#include <cstdio>
#include <string>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Screen.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/update/UpdateCheck.h"

namespace reelsp2 {

namespace {

// Cuts the result to 255 characters. The values go straight to snprintf, so they must match the
// format, and a std::string has to be passed as c_str().
template <class... Values>
std::string Formatted(const char* format, Values... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// Minor and fix are padded to two digits: 3, 1 and 4 give "3.01.04". A build other than 0 marks a
// beta and is appended.
std::string VersionLine() {
  const ProgramVersion& v = updateCheck.current;
  std::string line = Formatted("This is version %d.%02d.%02d", v.major, v.minor, v.fix);
  if (v.build != 0) line += Formatted(" Beta Test %d", v.build);
  return line;
}

}  // namespace

CVersionCheckDlg::CVersionCheckDlg()
    : forms::Form("CVersionCheckDlg"),
      lblMaker(*this, Formatted("Checks the web site of %s for a newer version.", updateCheck.makerName.c_str())),
      lblVersion(*this, VersionLine()),
      lblEvery(*this, "Check automatically every"),
      txtDays(*this, std::to_string(updateCheck.VerCheckDays)),
      lblDays(*this, "days (0: never)"),
      cmdCheckNow(*this, "&Check Now"),
      lblResult(*this, ""),
      lblResultText(*this, ""),
      cmdWebPage(*this, "&Go to Web Page"),
      cmdOK(*this, "OK") {
  SetCaption(Formatted("%s Update Check", updateCheck.productName.c_str()));
  // Makes one unit of the form a pixel, so the Move calls below take pixels, while SetInnerSize
  // still takes twips.
  SetTwipsPerUnit(forms::Screen::TwipsPerPixelX());
  SetFixedDialog(true);
  SetInnerSize(int32_t(360 * forms::Screen::TwipsPerPixelX()), int32_t(210 * forms::Screen::TwipsPerPixelY()));
  lblMaker.Move(8, 8, 344, 18);
  lblVersion.Move(8, 30, 344, 18);
  lblEvery.Move(8, 56, 160, 20);
  txtDays.Move(170, 54, 44, 22);
  lblDays.Move(220, 56, 132, 20);
  cmdCheckNow.Move(8, 84, 120, 26);
  lblResult.Move(8, 118, 344, 18);
  lblResultText.Move(8, 138, 344, 36);
  cmdWebPage.Move(8, 178, 140, 26);
  cmdOK.Move(272, 178, 80, 26);
  lblResult.SetVisible(false);
  // Stays disabled until a check has succeeded, because only then is there a result whose page
  // could be opened.
  cmdWebPage.SetEnabled(false);
  // A negative interval is the maker's: the user does not change it here.
  const bool intervalShown = updateCheck.VerCheckDays >= 0;
  lblEvery.SetVisible(intervalShown);
  txtDays.SetVisible(intervalShown);
  lblDays.SetVisible(intervalShown);
  cmdCheckNow.Click = [this] { OnCheckNow(); };
  cmdWebPage.Click = [this] { OnWebPage(); };
  cmdOK.Click = [this] { OnOK(); };
}

// Runs the download on this thread, so the dialog does not respond until it ends. A failed check
// leaves the earlier result on view.
void CVersionCheckDlg::OnCheckNow() {
  bool checked = false;
  {
    // The inner block ends the wait pointer before a message box can appear.
    forms::WaitPointer wait;
    checked = UpdateCheckThread();
  }
  if (!checked) {
    base::MsgBox(LoadResString(27016), base::MsgButtons::OK, base::MsgIcon::Exclamation, Caption());
    return;
  }
  lblResult.SetCaption(Formatted("%s offers version %u.%u.%u.", updateCheck.makerName.c_str(), updateCheck.lvMajor,
                                 updateCheck.lvMinor, updateCheck.lvFix));
  lblResult.SetVisible(true);
  lblResultText.SetCaption(ServerVersionIsNewer(updateCheck) ? updateCheck.NewVerMsg : updateCheck.Message);
  cmdWebPage.SetEnabled(true);
  txtDays.SetText(std::to_string(updateCheck.VerCheckDays));
}

void CVersionCheckDlg::OnWebPage() {
  std::string address = ServerVersionIsNewer(updateCheck) ? updateCheck.NewVerURL : updateCheck.MessageURL;
  if (address.size() < 8) address = updateCheck.homePage;
  // The page opens before the interval is validated, so with an invalid interval the page is shown
  // and the dialog still stays open.
  OpenWebPage(address);
  OnOK();
}

bool CVersionCheckDlg::OnOK() {
  // A hidden field means a negative interval, which would fail the range test; skipping it keeps
  // that value and lets the dialog close.
  if (txtDays.Visible()) {
    int32_t days = 0;
    if (!base::ReadInt32(txtDays.Text(), days) || days < 0 || days > 365) {
      base::MsgBox("Please enter an integer between 0 and 365.", base::MsgButtons::OK, base::MsgIcon::Exclamation,
                   Caption());
      txtDays.SetFocus();
      return false;
    }
    // Saves only on a real change, so a plain OK writes nothing to the registry.
    if (days != updateCheck.VerCheckDays) {
      updateCheck.VerCheckDays = days;
      SaveUpdateSettings();
    }
  }
  Hide();
  return true;
}

}  // namespace reelsp2
