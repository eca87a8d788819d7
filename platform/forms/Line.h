#pragma once
// A straight line drawn on its container, from (X1, Y1) to (X2, Y2) in the container's units.
#include "platform/forms/Control.h"

namespace forms {

class Line : public Control {
 public:
  Line(Container& parent, double x1, double y1, double x2, double y2);
  double X1() const { return m_x1; }
  double Y1() const { return m_y1; }
  double X2() const { return m_x2; }
  double Y2() const { return m_y2; }
  void SetPoints(double x1, double y1, double x2, double y2);

 private:
  double m_x1, m_y1, m_x2, m_y2;
};

}  // namespace forms
