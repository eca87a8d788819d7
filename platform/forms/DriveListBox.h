#pragma once
// The mounted roots of the file system, one of which is chosen. Choosing one from code runs Change.
#include <functional>
#include <string>
#include <vector>
#include "platform/forms/Control.h"

namespace forms {

class DriveListBox : public Control {
 public:
  explicit DriveListBox(Container& parent);
  const std::string& Drive() const { return m_drive; }
  // Chooses the root that holds the path; runs Change when it differs from the current one.
  void SetDrive(const std::string& path);
  const std::vector<std::string>& Drives() const { return m_drives; }
  std::function<void()> Change;

  void UserSelected(int index);

 private:
  std::vector<std::string> m_drives;
  std::string m_drive;
};

}  // namespace forms
