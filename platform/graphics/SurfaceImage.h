#pragma once
// For the window layer only: the picture of a screen surface, to show it in a widget or put it on
// the clipboard. Program code draws through Surface and never sees this type.
#include <QImage>

#include "platform/graphics/Surface.h"

namespace graphics {

const QImage& ImageOf(const Surface& surface);

}  // namespace graphics
