#pragma once
#include <functional>
#include <string>
#include "platform/forms/Control.h"

namespace forms {

class CommandButton : public Control {
 public:
  CommandButton(Container& parent, const std::string& caption);
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);
  // Lets the caption run on to further lines, broken at blanks, when the button is too narrow
  // for one, as a form laid out for that expects.
  void SetWordWrap(bool wrap);
  // A picture beside the caption, from an image file (PNG, XPM, BMP); false when the file cannot
  // be read, and the button keeps its caption alone.
  bool SetPicture(const std::string& path);
  bool HasPicture() const { return m_hasPicture; }
  // As a press by the user: runs Click when the button is enabled.
  void Press();
  std::function<void()> Click;

 protected:
  void SizeOrFontChanged() override;

 private:
  void ShowCaption();
  std::string m_caption;
  bool m_wordWrap = false;
  bool m_hasPicture = false;
};

}  // namespace forms
