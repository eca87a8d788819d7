/*
 * Queues a task on the application object's event loop; with no application object the task is
 * dropped unrun.
 */
#include "platform/forms/UiThread.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace forms {

void PostToUiThread(std::function<void()> task) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  QMetaObject::invokeMethod(app, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

}  // namespace forms
