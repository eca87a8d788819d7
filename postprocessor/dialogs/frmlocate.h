#pragma once
// "Select window location": 27 regions drawn as small screens, each placing the current plot
// window on that part of the screen with a font to suit its size; "Automatic" arranges every used
// window by their number; "Cancel" changes nothing.
#include <array>
#include <memory>
#include <vector>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "postprocessor/portfolio/PlotWindowForm.h"

namespace vesk::dialogs {

// What the dialog does to the plot windows, which it does not know as forms.
class PlacedPlotWindows {
 public:
  virtual ~PlacedPlotWindows() = default;
  // Gives window w the font and then the place, in twips, with the window's own resize muted.
  virtual void PlaceWindow(int w, const FormFont& font, const FormPlacement& place) = 0;
  // Where window w's form stands now.
  virtual FormPlacement PlaceOf(int w) = 0;
  // Makes window w current and draws it on the screen.
  virtual void RedrawWindow(int w) = 0;
};

// A place as fractions of the screen.
struct ScreenRegion {
  double left, top, width, height;
  double extraWidth = 0;  // twips added to the width
};

enum class RegionFont { Main96, Main78, Main66, Plot };

// The twips of a region on a screen of W x H twips, each taken to the nearest whole twip.
FormPlacement RegionPlacement(const ScreenRegion& region, double screenWidth, double screenHeight);
FormFont RegionFontOf(RegionFont font);

// The slots of the automatic arrangement of `used` windows (2..6), in slot order; side by side
// when a used window shows its hydrograph panel beside the reservoir view.
std::vector<ScreenRegion> AutomaticSlots(int used, bool sideBySide);
RegionFont AutomaticFont(int used, bool sideBySide);
// For windows given by their stored places in window order, the slot (0-based) each takes: the
// free slot whose centre is nearest the window's centre, the lower slot on a tie.
std::vector<int> AssignSlots(const std::vector<FormPlacement>& windows, const std::vector<FormPlacement>& slots);

class frmlocate : public forms::Form {
 public:
  frmlocate();

  void Region_Click(int index);
  void cmdauto_Click();
  void cmdcancelloc_Click();

  // The 27 regions in the order lblfull, lbltop, ... Label9.
  std::array<std::unique_ptr<forms::Label>, 27> regions;
  forms::CommandButton cmdauto;
  forms::CommandButton cmdcancelloc;
  // Set by the program before the dialog is first shown.
  PlacedPlotWindows* plotWindows = nullptr;

  forms::Label& Region(const std::string& name);

 private:
  void PlaceCurrentWindow(const ScreenRegion& region, RegionFont font);
};

}  // namespace vesk::dialogs
