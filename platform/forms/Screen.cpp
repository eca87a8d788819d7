#include "platform/forms/Screen.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cmath>

#include "platform/forms/FormsImpl.h"

namespace forms::Screen {

namespace {
QScreen* Primary() { return QGuiApplication::primaryScreen(); }
}  // namespace

double TwipsPerPixelX() {
  QScreen* screen = Primary();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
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

uint32_t ShownColor(uint32_t color) {
  QScreen* screen = Primary();
  const int depth = screen ? screen->depth() : 32;
  QImage::Format format = QImage::Format_RGB32;
  if (depth <= 8) format = QImage::Format_Indexed8;
  else if (depth <= 16) format = QImage::Format_RGB16;
  QImage probe(1, 1, QImage::Format_RGB32);
  probe.setPixel(0, 0, ToQColor(color).rgb());
  if (format != QImage::Format_RGB32) probe = probe.convertToFormat(format).convertToFormat(QImage::Format_RGB32);
  const QRgb shown = probe.pixel(0, 0);
  return static_cast<uint32_t>(qRed(shown)) | (static_cast<uint32_t>(qGreen(shown)) << 8) |
         (static_cast<uint32_t>(qBlue(shown)) << 16);
}

}  // namespace forms::Screen
