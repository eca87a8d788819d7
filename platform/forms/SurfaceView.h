#pragma once
// A control that shows the picture of a screen drawing surface, as drawn so far. The surface is
// the program's; the control only paints it, from its top-left corner, when asked.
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
};

}  // namespace forms
