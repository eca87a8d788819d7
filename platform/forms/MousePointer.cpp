#include "platform/forms/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace forms {

namespace {
// One setting for the whole program, as the screen has one pointer.
MousePointer g_pointer = MousePointer::Default;
}  // namespace

MousePointer Screen::Pointer() { return g_pointer; }

void Screen::SetPointer(MousePointer pointer) {
  if (pointer == g_pointer) return;
  g_pointer = pointer;
  // The override stands over every window; at most one is ours at a time.
  if (!qGuiApp) return;
  if (pointer == MousePointer::Hourglass)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

WaitPointer::WaitPointer() : m_previous(Screen::Pointer()) { Screen::SetPointer(MousePointer::Hourglass); }

WaitPointer::~WaitPointer() { Screen::SetPointer(m_previous); }

}  // namespace forms
