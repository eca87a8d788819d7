#pragma once
// The about box: the program's name and notice, and fireworks drawn by its timer into a black
// picture on a 0..500 user scale while the box is open.
#include <memory>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/SurfaceView.h"
#include "platform/forms/Timer.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/app/AboutFireworks.h"

namespace vesk {

class frmabt : public forms::Form {
 public:
  frmabt();
  void Timer1_Timer();
  void Command1_Click();
  // The picture the fireworks are drawn on.
  const graphics::Surface& Picture() const { return *m_picture; }

 private:
  // Declared before the view that shows it.
  std::unique_ptr<graphics::Surface> m_picture;

 public:
  forms::SurfaceView Picture1;
  forms::Label lblTitle, lblFor, lblNotice, lblContact, lblEmail, lblWeb;
  forms::CommandButton Command1;
  forms::Timer Timer1;
  // Picture1's user scale, 0 to 500 on both axes, set at start-up.
  double pictureScaleWidth = 0, pictureScaleHeight = 0;
  // Seeded from the clock when the box is made; tests give their own.
  UniformRandom random;
};

}  // namespace vesk
