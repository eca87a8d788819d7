#pragma once
// A strip on which texts are printed at places in its own units (pixels unless changed); the
// texts stay until Cls.
#include <functional>
#include <string>
#include <vector>
#include "platform/forms/Control.h"

namespace forms {

struct PrintedText {
  double x = 0, y = 0;
  std::string text;
};

class PictureBox : public Control {
 public:
  explicit PictureBox(Container& parent, double twipsPerUnit = 15);
  void Cls();
  void PrintAt(double x, double y, const std::string& text);
  const std::vector<PrintedText>& Texts() const { return m_texts; }
  double TwipsPerUnit() const { return m_twipsPerUnit; }
  // The pointer over the box, in its units; buttons and shift as for a form's mouse.
  std::function<void(int button, int shift, double x, double y)> MouseMove;

 private:
  double m_twipsPerUnit;
  std::vector<PrintedText> m_texts;
};

}  // namespace forms
