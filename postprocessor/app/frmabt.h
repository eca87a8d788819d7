#pragma once
// The about box, also shown as a splash: its drawing area on a 0..500 user scale and the timer
// that animates its three bursts.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

namespace vesk {

class frmabt : public forms::Form {
 public:
  frmabt();
  void Timer1_Timer();
  void OK_Click();

  forms::PictureBox Picture1;
  forms::Label lblTitle;
  forms::CommandButton OK;
  forms::Timer Timer1;
  // Picture1's user scale, 0 to 500 on both axes, set at start-up.
  double pictureScaleWidth = 0, pictureScaleHeight = 0;
};

}  // namespace vesk
