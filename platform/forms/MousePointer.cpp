#include "platform/forms/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {
// One setting for the whole program, as the screen has one pointer.
MousePointer g_pointer = MousePointer::Default;
}  // namespace

MousePointer Screen::Pointer() { return g_pointer; }

Qt::CursorShape ShapeOf(MousePointer pointer) {
  switch (pointer) {
    case MousePointer::Hourglass: return Qt::WaitCursor;
    case MousePointer::Hand: return Qt::PointingHandCursor;
    case MousePointer::Default: break;
  }
  return Qt::ArrowCursor;
}

void Screen::SetPointer(MousePointer pointer) {
  if (pointer == g_pointer) return;
  const MousePointer previous = g_pointer;
  g_pointer = pointer;
  // The override stands over every window; at most one is ours at a time.
  if (!qGuiApp) return;
  if (pointer == MousePointer::Default)
    QGuiApplication::restoreOverrideCursor();
  else if (previous == MousePointer::Default)
    QGuiApplication::setOverrideCursor(ShapeOf(pointer));
  else
    QGuiApplication::changeOverrideCursor(ShapeOf(pointer));
}

WaitPointer::WaitPointer() : m_previous(Screen::Pointer()) { Screen::SetPointer(MousePointer::Hourglass); }

WaitPointer::~WaitPointer() { Screen::SetPointer(m_previous); }

}  // namespace forms
