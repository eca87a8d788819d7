/*
 * Lays out the colour scale form: slots of range text and swatch on the left, the range editor on
 * the right. Swatches, the default box, Add and Delete call the Band functions with this form as
 * argument, while OK does no more than hide it.
 */
#include "postprocessor/dialogs/frmcscale.h"

#include "postprocessor/dialogs/ColorScaleDialog.h"

namespace vesk::dialogs {

frmcscale::frmcscale(frmcolors& palette)
    : Form("frmcscale"), chkdefault(*this, "Use Default?"), chkall(*this, "Change all windows?"),
      Line1(*this, 5040, 1320, 7680, 1320), Line2(*this, 7680, 1320, 7680, 5280), Line3(*this, 7680, 5280, 5040, 5280),
      Line4(*this, 5040, 5280, 5040, 1320), Label1(*this, "Range Values"), cstlist(*this), cmdadd(*this, "Add"),
      cmddel(*this, "Delete"), Command1(*this, "OK"), m_palette(palette) {
  SetCaption("Continuous Color Scale");
  SetFixedDialog(true);
  Move(0, 0, 8835, 7455);
  chkdefault.Move(1080, 480, 1575, 255);
  chkall.Move(1080, 840, 2175, 255);
  for (int s = 0; s < static_cast<int>(Lblslot.size()); ++s) {
    const size_t at = static_cast<size_t>(s);
    Lblslot[at] = std::make_unique<forms::Label>(*this, "");
    // Slots are 600 twips apart: slot 0 is at 1680 and slot 8 at 6480.
    Lblslot[at]->Move(960, 1680 + 600.0 * s, 1575, 375);
    Lblslot[at]->SetAlignment(forms::Alignment::Center);
    Lblcolor[at] = std::make_unique<forms::Label>(*this, "");
    Lblcolor[at]->Move(3600, 1680 + 600.0 * s, 375, 375);
    // The handler gets the slot number from 0, not the band; slotBand holds the band at element s
    // + 1.
    Lblcolor[at]->Click = [this, s] { BandSwatchClick(*this, s); };
  }
  Label1.Move(5520, 1800, 1455, 255);
  cstlist.Move(5520, 2280, 1695, 1815);
  cmdadd.Move(5400, 4320, 855, 375);
  cmddel.Move(6720, 4320, 735, 375);
  Command1.Move(7200, 6240, 1095, 495);
  chkdefault.Click = [this] { BandDefaultClick(*this); };
  cmdadd.Click = [this] { BandAddClick(*this); };
  cmddel.Click = [this] { BandDeleteClick(*this); };
  Command1.Click = [this] { Hide(); };
}

// The four lines frame the list and its buttons, so they must appear and vanish with them. The
// slots, both check boxes and OK are not affected.
void frmcscale::ShowRangeEditor(bool visible) {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Line1, &Line2, &Line3, &Line4, &Label1, &cstlist,
                                                                   &cmdadd, &cmddel}) {
    c->SetVisible(visible);
  }
}

}  // namespace vesk::dialogs
