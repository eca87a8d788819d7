/*
 * Wraps a QPushButton and keeps the caption as the caller gave it, apart from the text on the
 * widget, which may hold added line breaks. Changes to the caption, the wrapping, the size or the
 * font all lead to ShowCaption, which derives the shown text anew. The toolkit's clicks go through
 * Press, as presses from code do.
 */
#include "platform/forms/CommandButton.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {
std::unique_ptr<WidgetHandle> MakeButton(Container& parent, const std::string& caption) {
  return HandleOf(new QPushButton(ToQt(caption), parent.ClientHandle().widget));
}
}  // namespace

CommandButton::CommandButton(Container& parent, const std::string& caption)
    : Control(parent, MakeButton(parent, caption)), m_caption(caption) {
  QObject::connect(static_cast<QPushButton*>(Handle().widget.data()), &QPushButton::clicked,
                   [this] { Press(); });
}

void CommandButton::SetCaption(const std::string& caption) {
  m_caption = caption;
  ShowCaption();
}

void CommandButton::SetWordWrap(bool wrap) {
  m_wordWrap = wrap;
  ShowCaption();
}

bool CommandButton::SetPicture(const std::string& path) {
  const QPixmap picture(QString::fromStdString(path));
  // An unreadable file returns before the button is touched, so a picture set earlier stays.
  if (picture.isNull()) return false;
  auto* button = static_cast<QPushButton*>(Handle().widget.data());
  button->setIcon(QIcon(picture));
  // Without this the icon would be scaled down to the style's default icon size.
  button->setIconSize(picture.size());
  m_hasPicture = true;
  return true;
}

void CommandButton::SizeOrFontChanged() {
  if (m_wordWrap) ShowCaption();
}

void CommandButton::ShowCaption() {
  auto* button = static_cast<QPushButton*>(Handle().widget.data());
  QString text = ToQt(m_caption);
  if (m_wordWrap) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    // The width for wrapping is what the style leaves inside frame and margins, so it depends on
    // the button's present size.
    const int width = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    // Wrapping starts from m_caption each time, so breaks made for an earlier width do not pile
    // up.
    text = WrappedCaption(text, button->font(), width);
  }
  if (text != button->text()) button->setText(text);
}

void CommandButton::Press() {
  if (Enabled() && Click) Click();
}

}  // namespace forms
