#pragma once
// The points of every curve that a Time Series or Dam Releases window has drawn, ten legend items
// per window, so that a redraw can replay them without reading the run again, the click editor
// can copy a curve and the export can print a window's curves as one table. Never written to disk.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

inline constexpr int kLegendCurves = 10;  // legend items with a stored curve, per window
inline constexpr int kStoredCurves = kPlotWindows * kLegendCurves;
inline constexpr int32_t kCurveCapacityStep = 5000;
inline constexpr int32_t kCurvePointLimit = 999999;

// Curve k of legend item n (1..10) of window w (1..6).
inline int CurveNumber(int window, int legendItem) { return (window - 1) * kLegendCurves + legendItem; }

// x and y of one curve, index 0 unused.
struct CurvePointArrays {
  std::vector<float> x = std::vector<float>(1), y = std::vector<float>(1);
};

struct CurveStore {
  base::Array1<int32_t> curvePointCount{kStoredCurves};
  // The capacity in steps of 5000 as the store reports it; the arrays behind it grow
  // geometrically so that a long curve costs linear time.
  base::Array1<int32_t> curveCapacity{kStoredCurves};
  base::Array1<CurvePointArrays> curvePoints{kStoredCurves};
  // What the curve of (window, legend item) holds now; only compared and tested for emptiness.
  base::Array1<base::Array1<std::string>> curveSourceKey{kPlotWindows, base::Array1<std::string>(kLegendCurves)};
};

// Point i of curve k into x and y; a curve or point outside the store leaves them as they were.
void GetCurvePoint(const CurveStore& store, int k, int32_t i, float& x, float& y);
// Stores (x, y) as point curvePointCount(k), which the caller has already raised; the capacity
// grows by 5000 when the count has passed it, keeping the points.
void AddCurvePoint(CurveStore& store, int k, float x, float y);
// The fillers' append: counts and stores the point unless the curve already holds the limit of
// 999,999 points; false when it did, and nothing changed.
bool AppendCurvePoint(CurveStore& store, int k, float x, float y);

}  // namespace vesk
