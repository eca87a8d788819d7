#pragma once
// The order of the user's clicks as a window reports them: press, release, click, double click,
// release. The toolkit gives a double click in place of the second press, and the release after
// it is no click.
#include <utility>

namespace forms {

class ClickSequence {
 public:
  void Press() { m_afterDoubleClick = false; }
  void DoubleClick() { m_afterDoubleClick = true; }
  // True when this release makes a click.
  bool Release() { return !std::exchange(m_afterDoubleClick, false); }

 private:
  bool m_afterDoubleClick = false;
};

}  // namespace forms
