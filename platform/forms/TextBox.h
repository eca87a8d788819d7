#pragma once
#include <functional>
#include <string>
#include "platform/forms/Control.h"

namespace forms {

class TextBox : public Control {
 public:
  TextBox(Container& parent, const std::string& text = "");
  const std::string& Text() const { return m_text; }
  // Runs Change at once when the text differs.
  void SetText(const std::string& text);
  bool Locked() const { return m_locked; }
  void SetLocked(bool locked);
  // As typing by the user: KeyPress first (a key set to 0 is swallowed), then the text change.
  void Type(const std::string& text);
  void PressKey(int keyAscii);

  std::function<void()> Change;
  // Every key pressed in the box, before KeyPress; a key code set to 0 goes no further.
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void()> Click;  // a mouse click on the box
  // The box gave the focus to another control or window, where fields store what was typed.
  std::function<void()> LostFocus;

  // The toolkit side reports an edit by the user.
  void UserEdited(const std::string& text);

 private:
  std::string m_text;
  bool m_locked = false;
};

}  // namespace forms
