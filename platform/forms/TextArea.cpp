/*
 * Keeps a CR LF copy of the text beside an editor that works with LF alone. Changes from code and
 * edits in the widget take separate paths, and both end in Change. Comparing with the stored copy
 * first drops reports that alter nothing.
 */
#include "platform/forms/TextArea.h"

#include <QPlainTextEdit>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

std::unique_ptr<WidgetHandle> MakeArea(Container& parent) {
  auto* edit = new QPlainTextEdit(parent.ClientHandle().widget);
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return HandleOf(edit);
}

// The toolkit's lines end in LF; the text's in CR LF.
std::string WithCrLf(const std::string& text) {
  // Expects LF alone: a CR LF in the input would come out as CR CR LF.
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

TextArea::TextArea(Container& parent) : Control(parent, MakeArea(parent)) {
  QPlainTextEdit* edit = WidgetOf<QPlainTextEdit>(Handle());
  QObject::connect(edit, &QPlainTextEdit::textChanged, [this, edit] {
    UserEdited(FromQt(edit->toPlainText()));
  });
}

void TextArea::SetText(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  QPlainTextEdit* edit = WidgetOf<QPlainTextEdit>(Handle());
  {
    // Without the blocker, textChanged would send this change through UserEdited as if it had been
    // typed.
    const QSignalBlocker blocker(edit);
    QString shown = ToQt(text);
    shown.remove(QLatin1Char('\r'));
    edit->setPlainText(shown);
  }
  if (Change) Change();
}

void TextArea::ReplaceSelection(const std::string& text) {
  QString typed = ToQt(text);
  typed.remove(QLatin1Char('\r'));
  // Signals are not blocked here, so textChanged carries the result to UserEdited, which updates
  // m_text and runs Change.
  WidgetOf<QPlainTextEdit>(Handle())->textCursor().insertText(typed);
}

void TextArea::UserEdited(const std::string& text) {
  const std::string crlf = WithCrLf(text);
  if (crlf == m_text) return;
  m_text = crlf;
  if (Change) Change();
}

}  // namespace forms
