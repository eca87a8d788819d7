/*
 * Draws a note as a frameless widget and turns its mouse, move, resize and focus events into the
 * NoteWindow callbacks. SetLook hands over what is painted. BeginEdit lays a text box over the
 * note; when the box loses the focus its text goes to EditEnded, and the painted text stays as it
 * was until the next SetLook. Line ends and fonts are converted on the way into Qt and back.
 * ChooseNoteFont stands apart from the window and asks an installed chooser before it builds a
 * dialog.
 */
#include "platform/forms/NoteWindow.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/forms/FormsImpl.h"
#include "platform/graphics/FontNames.h"

namespace forms {

namespace {

// The pixels of a corner and of an edge that size the note rather than move it.
constexpr int kCorner = 8;
// Less than kCorner: near a corner 8 pixels catch the side, along its middle only 4, so a press 5
// pixels below the middle of the top edge moves the note.
constexpr int kEdge = 4;

QString LinesToQt(const std::string& text) {
  QString q = ToQt(text);
  q.replace("\r\n", "\n");
  return q;
}

std::string LinesFromQt(QString text) {
  // To LF first, or a CR LF already in the text would end up as CR CR LF.
  text.replace("\r\n", "\n");
  text.replace("\n", "\r\n");
  return FromQt(text);
}

QFont ToQFont(const NoteFont& font) {
  // A height of 0 replaces the whole font, its face, weight and effects included.
  const NoteFont& f = font.height == 0 ? NoteWindow::DialogFont() : font;
  QFont q(ToQt(graphics::InstalledFontFor(f.face, 10).family));
  if (f.height < 0) {
    q.setPixelSize(-f.height);
  } else {
    // A line height: the character height that gives a line of that many pixels.
    QFont probe = q;
    // Measured at 100 pixels and scaled: if the probe's line is 125 pixels high, a height of 20
    // gives 20 * 100 / 125 = 16.
    probe.setPixelSize(100);
    q.setPixelSize(std::max(1, int(std::lround(f.height * 100.0 / QFontMetrics(probe).height()))));
  }
  q.setWeight(QFont::Weight(std::clamp(f.weight == 0 ? 400 : f.weight, 1, 1000)));
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strikeOut);
  return q;
}

NoteFont FromQFont(const QFont& q) {
  NoteFont f;
  f.face = FromQt(q.family());
  // A font set in points has no pixel size (-1), so it is converted at 96 pixels to the inch: 9
  // points give 12 pixels.
  const int pixels = q.pixelSize() > 0 ? q.pixelSize() : int(std::lround(q.pointSizeF() * 96.0 / 72.0));
  // At least one pixel, since a height of 0 would read as no font chosen in ToQFont.
  f.height = -std::max(1, pixels);
  f.weight = q.weight();
  f.italic = q.italic();
  f.underline = q.underline();
  f.strikeOut = q.strikeOut();
  return f;
}

class NoteWidget : public QWidget {
 public:
  explicit NoteWidget(NoteWindow& owner) : m_owner(owner), m_edit(this) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Moves must arrive with no button down too, so that the pointer can change its shape over the
    // edges.
    setMouseTracking(true);
    m_edit.hide();
    m_edit.installEventFilter(this);
  }
  NoteLook look;
  // True while SetTopmost puts the window back, which keeps Resized and Moved quiet. SetRect
  // leaves it false, so a change made through it is reported.
  bool applying = false;

