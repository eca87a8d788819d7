/*
 * Measures the texts of a form's controls against the room they have and lists those that run out
 * of it. CaptionsThatDoNotFit walks the widgets and hands each control to the check for its kind;
 * labels and buttons end in CheckLines, while texts printed on picture boxes are compared one by
 * one, in width only. The findings go into one shared list, in pixels, and a caption both too wide
 * and too high gives two entries.
 */
#include "platform/forms/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Screen.h"

namespace forms {

namespace {

bool IsControl(const QWidget* widget) { return widget->property(kControlProperty).isValid(); }

// The width of the label left visible by the controls drawn over it: siblings created after it,
// shown, that overlap it and start to the right of its left edge.
int VisibleWidth(const QLabel* label) {
  // QRect::right() is the last pixel inside, hence the 1 added below. A label at 10 that is 100
  // wide ends at 110; a control over it starting at 70 leaves 60, less the label's frame and
  // margins.
  const QRect own = label->geometry();
  int right = own.right() + 1;
  const QObjectList& siblings = label->parentWidget()->children();
  for (qsizetype i = siblings.indexOf(const_cast<QLabel*>(label)) + 1; i < siblings.size(); ++i) {
    const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
    // isHidden() stays false for a control that is unseen only because its form is not shown yet,
    // so such a control still counts as covering the label.
    if (!sibling || !IsControl(sibling) || sibling->isHidden()) continue;
    const QRect other = sibling->geometry();
    if (other.intersects(own) && other.left() > own.left()) right = std::min(right, other.left());
  }
  return right - own.left() - (label->width() - label->contentsRect().width());
}

// Lines of text fit when the widest fits the width and the last one's baseline lies inside the
// height (its descenders may touch the edge).
void CheckLines(const std::string& caption, const QStringList& lines, const QFontMetricsF& metrics, int width,
                int height, std::vector<ClippedCaption>& clipped) {
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int neededWidth = static_cast<int>(std::ceil(widest));
  // Three lines with a spacing of 15 and an ascent of 12 need 2 * 15 + 12 = 42 pixels.
  const int neededHeight =
      static_cast<int>(std::ceil(metrics.lineSpacing() * static_cast<double>(lines.size() - 1) + metrics.ascent()));
  if (neededWidth > width) clipped.push_back({caption, "width", neededWidth, width});
  if (neededHeight > height) clipped.push_back({caption, "height", neededHeight, height});
}

void CheckLabel(const QLabel* label, std::vector<ClippedCaption>& clipped) {
  if (label->text().isEmpty()) return;
  const int width = VisibleWidth(label);
  // Lines are broken at the visible width, so a control drawn over the label can push its text
  // onto more lines and out of the height.
  const QStringList lines =
      label->wordWrap() ? WrappedCaption(label->text(), label->font(), width).split('\n') : QStringList{label->text()};
  CheckLines(FromQt(label->text()), lines, QFontMetricsF(label->font()), width, label->contentsRect().height(),
             clipped);
}

// Texts printed on a picture box must end inside it.
void CheckPrinted(const PictureBox& box, const QWidget* widget, std::vector<ClippedCaption>& clipped) {
  const QFontMetricsF metrics(widget->font());
  // Text positions are in the box's own units: at 20 twips a unit and 15 twips a pixel, x = 30 is
  // pixel 40.
  const double pixelsPerUnit = box.TwipsPerUnit() / Screen::TwipsPerPixelX();
  for (const PrintedText& text : box.Texts()) {
    const int needed = static_cast<int>(std::ceil(text.x * pixelsPerUnit + metrics.horizontalAdvance(ToQt(text.text))));
    if (needed > widget->width()) clipped.push_back({text.text, "width", needed, widget->width()});
  }
}

void CheckButton(const QAbstractButton* button, std::vector<ClippedCaption>& clipped) {
  if (button->text().isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  // The style tells where the contents may stand; check boxes and option buttons have elements of
  // their own because the indicator takes part of the width.
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
  const int width = button->style()->subElementRect(contents, &option, button).width();
  // A wrapped caption holds its lines already; it was broken at blanks.
  const QString shown = ShownText(button->text());
  // The entry names the caption with blanks for its line breaks; replace works on a copy, so the
  // button keeps its text.
  CheckLines(FromQt(QString(button->text()).replace('\n', ' ')), shown.split('\n'), QFontMetricsF(button->font()),
             width, button->height(), clipped);
}

}  // namespace

std::vector<ClippedCaption> CaptionsThatDoNotFit(const Form& form) {
  std::vector<ClippedCaption> clipped;
  for (const QWidget* widget : form.WindowHandle().widget->findChildren<QWidget*>()) {
    if (!IsControl(widget)) continue;
    // The property holds a bare pointer, so this cast is right only as long as a Control* is what
    // gets stored under kControlProperty.
    const auto* control = static_cast<const Control*>(widget->property(kControlProperty).value<void*>());
    if (const auto* box = dynamic_cast<const PictureBox*>(control)) {
      CheckPrinted(*box, widget, clipped);
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      CheckLabel(label, clipped);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      CheckButton(button, clipped);
    }
  }
  return clipped;
}

}  // namespace forms
