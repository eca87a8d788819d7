#include "postprocessor/portfolio/CurveStore.h"

#include <algorithm>

namespace vesk {

namespace {

bool IsCurve(int k) { return k >= 1 && k <= kStoredCurves; }

}  // namespace

void GetCurvePoint(const CurveStore& store, int k, int32_t i, float& x, float& y) {
  if (!IsCurve(k)) return;
  const CurvePointArrays& points = store.curvePoints[static_cast<size_t>(k)];
  if (i < 1 || static_cast<size_t>(i) >= points.x.size()) return;
  x = points.x[static_cast<size_t>(i)];
  y = points.y[static_cast<size_t>(i)];
}

void AddCurvePoint(CurveStore& store, int k, float x, float y) {
  if (!IsCurve(k)) return;
  const size_t sk = static_cast<size_t>(k);
  const int32_t count = store.curvePointCount[sk];
  if (count < 1) return;
  int32_t& capacity = store.curveCapacity[sk];
  CurvePointArrays& points = store.curvePoints[sk];
  if (capacity < count) {
    capacity += kCurveCapacityStep;
    const size_t wanted = static_cast<size_t>(capacity) + 1;
    // Doubling the room keeps a long curve linear while the reported capacity moves in steps.
    if (points.x.capacity() < wanted) {
      const size_t room = std::max(wanted, 2 * points.x.capacity());
      points.x.reserve(room);
      points.y.reserve(room);
    }
    points.x.resize(wanted);
    points.y.resize(wanted);
  }
  // A count that ran ahead of the capacity by more than one step is the caller's fault; the point
  // is dropped rather than written past the arrays.
  if (static_cast<size_t>(count) >= points.x.size()) return;
  points.x[static_cast<size_t>(count)] = x;
  points.y[static_cast<size_t>(count)] = y;
}

bool AppendCurvePoint(CurveStore& store, int k, float x, float y) {
  if (!IsCurve(k)) return false;
  int32_t& count = store.curvePointCount[static_cast<size_t>(k)];
  if (count >= kCurvePointLimit) return false;
  ++count;
  AddCurvePoint(store, k, x, y);
  return true;
}

}  // namespace vesk
