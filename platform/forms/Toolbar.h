#pragma once
// A toolbar docked at the top of a form, under its menu bar: a row of command buttons, each
// known by its key. A click runs ButtonClick with the button's key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class Form;

class Toolbar {
 public:
  explicit Toolbar(Form& form);
  ~Toolbar();
  Toolbar(const Toolbar&) = delete;
  Toolbar& operator=(const Toolbar&) = delete;

  void AddButton(const std::string& key, const std::string& caption, const std::string& toolTipText);
  // The keys in the order the buttons were added.
  std::vector<std::string> Keys() const;
  // A key that names no button is out of range.
  const std::string& Caption(const std::string& key) const;
  const std::string& ToolTipText(const std::string& key) const;
  bool ButtonVisible(const std::string& key) const;
  void SetButtonVisible(const std::string& key, bool visible);
  // As a click by the user on a visible button.
  void Press(const std::string& key);

  std::function<void(const std::string& key)> ButtonClick;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace forms
