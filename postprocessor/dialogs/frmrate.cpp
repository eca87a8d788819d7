/*
 * Lays out the frame-rate dialog and carries its choices into shared state by two routes. A rate
 * option writes the animation timer's interval as soon as it is clicked, while the skip options
 * are read by EditFrameRate once the modal call returns. The combo box sits between the two: its
 * click stores frameSkipCustom at once, and that number becomes frameSkip on closing if Option6 is
 * selected. OK merely hides the form, so the controls still hold their values when EditFrameRate
 * reads them.
 */
#include "postprocessor/dialogs/frmrate.h"

#include <cstdint>

#include "platform/base/Numbers.h"
#include "platform/forms/Timer.h"
#include "postprocessor/state/animation.h"
#include "postprocessor/state/startup.h"

namespace vesk::dialogs {

namespace {

// The interval is in milliseconds, so 500 gives two steps a second; with no timer the click has no
// effect.
void SetTimerInterval(int ms) {
  if (animation.animationTimer != nullptr) animation.animationTimer->SetInterval(ms);
}

}  // namespace

frmrate::frmrate()
    : Form("frmrate"), optfast(*this, "As Fast As Possible"), optmid(*this, "2 Frames/Second"),
      optslow(*this, "1 Frame/Second"), Option7(*this, "5 seconds/Frame"), Picture1(*this),
      Option1(Picture1, "Display all Frames"), Option2(Picture1, "Display 1/2"), Option3(Picture1, "Display 1/6"),
      Option4(Picture1, "Display 1/12"), Option5(Picture1, "Display 1/24"), Option6(Picture1, "Display 1/"),
      Combo1(Picture1), cmdexit(*this, "OK") {
  SetCaption("Set Animation Frame Rate");
  SetFixedDialog(true);
  Move(2000, 2000, 5685, 4830);
  optfast.Move(240, 240, 2400, 315);
  optmid.Move(240, 600, 2400, 315);
  optslow.Move(240, 960, 2400, 315);
  Option7.Move(240, 1320, 2400, 315);
  Picture1.Move(2880, 120, 2520, 2880);
  Option1.Move(120, 120, 2200, 315);
  Option2.Move(120, 480, 2200, 315);
  Option3.Move(120, 840, 2200, 315);
  Option4.Move(120, 1200, 2200, 315);
  Option5.Move(120, 1560, 2200, 315);
  Option6.Move(120, 1920, 1200, 315);
  Combo1.Move(1320, 1920, 1000, 315);
  cmdexit.Move(2160, 3720, 1215, 495);
  // Unloading is refused while the dialog is up, which leaves OK as the way out; once hidden it
  // can be unloaded.
  QueryUnload = [this](bool& cancel) { cancel = Visible(); };
  optfast.Click = [this] { optfast_Click(); };
  optmid.Click = [this] { optmid_Click(); };
  optslow.Click = [this] { optslow_Click(); };
  Option7.Click = [this] { Option7_Click(); };
  Combo1.Click = [this] { Combo1_Click(); };
  cmdexit.Click = [this] { cmdexit_Click(); };
}

void frmrate::optfast_Click() { SetTimerInterval(10); }
void frmrate::optmid_Click() { SetTimerInterval(500); }
void frmrate::optslow_Click() { SetTimerInterval(1000); }
void frmrate::Option7_Click() { SetTimerInterval(5000); }

void frmrate::Combo1_Click() {
  // A negative index means that no entry is selected, and the previous custom skip is kept.
  if (Combo1.ListIndex() < 0) return;
  startup.frameSkipCustom = base::ClampInt16(base::ReadNumber(Combo1.Text()));
}

void frmrate::cmdexit_Click() { Hide(); }

void EditFrameRate(frmrate& dialog) {
  if (startup.animationRunning == 1) return;
  // The fallback of 10 matches optfast, so that option is selected when there is no timer.
  const int interval = animation.animationTimer != nullptr ? animation.animationTimer->Interval() : 10;
  forms::OptionButton* rates[] = {&dialog.optfast, &dialog.optmid, &dialog.optslow, &dialog.Option7};
  const int intervals[] = {10, 500, 1000, 5000};
  for (int k = 0; k < 4; ++k)
    if (interval == intervals[k]) rates[k]->SetValue(true);
  forms::OptionButton* skips[] = {&dialog.Option1, &dialog.Option2, &dialog.Option3, &dialog.Option4,
                                  &dialog.Option5};
  const int16_t fixedSkips[] = {1, 2, 6, 12, 24};
  for (int k = 0; k < 5; ++k)
    if (startup.frameSkip == fixedSkips[k]) skips[k]->SetValue(true);
  // Entries are compared as numbers, not as text. One entry may match frameSkipCustom and another
  // frameSkip, so the two tests are independent.
  for (int i = 0; i < dialog.Combo1.ListCount(); ++i) {
    const double entry = base::ReadNumber(dialog.Combo1.List(i));
    if (entry == startup.frameSkipCustom) dialog.Combo1.SetListIndex(i);
    if (entry == startup.frameSkip) dialog.Option6.SetValue(true);
  }
  dialog.ShowModal();
  // With Option4 selected, k is 3 and frameSkip becomes 12; if no skip option is selected,
  // frameSkip keeps its value.
  for (int k = 0; k < 5; ++k)
    if (skips[k]->Value()) startup.frameSkip = fixedSkips[k];
  if (dialog.Option6.Value()) startup.frameSkip = startup.frameSkipCustom;
}

}  // namespace vesk::dialogs
