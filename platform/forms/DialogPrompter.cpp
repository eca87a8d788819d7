/*
 * Answers the program's prompts with modal Qt dialogs: each method turns a request into a dialog,
 * waits in exec or a static getter, and turns the result back into the caller's terms. Cancelling
 * an input, file or colour dialog gives an empty optional, which is different from an empty text.
 * While an instance lives it is the installed prompter; the one before it is put back on
 * destruction, so nested instances must end in reverse order.
 */
#include "platform/forms/DialogPrompter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

// An empty title falls back to the application's own.
QString Title(const std::string& title) { return ToQt(title.empty() ? Application::Title() : title); }

// Line breaks as the callers build them (CR, LF or CR LF) become the toolkit's.
QString MessageText(const std::string& text) {
  QString q = ToQt(text);
  // The pairs must go first: replacing single CRs first would turn each CR LF into two line
  // breaks.
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace('\r', '\n');
  return q;
}

struct ButtonSpec {
  QMessageBox::StandardButton button;
  base::MsgResult result;
};

// The order of each list matters: the request's default button is a position in it, and its first
// entry is the last resort when no answer matches. OK, and any value not named in the switch,
// gives the single OK button.
std::vector<ButtonSpec> ButtonsOf(base::MsgButtons buttons) {
  using B = QMessageBox;
  using R = base::MsgResult;
  switch (buttons) {
    case base::MsgButtons::OKCancel: return {{B::Ok, R::OK}, {B::Cancel, R::Cancel}};
    case base::MsgButtons::AbortRetryIgnore: return {{B::Abort, R::Abort}, {B::Retry, R::Retry}, {B::Ignore, R::Ignore}};
    case base::MsgButtons::YesNoCancel: return {{B::Yes, R::Yes}, {B::No, R::No}, {B::Cancel, R::Cancel}};
    case base::MsgButtons::YesNo: return {{B::Yes, R::Yes}, {B::No, R::No}};
    case base::MsgButtons::RetryCancel: return {{B::Retry, R::Retry}, {B::Cancel, R::Cancel}};
    case base::MsgButtons::OK: break;
  }
  return {{B::Ok, R::OK}};
}

QMessageBox::Icon IconOf(base::MsgIcon icon) {
  switch (icon) {
    case base::MsgIcon::Critical: return QMessageBox::Critical;
    case base::MsgIcon::Question: return QMessageBox::Question;
    case base::MsgIcon::Exclamation: return QMessageBox::Warning;
    case base::MsgIcon::Information: return QMessageBox::Information;
    case base::MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// "Portfolio (*.fol)|*.fol|All files (*.*)|*.*" -> "Portfolio (*.fol);;All files (*.*)": the
// description of each pair names its patterns for the toolkit.
QStringList Filters(const std::string& filter) {
  QStringList result;
  const std::vector<std::string> parts = base::Split(filter, '|');
  // Takes description and patterns two at a time; a last description without patterns is dropped,
  // and an empty filter gives no entries.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns = parts[i + 1];
    // The toolkit separates patterns within the brackets by blanks, the callers by semicolons.
    for (char& c : patterns)
      if (c == ';') c = ' ';
    std::string entry = parts[i];
    // "Pictures|*.bmp;*.png" gets its patterns added and becomes "Pictures (*.bmp *.png)".
    // "Pictures (*.bmp;*.png)" with the same patterns does not contain them in their
    // blank-separated form, so its text from the bracket on is cut and replaced, with the same
    // outcome.
    if (entry.find('(') == std::string::npos) entry += " (" + patterns + ")";
    else if (entry.find(patterns) == std::string::npos) entry = base::Trim(entry.substr(0, entry.find('('))) + " (" + patterns + ")";
    result << ToQt(entry);
  }
  return result;
}

}  // namespace

DialogPrompter::DialogPrompter() : m_previous(base::SetPrompter(this)) {}

DialogPrompter::~DialogPrompter() { base::SetPrompter(m_previous); }

std::unique_ptr<DialogPrompter> PrompterOnScreen() {
  return Application::OnScreen() ? std::make_unique<DialogPrompter>() : nullptr;
}

base::MsgResult DialogPrompter::Message(const base::MessageRequest& request) {
  QMessageBox box(IconOf(request.icon), Title(request.title), MessageText(request.prompt));
  const std::vector<ButtonSpec> buttons = ButtonsOf(request.buttons);
  for (const ButtonSpec& b : buttons) box.addButton(b.button);
  // Default buttons count from 1. Raising 0 or less to 1 before the subtraction keeps the unsigned
  // index from wrapping round, and a number too high means the last button: 5 on a Yes/No box
  // selects No.
  const size_t defaultIndex = static_cast<size_t>(std::max(1, request.defaultButton)) - 1;
  box.setDefaultButton(buttons[std::min(defaultIndex, buttons.size() - 1)].button);
  const int answer = box.exec();
  for (const ButtonSpec& b : buttons)
    if (answer == b.button) return b.result;
  // Closed without a button: the way out the box offers (Cancel, else its only button).
  for (const ButtonSpec& b : buttons)
    if (b.result == base::MsgResult::Cancel || b.result == base::MsgResult::No) return b.result;
  return buttons.front().result;
}

std::optional<std::string> DialogPrompter::Input(const base::InputRequest& request) {
  bool ok = false;
  const QString text = QInputDialog::getText(nullptr, Title(request.title), MessageText(request.prompt),
                                             QLineEdit::Normal, ToQt(request.defaultText), &ok);
  // Only ok tells a cancelled dialog from one confirmed with an empty text, which is returned as
  // an empty string.
  if (!ok) return std::nullopt;
  return FromQt(text);
}

std::optional<std::string> DialogPrompter::ChooseFile(const base::FileDialogRequest& request) {
  QFileDialog dialog(nullptr, Title(request.title), QString::fromStdString(base::ToNativePath(request.initialFolder)));
  const QStringList filters = Filters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The filter index counts from 1 and is held within the list: with two filters, 0 selects the
    // first and 7 the second. The clamp needs at least one filter, which the test above ensures.
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1;
    dialog.selectNameFilter(filters[index]);
  }
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  // The dialog adds this suffix to a chosen name that has none.
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  switch (request.mode) {
    case base::FileDialogMode::Open:
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
      break;
    case base::FileDialogMode::Save:
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      // The toolkit asks before overwriting unless told otherwise, so only a request without that
      // question needs an option.
      if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
      break;
    case base::FileDialogMode::Folder:
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly);
      break;
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Paths stay the file system's own bytes.
  return dialog.selectedFiles().front().toStdString();
}

std::optional<uint32_t> DialogPrompter::ChooseColor(uint32_t start) {
  const QColor chosen = QColorDialog::getColor(ToQColor(start));
  // A cancelled colour dialog returns an invalid colour, not the starting one.
  if (!chosen.isValid()) return std::nullopt;
  // Packs red in the lowest byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
  return uint32_t(chosen.red()) + 256u * uint32_t(chosen.green()) + 65536u * uint32_t(chosen.blue());
}

}  // namespace forms
