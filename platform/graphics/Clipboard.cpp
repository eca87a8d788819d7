#include "platform/graphics/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace graphics {

void ClearClipboard() {
  // Without an application object there is no clipboard of ours to empty.
  if (QGuiApplication* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    application->clipboard()->clear();
  }
}

}  // namespace graphics
