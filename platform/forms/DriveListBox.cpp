/*
 * Offers the mounted volumes' root folders in a combo box and keeps one of them as the current
 * drive. The constructor reads the volumes into m_drives, in the same order as the combo's
 * entries, so an index serves for both. SetDrive reduces a path to the root it lies on,
 * UserSelected takes an entry by index, and both run Change only when the drive really differs.
 */
#include "platform/forms/DriveListBox.h"

#include <QComboBox>
#include <QStorageInfo>
#include <algorithm>

#include "platform/forms/FormsImpl.h"

namespace forms {

namespace {

std::vector<std::string> MountedRoots() {
  std::vector<std::string> roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) roots.push_back(volume.rootPath().toStdString());
  // Adding "/" by hand ensures that the list is never empty and that RootOf's fallback is in it; a
  // second copy is removed below.
  roots.push_back("/");
  // unique drops only neighbouring duplicates, so the sort must come first. It also puts "/" in
  // front of the other absolute paths.
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  return roots;
}

// The root a path lies on: the longest mounted root that is a whole-component prefix of it.
std::string RootOf(const std::vector<std::string>& roots, const std::string& path) {
  std::string best = "/";
  for (const std::string& root : roots) {
    // With the roots "/", "/mnt" and "/mnt/usb", the path "/mnt/usbkey/a" gives "/mnt": "/mnt/usb"
    // matches as text, but the next character is "k", not "/". A path under no listed root gives
    // "/".
    if (root.size() <= best.size() || path.compare(0, root.size(), root) != 0) continue;
    if (path.size() == root.size() || path[root.size()] == '/') best = root;
  }
  return best;
}

std::unique_ptr<WidgetHandle> MakeCombo(Container& parent) {
  return HandleOf(new QComboBox(parent.ClientHandle().widget));
}

}  // namespace

DriveListBox::DriveListBox(Container& parent)
    : Control(parent, MakeCombo(parent)), m_drives(MountedRoots()), m_drive(m_drives.front()) {
  QComboBox* combo = WidgetOf<QComboBox>(Handle());
  for (const std::string& root : m_drives) combo->addItem(QString::fromStdString(root));
  combo->setCurrentIndex(0);
  QObject::connect(combo, &QComboBox::activated, [this](int index) { UserSelected(index); });
}

void DriveListBox::SetDrive(const std::string& path) {
  const std::string root = RootOf(m_drives, path);
  if (root == m_drive) return;
  m_drive = root;
  QComboBox* combo = WidgetOf<QComboBox>(Handle());
  {
    const QSignalBlocker blocker(combo);
    // The search always succeeds, since RootOf returns an element of m_drives or "/", which is one
    // too.
    const auto it = std::find(m_drives.begin(), m_drives.end(), root);
    combo->setCurrentIndex(static_cast<int>(it - m_drives.begin()));
  }
  if (Change) Change();
}

void DriveListBox::UserSelected(int index) {
  // The activated signal also comes when the user picks the entry already shown; that is no change
  // of drive.
  if (index < 0 || index >= static_cast<int>(m_drives.size()) || m_drives[index] == m_drive) return;
  m_drive = m_drives[index];
  if (Change) Change();
}

}  // namespace forms
