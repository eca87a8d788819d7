/*
 * Joins a QLineEdit to a box whose handlers can replace or swallow keys before the editor sees
 * them. The box holds the text and the widget shows it: edits arrive through UserEdited, while
 * SetText pushes text the other way. Both store the text before running Change, so a handler reads
 * the new value. Typing can also be simulated from code, without the widget's key events.
 */
#include "platform/forms/TextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

// Hands each key to the box's KeyDown and each typed character to its KeyPress first; either may
// swallow it.
class LineEdit : public QLineEdit {
 public:
  explicit LineEdit(QWidget* parent) : QLineEdit(parent) {}
  // Null until the TextBox constructor has built its base, so the handlers test it.
  TextBox* m_owner = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QLineEdit::mousePressEvent(event);
    if (m_owner && m_owner->Click) m_owner->Click();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    if (m_owner && m_owner->LostFocus) m_owner->LostFocus();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (int code = VirtualKey(event->key()); code != 0 && m_owner && m_owner->KeyDown) {
      m_owner->KeyDown(code, ShiftState(event->modifiers()));
      if (code == 0) {
        event->accept();
        return;
      }
    }
    int key = TypedCharacter(*event);
    if (key != 0 && m_owner && m_owner->KeyPress) {
      const int typed = key;
      m_owner->KeyPress(key);
      if (key == 0) {
        event->accept();
        return;
      }
      // A handler that turns 97 into 65 gets "A" inserted in place of the typed "a".
      if (key != typed && key >= 32) {
        insert(ToQt(std::string(1, static_cast<char>(key))));
        return;
      }
    }
    QLineEdit::keyPressEvent(event);
  }
};

std::unique_ptr<WidgetHandle> MakeEdit(Container& parent) {
  return HandleOf(new LineEdit(parent.ClientHandle().widget));
}

}  // namespace

TextBox::TextBox(Container& parent, const std::string& text)
    : Control(parent, MakeEdit(parent)), m_text(text) {
  auto* edit = static_cast<LineEdit*>(Handle().widget.data());
  edit->m_owner = this;
  edit->setText(ToQt(text));
  QObject::connect(edit, &QLineEdit::textEdited, [this](const QString& t) { UserEdited(FromQt(t)); });
}

void TextBox::SetText(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  auto* edit = static_cast<QLineEdit*>(Handle().widget.data());
  const QSignalBlocker blocker(edit);
  edit->setText(ToQt(text));
  if (Change) Change();
}

void TextBox::SetLocked(bool locked) {
  m_locked = locked;
  static_cast<QLineEdit*>(Handle().widget.data())->setReadOnly(locked);
}

void TextBox::PressKey(int keyAscii) {
  if (KeyPress) KeyPress(keyAscii);
}

void TextBox::Type(const std::string& text) {
  if (m_locked) return;
  // Works at the end of the text, not at the caret, and on a copy, so the whole string runs Change
  // at most once.
  std::string result = m_text;
  for (const char c : text) {
    // Through unsigned char a byte such as 0xE9 reaches KeyPress as 233, not as a negative number.
    int key = static_cast<unsigned char>(c);
    if (KeyPress) KeyPress(key);
    // 8 is backspace: typing x, y, 8 into an empty box leaves x.
    if (key == 8 && !result.empty()) result.pop_back();
    else if (key >= 32) result += static_cast<char>(key);
  }
  SetText(result);
}

void TextBox::UserEdited(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  if (Change) Change();
}

}  // namespace forms
