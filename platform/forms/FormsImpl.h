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
QColor ToQColor(uint32_t color);

}  // namespace forms
