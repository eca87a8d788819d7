#include "postprocessor/windows/WindowComposition.h"

#include <string>

#include "platform/base/Numbers.h"
#include "platform/forms/Screen.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/bigform.h"
#include "postprocessor/windows/window1.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

// The height a window's caption and menu bar take above its picture.
constexpr double kCaptionOffset = 690;
// The composite reaches below the screen's bottom by this much.
constexpr double kExtraHeight = 500;

int PixelsX(double twips) { return base::ClampInt32(twips / forms::Screen::TwipsPerPixelX()); }
int PixelsY(double twips) { return base::ClampInt32(twips / forms::Screen::TwipsPerPixelY()); }

// Named without a folder: the map pictures are read from the process's current folder.
std::string MapPictureFile(int k) { return "window" + std::to_string(k) + ".wmf"; }

}  // namespace

bool ShowsMapPicture(int k) {
  if (portfolio.window[k].windowType != kTimeDepth) return false;
  const int32_t item = sharedDrawData.sections.windows.timeDepthItem[k];
  return item >= 1 && item <= portfolio.itemCount && portfolio.item[item].itemPlotOptions[2].Number() == 1;
}

void ComposeSubPlotBoxes(int k, graphics::Surface& target, double left, double top) {
  window1& w = PlotWindowForms().PlotWindow(k);
  for (int j = 1; j <= 15; ++j) {
    const forms::SurfaceView& p = *w.Picture1[static_cast<size_t>(j - 1)];
    if (!p.Visible()) continue;
    // The whole picture is copied, whatever its scale, so the box keeps its scale.
    target.SetScaleMode(graphics::ScaleMode::Pixels);
    target.PaintPicture(*w.SubPlotBox(j - 1), PixelsX(left + p.Left()), PixelsY(top + p.Top() + kCaptionOffset));
  }
}

void ComposeWholeWindow(int k) {
  window1& w = PlotWindowForms().PlotWindow(k);
  vesk::bigform& big = PlotWindowForms().CompositionForm();
  const int box = k - 1;
  big.PlaceBox(box, w.Left(), w.Top() + kCaptionOffset, w.Width(), w.Height());
  graphics::Surface& picture = big.BoxPicture(box);
  picture.SetScaleMode(graphics::ScaleMode::Pixels);
  picture.PaintPicture(w.Canvas(), 0, 0);
  SetWindowScale(w.Canvas(), w.DrawCache(), false);
}

namespace {

void ComposeWindows() {
  FormsOfPlotWindows& forms = PlotWindowForms();
  vesk::bigform& big = forms.CompositionForm();
  big.Move(0, 0, forms::Screen::Width(), static_cast<int32_t>(forms::Screen::Height() + kExtraHeight));
  big.Cls();
  for (int k = 1; k <= kPlotWindows; ++k) {
    window1& w = forms.PlotWindow(k);
    const int box = k - 1;
    if (ShowsMapPicture(k)) {
      big.PlaceBox(box, w.Left() + w.mapholder.Left(), w.Top() + w.mapholder.Top() + kCaptionOffset,
                   w.mapholder.Width(), w.mapholder.Height());
      // The picture comes from the user's mapping program; one that is missing or cannot be
      // decoded leaves its box empty, and the composition goes on.
      big.BoxPicture(box).PaintMetafile(MapPictureFile(k));
    } else if (portfolio.window[k].multiplotFlag != 0) {
      big.window1[static_cast<size_t>(box)]->SetVisible(false);
      ComposeSubPlotBoxes(k, big.Canvas(), w.Left(), w.Top());
    } else {
      big.window1[static_cast<size_t>(box)]->SetVisible(false);
      if (portfolio.window[k].windowType == 0) continue;
      ComposeWholeWindow(k);
    }
  }
  // In front again: a plot window raised since the last composition would stand above it.
  big.Show();
  big.Activate();
  big.Refresh();
  big.Form_Activate();
}

}  // namespace

void ComposeWindowsForRecording() { ComposeWindows(); }

void ComposeWindowsForCopy() {
  if (startup.animationRunning == 1) return;
  ComposeWindows();
}

}  // namespace vesk
