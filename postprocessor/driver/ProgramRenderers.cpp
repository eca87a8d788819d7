#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/render/AnimationFrame.h"
#include "postprocessor/render/AnimationPlot.h"
#include "postprocessor/render/ColorLegend.h"
#include "postprocessor/render/DamReleasesPlot.h"
#include "postprocessor/render/LimitingFactorLegend.h"
#include "postprocessor/render/ModelGrid.h"
#include "postprocessor/render/ProfilesOverlaid.h"
#include "postprocessor/render/ProfilesSeparated.h"
#include "postprocessor/render/TimeDepthPlot.h"
#include "postprocessor/render/TimeSeriesPlot.h"
#include "postprocessor/render/VelocityVectors.h"
#include "postprocessor/render/ZonePlot.h"

namespace vesk {

// The plot types that have a renderer of their own; the others are drawn with their frame.
Renderers ProgramRenderers() {
  Renderers renderers;
  renderers.animation = DrawAnimationPlot;
  renderers.animationFrame = DrawAnimationFrameRenderer;
  renderers.timeDepth = DrawTimeDepthPlot;
  renderers.colorLegend = DrawColorLegend;
  renderers.limitingFactorLegend = DrawLimitingFactorLegend;
  renderers.colorVectorLegend = DrawColorVectorLegend;
  renderers.velocityVectorOverlay = DrawVelocityVectors;
  renderers.modelGridOverlay = DrawModelGrid;
  renderers.profilesOverlaid = DrawProfilesOverlaid;
  renderers.profilesSeparated = DrawProfilesSeparated;
  renderers.timeSeries = DrawTimeSeriesPlot;
  renderers.damReleases = DrawDamReleasesPlot;
  renderers.zoneVolume = DrawZoneVolumePlot;
  renderers.avgConst = DrawAvgConstPlot;
  return renderers;
}

}  // namespace vesk
