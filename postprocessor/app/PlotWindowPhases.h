#pragma once
// The phases of a plot window's draw that vesk32 provides so far; the renderers and the rest of
// the plot commands add theirs here.
#include "postprocessor/driver/PlotPhases.h"

namespace vesk {

class PlotWindowPhases : public PlotPhases {
 public:
  void SetAutomaticScales(int device) override;
};

}  // namespace vesk
