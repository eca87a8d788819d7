#pragma once
// Toolkit side of the form layer, shared by its own sources only; program code never includes it.
#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>
#include "platform/forms/Font.h"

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
// Key codes as the programs know them (the Windows virtual keys; letters and digits as ASCII); 0
// for a key they have no code for.
int VirtualKey(int qtKey);

}  // namespace forms
