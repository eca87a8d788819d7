#pragma once
// A control that shows the picture of a screen drawing surface, as drawn so far. The surface is
// the program's; the control only paints it, from its top-left corner, when asked.
#include <functional>
#include <memory>
#include <span>

#include "platform/forms/ClickSequence.h"
#include "platform/forms/Control.h"

namespace graphics {
class Surface;
}

namespace forms {

class SurfaceView : public Control {
 public:
  SurfaceView(Container& parent, const graphics::Surface& surface);
  // Paints the surface's current picture now.
  void Refresh();
  // Paints this view and the shown ones of others over it now, in one pass: a repaint of each
  // would wait for the display to take the one before.
  void RefreshWith(std::span<const std::unique_ptr<SurfaceView>> others);
  // The pointer over the view, in pixels from its corner; buttons and shift as for a form's mouse.
  // Unset, the moves pass through to the form beneath.
  std::function<void(int button, int shift, double px, double py)> MouseMove;
  // A left click of the user's on the view. Unset (and without presses, releases and double
  // clicks), clicks pass through to the form beneath.
  std::function<void()> Click;
  // Presses and releases of any button (1 left, 2 right, 4 middle) in pixels from the view's
  // corner, and double clicks. A double click stands in for the second press, and the release
  // after it is no click.
  std::function<void(int button, int shift, double px, double py)> MouseDown, MouseUp;
  std::function<void()> DblClick;

  enum class MouseAction { Down, Up, DoubleClick };
  // As the user's press, release (a click when it is the left button's inside the view) or double
  // click; the widget's events arrive here too.
  void UserMouse(MouseAction action, int button, int shift, double px, double py, bool inside = true);
  bool TakesPresses() const { return Click || MouseDown || MouseUp || DblClick; }

 private:
  ClickSequence m_clicks;
};

}  // namespace forms
