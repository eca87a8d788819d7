#pragma once
// What the draws of all plot windows share, which the driver owns and hands to every draw: the
// section and cell field of the Animation frame being drawn (with its tables by window), the time
// records, the curves every window drew last (ten legend items a window), the dash pen whose phase
// runs on from one curve to the next, the observations of the field-data file read last, the
// points of the profile built last.
#include "postprocessor/portfolio/CurveStore.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/portfolio/PlotElements.h"
#include "postprocessor/portfolio/ProfilePoints.h"
#include "postprocessor/portfolio/SectionState.h"
#include "postprocessor/runfiles/OutputRecord.h"

namespace vesk {

struct SharedDrawData {
  SectionState sections;
  // The readers fill recordBits and differenceRecordBits; the drawing code copies each into its
  // partner and reads through either.
  OutputRecord recordBits, currentRecord;
  OutputRecord differenceRecordBits, differenceRecord;
  CurveStore curves;
  DashPen dashPen;
  FieldObservations fieldObservations;
  ProfilePoints profilePoints;
};

}  // namespace vesk
