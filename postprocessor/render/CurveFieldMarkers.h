#pragma once
// The field observations over a curve plot (Time Series, Dam Releases): a marker per observation,
// or with the line symbol a line joining each observation to the one drawn before it.
#include <cstdint>

#include "platform/base/Array1.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/render/Renderer.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

inline constexpr int16_t kLineSymbol = 4;
inline constexpr float kNoFieldPoint = -9999;

// (xMax - xMin) / 200 times the factor of the item's size index (index 3 gives factor 1).
double FieldMarkerSize(const PlotWindowSettings& window, int16_t sizeIndex);

// The last observation that the line symbol reached, per item slot 0..61; kNoFieldPoint for none.
struct FieldLinePoints {
  base::Array1<float> prevFieldX{kEditSlot, kNoFieldPoint};
  base::Array1<float> prevFieldY{kEditSlot, kNoFieldPoint};
};

// One observation (t, v) of item in palette colour colorNumber.
void DrawFieldObservation(const RenderArea& area, const FrameItem& item, double size, float t, float v, int colorNumber,
                          FieldLinePoints& line);

}  // namespace vesk
