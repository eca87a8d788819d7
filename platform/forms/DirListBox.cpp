/*
 * Shows one branch of the folder tree as a flat, indented list, with m_entries holding the full
 * path behind each row. Fill rebuilds the paths, the rows and the selection together from m_path,
 * so row numbers and entry indexes agree. SetPath is the way to another folder, for code and for
 * double clicks alike, and runs Change after the rebuild; selecting a row only moves the index and
 * runs Click.
 */
#include "platform/forms/DirListBox.h"

#include <QListWidget>
#include <filesystem>
#include <system_error>

#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

// An absolute path without a trailing "/"; a relative one counts from the current folder.
std::string Normalized(const std::string& path) {
  std::string p = base::ToNativePath(path);
  if (!p.empty() && p.front() != '/') {
    // When the current folder cannot be determined, absolute gives an empty path, which ends as
    // "/" below.
    std::error_code ignored;
    p = std::filesystem::absolute(p, ignored).lexically_normal().string();
  }
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p.empty() ? "/" : p;
}

std::unique_ptr<WidgetHandle> MakeList(Container& parent) {
  return HandleOf(new QListWidget(parent.ClientHandle().widget));
}

}  // namespace

DirListBox::DirListBox(Container& parent) : Control(parent, MakeList(parent)), m_path("/") {
  QListWidget* list = WidgetOf<QListWidget>(Handle());
  QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) { UserSelected(row); });
  QObject::connect(list, &QListWidget::itemDoubleClicked,
                   [this, list](QListWidgetItem* item) { UserOpened(list->row(item)); });
  Fill();
}

// For "/usr/share" the entries begin "/", "/usr", "/usr/share", so openIndex is 2, and a subfolder
// "/usr/share/doc" follows at index 3.
void DirListBox::Fill() {
  m_entries.clear();
  // The ancestors from the root down to the open folder, then its subfolders.
  std::string partial;
  m_entries.push_back("/");
  for (const std::string& part : base::Split(m_path, '/')) {
    if (part.empty()) continue;
    partial += "/" + part;
    m_entries.push_back(partial);
  }
  const size_t openIndex = m_entries.size() - 1;
  for (const std::string& name : base::ListFolders(m_path)) m_entries.push_back(base::JoinPath(m_path, name));
  m_listIndex = static_cast<int>(openIndex);

  QListWidget* list = WidgetOf<QListWidget>(Handle());
  // Clearing the list and setting the row both signal a row change, which would reach UserSelected
  // and run Click in the middle of the rebuild.
  const QSignalBlocker blocker(list);
  list->clear();
  for (size_t i = 0; i < m_entries.size(); ++i) {
    // Each ancestor stands one level deeper than the last, and all subfolders share the level
    // below the open folder. In the example above the indents are 0, 2 and 4 blanks, then 6 for
    // each subfolder.
    const size_t depth = i <= openIndex ? i : openIndex + 1;
    const std::string name = i == 0 ? "/" : base::FileNameOf(m_entries[i]);
    list->addItem(QString(static_cast<qsizetype>(depth * 2), ' ') + QString::fromStdString(name));
  }
  list->setCurrentRow(m_listIndex);
}

void DirListBox::SetPath(const std::string& path) {
  // The argument may refer to an element of m_entries, as it does from UserOpened, and Fill clears
  // that vector; from here on only the copy may be used.
  const std::string p = Normalized(path);
  // Setting the open folder again neither reads the disk nor runs Change; Refresh does the
  // reading.
  if (p == m_path) return;
  m_path = p;
  Fill();
  if (Change) Change();
}

const std::string& DirListBox::List(int index) const {
  static const std::string kNone;
  return index >= 0 && index < ListCount() ? m_entries[index] : kNone;
}

void DirListBox::SetListIndex(int index) {
  // An index out of range is ignored without Click, while -1 is accepted and clears the selection.
  if (index < -1 || index >= ListCount()) return;
  m_listIndex = index;
  {
    QListWidget* list = WidgetOf<QListWidget>(Handle());
    const QSignalBlocker blocker(list);
    list->setCurrentRow(index);
  }
  if (Click) Click();
}

// The selection goes back to the open folder, and neither Change nor Click runs.
void DirListBox::Refresh() { Fill(); }

void DirListBox::UserSelected(int index) {
  // The toolkit reports row -1 when no row is current.
  if (index < 0 || index >= ListCount()) return;
  m_listIndex = index;
  if (Click) Click();
}

void DirListBox::UserOpened(int index) {
  if (index >= 0 && index < ListCount()) SetPath(m_entries[index]);
}

}  // namespace forms
