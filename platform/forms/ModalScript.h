#pragma once
// Lets a test answer the program's own modal forms: while a script is installed, ShowModal does
// not block but hands the shown form to the next scripted step, which works its controls. A form
// still shown after its step is hidden, as if closed. Every modal show is recorded.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace forms {

class Form;

class ModalScript {
 public:
  ModalScript();
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  void Then(std::function<void(Form&)> step) { m_steps.push_back(std::move(step)); }
  // Names and captions of the forms shown modally, in order.
  std::vector<std::string> shownNames;
  std::vector<std::string> shownCaptions;

  // Used by Form::ShowModal: false when no script is installed.
  static bool Answer(Form& form);

 private:
  std::deque<std::function<void(Form&)>> m_steps;
  ModalScript* m_previous;
};

}  // namespace forms
