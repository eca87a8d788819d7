#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/render/AnimationFrame.h"
#include "postprocessor/render/AnimationPlot.h"
#include "postprocessor/render/TimeDepthPlot.h"

namespace vesk {

// The plot types that have a renderer of their own; the others are drawn with their frame.
Renderers ProgramRenderers() {
  Renderers renderers;
  renderers.animation = DrawAnimationPlot;
  renderers.animationFrame = DrawAnimationFrameRenderer;
  renderers.timeDepth = DrawTimeDepthPlot;
  return renderers;
}

}  // namespace vesk
