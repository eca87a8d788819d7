#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/render/AnimationPlot.h"
#include "postprocessor/render/ProfilesOverlaid.h"
#include "postprocessor/render/ProfilesSeparated.h"
#include "postprocessor/render/TimeDepthPlot.h"

namespace vesk {

// The plot types that have a renderer of their own; the others are drawn with their frame.
Renderers ProgramRenderers() {
  Renderers renderers;
  renderers.animation = DrawAnimationPlot;
  renderers.timeDepth = DrawTimeDepthPlot;
  renderers.profilesOverlaid = DrawProfilesOverlaid;
  renderers.profilesSeparated = DrawProfilesSeparated;
  return renderers;
}

}  // namespace vesk
