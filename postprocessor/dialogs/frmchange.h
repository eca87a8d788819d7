#pragma once
// "Legend Options" of a Profile, Time Series or Dam Releases legend row: the common controls, the
// field data drawn with the curve, and the fifteen swatches of its colour or line style.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/SurfaceView.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/dialogs/LegendOptions.h"

namespace vesk::dialogs {

inline constexpr int kSwatches = 15;

class frmchange : public LegendOptionsForm {
 public:
  explicit frmchange(frmtime& timeDialog);

  void chkfielddata_Click();
  void lblfielddata_Click();
  void color_Click(int k);
  void chkdefaultcolor_Click();

  // The swatch in effect when the dialog closed: the item's own colour or the swatch last clicked;
  // -1 while the item uses the default colour and no swatch was clicked.
  int16_t ColorChoice() const { return m_edit.legendColorChoice; }

  // The picture swatch k shows.
  graphics::Surface& Swatch(int k) { return *m_swatchPictures[static_cast<size_t>(k)]; }
  // Shows the swatches' pictures as they are now drawn.
  void RefreshSwatches();

  forms::CheckBox chkfielddata;
  forms::TextBox lblfielddata;
  forms::OptionButton optcircle, opttriangle, optsquare, optline;
  forms::Label lblsize;
  forms::ListBox lstsize;
  forms::Label lblcolor;
  forms::CheckBox chkdefaultcolor;

  // The file chooser, opened on folder with the caption "Get Field Data File"; the path chosen, or
  // empty when cancelled.
  std::function<std::string(const std::string& folder)> chooseFieldDataFile;

 private:
  void ChooseFieldDataFile(bool fromPathBox);
  void ShowFieldDataControls(bool visible);

  // Declared before the views that show them.
  std::array<std::unique_ptr<graphics::Surface>, kSwatches> m_swatchPictures;

 public:
  std::array<std::unique_ptr<forms::SurfaceView>, kSwatches> color;
};

// The reduced variant of a Traces legend row: no field data and no colour.
class frmchng2 : public LegendOptionsForm {
 public:
  explicit frmchng2(frmtime& timeDialog) : LegendOptionsForm("frmchng2", 4080, timeDialog) {}
};

}  // namespace vesk::dialogs
