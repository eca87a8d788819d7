/*
 * Lays out the legend dialog and keeps its field data and colour controls in step. The check box
 * and the path box both lead to ChooseFieldDataFile, which shows or hides the dependent controls.
 * The colour state is m_edit.legendColorChoice: a swatch click writes it and the default-colour
 * box falls back on it. Code that changes a check box raises programFlags.ignoreEvents first, and
 * the Click handlers of both boxes return at once while it is 1.
 */
#include "postprocessor/dialogs/frmchange.h"

#include "platform/base/Path.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {

namespace {

// In twips; both are multiples of 15, so a swatch picture is exactly 65 by 25 pixels.
constexpr int32_t kSwatchWidth = 975, kSwatchHeight = 375;
// At 15 twips a pixel.
constexpr int kSwatchPixelsX = kSwatchWidth / 15, kSwatchPixelsY = kSwatchHeight / 15;

uint32_t ShownColor(int number) { return static_cast<uint32_t>(graphics::PaletteColor(number)); }

}  // namespace

// Tall enough that the inner area, below the caption, holds the OK button.
frmchange::frmchange(frmtime& timeDialog)
    : LegendOptionsForm("frmchange", 6540, timeDialog), chkfielddata(*this, "Plot Field Data"),
      lblfielddata(*this), optcircle(*this, "Circle"), opttriangle(*this, "Triangle"),
      optsquare(*this, "Square"), optline(*this, "Line"), lblsize(*this, "Size"), lstsize(*this),
      lblcolor(*this, "Color Selection"), chkdefaultcolor(*this, "Use Default Color") {
  chkfielddata.Move(3240, 2280, 2400, 255);
  lblfielddata.Move(3240, 2640, 5280, 495);
  lblfielddata.SetLocked(true);
  optcircle.Move(3240, 3300, 1150, 255);
  opttriangle.Move(4440, 3300, 1150, 255);
  optsquare.Move(5640, 3300, 1150, 255);
  optline.Move(6840, 3300, 1150, 255);
  lblsize.Move(240, 2880, 1200, 255);
  lstsize.Move(240, 3180, 1200, 900);
  lblcolor.Move(240, 4320, 1300, 255);
  chkdefaultcolor.Move(240, 4680, 1300, 495);
  for (int k = 0; k < kSwatches; ++k) {
    const auto sk = static_cast<size_t>(k);
    // Three rows of five: swatch 7 is in row 1, column 2, so its left is 1620 + 2 * 1035 = 3690
    // and its top 4320 + 435 = 4755.
    const int row = k / 5, column = k % 5;
    m_swatchPictures[sk] = graphics::Surface::ForScreen(kSwatchPixelsX, kSwatchPixelsY);
    color[sk] = std::make_unique<forms::SurfaceView>(*this, *m_swatchPictures[sk]);
    color[sk]->Move(1620 + column * 1035, 4320 + row * 435, kSwatchWidth, kSwatchHeight);
    color[sk]->Click = [this, k] { color_Click(k); };
  }
  cmdexitchange.Move(7320, 5580, 1215, 375);
  chkfielddata.Click = [this] { chkfielddata_Click(); };
  lblfielddata.Click = [this] { lblfielddata_Click(); };
  // Zeroing the codes discards typing, so the box works as a button that opens the chooser.
  lblfielddata.KeyDown = [](int& keyCode, int) { keyCode = 0; };
  lblfielddata.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  chkdefaultcolor.Click = [this] { chkdefaultcolor_Click(); };
}

void frmchange::RefreshSwatches() {
  for (const auto& view : color) view->Refresh();
}

void frmchange::ShowFieldDataControls(bool visible) {
  lblfielddata.SetVisible(visible);
  optcircle.SetVisible(visible);
  opttriangle.SetVisible(visible);
  optsquare.SetVisible(visible);
  optline.SetVisible(visible);
  lblsize.SetVisible(visible);
  lstsize.SetVisible(visible);
}

void frmchange::ChooseFieldDataFile(bool fromPathBox) {
  // The chooser opens in the folder of the path already shown, or in the data folder when there is
  // none. An unset chooseFieldDataFile counts as a cancel.
  std::string folder = programSettings.dataFolder;
  if (!lblfielddata.Text().empty()) folder = base::FolderOf(lblfielddata.Text());
  const std::string chosen = chooseFieldDataFile ? chooseFieldDataFile(folder) : std::string();
  if (chosen.empty()) {
    {
      // Without the mute, clearing the tick would run chkfielddata_Click again from inside this
      // call. The inner block ends the mute before the controls are touched.
      const forms::ScopedFlag muted(programFlags.ignoreEvents);
      chkfielddata.SetValue(0);
    }
    if (fromPathBox) ShowFieldDataControls(false);
    return;
  }
  lblfielddata.SetText(chosen);
  ShowFieldDataControls(true);
}

void frmchange::chkfielddata_Click() {
  if (programFlags.ignoreEvents == 1) return;
  if (chkfielddata.Value() == 1) ChooseFieldDataFile(false);
  else ShowFieldDataControls(false);
}

void frmchange::lblfielddata_Click() { ChooseFieldDataFile(true); }

// Choosing a swatch overrides the default colour, so the box is cleared here, muted to keep
// chkdefaultcolor_Click from running.
void frmchange::color_Click(int k) {
  m_edit.legendColorChoice = static_cast<int16_t>(k);
  lblcolor.SetForeColor(ShownColor(k));
  const forms::ScopedFlag muted(programFlags.ignoreEvents);
  chkdefaultcolor.SetValue(0);
}

void frmchange::chkdefaultcolor_Click() {
  if (programFlags.ignoreEvents == 1) return;
  if (chkdefaultcolor.Value() == 1) {
    // legendColorChoice keeps its value while the default is ticked, so clearing the tick brings
    // the earlier swatch back.
    lblcolor.SetForeColor(ShownColor(0));
    return;
  }
  // -1 means no swatch was chosen yet; swatch 0 then becomes the choice.
  if (m_edit.legendColorChoice == -1) m_edit.legendColorChoice = 0;
  lblcolor.SetForeColor(ShownColor(m_edit.legendColorChoice));
}

}  // namespace vesk::dialogs
