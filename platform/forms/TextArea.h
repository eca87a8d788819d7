#pragma once
// A text box of several lines with a vertical scroll bar. Its text holds the lines joined by
// CR LF, as the programs build and read such texts.
#include <functional>
#include <string>
#include "platform/forms/Control.h"

namespace forms {

class TextArea : public Control {
 public:
  explicit TextArea(Container& parent);
  const std::string& Text() const { return m_text; }
  // Runs Change at once when the text differs.
  void SetText(const std::string& text);
  // Types text at the caret in place of the selection, as an edit the user can undo; runs Change.
  void ReplaceSelection(const std::string& text);
  std::function<void()> Change;

  // The toolkit side reports an edit by the user (lines joined by LF).
  void UserEdited(const std::string& text);

 private:
  std::string m_text;
};

}  // namespace forms
