/*
 * Links nested scripts through m_previous, so they must be destroyed in the reverse order of their
 * creation.
 */
#include "platform/forms/ModalScript.h"

#include "platform/forms/Form.h"

namespace forms {

namespace {
ModalScript* g_current = nullptr;
}

ModalScript::ModalScript() : m_previous(g_current) { g_current = this; }

ModalScript::~ModalScript() { g_current = m_previous; }

bool ModalScript::Answer(Form& form) {
  ModalScript* script = g_current;
  if (!script) return false;
  script->shownNames.push_back(form.Name());
  script->shownCaptions.push_back(form.Caption());
  if (!script->m_steps.empty()) {
    // Leaves the queue before it runs, so a modal form shown inside it takes the next step.
    auto step = std::move(script->m_steps.front());
    script->m_steps.pop_front();
    step(form);
  }
  return true;
}

}  // namespace forms
