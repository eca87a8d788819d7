/*
 * Translates between the values the programs use and those Qt uses: Windows-1252 text, font
 * descriptions, colour numbers, key codes and shift states, and it measures and breaks captions.
 * Every function works from its arguments alone and keeps no state, so they can be called in any
 * order.
 */
#include "platform/forms/FormsImpl.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>

#include "platform/base/Text.h"
#include "platform/graphics/FontNames.h"

namespace forms {

QString ToQt(const std::string& win1252) { return QString::fromStdString(base::Win1252ToUtf8(win1252)); }

std::string FromQt(const QString& text) { return base::Utf8ToWin1252(text.toStdString()); }

QFont ToQFont(const FontSpec& font) {
  // A size that is not above 0 becomes 8.25 points, so a font that was never given a size still
  // shows.
  const graphics::InstalledFont installed = graphics::InstalledFontFor(font.name, font.size > 0 ? font.size : 8.25);
  QFont q(QString::fromStdString(installed.family));
  q.setPointSizeF(installed.pointSize);
  q.setBold(font.bold);
  return q;
}

bool FontCanBeSet(const FontSpec& font) {
  // Written as a negation so that a NaN size is refused along with zero and negative ones; a name
  // that is empty or all blanks is refused too.
  if (font.name.find_first_not_of(' ') == std::string::npos || !(font.size > 0)) return false;
  return QFontDatabase::hasFamily(ToQt(graphics::InstalledFontFor(font.name, font.size).family));
}

// Red is the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
QColor ToQColor(uint32_t color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QString ShownText(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skips the marker and takes the next character whatever it is, so "S&ave" gives "Save" and
    // "&&" gives "&". An "&" at the very end has nothing to mark and stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// Fills each line greedily. Widths are measured without the access-key marks, but the marks stay
// in the result for the button to interpret. If "Show all" fits and "Show all files" does not, the
// result is "Show all", a line break, then "files".
QString WrappedCaption(const QString& caption, const QFont& font, int width) {
  const QFontMetricsF metrics(font);
  const QStringList words = caption.split(' ');
  QString wrapped, line = words.front();
  for (qsizetype i = 1; i < words.size(); ++i) {
    const QString longer = line + ' ' + words[i];
    if (metrics.horizontalAdvance(ShownText(longer)) <= width) {
      line = longer;
    } else {
      wrapped += line + '\n';
      line = words[i];
    }
  }
  return wrapped + line;
}

int VirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Print: return 44;
    case Qt::Key_ScrollLock: return 0x91;
    // The modifiers alone, as hot-key fields see them pressed.
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    // Qt numbers letters and digits by their ASCII codes, so Key_A passes through as 65; Qt's
    // special keys lie far above 127 and give 0 unless listed.
    default: return qtKey < 128 ? qtKey : 0;
  }
}

int TypedCharacter(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    // Without the unsigned cast, a character above 127 could come out negative: 0xE9 must give
    // 233, not -23.
    default: return event.text().isEmpty() ? 0 : static_cast<unsigned char>(FromQt(event.text())[0]);
  }
}

// Qt keeps Shift, Ctrl and Alt in bits 25 to 27, so the shift brings them down to 1, 2 and 4;
// Shift with Alt gives 5. The mask drops the Meta and keypad bits above them.
int ShiftState(Qt::KeyboardModifiers modifiers) { return static_cast<int>(modifiers.toInt() >> 25) & 7; }

}  // namespace forms
