/*
 * Builds a fixed-size About box whose labels are filled once, at construction, from the
 * application name and the current version; OK only hides it.
 */
#include "recorder/app/CAboutDlg.h"

#include <cstdio>

#include "platform/forms/Screen.h"
#include "recorder/app/Icons.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

// Version 2, 3, 5 with build 4 gives "Version 2.03.05 Beta 4"; build 0 leaves the suffix out.
std::string AboutVersionText(const ProgramVersion& version) {
  char text[128];
  const int length = std::snprintf(text, sizeof text, "Version %d.%02d.%02d", version.major, version.minor, version.fix);
  // The suffix is appended only if the first snprintf neither failed nor was cut short.
  if (version.build != 0 && length > 0 && size_t(length) < sizeof text) {
    std::snprintf(text + length, sizeof text - size_t(length), " Beta %d", version.build);
  }
  return text;
}

CAboutDlg::CAboutDlg()
    : forms::Form("CAboutDlg"),
      lblName(*this, applicationName),
      lblVersion(*this, AboutVersionText(CurrentVersion())),
      lblMaker(*this, "Screen recorder to AVI files, by Fenmarch"),
      cmdOK(*this, "OK") {
  SetCaption("About " + applicationName);
  const IconPixels icon = LoadIcon(145);
  SetIcon(icon.width, icon.height, icon.argb);
  // Makes one unit a pixel for the Move calls below, while SetInnerSize takes twips: at 15 per
  // pixel, 300 pixels are 4500.
  SetTwipsPerUnit(forms::Screen::TwipsPerPixelX());
  SetFixedDialog(true);
  SetInnerSize(int32_t(300 * forms::Screen::TwipsPerPixelX()), int32_t(118 * forms::Screen::TwipsPerPixelY()));
  lblName.Move(12, 12, 276, 18);
  lblVersion.Move(12, 32, 276, 18);
  lblMaker.Move(12, 52, 276, 18);
  cmdOK.Move(202, 82, 86, 26);
  cmdOK.Click = [this] { Hide(); };
}

}  // namespace reelsp2
