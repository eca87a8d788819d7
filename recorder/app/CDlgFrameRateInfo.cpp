/*
 * Lays out a fixed-size message box whose Help button passes the path of a help page to the
 * function given by the caller, and whose OK button hides the form.
 */
#include "recorder/app/CDlgFrameRateInfo.h"

#include "platform/forms/Screen.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

CDlgFrameRateInfo::CDlgFrameRateInfo(std::function<void(const std::string& path)> openHelp)
    : forms::Form("CDlgFrameRateInfo"),
      lblReport(*this,
                "The recording was stopped because more than half of its frames were dropped: the computer could "
                "not grab the screen as often as the capture rate asks. Try a lower capture rate, a smaller area, "
                "a capture interval above 1 or another compressor."),
      cmdHelp(*this, "&Help"),
      cmdOK(*this, "OK"),
      m_openHelp(std::move(openHelp)) {
  SetCaption(applicationName);
  SetTwipsPerUnit(forms::Screen::TwipsPerPixelX());
  SetFixedDialog(true);
  // The inner size is given in twips, so 360 by 132 pixels are multiplied by the screen's twips
  // per pixel.
  SetInnerSize(int32_t(360 * forms::Screen::TwipsPerPixelX()), int32_t(132 * forms::Screen::TwipsPerPixelY()));
  lblReport.Move(12, 12, 336, 72);
  cmdHelp.Move(168, 96, 86, 26);
  cmdOK.Move(262, 96, 86, 26);
  // The function is called unchecked, so the caller must pass one that is not empty.
  cmdHelp.Click = [this] { m_openHelp(helpFolder + "Performance_Tips.html"); };
  cmdOK.Click = [this] { Hide(); };
}

}  // namespace reelsp2
