/*
 * Reads the primary screen through Qt on each call and converts its size to twips. With no screen,
 * fixed values stand in, so the functions still give an answer. Nothing is cached here, so a
 * changed display shows in the next call.
 */
#include "platform/forms/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/forms/FormsImpl.h"
#include "platform/graphics/Color.h"

namespace forms::Screen {

namespace {
QScreen* Primary() { return QGuiApplication::primaryScreen(); }
}  // namespace

double TwipsPerPixelX() {
  QScreen* screen = Primary();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  // 96 dpi gives 1440 / 96 = 15 twips per pixel and 120 dpi gives 12; the test avoids dividing by
  // zero.
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double TwipsPerPixelY() {
  QScreen* screen = Primary();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double DevicePixelRatio() {
  QScreen* screen = Primary();
  return screen ? screen->devicePixelRatio() : 1.0;
}

int32_t Width() {
  QScreen* screen = Primary();
  const int pixels = screen ? screen->geometry().width() : 800;
  return static_cast<int32_t>(std::lround(pixels * TwipsPerPixelX()));
}

int32_t Height() {
  QScreen* screen = Primary();
  const int pixels = screen ? screen->geometry().height() : 600;
  return static_cast<int32_t>(std::lround(pixels * TwipsPerPixelY()));
}

int Depth() {
  QScreen* screen = Primary();
  return screen ? screen->depth() : 32;
}

uint32_t ShownColor(uint32_t color) {
  return static_cast<uint32_t>(graphics::ShownColor(static_cast<graphics::Color>(color), Depth()));
}

}  // namespace forms::Screen
