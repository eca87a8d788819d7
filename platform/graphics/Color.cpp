/*
 * Looks up palette entries and works out how a colour appears at a lower depth, by sending one
 * pixel through Qt's own image conversion and back.
 */
#include "platform/graphics/Color.h"

#include <QImage>

namespace graphics {

Color PaletteColor(int number) {
  static constexpr Color kPalette[16] = {
      Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),     Rgb(0, 128, 128),
      Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0),   Rgb(192, 192, 192),
      Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),     Rgb(0, 255, 255),
      Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0),   Rgb(255, 255, 255)};
  if (number < 0 || number > 15) return kBlack;
  return kPalette[number];
}

Color ShownColor(Color color, int depth) {
  QImage::Format format = QImage::Format_RGB32;
  // The tests run upwards, so a depth of 15 takes the 16-bit format, while 24 stays at RGB32 and
  // skips the conversion below.
  if (depth <= 8) format = QImage::Format_Indexed8;
  else if (depth <= 16) format = QImage::Format_RGB16;
  QImage probe(1, 1, QImage::Format_RGB32);
  probe.setPixel(0, 0, qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
  if (format != QImage::Format_RGB32) probe = probe.convertToFormat(format).convertToFormat(QImage::Format_RGB32);
  const QRgb shown = probe.pixel(0, 0);
  return Rgb(qRed(shown), qGreen(shown), qBlue(shown));
}

}  // namespace graphics
