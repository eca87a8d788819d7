#pragma once
// The child-window area of a main window: it fills the main window's inner area, between its
// menu bar and toolbar and its status bar, and the forms added to it open as windows inside it
// (scrolled when they reach past it) rather than as windows of their own.
#include <memory>

namespace forms {

class Form;

class MdiArea {
 public:
  explicit MdiArea(Form& frame);
  ~MdiArea();
  MdiArea(const MdiArea&) = delete;
  MdiArea& operator=(const MdiArea&) = delete;

  // From now on child opens inside the area; its place counts from the area's top left corner.
  // A form destroyed later takes its child window with it.
  void AddChild(Form& child);
  bool Holds(const Form& child) const;

  // Child opens where opener is: inside the child area that holds opener, or, when none does, as a
  // window of its own.
  static void OpenBeside(const Form& opener, Form& child);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace forms
