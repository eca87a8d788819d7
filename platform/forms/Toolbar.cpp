/*
 * Puts a text-only QToolBar at the top of a form's window and keeps a record of key, texts and
 * visibility beside each Qt action. Queries by key go through Find and read the record, not the
 * action. A user's click and a direct call to Press take the same path, which ends in ButtonClick.
 */
#include "platform/forms/Toolbar.h"

#include <QAction>
#include <QBoxLayout>
#include <QToolBar>
#include <stdexcept>

#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

struct Toolbar::Impl {
  struct Button {
    std::string key, caption, toolTipText;
    // Qt owns the action through the bar; once the window has deleted it this reads null, while
    // the record still answers.
    QPointer<QAction> action;
    bool visible = true;
  };
  QPointer<QToolBar> bar;
  std::vector<Button> buttons;

  // Searches in the order added, so of two buttons with one key the first answers.
  Button& Find(const std::string& key) {
    for (Button& b : buttons) {
      if (b.key == key) return b;
    }
    throw std::out_of_range("no toolbar button " + key);
  }
};

Toolbar::Toolbar(Form& form) : m_impl(std::make_unique<Impl>()) {
  QWidget* window = form.WindowHandle().widget;
  auto* bar = new QToolBar(window);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->setMovable(false);
  bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Above the form's inner area, under the menu bar.
  static_cast<QBoxLayout*>(window->layout())->insertWidget(0, bar);
  m_impl->bar = bar;
}

Toolbar::~Toolbar() = default;

void Toolbar::AddButton(const std::string& key, const std::string& caption, const std::string& toolTipText) {
  QAction* action = m_impl->bar->addAction(ToQt(caption));
  action->setToolTip(ToQt(toolTipText));
  m_impl->buttons.push_back({key, caption, toolTipText, action, true});
  QObject::connect(action, &QAction::triggered, [this, key] { Press(key); });
}

std::vector<std::string> Toolbar::Keys() const {
  std::vector<std::string> keys;
  for (const Impl::Button& b : m_impl->buttons) keys.push_back(b.key);
  return keys;
}

// The reference points into the button list, so a later AddButton may invalidate it.
const std::string& Toolbar::Caption(const std::string& key) const { return m_impl->Find(key).caption; }
const std::string& Toolbar::ToolTipText(const std::string& key) const { return m_impl->Find(key).toolTipText; }
bool Toolbar::ButtonVisible(const std::string& key) const { return m_impl->Find(key).visible; }

void Toolbar::SetButtonVisible(const std::string& key, bool visible) {
  Impl::Button& b = m_impl->Find(key);
  b.visible = visible;
  if (b.action) b.action->setVisible(visible);
}

void Toolbar::Press(const std::string& key) {
  // Find comes first: an unknown key throws even with no ButtonClick set.
  if (m_impl->Find(key).visible && ButtonClick) ButtonClick(key);
}

}  // namespace forms
