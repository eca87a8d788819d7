/*
 * Wraps a form's window in a QMdiSubWindow of the frame's QMdiArea. No list of children is kept:
 * AreaHolding reads the area from the window's present parent, so Holds and OpenBeside see a form
 * whichever way it was added. A form already in the area is left alone.
 */
#include "platform/forms/MdiArea.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"

namespace forms {
namespace {

QMdiArea* AreaHolding(const Form& child) {
  const QWidget* window = child.WindowHandle().widget;
  auto* sub = window ? qobject_cast<const QMdiSubWindow*>(window->parentWidget()) : nullptr;
  return sub ? sub->mdiArea() : nullptr;
}

void AddTo(QMdiArea& area, Form& child) {
  QWidget* window = child.WindowHandle().widget;
  // Read before addSubWindow, since a widget that gets a new parent is hidden.
  const bool shown = window->isVisible();
  QMdiSubWindow* sub = area.addSubWindow(window);
  // The form decides when it goes: closing hides it, and its end takes the frame with it.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  // deleteLater, because the frame is still the parent of the window being destroyed.
  QObject::connect(window, &QObject::destroyed, sub, &QObject::deleteLater);
  child.Move(child.Left(), child.Top(), child.Width(), child.Height());
  if (shown) child.Show();
}

}  // namespace

struct MdiArea::Impl {
  // Becomes null when Qt destroys the area with the frame's widgets; AddChild then does nothing
  // and Holds answers false.
  QPointer<QMdiArea> area;
};

MdiArea::MdiArea(Form& frame) : m_impl(std::make_unique<Impl>()) {
  QWidget* client = frame.ClientHandle().widget;
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* area = new QMdiArea(client);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setBackground(QColor(128, 128, 128));
  layout->addWidget(area);
  m_impl->area = area;
}

MdiArea::~MdiArea() = default;

void MdiArea::AddChild(Form& child) {
  if (!m_impl->area || Holds(child)) return;
  AddTo(*m_impl->area, child);
}

bool MdiArea::Holds(const Form& child) const { return m_impl->area && AreaHolding(child) == m_impl->area; }

void MdiArea::OpenBeside(const Form& opener, Form& child) {
  QMdiArea* area = AreaHolding(opener);
  if (area && AreaHolding(child) != area) AddTo(*area, child);
}

}  // namespace forms
