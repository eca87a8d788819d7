#pragma once
// A status bar docked at the bottom of a form: panels side by side, numbered from 1, each
// showing one text.
#include <memory>
#include <string>

namespace forms {

class Form;

class StatusBar {
 public:
  StatusBar(Form& form, int panelCount);
  ~StatusBar();
  StatusBar(const StatusBar&) = delete;
  StatusBar& operator=(const StatusBar&) = delete;

  // Panels 1 to panelCount; another number is out of range.
  const std::string& PanelText(int panel) const;
  void SetPanelText(int panel, const std::string& text);  // Windows-1252

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace forms
