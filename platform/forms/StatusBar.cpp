/*
 * Adds a bar with a fixed number of text panels to the layout of a form's window. Each text is
 * held twice, in a string for reading back and in a label for showing. Both lists are filled
 * together when the bar is built and share one index. The widgets belong to their Qt parents, not
 * to this class.
 */
#include "platform/forms/StatusBar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <stdexcept>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

struct StatusBar::Impl {
  QPointer<QStatusBar> bar;
  std::vector<QPointer<QLabel>> labels;
  std::vector<std::string> texts;

  // With three panels, 3 gives index 2, while 0 and 4 throw.
  size_t Index(int panel) const {
    if (panel < 1 || static_cast<size_t>(panel) > texts.size()) {
      throw std::out_of_range("no status panel " + std::to_string(panel));
    }
    return static_cast<size_t>(panel - 1);
  }
};

StatusBar::StatusBar(Form& form, int panelCount) : m_impl(std::make_unique<Impl>()) {
  QWidget* window = form.WindowHandle().widget;
  auto* bar = new QStatusBar(window);
  bar->setSizeGripEnabled(false);
  // The form's inner area takes the height the window gains, not the bar.
  bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  for (int i = 0; i < panelCount; ++i) {
    auto* label = new QLabel(bar);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(label, 1);
    m_impl->labels.push_back(label);
    m_impl->texts.emplace_back();
  }
  window->layout()->addWidget(bar);
  m_impl->bar = bar;
}

StatusBar::~StatusBar() = default;

const std::string& StatusBar::PanelText(int panel) const { return m_impl->texts[m_impl->Index(panel)]; }

void StatusBar::SetPanelText(int panel, const std::string& text) {
  const size_t i = m_impl->Index(panel);
  m_impl->texts[i] = text;
  // The label may be gone with its window; the text is stored all the same.
  if (m_impl->labels[i]) m_impl->labels[i]->setText(ToQt(text));
}

}  // namespace forms
