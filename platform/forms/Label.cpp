/*
 * Shows a caption in a Qt label and reports left clicks on it. Each setter stores its value for
 * the getters and then applies it to the widget, which is never read back for them.
 */
#include "platform/forms/Label.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

class ClickLabel : public QLabel {
 public:
  ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
  // Null until the Label constructor's body sets it: the widget is made earlier, while the base
  // class is being initialised.
  Label* m_owner = nullptr;

 protected:
  // Coordinates are the label's own, so on a label 80 pixels wide a release at x = 90 gives no
  // Click.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    // Let go outside the label, the press is abandoned.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    if (m_owner && m_owner->Click) m_owner->Click();
  }
};

std::unique_ptr<WidgetHandle> MakeLabel(Container& parent, const std::string& caption) {
  auto* label = new ClickLabel(ToQt(caption), parent.ClientHandle().widget);
  // A caption longer than its label runs on to the next line, as the forms were designed for.
  label->setWordWrap(true);
  return HandleOf(label);
}

}  // namespace

Label::Label(Container& parent, const std::string& caption)
    : Control(parent, MakeLabel(parent, caption)), m_caption(caption) {
  WidgetOf<ClickLabel>(Handle())->m_owner = this;
}

void Label::SetCaption(const std::string& caption) {
  m_caption = caption;
  WidgetOf<ClickLabel>(Handle())->setText(ToQt(caption));
}

void Label::SetForeColor(uint32_t color) {
  m_foreColor = color;
  ClickLabel* label = WidgetOf<ClickLabel>(Handle());
  // Works on a copy of the current palette so that the other colours survive.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  label->setPalette(palette);
}

void Label::SetUnderline(bool underline) {
  m_underline = underline;
  ClickLabel* label = WidgetOf<ClickLabel>(Handle());
  // Starts from the font the label has, so only the underline changes and the face, size and
  // weight stay.
  QFont font = label->font();
  font.setUnderline(underline);
  label->setFont(font);
}

void Label::SetBorderStyle(int style) {
  m_borderStyle = style;
  // Only style 1 draws a frame; another value is stored and reported by BorderStyle but shows
  // none.
  WidgetOf<ClickLabel>(Handle())->setFrameStyle(style == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void Label::SetAlignment(Alignment alignment) {
  m_alignment = alignment;
  const Qt::Alignment across = alignment == Alignment::Center  ? Qt::AlignHCenter
                               : alignment == Alignment::Right ? Qt::AlignRight
                                                               : Qt::AlignLeft;
  // Qt takes both directions in one value, so the vertical centring has to be given again with
  // each change across.
  WidgetOf<ClickLabel>(Handle())->setAlignment(across | Qt::AlignVCenter);
}

}  // namespace forms
