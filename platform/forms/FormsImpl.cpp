#include "platform/forms/FormsImpl.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>

#include "platform/base/Text.h"
#include "platform/graphics/FontNames.h"

namespace forms {

QString ToQt(const std::string& win1252) { return QString::fromStdString(base::Win1252ToUtf8(win1252)); }

std::string FromQt(const QString& text) { return base::Utf8ToWin1252(text.toStdString()); }

QFont ToQFont(const FontSpec& font) {
  QFont q(QString::fromStdString(graphics::InstalledFontName(font.name)));
  q.setPointSizeF(font.size > 0 ? font.size : 8.25);
  q.setBold(font.bold);
  return q;
}

bool FontCanBeSet(const FontSpec& font) {
  if (font.name.find_first_not_of(' ') == std::string::npos || !(font.size > 0)) return false;
  return QFontDatabase::hasFamily(ToQt(graphics::InstalledFontName(font.name)));
}

QColor ToQColor(uint32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

int VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return qtKey < 128 ? qtKey : 0;
  }
}

}  // namespace forms
