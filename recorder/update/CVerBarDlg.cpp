/*
 * Makes room for a strip of controls at the bottom of an open dialog and takes that room away
 * again on destruction. The dialog's outer height and top are in twips while the controls are
 * placed in pixels, so sizes are converted only for the outer frame. The version and addresses
 * come from the shared updateCheck state; the text is built once, when the bar is created. The
 * dialog must outlive the bar, whose destructor still resizes it.
 */
#include "recorder/update/CVerBarDlg.h"

#include <cstdio>

#include "platform/forms/Screen.h"
#include "recorder/update/UpdateCheck.h"

namespace reelsp2 {

namespace {

constexpr int kBarHeight = 20;  // pixels
constexpr int kLinkWidth = 70;
constexpr int kCloseWidth = 20;

std::string BarText() {
  char text[160];
  std::snprintf(text, sizeof text, "Version %u.%u.%u of Reelspan 2 is available.", updateCheck.lvMajor,
                updateCheck.lvMinor, updateCheck.lvFix);
  return text;
}

int32_t PixelsToTwipsY(int pixels) { return int32_t(pixels * forms::Screen::TwipsPerPixelY()); }

}  // namespace

CVerBarDlg::CVerBarDlg(forms::Form& dialog, std::function<void()> closedForGood)
    : lblText(dialog, BarText()), lblLink(dialog, "Details..."), cmdClose(dialog, "x"), m_dialog(dialog) {
  // Must precede the reading of ScaleHeight below, so that the bar lands in the added strip. The 4
  // extra pixels leave 2 above and 2 below the bar.
  dialog.SetHeight(dialog.Height() + PixelsToTwipsY(kBarHeight + 4));
  // Moves up only when more than two bar heights lie above the dialog: at 15 twips a pixel, a top
  // over 600 goes up by 300.
  if (2 * PixelsToTwipsY(kBarHeight) < dialog.Top()) dialog.SetTop(dialog.Top() - PixelsToTwipsY(kBarHeight));
  const double top = dialog.ScaleHeight() - 2 - kBarHeight;
  const double width = dialog.ScaleWidth();
  // With a width of 400 the text spans 8 to 302, the link 304 to 374 and the close button 378 to
  // 398.
  lblText.Move(8, top, width - kLinkWidth - kCloseWidth - 16, kBarHeight);
  lblLink.Move(width - kLinkWidth - kCloseWidth - 6, top, kLinkWidth, kBarHeight);
  cmdClose.Move(width - kCloseWidth - 2, top, kCloseWidth, kBarHeight);
  lblLink.SetForeColor(128 * 65536);  // dark blue, as a web link
  lblLink.SetUnderline(true);
  lblText.SetMousePointer(forms::MousePointer::Hand);
  lblLink.SetMousePointer(forms::MousePointer::Hand);
  lblText.Click = [this] { OnLinkClick(); };
  lblLink.Click = [this] { OnLinkClick(); };
  // The bar does not remove itself; its owner decides when to destroy it, which must not happen
  // while this handler runs.
  cmdClose.Click = std::move(closedForGood);
}

CVerBarDlg::~CVerBarDlg() {
  lblText.SetVisible(false);
  lblLink.SetVisible(false);
  cmdClose.SetVisible(false);
  const int32_t top = m_dialog.Top();
  m_dialog.SetHeight(m_dialog.Height() - PixelsToTwipsY(kBarHeight + 4));
  m_dialog.SetTop(top);
}

void CVerBarDlg::OnLinkClick() {
  OpenWebPage(updateCheck.NewVerURL.size() > 4 ? updateCheck.NewVerURL : updateCheck.homePage);
}

}  // namespace reelsp2
