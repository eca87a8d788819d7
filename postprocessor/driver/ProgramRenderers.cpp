#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/render/AnimationPlot.h"
#include "postprocessor/render/ColorLegend.h"
#include "postprocessor/render/LimitingFactorLegend.h"
#include "postprocessor/render/ModelGrid.h"
#include "postprocessor/render/TimeDepthPlot.h"
#include "postprocessor/render/VelocityVectors.h"

namespace vesk {

// The plot types that have a renderer of their own; the others are drawn with their frame.
Renderers ProgramRenderers() {
  Renderers renderers;
  renderers.animation = DrawAnimationPlot;
  renderers.timeDepth = DrawTimeDepthPlot;
  renderers.colorLegend = DrawColorLegend;
  renderers.limitingFactorLegend = DrawLimitingFactorLegend;
  renderers.colorVectorLegend = DrawColorVectorLegend;
  renderers.velocityVectorOverlay = DrawVelocityVectors;
  renderers.modelGridOverlay = DrawModelGrid;
  return renderers;
}

}  // namespace vesk
