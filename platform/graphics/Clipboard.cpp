/*
 * Empties the system clipboard or fills it with a surface's picture or a grab of the primary
 * screen. One helper finds the clipboard, and where it gives null the functions do nothing or
 * return false.
 */
#include "platform/graphics/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "platform/graphics/SurfaceImage.h"

namespace graphics {

namespace {
// Without an application object there is no clipboard of ours.
QClipboard* Clipboard() {
  QGuiApplication* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return application != nullptr ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

void ClearClipboard() {
  if (QClipboard* clipboard = Clipboard()) clipboard->clear();
}

void PutPictureOnClipboard(const Surface& picture) {
  QClipboard* clipboard = Clipboard();
  if (clipboard == nullptr) return;
  clipboard->clear();
  clipboard->setImage(ImageOf(picture));
}

bool PutScreenOnClipboard() {
  QClipboard* clipboard = Clipboard();
  QScreen* screen = clipboard != nullptr ? QGuiApplication::primaryScreen() : nullptr;
  if (screen == nullptr) return false;
  // The grab comes before the clear, so a failed one leaves the old content in place.
  const QImage image = screen->grabWindow(0).toImage();
  if (image.isNull()) return false;
  clipboard->clear();
  clipboard->setImage(image);
  return true;
}

}  // namespace graphics
