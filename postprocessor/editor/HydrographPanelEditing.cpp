#include "postprocessor/editor/HydrographPanelEditing.h"

#include "postprocessor/state.h"
#include "postprocessor/windows/AnimationCommands.h"

namespace vesk {

namespace {

// Window w at output record r, drawn at that frame.
void ShowRecord(int w, int64_t r) {
  sections.windows.windowRecord[w] = static_cast<int32_t>(r);
  plotCommand.redrawSameFrame = 1;
  DrawAnimationWindowFrame(w);
  plotCommand.redrawSameFrame = 0;
}

int AnimationMainItem(int w) {
  const int32_t m = driverState.windowMainItem[w];
  if (portfolio.window[w].windowType != kAnimation || m < 1 || m > portfolio.itemCount) return 0;
  return portfolio.item[m].itemPlotType == kAnimation ? m : 0;
}

}  // namespace

bool EditHydrographPlotArea(int w) {
  const HitBox& box = driverState.hitBoxes[w].hgPlotBox;
  if (!InHitBox(box, pointer.mouseX, pointer.mouseY)) return false;
  const PlotWindowSettings& s = portfolio.window[w];
  const double day = s.hgXMin + (s.hgXMax - s.hgXMin) * (pointer.mouseX - box.MinX) / (box.MaxX - box.MinX);
  plotClick.clickHandled = 1;
  const int m = driverState.windowMainItem[w];
  if (m < 1 || m > portfolio.itemCount) return true;
  const int64_t i = NearestOutputDay(day, m).n;
  if (i == 0) return true;
  if (s.hydrographFlag == 2 || pointer.leftButtonDown == 1) {
    // Each window once, by the run its frame is drawn from.
    for (int v = 1; v <= kPlotWindows; ++v) {
      const int mv = v == w ? 0 : AnimationMainItem(v);
      if (mv == 0) continue;
      const int64_t iv = NearestOutputDay(day, mv).n;
      if (iv >= 1) ShowRecord(v, iv);
    }
  }
  ShowRecord(w, i);
  return true;
}

}  // namespace vesk
