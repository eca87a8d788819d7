// The plot window's mouse: the position readout in the caption, the rubber-band zoom, the double
// click that restores the saved scales, and the click that hands a plot element to the editor.
#include <cstdlib>

#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/DrawingGuard.h"
#include "postprocessor/windows/PointerReadout.h"
#include "postprocessor/windows/RubberBandZoom.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kCtrlMask = 2, kAltMask = 4;

bool InAxisRanges(const PlotWindowSettings& s, double x, double y) {
  return s.xMin <= x && x <= s.xMax && s.yMin <= y && y <= s.yMax;
}

// Z is read from the colours of a blended field of a run whose values map onto the legend.
bool ShowsZ(const PlotWindowSettings& s, int n) {
  if ((s.windowType != kTimeDepth && s.windowType != kAnimation) || s.colorType != 0) return false;
  const int32_t m = DrawCacheOf(n).mainItem;
  if (m < 1 || m > kMaxItems) return false;
  const PortfolioItem& item = portfolio.item[m];
  return (item.itemConstituent <= 17 && item.itemModelType == kCommandFileRun) || item.itemModelType == kPlotFileRun;
}

// The pointer's fraction of one axis of the window's coordinate range; 0 before the first draw.
double Fraction(double v, double from, double to) { return to == from ? 0 : (v - from) / (to - from); }

}  // namespace

void window1::ShowCaption(const std::string& caption) {
  if (Caption() != caption) SetCaption(caption);
}

void window1::ShowCaptions(const std::string& readout) {
  FormsOfPlotWindows& forms = PlotWindowForms();
  for (int k = 1; k <= kPlotWindows; ++k) {
    const std::string plain = plotCommand.windowCaptionPrefix + std::to_string(k);
    forms.PlotWindow(k).ShowCaption(k == m_number && !readout.empty() ? plain + readout : plain);
  }
}

void window1::DrawBand() {
  graphics::Surface& canvas = Canvas();
  canvas.SetDrawStyle(graphics::kDrawDot);
  canvas.SetDrawMode(graphics::kModeInvert);
  canvas.Box(zoomBand.bandStartX, zoomBand.bandStartY, zoomBand.bandEndX, zoomBand.bandEndY, graphics::kBlack, false);
  canvas.SetDrawStyle(graphics::kDrawSolid);
  canvas.SetDrawMode(graphics::kModeCopyPen);
  m_picture.Refresh();
}

void window1::Form_MouseDown(int button, int shift) {
  if (AnyWindowBusy()) return;
  zoomBand.bandStartX = zoomBand.bandEndX = zoomBand.clickDownX = pointer.mouseX;
  zoomBand.bandStartY = zoomBand.bandEndY = zoomBand.clickDownY = pointer.mouseY;
  zoomBand.bandShown = false;
  pointer.leftButtonDown = button == kLeftButton ? 1 : 0;
  pointer.rightButtonDown = button == kRightButton ? 1 : 0;
  pointer.ctrlKeyDown = (shift & kCtrlMask) ? 1 : 0;
  pointer.altKeyDown = (shift & kAltMask) ? 1 : 0;
  MakeCurrent();
  const PlotWindowSettings& s = portfolio.window[m_number];
  if (s.windowType == kAnimation && startup.animationRunning == 0) {
    if (s.hydrographFlag == 2) return;
    if (InHitBox(DrawCache().hitBoxes.dayLabelBox, pointer.mouseX, pointer.mouseY)) return;
  }
  if (InAxisRanges(s, pointer.mouseX, pointer.mouseY)) zoomBand.zoomDragging = 1;
}

void window1::Form_MouseMove(int, int shift, double x, double y) {
  if (AnyWindowBusy()) return;
  pointer.mouseX = static_cast<float>(x);
  pointer.mouseY = static_cast<float>(y);
  MakeCurrent();
  const PlotWindowSettings& s = portfolio.window[m_number];
  // A separated profile window reads out from its sub-plot boxes.
  if (s.multiplotFlag == 1) return ShowCaptions("");
  if (zoomBand.zoomDragging == 1) {
    ShowCaptions("");
    if (zoomBand.bandShown) DrawBand();  // the band of the previous move goes
    zoomBand.bandEndX = pointer.mouseX;
    zoomBand.bandEndY = pointer.mouseY;
    DrawBand();
    zoomBand.bandShown = true;
    return;
  }
  pointer.ctrlKeyDown = (shift & kCtrlMask) ? 1 : 0;
  pointer.altKeyDown = (shift & kAltMask) ? 1 : 0;
  pointer.pointerMoved = 1;
  if (s.hydrographFlag == 2) return ShowCaptions("");
  SelectColorPalette(s.colorOption, colorScale);
  if (!InAxisRanges(s, pointer.mouseX, pointer.mouseY)) return ShowCaptions("");

  const base::Array1<double>& scale = DrawCache().windowScale;
  const double fx = Fraction(pointer.mouseX, scale[1], scale[2]);
  const double fy = Fraction(pointer.mouseY, scale[3], scale[4]);
  pointer.mouseScreenX = Left() + Width() * fx;
  pointer.mouseScreenY = Top() + Height() * (1 - fy);
  const bool mirrored = s.orientation == 1 && s.windowType == kAnimation;
  std::string readout = "   " + ReadoutText(mirrored ? MirroredX(m_number, pointer.mouseX) : pointer.mouseX, pointer.mouseY);
  if (ShowsZ(s, m_number)) {
    const int level = ShownColorLevel(colorScale, Canvas().Point(x, y));
    // Off the field (a line, a label, the background) there is no readout at all.
    if (level == 0) return ShowCaptions("");
    readout += " Z:" + ReadoutNumber(ColorLevelValue(s.colorLegendMin, s.colorLegendMax, colorScale.scaleColorCount, level));
  }
  ShowCaptions(readout);
}

