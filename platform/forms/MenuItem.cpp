#include "platform/forms/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

MenuItem::MenuItem(Form& form, const std::string& caption) : m_handle(std::make_unique<MenuHandle>()), m_caption(caption) {
  form.SetHasMenu(true);
  m_handle->form = &form;
  // A top-level item without entries is a command of its own on the menu bar; its first entry
  // gives it a menu.
  m_handle->action = form.WindowHandle().menuBar->addAction(ToQt(caption));
  QObject::connect(m_handle->action, &QAction::triggered, [this] {
    if (!m_handle->menu) Choose();
  });
}

MenuItem::MenuItem(MenuItem& menu, const std::string& caption) : m_handle(std::make_unique<MenuHandle>()), m_caption(caption) {
  m_handle->form = menu.m_handle->form;
  if (!menu.m_handle->menu) {
    // An entry that gets entries of its own becomes a submenu.
    auto* sub = new QMenu(ToQt(menu.m_caption), m_handle->form->WindowHandle().widget);
    menu.m_handle->action->setMenu(sub);
    menu.m_handle->menu = sub;
    // Opening a menu is its Click, as for a command.
    MenuItem* owner = &menu;
    QObject::connect(sub, &QMenu::aboutToShow, [owner] { owner->Choose(); });
  }
  auto* action = new QAction(menu.m_handle->menu);
  menu.m_handle->menu->addAction(action);
  m_handle->action = action;
  ShowCaption();
  QObject::connect(action, &QAction::triggered, [this] {
    // The toolkit toggles a checkable entry; the mark is the program's to set.
    if (m_handle->action->isCheckable()) m_handle->action->setChecked(m_checked);
    Choose();
  });
}

MenuItem::~MenuItem() {
  // The menu stays with its form's window; it must not call back an item that is gone.
  if (m_handle->menu) QObject::disconnect(m_handle->menu, &QMenu::aboutToShow, nullptr, nullptr);
}

void MenuItem::SetCaption(const std::string& caption) {
  m_caption = caption;
  if (m_handle->action) ShowCaption();
}

void MenuItem::ShowCaption() {
  // A separator is a line alone: some styles print a separator's text as a heading.
  QAction& action = *m_handle->action;
  const bool separator = m_caption == kSeparatorCaption;
  action.setSeparator(separator);
  action.setText(separator ? QString() : ToQt(m_caption));
}

void MenuItem::SetVisible(bool visible) {
  m_visible = visible;
  if (m_handle->action) m_handle->action->setVisible(visible);
}

void MenuItem::SetEnabled(bool enabled) {
  m_enabled = enabled;
  if (m_handle->action) m_handle->action->setEnabled(enabled);
}

void MenuItem::SetChecked(bool checked) {
  m_checked = checked;
  if (QAction* action = m_handle->action) {
    action->setCheckable(true);
    const QSignalBlocker blocker(action);
    action->setChecked(checked);
  }
}

void MenuItem::Choose() {
  if (m_enabled && Click) Click();
}

}  // namespace forms
