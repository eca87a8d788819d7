#pragma once
// The plan view's geometry: every segment of one layer as a rectangle turned by its orientation,
// the segments of a branch chained end to end, each further branch moved to meet the branch its
// head segments join, and the extent the view shows.
#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace tez {

// Bearings: a direction of angle a is (sin a, cos a), 0 up, angles clockwise.
struct SegmentAngles {
  double L = 0, W = 0, D = 0;      // length, width and diagonal, metres
  double theta = 0, phi = 0, psi = 0;  // flow, diagonal and cross angles
};

// L = 0 is a division by zero (fault 11).
base::Result<SegmentAngles, RunError> ComputeSegmentAngles(double PHI0, double L, double W, double pi);

// Corners P0..P3 of every column [1..NCol]; (0, 0) for a column without a cell in the layer or
// outside every waterbody. P0-P1 is the left side looking downstream, P0-P3 the upstream edge.
struct PlanOutlines {
  base::Array1<double> planX0, planX1, planX2, planX3, planY0, planY1, planY2, planY3;
};

// The outlines of layer (2..NLay-1). Fault 9 when the grid's indices point outside its arrays,
// fault 11 when a segment with a cell in the layer has length 0.
base::Result<PlanOutlines, RunError> LayOutPlanSegments(const ModelGrid& grid, int layer, double pi);

// The column 2..NCol-1 whose outline centre (the middle of its diagonal P0-P2) lies nearest the
// point; the lower column of two as near; 1 when there is none. Columns not drawn have their
// centre at the origin.
int NearestSegment(const PlanOutlines& outlines, int NCol, double x, double y);

struct PlanExtent {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  bool operator==(const PlanExtent&) const = default;
};

// The extent that takes in every drawn segment of outlines laid out from this grid: from corner P0
// of segment 2, widened by corners P1..P3 of the segments of every waterbody.
PlanExtent AutoPlanExtent(const ModelGrid& grid, const PlanOutlines& outlines);

// The extent squared about its centre, then 15 % added on each side. An extent without size
// cannot scale the view: fault 11.
base::Result<PlanExtent, RunError> ViewPlanExtent(PlanExtent extent);

}  // namespace tez