void window1::Picture1_MouseMove(int, double x, double y) {
  // Even this readout waits for a long draw: it changes the current window.
  if (AnyWindowBusy()) return;
  pointer.mouseX = static_cast<float>(x);
  pointer.mouseY = static_cast<float>(y);
  programFlags.currentWindow = static_cast<int16_t>(m_number);
  FormsOfPlotWindows& forms = PlotWindowForms();
  for (int k = 1; k <= kPlotWindows; ++k) {
    const std::string plain = plotCommand.windowCaptionPrefix + std::to_string(k);
    forms.PlotWindow(k).ShowCaption(k == m_number ? plain + "  " + ReadoutText(pointer.mouseX, pointer.mouseY) : plain);
  }
}

void window1::Picture1_Click(int index) {
  MakeCurrent();
  if (const PlotEditors& editors = PlotWindowForms().Editors(); editors.EditSubPlotBox) editors.EditSubPlotBox(m_number, index);
}

void window1::Form_MouseUp() {
  if (AnyWindowBusy()) return;
  MakeCurrent();
  zoomBand.zoomDragging = 0;
  // Only a band that is on the window is drawn again to remove it, with the corners it was drawn
  // with, before they are mirrored and clamped.
  if (zoomBand.bandShown) {
    DrawBand();
    zoomBand.bandShown = false;
  }
  PlotWindowSettings& s = portfolio.window[m_number];
  double x1 = zoomBand.bandStartX, x2 = zoomBand.bandEndX;
  if (s.orientation == 1 && s.windowType == kAnimation) {
    x1 = MirroredX(m_number, x1);
    x2 = MirroredX(m_number, x2);
  }
  if (!ZoomWindowToBand(s, x1, zoomBand.bandStartY, x2, zoomBand.bandEndY)) return;
  pointer.altKeyDown = 0;
  Canvas().Cls();
  programFlags.reloadData = 1;
  portfolio.portfolioChanged = 1;
  pointer.pointerMoved = 0;
  DrawSameFrame();
  zoomBand.zoomJustDone = 1;
}

void window1::Form_DblClick() {
  if (AnyWindowBusy()) return;
  MakeCurrent();
  PlotWindowSettings& s = portfolio.window[m_number];
  s.xScaleDefault = s.savedXScaleDefault;
  s.yScaleDefault = s.savedYScaleDefault;
  if (s.xScaleDefault == 0) {
    s.xMin = static_cast<float>(s.savedXMin);
    s.xMax = static_cast<float>(s.savedXMax);
    s.xStep = static_cast<float>(s.savedXStep);
  }
  if (s.yScaleDefault == 0) {
    s.yMin = static_cast<float>(s.savedYMin);
    s.yMax = static_cast<float>(s.savedYMax);
    s.yStep = static_cast<float>(s.savedYStep);
  }
  portfolio.portfolioChanged = 1;
  Canvas().Cls();
  programFlags.reloadData = 1;
  pointer.pointerMoved = 0;
  DrawSameFrame();
  DrawGridLinesOnScreen();
}

void window1::Form_Click() {
  if (AnyWindowBusy()) return;
  if (zoomBand.zoomJustDone == 1) {
    zoomBand.zoomJustDone = 0;
    return;
  }
  MakeCurrent();
  plotCommand.redrawSameFrame = 0;
  driverState.windowPlotted[m_number] = 0;
  if (startup.animationRunning == 1) return;
  const PlotWindowSettings& s = portfolio.window[m_number];
  if (s.windowType == kAnimation && s.hydrographFlag != 2) {
    if (InHitBox(DrawCache().hitBoxes.dayLabelBox, pointer.mouseX, pointer.mouseY)) return DispatchClick();
    if (pointer.rightButtonDown == 1) {
      const double x = s.orientation == 1 ? MirroredX(m_number, pointer.mouseX) : pointer.mouseX;
      if (const PlotEditors& editors = PlotWindowForms().Editors(); editors.AddItemAtClick) editors.AddItemAtClick(x, pointer.mouseY);
    }
  }
  if (s.hydrographFlag == 2) return DispatchClick();
  // A plain click inside the plot area is the start of a drag that did not zoom.
  if (InAxisRanges(s, zoomBand.clickDownX, zoomBand.clickDownY) && pointer.altKeyDown == 0) {
    pointer.leftButtonDown = 0;
    return;
  }
  DispatchClick();
}

void window1::DispatchClick() {
  plotClick.clickHandled = 0;
  if (const PlotEditors& editors = PlotWindowForms().Editors(); editors.EditClickedPlotElement)
    editors.EditClickedPlotElement(programFlags.currentWindow);
  const PlotWindowSettings& s = portfolio.window[m_number];
  const bool panelOnly = s.windowType == kAnimation && s.hydrographFlag == 2;
  if (!panelOnly) DrawGridLinesOnScreen();
  pointer.leftButtonDown = 0;
  if (plotClick.clickHandled == 1) return;
  pointer.ctrlKeyDown = 0;
  // The editor may have made another window current.
  MakeCurrent();
  if (driverState.windowPlotted[m_number] == 0) {
    Canvas().Cls();
    DrawOnScreen();
  }
  plotCommand.redrawSameFrame = 0;
  DrawGridLinesOnScreen();
}

}  // namespace vesk