  void Layout() {
    // One pixel more than the frame, so the text box leaves the frame and a thin line of
    // background in sight.
    const int inset = std::max(0, look.frameWidth) + 1;
    m_edit.setGeometry(rect().adjusted(inset, inset, -inset, -inset));
  }
  void BeginEdit(const std::string& text) {
    Layout();
    m_edit.setPlainText(LinesToQt(text));
    m_edit.show();
    m_edit.selectAll();
    m_edit.ensureCursorVisible();
    activateWindow();
    m_edit.setFocus();
  }
  bool Editing() const { return m_edit.isVisible(); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == &m_edit && event->type() == QEvent::FocusOut && m_edit.isVisible()) {
      // Hidden before the callback, so Editing() is already false when EditEnded runs, and a focus
      // loss of the hidden box is ignored.
      m_edit.hide();
      if (m_owner.EditEnded) m_owner.EditEnded(LinesFromQt(m_edit.toPlainText()));
    }
    return QWidget::eventFilter(object, event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(look.backColor));
    const int w = std::max(0, look.frameWidth);
    if (w > 0) {
      const QColor frame = ToQColor(look.frameColor);
      p.fillRect(0, 0, width(), w, frame);
      p.fillRect(0, height() - w, width(), w, frame);
      p.fillRect(0, 0, w, height(), frame);
      p.fillRect(width() - w, 0, w, height(), frame);
    }
    // With a frame of 4 the text starts 2 + 5 = 7 pixels from the sides and 2 + 2 = 4 from the
    // top.
    const int half = w / 2;
    const QRect text = rect().adjusted(half + 5, half + 2, -(half + 5), -(half + 2));
    p.setFont(ToQFont(look.font));
    p.setPen(ToQColor(look.fontColor));
    p.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, LinesToQt(look.text));
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Layout();
    if (!applying && m_owner.Resized) m_owner.Resized();
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    if (!applying && m_owner.Moved) m_owner.Moved();
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    m_drag = Zone(event->position().toPoint());
    // In screen coordinates, because the note moves under the pointer during a drag and its own
    // coordinates move with it.
    m_pressAt = event->globalPosition().toPoint();
    m_startGeometry = geometry();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton)) {
      setCursor(CursorOf(Zone(event->position().toPoint())));
      return;
    }
    const QPoint d = event->globalPosition().toPoint() - m_pressAt;
    // Each move is worked out from the geometry at the press, not from the last one, so a side
    // stopped at the smallest size meets the pointer again when it comes back.
    QRect g = m_startGeometry;
    if (m_drag == 0) {
      g.translate(d);
    } else {
      // QRect's right() is the last pixel inside, so stopping 16 short of it leaves a width of 17.
      // The other sides stop likewise.
      if (m_drag & kLeft) g.setLeft(std::min(g.left() + d.x(), g.right() - 2 * kCorner));
      if (m_drag & kRight) g.setRight(std::max(g.right() + d.x(), g.left() + 2 * kCorner));
      if (m_drag & kTop) g.setTop(std::min(g.top() + d.y(), g.bottom() - 2 * kCorner));
      if (m_drag & kBottom) g.setBottom(std::max(g.bottom() + d.y(), g.top() + 2 * kCorner));
    }
    setGeometry(g);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton && m_owner.ContextMenu) {
      const QPoint at = event->globalPosition().toPoint();
      m_owner.ContextMenu(at.x(), at.y());
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && m_owner.DoubleClick) m_owner.DoubleClick();
  }

 private:
  // Single bits, so a corner is the sum of two sides and mouseMoveEvent can test each side by
  // itself; 0 is left for moving.
  enum Side { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
  // The sides a press at the point drags: a corner first, then an edge; none moves the note.
  int Zone(QPoint at) const {
    const bool left = at.x() < kCorner, right = at.x() >= width() - kCorner;
    const bool top = at.y() < kCorner, bottom = at.y() >= height() - kCorner;
    // On a note too small for separate corners the order of these tests decides, and bottom right
    // wins.
    if (bottom && right) return kBottom | kRight;
    if (top && right) return kTop | kRight;
    if (top && left) return kTop | kLeft;
    if (bottom && left) return kBottom | kLeft;
    if (at.y() < kEdge) return kTop;
    if (at.y() >= height() - kEdge) return kBottom;
    if (at.x() < kEdge) return kLeft;
    if (at.x() >= width() - kEdge) return kRight;
    return 0;
  }
  static Qt::CursorShape CursorOf(int zone) {
    switch (zone) {
      case kLeft | kTop:
      case kRight | kBottom: return Qt::SizeFDiagCursor;
      case kRight | kTop:
      case kLeft | kBottom: return Qt::SizeBDiagCursor;
      case kLeft:
      case kRight: return Qt::SizeHorCursor;
      case kTop:
      case kBottom: return Qt::SizeVerCursor;
      default: return Qt::SizeAllCursor;
    }
  }

  NoteWindow& m_owner;
  QPlainTextEdit m_edit;
  int m_drag = 0;
  QPoint m_pressAt;
  QRect m_startGeometry;
};

