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

}  // namespace forms
