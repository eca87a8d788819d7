/*
 * Lays out the about box and animates its picture. Each timer tick restores the picture's user
 * scale, lets FireworksTick draw one step with this form's random numbers and refreshes the view.
 * The timer starts disabled and is switched on by the command that opens the box.
 */
#include "postprocessor/app/frmabt.h"

#include <chrono>
#include <random>

#include "platform/forms/Screen.h"

namespace vesk {

namespace {
// At 15 twips per pixel this makes a surface of 129 by 105 pixels.
constexpr double kPictureWidth = 1935, kPictureHeight = 1575;  // twips

UniformRandom ClockSeeded() {
  // The engine is shared because std::function copies its callable: copies of the generator then
  // continue one sequence instead of repeating the same numbers.
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}
}  // namespace

frmabt::frmabt()
    : Form("frmabt"),
      m_picture(graphics::Surface::ForScreen(static_cast<int>(kPictureWidth / forms::Screen::TwipsPerPixelX()),
                                             static_cast<int>(kPictureHeight / forms::Screen::TwipsPerPixelY()))),
      Picture1(*this, *m_picture), lblTitle(*this, "vesk32 - post-processor, version 3.2"),
      lblFor(*this, "for  CE-QUAL-W2 and BETTER"),
      lblNotice(*this, "Plots, animations and statistics of model runs. Free to use and share."),
      lblContact(*this, "For More Information Contact:"), lblEmail(*this, "email:  see the README of the suite"),
      lblWeb(*this, "web:  the suite's project page"), Command1(*this, "OK"), Timer1(18, false),
      random(ClockSeeded()) {
  SetCaption("About vesk32");
  SetFixedDialog(true);
  Move(Left(), Top(), 6750, 6030);
  Picture1.Move(240, 240, kPictureWidth, kPictureHeight);
  Picture1.SetEnabled(false);
  m_picture->SetBackColor(graphics::kBlack);
  m_picture->Cls();
  lblTitle.Move(2400, 360, 4080, 255);
  lblFor.Move(2400, 720, 4080, 255);
  lblNotice.Move(2400, 1200, 4080, 495);
  lblContact.Move(240, 2280, 6240, 255);
  lblEmail.Move(480, 2640, 6000, 255);
  lblWeb.Move(480, 3000, 6000, 255);
  Command1.Move(5145, 5040, 1335, 375);
  Command1.Click = [this] { Command1_Click(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmabt::Timer1_Timer() {
  // Both sizes are 0 until start-up sets them to 500; until then the surface keeps its own scale,
  // as a scale of zero extent could not map a point.
  if (pictureScaleWidth > 0 && pictureScaleHeight > 0) m_picture->SetScale(0, 0, pictureScaleWidth, pictureScaleHeight);
  FireworksTick(*m_picture, random);
  Picture1.Refresh();
}

void frmabt::Command1_Click() {
  // The form is hidden, not destroyed, so a running timer would go on drawing fireworks out of
  // sight.
  Timer1.SetEnabled(false);
  Hide();
}

}  // namespace vesk
