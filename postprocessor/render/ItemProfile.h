#pragma once
// One vertical profile of an item of a Profile window, read from its run's plot file: the value
// of its constituent in every wet layer of one segment at one output time, from the water surface
// down, as both profile plots draw and compare it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "postprocessor/draw/PlotFrame.h"
#include "postprocessor/portfolio/ProfilePoints.h"
#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/ItemSlots.h"
#include "postprocessor/runfiles/PlotFileHeader.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

struct ProfilePoint {
  float value = 0;
  float elevation = 0;
};

// The run's output interval in days.
double OutputIntervalDays(const RunHeader& run);

// The segment of the location of the item in slot `item`: its branch's first segment and its place
// in the branch.
int ItemProfileSegment(const SlotTables& tables, int item);

// Reads the header of the plot file at path into the frame's item slot `item` and moves the item's
// profile day into the run's output days, storing it back. A file that cannot be read gives the
// header reader's error and moves nothing.
base::Status<PlotFileError> ReadProfileRun(const PlotFrame& frame, int item, const std::string& path);

// Reads output time t of the frame's item slot `item` (whose header was read) at segment seg from
// file: the time record becomes the memory's currentRecord, and the segment's surface and top layer
// are kept in its section frame; a riverine run's layer boundaries are rebuilt for the segment. The points are the
// surface, the middle of every layer from the top layer to the bottom one and the bottom; none
// when the record cannot be read whole, or seg lies outside the run or beyond its branch's last
// segment at that time.
std::vector<ProfilePoint> ReadItemProfile(const PlotFrame& frame, int item, int64_t t, int seg, const BigFile& file);

// Puts the points into the profile point store that field data are compared with.
void KeepProfilePoints(ProfilePoints& store, const std::vector<ProfilePoint>& points);

}  // namespace vesk