FontChooser& InstalledChooser() {
  static FontChooser chooser;
  return chooser;
}

}  // namespace

struct NoteWindowHandle {
  std::unique_ptr<NoteWidget> widget;
};

NoteWindow::NoteWindow() : m(std::make_unique<NoteWindowHandle>()) {
  m->widget = std::make_unique<NoteWidget>(*this);
}

NoteWindow::~NoteWindow() = default;

void NoteWindow::SetLook(const NoteLook& look) {
  m->widget->look = look;
  // The frame's width may have changed, and the text box is placed by it.
  m->widget->Layout();
  m->widget->update();
}

void NoteWindow::SetTopmost(bool topmost) {
  QWidget* w = m->widget.get();
  // Qt hides a window whose flags change, so its state and place are read first and restored
  // below; a hidden note stays hidden.
  const bool shown = w->isVisible();
  const QRect g = w->geometry();
  w->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  if (shown) {
    m->widget->applying = true;
    w->setGeometry(g);
    w->show();
    m->widget->applying = false;
  }
}

WindowRect NoteWindow::Rect() const {
  const QRect g = m->widget->geometry();
  // Adds the width because QRect::right() is one less: left 10 and width 100 give 110 here, not
  // 109.
  return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void NoteWindow::SetRect(const WindowRect& rect) {
  // An empty or reversed rectangle becomes one pixel wide or high.
  m->widget->setGeometry(rect.left, rect.top, std::max(1, rect.right - rect.left), std::max(1, rect.bottom - rect.top));
}

void NoteWindow::Show() {
  m->widget->show();
  m->widget->raise();
}

bool NoteWindow::Enabled() const { return m->widget->isEnabled(); }
void NoteWindow::SetEnabled(bool enabled) { m->widget->setEnabled(enabled); }
uint32_t NoteWindow::WindowId() const { return uint32_t(m->widget->winId()); }
void NoteWindow::BeginEdit(const std::string& text) { m->widget->BeginEdit(text); }
bool NoteWindow::Editing() const { return m->widget->Editing(); }

NoteFont NoteWindow::DialogFont() { return {"MS Sans Serif", -11, 400}; }

FontChooser SetFontChooser(FontChooser chooser) {
  FontChooser previous = std::move(InstalledChooser());
  InstalledChooser() = std::move(chooser);
  return previous;
}

std::optional<FontChoice> ChooseNoteFont(const FontChoice& start) {
  if (InstalledChooser()) return InstalledChooser()(start);
  QDialog dialog;
  dialog.setWindowTitle("Font");
  auto* layout = new QVBoxLayout(&dialog);
  auto* fonts = new QFontDialog(ToQFont(start.font), &dialog);
  // The font dialog serves as a plain part of this one: Qt's own version can sit in a layout, and
  // the OK and Cancel below replace its buttons.
  fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts->setWindowFlags(Qt::Widget);
  layout->addWidget(fonts);
  // The click handler changes this local by reference, which holds because exec() returns before
  // the function ends.
  uint32_t color = start.color;
  auto* colorButton = new QPushButton("Text &Colour...", &dialog);
  const auto showColor = [colorButton, &color] {
    colorButton->setStyleSheet(QString("QPushButton { border-left: 16px solid %1; }").arg(ToQColor(color).name()));
  };
  showColor();
  QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
    const QColor chosen = QColorDialog::getColor(ToQColor(color), &dialog);
    // The colour dialog was cancelled; the colour stays.
    if (!chosen.isValid()) return;
    // Red is the lowest byte: red 255, green 128, blue 0 give 255 + 128 * 256 = 33023.
    color = uint32_t(chosen.red()) | uint32_t(chosen.green()) << 8 | uint32_t(chosen.blue()) << 16;
    showColor();
  });
  layout->addWidget(colorButton);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // A font that came in with a line height goes back with a negative character height, even if the
  // user changed nothing.
  return FontChoice{FromQFont(fonts->currentFont()), color};
}

}  // namespace forms
