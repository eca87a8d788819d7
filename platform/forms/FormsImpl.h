#pragma once
// Toolkit side of the form layer, shared by its own sources only; program code never includes it.
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <memory>
#include <string>
#include <type_traits>
#include "platform/forms/Font.h"
#include "platform/forms/MousePointer.h"

class QMenuBar;
class QMenu;
class QAction;

namespace forms {

class Form;
class Control;

// The widget property that leads from a control's widget back to the control.
inline constexpr const char* kControlProperty = "formsControl";
// The control that owns widget, or one of its parents below top; null when none does.
Control* ControlOf(QWidget* widget, const QWidget* top);

struct WidgetHandle {
  QPointer<QWidget> widget;
  QMenuBar* menuBar = nullptr;   // forms only
  QEventLoop* modalLoop = nullptr;  // forms only, while ShowModal blocks
};

// The handle of a control whose toolkit widget its maker has just made, and that widget again as
// the type it was made as.
inline std::unique_ptr<WidgetHandle> HandleOf(QWidget* widget) {
  auto handle = std::make_unique<WidgetHandle>();
  handle->widget = widget;
  return handle;
}
template <class Widget>
Widget* WidgetOf(const WidgetHandle& handle) {
  return static_cast<Widget*>(handle.widget.data());
}

struct MenuHandle {
  QPointer<QAction> action;
  QPointer<QMenu> menu;
  Form* form = nullptr;
};

QString ToQt(const std::string& win1252);
std::string FromQt(const QString& text);
QFont ToQFont(const FontSpec& font);
// Whether a form or control can take the font: a name with a face installed under it, or under
// the face a Windows name maps to, and a size above 0.
bool FontCanBeSet(const FontSpec& font);
QColor ToQColor(uint32_t color);
Qt::CursorShape ShapeOf(MousePointer pointer);
// Key codes as the programs know them (the Windows virtual keys; letters and digits as ASCII); 0
// for a key they have no code for.
int VirtualKey(int qtKey);
// The character a key event types (Windows-1252): 13 for Enter, 8 for Backspace, 27 for Esc; 0
// for a key that types none.
int TypedCharacter(const QKeyEvent& event);
// The shift state of the programs from the toolkit's modifiers: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers);

// The text a button shows: "&" marks the access key and is not drawn; "&&" is one "&".
QString ShownText(const QString& text);
// caption broken at blanks into lines that each fit width pixels in font; a word longer than a
// line keeps a line of its own.
QString WrappedCaption(const QString& caption, const QFont& font, int width);

// A check box or option button whose caption runs on to further lines when its control is too
// narrow for one, as the forms' design expects of these controls. Its control rewraps it when its
// size or font changes.
template <class Button>
class WrappingButton : public Button {
 public:
  WrappingButton(const QString& caption, QWidget* parent) : Button(caption, parent), m_caption(caption) {}
  void SetCaption(const QString& caption) {
    m_caption = caption;
    Rewrap();
  }
  void Rewrap() {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const QStyle::SubElement contents =
        std::is_base_of_v<QRadioButton, Button> ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    const int width = this->style()->subElementRect(contents, &option, this).width();
    const QString wrapped = WrappedCaption(m_caption, this->font(), width);
    if (wrapped != this->text()) this->setText(wrapped);
  }

 private:
  QString m_caption;
};

}  // namespace forms
