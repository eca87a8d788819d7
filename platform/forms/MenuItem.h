#pragma once
// Menus of a form. A top-level menu is made with its form, an entry with its menu. Check marks are
// set only by code; a click on an entry runs Click and leaves the mark as it was.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class Form;
struct MenuHandle;

// The caption that makes an entry a separator line.
inline constexpr const char* kSeparatorCaption = "-";

class MenuItem {
 public:
  MenuItem(Form& form, const std::string& caption);
  MenuItem(MenuItem& menu, const std::string& caption);  // kSeparatorCaption makes a separator
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);
  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool Checked() const { return m_checked; }
  void SetChecked(bool checked);
  // As a choice by the user: runs Click when the entry is enabled.
  void Choose();
  std::function<void()> Click;

  MenuHandle& Handle() const { return *m_handle; }

 private:
  void ShowCaption();

  std::unique_ptr<MenuHandle> m_handle;
  std::string m_caption;
  bool m_visible = true, m_enabled = true, m_checked = false;
};

}  // namespace forms
