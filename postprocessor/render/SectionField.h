#pragma once
// The section of one output time of an Animation window: its time records and values read for the
// run and, when the window shows a difference, for the difference run in slot 61; its geometry
// and cell values built into the section the frame's memory holds; its cells painted part by part;
// its difference surfaces and barrier walls.
#include <cstdint>
#include <string>

#include "platform/base/CellArray1.h"
#include "platform/base/Result.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotFrame.h"
#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/OutputRecord.h"

namespace vesk {

struct SectionRange {
  int first = 0, last = 0;
};

// The run file of the item and, for a difference window, that of the difference run (else null).
struct SectionFiles {
  const BigFile& run;
  const BigFile* difference = nullptr;
};

// Reads the time record of output time h into the frame's current record and, with a difference
// file, the difference run's time record, each at its own run's offsets. A record cut short by the
// end of its file fails.
base::Status<RecordError> ReadOutputTime(const PlotFrame& frame, int item, int64_t h, const SectionFiles& files);

// The item's constituent at output time h over (segment, layer) of the run, minus the difference
// run's where there is one.
base::Status<RecordError> ReadSectionValues(const PlotFrame& frame, int item, int64_t h, const SectionFiles& files,
                                            base::CellArray1<float>& values);

enum class SectionError { OutOfRange };

// Fills the section of the frame's window from the current record (and the difference record when
// the draw shows a difference) and the section values of the run in slot item; with fullDraw
// the previous frame is made equal to this one, so the first frame erases nothing. Gives the
// branch's segments in this record, or, for a record whose segment or layer numbers lie outside
// the run, an error whose message ends "File may be corrupt.", with nothing changed.
base::Result<SectionRange, SectionError> BuildSectionField(const PlotFrame& frame, int item,
                                                           const base::CellArray1<float>& values, bool fullDraw,
                                                           bool difference);

// One box per part of every wet cell of the columns wholly inside the plot area; keeps the
// per-column extremes of the animation trace.
void PaintSectionCells(const PlotFrame& frame, graphics::Surface& window, const SectionRange& range, int KT, double day);
// The same boxes on a printed page, which keeps no trace.
void PrintSectionParts(const PlotFrame& frame, graphics::Surface& printer, const SectionRange& range, int KT);

// The two water surfaces of a difference (when the draw shows one) and the barrier walls of the run
// in slot item, along their segments' upstream faces.
void DrawSectionLines(const PlotFrame& frame, graphics::Surface& window, int item, const SectionRange& range, int KT,
                      bool difference);
// Only the two water surfaces of a difference, on the window or the printer.
void DrawDifferenceSurfaces(const PlotFrame& frame, graphics::Surface& surface, const SectionRange& range, bool difference);

}  // namespace vesk
