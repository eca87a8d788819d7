#pragma once
// A control that holds controls, placed in twips unless its scale is changed.
#include "platform/forms/Control.h"

namespace forms {

class Panel : public Control, public Container {
 public:
  explicit Panel(Container& parent);
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  const FontSpec& ContainerFont() const override { return Font(); }
};

}  // namespace forms
